/*
 * Draws a text as a link and opens its address when clicked. Follow hands the address to GotoUrl
 * and notes a success in m_visited, from which GetTextColor picks the colour at the next paint.
 */
#include "controls/edits/Hyperlink.h"

#include "platform/Prompts.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

CHyperlink::CHyperlink(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    // Repaints the link when the pointer enters or leaves, on which its colour and underline
    // depend.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &CHyperlink::Follow);
}

bool CHyperlink::GotoUrl(const QString& address)
{
    // fromUserInput also takes an address typed without its scheme.
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

QColor CHyperlink::GetTextColor() const
{
    if (underMouse())
        return Qt::red;
    return palette().color(m_visited ? QPalette::LinkVisited : QPalette::Link);
}

QSize CHyperlink::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, text());
}

void CHyperlink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont linkFont = font();
    linkFont.setUnderline(hasFocus() || underMouse());
    painter.setFont(linkFont);
    painter.setPen(GetTextColor());
    painter.drawText(rect(), Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void CHyperlink::Follow()
{
    if (m_address.isEmpty())
        return;
    // Only an address that could be opened counts as visited.
    if (GotoUrl(m_address))
        m_visited = true;
    else
        ShowMessage(tr("Can't launch browser."));
    update();
}
