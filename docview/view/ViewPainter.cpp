#include "docview/view/ViewPainter.h"

#include "core/image/FitAspectRect.h"
#include "docview/view/Grid.h"
#include "docview/view/RenderCycle.h"
#include "platform/Settings.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Names in the stored settings, read by the constructor and written by the destructor. Under a new
// name the user's old choice would not be found.
constexpr char FitInWindowValue[] = "FitInWindow";
constexpr char GridValue[] = "ShowAxes";
constexpr int ProgressPeriodMs = 500;
constexpr int ProgressHeight = 6;
constexpr int ScrollLine = 20;
/// A stand-in that is reduced further than this shows nothing of use.
constexpr double MinStandInScale = 0.002;

void SetScrollRange(QScrollBar& bar, int total, int page)
{
    // A total of 1000 with a page of 600 gives the range 0 to 400. A total that fits gives 0 to 0,
    // for which Qt hides the bar by default.
    bar.setRange(0, std::max(total - page, 0));
    bar.setPageStep(page);
    bar.setSingleStep(ScrollLine);
}

}  // namespace

CViewPainter::CViewPainter(QAbstractScrollArea& area, CRenderCycle& cycle, const COptionsInfo& options)
    : m_area(area)
    , m_cycle(cycle)
    , m_options(options)
    , m_fitInWindow(CSettings::GetFlag(SettingsSection, FitInWindowValue, true))
    , m_grid(CSettings::GetFlag(SettingsSection, GridValue, false))
{
    // Qt no longer clears the background, so Paint must cover every pixel itself.
    area.viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&cycle, &CRenderCycle::ImageChanged, this, &CViewPainter::OnImageChanged);
    connect(&cycle, &CRenderCycle::StateChanged, this, &CViewPainter::OnStateChanged);
    connect(&cycle, &CRenderCycle::ParamsChanged, this, &CViewPainter::UpdateScrollBars);
    // The strip appears at the first tick, so a render that ends within one period never shows it.
    m_progressTimer.Create(ProgressPeriodMs, false, [this] {
        m_progressShown = true;
        m_area.viewport()->update(GetProgressRect());
    });
}

CViewPainter::~CViewPainter()
{
    CSettings::WriteFlag(SettingsSection, FitInWindowValue, m_fitInWindow);
    CSettings::WriteFlag(SettingsSection, GridValue, m_grid);
}

void CViewPainter::SetFitInWindow(bool on)
{
    m_fitInWindow = on;
    UpdateScrollBars();
}

void CViewPainter::ShowGrid(bool shown)
{
    m_grid = shown;
    m_area.viewport()->update();
}

void CViewPainter::SetDragOffset(QPoint offset)
{
    // GetImageRect leaves this offset out; Paint and the grid subtract it themselves.
    m_dragOffset = offset;
    m_area.viewport()->update();
}

QRect CViewPainter::GetImageRect() const
{
    const QSize size = m_cycle.GetSnapshot().imgSize;
    if (m_fitInWindow)
        return FitAspectRect(m_area.viewport()->rect(), size);
    // One image pixel to one viewport pixel. Scrolled to 100, the left edge lies at -100.
    return {-QPoint(m_area.horizontalScrollBar()->value(), m_area.verticalScrollBar()->value()), size};
}

QRect CViewPainter::GetVisibleRect() const
{
    return GetImageRect() & m_area.viewport()->rect();
}

double CViewPainter::GetScale() const
{
    const int shown = GetImageRect().width();
    const int width = m_cycle.GetSnapshot().imgSize.width();
    // An image 1000 wide shown 500 wide gives 0.5. An empty rectangle gives 1, so the result is
    // never zero and can be divided by.
    return shown > 0 && width > 0 ? double(shown) / width : 1;
}

void CViewPainter::UpdateScrollBars()
{
    // A fitted image needs no scrolling, and a total of 0 empties both ranges.
    const QSize total = m_fitInWindow ? QSize(0, 0) : m_cycle.GetSnapshot().imgSize;
    // Two bars that are needed only because of each other would never go away.
    const bool fits = total.boundedTo(m_area.maximumViewportSize()) == total;
    // maximumViewportSize is the room without bars. Say that is 800 x 600 and bars now leave 785 x
    // 585: an 800 x 600 image would get a range of 15 both ways and keep both bars, whereas the
    // full room gives 0 and they go.
    const QSize page = fits ? m_area.maximumViewportSize() : m_area.viewport()->size();
    SetScrollRange(*m_area.horizontalScrollBar(), total.width(), page.width());
    SetScrollRange(*m_area.verticalScrollBar(), total.height(), page.height());
    m_area.viewport()->update();
}

void CViewPainter::OnImageChanged()
{
    // DrawImage compares only sizes, so without this a new picture of the same size would be drawn
    // from the old scaled copy.
    m_fitted = {};
    if (!m_cycle.GetFrame().ToBitmap(m_picture))
        m_picture = {};
    m_area.viewport()->update();
}

void CViewPainter::OnStateChanged()
{
    m_progressTimer.Run(m_cycle.HasProgress());
    // A strip already shown stays through state changes while there is progress, and goes when the
    // timer stops.
    m_progressShown = m_progressShown && m_progressTimer.IsRunning();
    m_area.viewport()->update();
}

