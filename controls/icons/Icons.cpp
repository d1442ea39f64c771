#include "controls/icons/Icons.h"

#include "controls/icons/SvgIconEngine.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

#include <algorithm>

namespace {

constexpr QSize CursorSize(32, 32);

struct CursorInfo {
    Cursor cursor;
    const char* name;
    QPoint hotSpot;
};

constexpr CursorInfo Cursors[] = {
    {Cursor::Hand, "hand", {12, 12}},        {Cursor::Dragging, "dragging", {12, 12}},
    {Cursor::Zoom, "zoom", {10, 10}},        {Cursor::ZoomIn, "zoom-in", {10, 10}},
    {Cursor::ZoomOut, "zoom-out", {10, 10}}, {Cursor::DragOne, "drag-one", {0, 0}},
    {Cursor::DragMany, "drag-many", {0, 0}}, {Cursor::Pick, "pick", {2, 21}},
};

}  // namespace

QIcon LoadIcon(const QString& name)
{
    return QIcon(new CSvgIconEngine(u":/icons/%1.svg"_qs.arg(name)));
}

QCursor LoadCursor(Cursor cursor, const QWidget& widget)
{
    const CursorInfo& info = *std::ranges::find(Cursors, cursor, &CursorInfo::cursor);
    const qreal scale = widget.devicePixelRatio();
    const QString path = u":/cursors/%1.svg"_qs.arg(QLatin1String(info.name));

    // The window system keeps a cursor for each pixmap that it is given, so it must get the same one again.
    const QString key = u"%1 @%2"_qs.arg(path).arg(scale);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = CSvgIconEngine(path).pixmap(CursorSize * scale, QIcon::Normal, QIcon::Off);
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
    }
    // X11 counts the hot spot in the pixmap's pixels, Wayland in scaled ones.
    const QPoint hotSpot = QGuiApplication::platformName() == u"xcb" ? info.hotSpot * scale : info.hotSpot;
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}
