#pragma once

#include "core/util/RefObj.h"

#include <QImage>

class CArchive;

/// A snapshot's thumbnail, shared with its copies. UI thread only.
class CRefBitmap : public QImage, public CRefObj {
public:
    explicit CRefBitmap(QImage image = {})
        : QImage(std::move(image))
    {
    }

    /// In the form of a CDib.
    void Serialize(CArchive& ar);
};
