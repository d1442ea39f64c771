/*
 * Turns an undo code into its menu title by using the code's number as an index into a table, and
 * translates the entry on each call.
 */
#include "docview/history/UndoCode.h"

#include <QCoreApplication>

#include <iterator>

QString GetUndoCodeTitle(UndoCode code)
{
    // The order must be that of the enum: Drag is 2 and finds the third entry. The macro only
    // marks the texts for translation, so the static table doesn't fix the language at first use.
    static const char* const titles[] = {
        "",
        QT_TRANSLATE_NOOP("UndoCode", "Zoom"),
        QT_TRANSLATE_NOOP("UndoCode", "Drag"),
        QT_TRANSLATE_NOOP("UndoCode", "Scroll"),
        QT_TRANSLATE_NOOP("UndoCode", "Fractal Type"),
        QT_TRANSLATE_NOOP("UndoCode", "Image Size"),
        QT_TRANSLATE_NOOP("UndoCode", "Quality"),
        QT_TRANSLATE_NOOP("UndoCode", "Antialiasing"),
        QT_TRANSLATE_NOOP("UndoCode", "Coordinates"),
        QT_TRANSLATE_NOOP("UndoCode", "Bounds"),
        QT_TRANSLATE_NOOP("UndoCode", "Open Palette"),
        QT_TRANSLATE_NOOP("UndoCode", "Edit Palette"),
        QT_TRANSLATE_NOOP("UndoCode", "Apply Palette"),
        QT_TRANSLATE_NOOP("UndoCode", "Invert Color"),
        QT_TRANSLATE_NOOP("UndoCode", "Rotate Hue"),
        QT_TRANSLATE_NOOP("UndoCode", "Render History"),
        QT_TRANSLATE_NOOP("UndoCode", "Delete History"),
        QT_TRANSLATE_NOOP("UndoCode", "Cut History"),
        QT_TRANSLATE_NOOP("UndoCode", "Paste History"),
        QT_TRANSLATE_NOOP("UndoCode", "Move History"),
        QT_TRANSLATE_NOOP("UndoCode", "Cycle Length"),
        QT_TRANSLATE_NOOP("UndoCode", "Color Offset"),
        QT_TRANSLATE_NOOP("UndoCode", "Math Precision"),
        QT_TRANSLATE_NOOP("UndoCode", "Deep Zoom"),
        QT_TRANSLATE_NOOP("UndoCode", "Exponent"),
    };
    // Catches a missing or surplus title, but not two that are swapped. A code added after
    // Exponent must be named here instead, or its title would break the count.
    static_assert(std::size(titles) == size_t(UndoCode::Exponent) + 1);
    return QCoreApplication::translate("UndoCode", titles[size_t(code)]);
}
