#pragma once

#include <QImage>
#include <QWidget>

class CDib;

enum class DisplayError { None, NotFound, InvalidMode, OutOfMemory };
const char* GetDDErrorName(DisplayError error);

/// The output window: borderless, over the whole of one screen, without a pointer. Frames are drawn into its
/// back buffer, which is scaled to the screen when their sizes differ. After a failure GetLastResult tells
/// why. UI thread only.
class CDirectDrawDisplay : public QWidget {
    Q_OBJECT

public:
    CDirectDrawDisplay();

    /// Covers the screen. Unless told to `activate` it leaves the keyboard where it is.
    bool Create(QScreen* screen, bool activate);
    /// Only checks the mode: the screen's real one is never changed.
    bool SetDisplayMode(QSize size, int bitCount);
    bool CreateSurfaces(QSize size);
    void Destroy();
    DisplayError GetLastResult() const { return m_lastResult; }

    /// In the mirror a frame goes to the top left quadrant, and Present reflects it into the others.
    void SetMirror(bool mirror);
    /// Stretches a 32-bit frame over the back buffer, or over that quadrant.
    void Draw(const CDib& frame);
    void Present();
    const QImage& GetBackBuffer() const { return m_backBuffer; }

signals:
    /// The user wants the window closed, or its screen has been unplugged.
    void CloseRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool Succeed(bool condition, DisplayError otherwise);
    QSize GetTargetSize() const;
    QRgb* GetRow(int row) { return reinterpret_cast<QRgb*>(m_backBuffer.scanLine(row)); }
    void Reflect();

    const QScreen* m_screen = nullptr;
    QImage m_backBuffer;
    bool m_mirror = false;
    DisplayError m_lastResult = DisplayError::None;
};
