#pragma once

#include <QFrame>
#include <QImage>

/// Shows an image, or a part of it, as large as fits without changing its shape. UI thread only.
class CPictureCtrl : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

    /// Keeps its own copy. A null source is the whole image; a null image shows nothing.
    void SetBitmap(const QImage& bitmap, const QRect& source = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_bitmap;
};
