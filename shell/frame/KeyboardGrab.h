#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

/// While it lives, the desktop's own keys, Alt+Tab among them, go to whichever of our windows has the focus.
/// UI thread only.
class CKeyboardGrab : public QObject {
public:
    CKeyboardGrab();
    ~CKeyboardGrab() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Grab(QWindow* window);

    QPointer<QWindow> m_window;
};
