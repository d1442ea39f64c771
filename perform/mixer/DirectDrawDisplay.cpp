/*
 * Puts finished frames on a screen by way of an RGB32 back buffer. Create covers the screen and
 * CreateSurfaces allocates the buffer; from there a frame goes through Draw, Present and
 * paintEvent. SetMirror decides how much of the buffer Draw fills and whether Present reflects it,
 * so it has to be set before Draw. Create, SetDisplayMode and CreateSurfaces leave their outcome
 * in m_lastResult through Succeed. Destroy drops the buffer, after which Draw does nothing until
 * there is a new one.
 */
#include "perform/mixer/DirectDrawDisplay.h"

#include "controls/command/KeyRouting.h"
#include "core/image/Dib.h"
#include "core/image/FitAspectRect.h"
#include "perform/mixer/FrameComposer.h"
#include "platform/Memory.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <utility>

const char* GetDDErrorName(DisplayError error)
{
    switch (error) {
    case DisplayError::NotFound:
        return "DDERR_NOTFOUND";
    case DisplayError::InvalidMode:
        return "DDERR_INVALIDMODE";
    case DisplayError::OutOfMemory:
        return "DDERR_OUTOFMEMORY";
    case DisplayError::None:
        break;
    }
    return "unknown error";
}

CDirectDrawDisplay::CDirectDrawDisplay()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("Output");
    setWindowTitle(tr("Output"));
    setCursor(Qt::BlankCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
    SetKeyRouting(*this, KeyRouting::All);
    // m_screen serves just for this comparison. Destroy clears it, so losing a screen that is no
    // longer covered asks for nothing.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](const QScreen* removed) {
        if (removed == m_screen)
            emit CloseRequested();
    });
}

bool CDirectDrawDisplay::Create(QScreen* screen, bool activate)
{
    Destroy();
    if (!Succeed(screen, DisplayError::NotFound))
        return false;
    m_screen = screen;
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    setScreen(screen);
    setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    show();
    if (activate)
        activateWindow();
    return true;
}

bool CDirectDrawDisplay::SetDisplayMode(QSize size, int bitCount)
{
    return Succeed(!size.isEmpty() && (bitCount == 16 || bitCount == 24 || bitCount == 32),
                   DisplayError::InvalidMode);
}

bool CDirectDrawDisplay::CreateSurfaces(QSize size)
{
    // An empty size becomes 1 x 1, which leaves a failed allocation as the one reason for a null
    // buffer below. The old buffer is released first, so that the two needn't fit in memory
    // together.
    size = size.expandedTo({1, 1});
    m_backBuffer = {};
    if (FitsInMemory(SaturatingProduct({uint64_t(size.width()), uint64_t(size.height()), sizeof(QRgb)})))
        m_backBuffer = QImage(size, QImage::Format_RGB32);
    m_backBuffer.fill(Qt::black);
    return Succeed(!m_backBuffer.isNull(), DisplayError::OutOfMemory);
}

void CDirectDrawDisplay::Destroy()
{
    m_screen = nullptr;
    hide();
    setWindowState(Qt::WindowNoState);
    m_backBuffer = {};
}

bool CDirectDrawDisplay::Succeed(bool condition, DisplayError otherwise)
{
    m_lastResult = condition ? DisplayError::None : otherwise;
    return condition;
}

void CDirectDrawDisplay::SetMirror(bool mirror)
{
    // The quadrants of an odd size leave a column or a row over.
    if (std::exchange(m_mirror, mirror) != mirror)
        m_backBuffer.fill(Qt::black);
}

QSize CDirectDrawDisplay::GetTargetSize() const
{
    return CFrameComposer::GetFrameSize(m_backBuffer.size(), m_mirror);
}

void CDirectDrawDisplay::Draw(const CDib& frame)
{
    constexpr QRgb Opaque = 0xFF000000;
    constexpr int FractionBits = 32;
    const QSize size = GetTargetSize();
    if (size.isEmpty())
        return;
    // Source columns are stepped in 32.32 fixed point, starting half a step in to sample at pixel
    // centres. A frame 4 wide on a target 8 wide has a step of 0.5: positions 0.25, 0.75, 1.25 and
    // so on pick columns 0, 0, 1, 1, 2, 2, 3, 3.
    const int64_t step = (int64_t{frame.GetWidth()} << FractionBits) / size.width();
    for (int y = 0; y < size.height(); y++) {
        const int fromTop = int((2 * int64_t{y} + 1) * frame.GetHeight() / (2 * size.height()));
        // The frame's rows count from the bottom and the buffer's from the top, hence the flip.
        const uint8_t* source = frame.GetRow(frame.GetHeight() - 1 - fromTop);
        QRgb* target = GetRow(y);
        for (int64_t x = 0, position = step / 2; x < size.width(); x++, position += step) {
            QRgb pixel;
            std::memcpy(&pixel, source + (position >> FractionBits) * sizeof pixel, sizeof pixel);
            target[x] = pixel | Opaque;
        }
    }
}

void CDirectDrawDisplay::Reflect()
{
    const QSize quadrant = GetTargetSize();
    for (int y = 0; y < quadrant.height(); y++) {
        QRgb* row = GetRow(y);
        // A row a b becomes a b b a, and this full row is then copied to its mirror image below.
        // With a quadrant 2 high, row 0 goes to row 3 and row 1 to row 2.
        std::reverse_copy(row, row + quadrant.width(), row + quadrant.width());
        std::copy_n(row, 2 * quadrant.width(), GetRow(2 * quadrant.height() - 1 - y));
    }
}

void CDirectDrawDisplay::Present()
{
    if (m_mirror)
        Reflect();
    update();
}

void CDirectDrawDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a buffer the picture is empty, so the margins cover the whole window and it is
    // painted black.
    const QRect picture = m_backBuffer.isNull() ? QRect() : FitAspectRect(rect(), m_backBuffer.size());
    for (const QRect& margin : QRegion(rect()) - picture)
        painter.fillRect(margin, Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, m_backBuffer);
}

void CDirectDrawDisplay::closeEvent(QCloseEvent* event)
{
    // The window stays open until its owner answers the signal, since closing it here would leave
    // the buffer and m_screen in place.
    event->ignore();
    emit CloseRequested();
}
