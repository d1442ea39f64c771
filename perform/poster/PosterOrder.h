#pragma once

#include "core/snapshot/Snapshot.h"

#include <QCoreApplication>

/// A poster that is to be made, and the files that go with it. UI thread only.
struct PosterOrder {
    Q_DECLARE_TR_FUNCTIONS(PosterOrder)

public:
    CSnapshot snapshot;
    QString path;  ///< Of the bitmap.
    int bitCount = 24;
    float dotsPerInch = 0;

    QString GetWorkingPath() const;
    QString GetPausedPath() const;

    /// In samples. It needs an order that has passed Check.
    QSize GetSampleSize() const { return snapshot.imgSize * snapshot.antialias; }
    /// Throws a CException that says why no such bitmap can be made.
    void Check() const;
};
