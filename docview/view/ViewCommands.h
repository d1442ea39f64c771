// The commands of a view, by subject. Each function adds its own to the view's command target.
// UI thread only.
#pragma once

class CVelmorinView;

/// Zoom, coordinates, bounds, grid, fit in window, color cycling and export.
void AddImageCommands(CVelmorinView& view);
/// Fractal type, size, quality and antialiasing, with their presets and recent values.
void AddPresetCommands(CVelmorinView& view);
/// Undo, the clipboard, and what else works on the selected history items.
void AddHistoryCommands(CVelmorinView& view);
/// Rendering, exporting, transforming and describing several history items at once.
void AddBatchCommands(CVelmorinView& view);
