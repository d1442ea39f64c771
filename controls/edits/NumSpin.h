#pragma once

#include <QWidget>

class CNumEdit;

/// Up and down arrows that step a number edit, as its Up and Down keys then do too. They sit inside the
/// edit, which owns them: `new CNumSpin(edit, 0.01)` is all it takes. UI thread only.
class CNumSpin : public QWidget {
    Q_OBJECT

public:
    explicit CNumSpin(CNumEdit* edit, double step = 1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int direction);
    void Place();

    CNumEdit* m_edit;
    double m_step;
};
