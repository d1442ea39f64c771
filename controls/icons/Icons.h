// The program's own drawings, which are rendered for the size and scale at which they are shown. UI thread
// only.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

class QWidget;

/// res/icons/<name>.svg. What is drawn in `currentColor` takes the theme's text colour, also when that
/// changes.
QIcon LoadIcon(const QString& name);

inline constexpr char ProgramIconName[] = "velmorin";
inline constexpr char CurrentItemIconName[] = "current-item";  ///< Legible on any picture.

enum class Cursor { Hand, Dragging, Zoom, ZoomIn, ZoomOut, DragOne, DragMany, Pick };

/// For the scale of the widget's screen. Cached, so it may be asked for at every mouse move.
QCursor LoadCursor(Cursor cursor, const QWidget& widget);
