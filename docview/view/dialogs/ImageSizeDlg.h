#pragma once

#include "docview/view/dialogs/IntegerDlg.h"

#include <QSize>

/// Asks for the image's size in pixels. UI thread only.
class CImageSizeDlg : public CIntegerDlg {
    Q_OBJECT

public:
    explicit CImageSizeDlg(QSize imageSize, QWidget* parent = nullptr);

    QSize GetImageSize() const { return m_imageSize; }  ///< Once it is accepted.

private:
    QSize m_imageSize;
};
