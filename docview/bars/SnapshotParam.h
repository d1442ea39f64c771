// The snapshot parameters that the user can type into a grid. UI thread only.
#pragma once

#include "core/util/Limits.h"
#include "docview/history/UndoCode.h"

#include <QStringList>

#include <array>

class CSnapshot;

struct SnapshotParam {
    enum class Kind { Integer, Real, Choice };

    QString name;
    Kind kind;
    Limits<double> limits;
    UndoCode undoCode;
    /// A double holds the value of every kind exactly. That of a choice is its index.
    double (*get)(const CSnapshot& snapshot);
    void (*set)(CSnapshot& snapshot, double value);
    QStringList choices = {};

    /// Whether the escape times stay valid when it changes.
    bool IsColoring() const { return undoCode == UndoCode::CycleLength || undoCode == UndoCode::ColorOffset; }
    /// The value as the user sees it. Empty for a choice that has no name.
    QString Format(const CSnapshot& snapshot) const;
};

/// The rows of a grid, and the indices of SnapshotParams.
enum ParamRow {
    FracTypeRow,
    ImgWidthRow,
    ImgHeightRow,
    QualityRow,
    AntialiasRow,
    CycleLenRow,
    ColorOfsRow,
    MathPrecRow,
    DeepZoomRow,
    ExponentRow,
    ParamRowCount,
};

const std::array<SnapshotParam, ParamRowCount>& SnapshotParams();
