#pragma once

#include <QRect>
#include <QSize>

/// The largest rectangle of that shape, centred in the frame; the frame itself when either has no area.
QRect FitAspectRect(const QRect& frame, QSize aspect);
