/*
 * Turns an SVG drawing into pixmaps of exact pixel sizes. The constructor reads the drawing into
 * memory; paint() works out the size in device pixels and goes through pixmap(), which puts the
 * palette's colour in place of `currentColor`, renders, and keeps the result in the QPixmapCache.
 * As the colour is part of the cache key, a changed palette leads to new pixmaps without any
 * clearing.
 */
#include "controls/icons/SvgIconEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <utility>

namespace {

constexpr int DisabledAlpha = 85;

}  // namespace

CSvgIconEngine::CSvgIconEngine(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    // A file that cannot be opened leaves the drawing empty, which isNull() reports.
    if (file.open(QIODevice::ReadOnly))
        m_drawing = file.readAll();
}

QIconEngine* CSvgIconEngine::clone() const
{
    return new CSvgIconEngine(m_path);
}

// What a window manager is offered of a window's icon.
QList<QSize> CSvgIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
}

QPixmap CSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    const QPalette::ColorRole role =
        mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText;
    const QString ink = QGuiApplication::palette().color(QPalette::Active, role).name();
    const QString key = u"%1 %2 %3x%4 %5"_qs.arg(m_path, ink).arg(size.width()).arg(size.height()).arg(mode);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QByteArray(m_drawing).replace("currentColor", ink.toLatin1()));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    renderer.render(&painter);
    // SourceIn keeps the coverage of what was drawn but takes the colour from the fill, so a
    // disabled icon becomes one flat ink at 85/255, a third of full opacity.
    if (mode == QIcon::Disabled) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor faded(ink);
        faded.setAlpha(DisabledAlpha);
        painter.fillRect(image.rect(), faded);
    }
    painter.end();

    result = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, result);
    return result;
}

void CSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
}
