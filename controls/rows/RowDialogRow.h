#pragma once

#include <QWidget>

class QHBoxLayout;

/// One line of controls in a CRowDialog. Enter does nothing in it; Esc and the main window's keys go on to
/// the dialog. UI thread only.
class CRowDialogRow : public QWidget {
    Q_OBJECT

public:
    explicit CRowDialogRow(QWidget* parent = nullptr);

protected:
    /// Appends a control, which becomes as wide as the widest in its place in any row.
    void AddControl(QWidget* control, const QString& objectName);

    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CRowDialog;

    QHBoxLayout* m_layout;
    QList<QWidget*> m_controls;
};
