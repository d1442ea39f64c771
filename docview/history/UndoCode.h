#pragma once

#include <QString>

#include <cstdint>

/// The kinds of edit that a view can undo.
enum class UndoCode : uint16_t {
    None,
    Zoom,
    Drag,
    Scroll,
    FractalType,
    ImageSize,
    Quality,
    Antialiasing,
    Coordinates,
    Bounds,
    OpenPalette,
    EditPalette,
    ApplyPalette,
    InvertColor,
    RotateHue,
    RenderHistory,
    DeleteHistory,
    CutHistory,
    PasteHistory,
    MoveHistory,
    CycleLength,
    ColorOffset,
    MathPrecision,
    DeepZoom,
    Exponent,
};

/// What follows "Undo" and "Redo" in the Edit menu.
QString GetUndoCodeTitle(UndoCode code);
