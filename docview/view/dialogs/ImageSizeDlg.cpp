/*
 * Edits width and height under the same limits; rwidth() and rheight() let CIntegerDlg write
 * straight into m_imageSize.
 */
#include "docview/view/dialogs/ImageSizeDlg.h"

#include "core/snapshot/Snapshot.h"

CImageSizeDlg::CImageSizeDlg(QSize imageSize, QWidget* parent)
    : CIntegerDlg("ImageSizeDlg", tr("Image Size"), parent)
    , m_imageSize(imageSize)
{
    AddField("width", tr("&Width:"), m_imageSize.rwidth(), CSnapshot::ImgSizeLimits);
    AddField("height", tr("&Height:"), m_imageSize.rheight(), CSnapshot::ImgSizeLimits);
}