QRect CViewPainter::GetProgressRect() const
{
    QRect strip = m_fitInWindow ? GetImageRect() : m_area.viewport()->rect();
    // QRect's bottom is its last row, hence the 1. For rows 0 to 99 the top becomes 94, which
    // leaves 6 rows.
    strip.setTop(strip.bottom() + 1 - ProgressHeight);
    return strip;
}

void CViewPainter::Paint()
{
    QWidget& viewport = *m_area.viewport();
    QPainter painter(&viewport);
    const QRect target = GetImageRect().translated(-m_dragOffset);
    // Fills only what the image leaves free, so no pixel is painted first as margin and then as
    // image, which could flicker.
    for (const QRect& margin : QRegion(viewport.rect()) - target)
        painter.fillRect(margin, viewport.palette().window());
    if (target.isEmpty())
        return;

    // The order is that of the layers: the grid lies over the image, and the strip over both.
    DrawImage(painter, target);
    if (m_grid)
        DrawPlaneGrid(painter, target);
    if (m_progressShown)
        DrawProgress(painter);
}

void CViewPainter::DrawImage(QPainter& painter, const QRect& target)
{
    if (const CSnapshot* shown = m_cycle.GetShownSnapshot()) {
        // Without a thumbnail the null image leaves the target black.
        DrawStandIn(painter, target, shown->thumbnail ? QImage(*shown->thumbnail) : QImage(),
                    shown->thumbRect);
    } else if (m_cycle.GetPreview() || m_picture.size() != m_cycle.GetSnapshot().imgSize) {
        DrawStandIn(painter, target, m_picture, m_picture.rect());
    } else if (!m_fitInWindow) {
        painter.drawImage(target.topLeft(), m_picture);
    } else {
        // Scaled to device pixels to stay sharp: a target of 400 x 300 at a ratio of 1.5 needs 600
        // x 450. The smooth scaling is slow, so the copy is kept until the size or the picture
        // changes.
        const QSize pixels = target.size() * m_area.devicePixelRatio();
        if (m_fitted.size() != pixels)
            m_fitted = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(target, m_fitted);
    }
}

void CViewPainter::DrawStandIn(QPainter& painter, const QRect& target, const QImage& image,
                               const QRect& part) const
{
    painter.fillRect(target, Qt::black);
    // The area, in image coordinates, that is to fill the target. It may reach beyond the image,
    // and only the part inside is known.
    const QRectF source = m_cycle.GetPreview() ? MapFromUnitSquare(*m_cycle.GetPreview(), part) : part;
    const QRectF known = source & QRectF(part & image.rect());
    // Written so that a preview beyond the range of doubles fails it too.
    if (known.isEmpty() || !(source.width() > 0 && target.width() / source.width() > MinStandInScale))
        return;

    // For a source from -50 to 150, an image from 0 to 100 and a target 400 wide, the scale is 2.
    // The known part then starts 100 into the target and is 200 wide.
    const double scaleX = target.width() / source.width();
    const double scaleY = target.height() / source.height();
    const QRectF place(target.x() + (known.x() - source.x()) * scaleX,
                       target.y() + (known.y() - source.y()) * scaleY, known.width() * scaleX,
                       known.height() * scaleY);
    // Keeps the smoothing from reaching what is drawn next with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, image, known);
    painter.restore();
}

double CViewPainter::GetPixelsAtZoom1() const
{
    // At zoom 1 the image's height spans PlaneHeight units. Callers multiply by the zoom.
    return m_cycle.GetSnapshot().imgSize.height() / PlaneHeight * GetScale();
}

QPointF CViewPainter::PlaneToView(const CBigPoint& point) const
{
    const CSnapshot& snapshot = m_cycle.GetSnapshot();
    // Subtracted and zoomed as big numbers, and only then made doubles. Deep in a zoom, the point
    // and the centre could be equal as doubles and their distance lost.
    const CBigPoint offset = (point - snapshot.center) * snapshot.zoom;
    // The plane's y grows upwards and the view's downwards, hence the minus. QRectF keeps the half
    // pixel that QRect's centre would drop.
    return QRectF(GetImageRect()).center() +
           QPointF(offset.x.ToDouble(), -offset.y.ToDouble()) * GetPixelsAtZoom1();
}

void CViewPainter::DrawPlaneGrid(QPainter& painter, const QRect& target) const
{
    // Passes on the plane's origin, shifted by the drag just as the target already is, and clips
    // to what can be seen.
    DrawGrid(painter, target & m_area.viewport()->rect(), PlaneToView({}) - m_dragOffset,
             m_cycle.GetSnapshot().zoom.ToDouble() * GetPixelsAtZoom1(), ToQColor(m_options.gridColor));
}

void CViewPainter::DrawProgress(QPainter& painter) const
{
    const QRect strip = GetProgressRect();
    QRect done = strip.adjusted(1, 1, -1, -1);
    // A black frame of one pixel stays around the bar. A strip 102 wide leaves 100, so a progress
    // of 0.25 fills 25.
    done.setWidth(int(std::rint(m_cycle.GetProgress() * done.width())));
    painter.fillRect(strip, Qt::black);
    painter.fillRect(done, Qt::green);
}
