#pragma once

#include <QProxyStyle>

class QMenuBar;

/// The program's style for menu bars, which shows the selected title whenever the bar has the keyboard: also
/// after Alt alone, or after Esc closed a menu, when the bar waits for keys with no menu open. Some styles
/// show it only while its menu is open, and the keys that the bar takes then seem dead. UI thread only.
class CMenuBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    /// Gives the bar this style, unless it has it already.
    static void Apply(QMenuBar& bar);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
