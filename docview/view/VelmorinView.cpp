/*
 * Builds the view out of its member classes, connects their signals to each other and passes input
 * events on to them. Construction only wires the parts together; OnInitialUpdate then configures
 * the engine and shows the document's project, its snapshot or the default snapshot, whichever is
 * found first. Code that starts a render here sets the undo code, or skips the history item,
 * straight after the call, and the render cycle's ItemDue signal later brings the result to the
 * keeper. ViewToProject and ProjectToView are counterparts: what the first leaves out, the second
 * must be able to find in the history.
 */
#include "docview/view/VelmorinView.h"

#include "controls/command/CommandTable.h"
#include "docview/history/HistoryView.h"
#include "docview/view/DefaultSnapshot.h"
#include "docview/view/ViewCommands.h"
#include "platform/Prompts.h"

#include <QKeyEvent>

#include <utility>

namespace {

constexpr float ExportDotsPerInch = 72;

}  // namespace

// The initializers depend on the order in which the class declares its members. m_document comes
// first because GetContext reads through it, and m_undo takes the palette of a snapshot that
// m_cycle must already hold.
CVelmorinView::CVelmorinView(CVelmorinDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
    , m_options(GetContext().options)
    , m_cycle(GetContext(), m_options)
    , m_undo(m_history, m_cycle.GetSnapshot().palette)
    , m_setter(m_cycle, m_history, GetContext().mixer)
    , m_painter(*this, m_cycle, m_options)
    , m_keeper(m_cycle, m_painter.GetPicture(), m_history, m_undo, m_options)
    , m_navigator(m_cycle, m_painter)
    , m_tools(*viewport(), m_cycle, m_navigator, m_painter, m_options, GetContext().host)
    , m_cycler(m_cycle, m_options, GetContext().mixer, m_recordInfo.cycleRate,
               [this] { return m_tools.IsDragging() || !isEnabled(); })
    , m_historyView(new CHistoryView(m_history, *this, GetContext()))
{
    setObjectName("fractalView");
    setAccessibleName(tr("Fractal"));
    setFrameShape(NoFrame);
    document.SetView(this);
    // Reaches both m_keeper and m_historyView, so it can't run before the two exist.
    SetThumbSize(m_options.thumbSize);
    m_undo.SetLevels(m_options.undoLevels);
    m_tools.UpdateCursor();

    ConnectMembers();
    AddImageCommands(*this);
    AddPresetCommands(*this);
    AddHistoryCommands(*this);
    AddBatchCommands(*this);
    AddContextCommands();
}

CVelmorinView::~CVelmorinView()
{
    emit Closing();
    m_document.SetView(nullptr);
    // Deleted by hand because its parent may be another widget, and here because it refers to
    // m_history, which goes when the members are destroyed. If a parent has deleted it already,
    // the QPointer is null and nothing happens.
    delete m_historyView;
}

void CVelmorinView::ConnectMembers()
{
    connect(&m_cycle, &CRenderCycle::ParamsChanged, this, &CVelmorinView::ParamsChanged);
    connect(&m_cycle, &CRenderCycle::EscTimesChanged, this, &CVelmorinView::EscTimesChanged);
    connect(&m_cycle, &CRenderCycle::FrameRendered, this, &CVelmorinView::FrameRendered);
    connect(&m_setter, &CParamSetter::PaletteChanged, this, &CVelmorinView::PaletteChanged);

    connect(&m_cycle, &CRenderCycle::ItemDue, this,
            [this](PendingItem item, std::optional<QRectF> zoomedInto) {
                m_keeper.AddHistoryItem(item, zoomedInto);
            });
    // The option is read for each render, so a change of it needs no new connection.
    connect(&m_cycle, &CRenderCycle::ShownRendered, this, [this](CSnapshot& snapshot) {
        if (m_options.cacheImages)
            m_keeper.CacheImage(snapshot);
    });
    // When the snapshot can't be shown, the mark is moved to -1, an index that no item has, so
    // that no item passes for the one in view.
    connect(&m_history, &CHistory::ShowRequested, this,
            [this](const CRefPtr<CSnapshot>& snapshot, bool recolorOnly) {
                if (!ShowHistorySnapshot(snapshot, recolorOnly))
                    m_history.MarkCurItem(-1);
            });
    connect(m_historyView, &CHistoryView::ZoomWheel, this, &CVelmorinView::ZoomByWheel);

    connect(&m_undo, &CHistoryUndo::Modified, this, [this] { m_document.SetModifiedFlag(); });
    // Remember::No, because a palette that undo brings back is not a new edit.
    connect(&m_undo, &CHistoryUndo::PaletteRestored, this,
            [this](const DPalette& palette) { SetPalette(palette, Remember::No); });
    // The palette stays as it is and only its flag changes. That is an edit in place, which no
    // setter announces, so the signal is sent from here.
    connect(&m_undo, &CHistoryUndo::PaletteUnapplied, this, [this] {
        EditPalette().modified = true;
        emit PaletteChanged();
    });
}

void CVelmorinView::AddContextCommands()
{
    // With a zoomStep of 2, zooming in multiplies by 2 and zooming out by 0.5, so one undoes the
    // other. The point is the one stored when the menu opened, since the mouse has moved to the
    // menu by now.
    m_commands.AddRange(CommandId::ContextZoomIn, CommandId::ContextZoomOut, [this](int out) {
        if (ZoomAtPoint(m_contextPoint, out ? 1 / m_options.zoomStep : m_options.zoomStep))
            SetPendingUndo(UndoCode::Zoom);
    });
}

bool CVelmorinView::OnInitialUpdate()
{
    if (!m_cycle.ConfigureEngine()) {
        ShowMessage(tr("Can't launch rendering engine."));
        return false;
    }
    // A project decides the result alone: if it can't be shown, the snapshot and the default are
    // not tried.
    if (std::optional<CProject> project = m_document.TakeProject())
        return ProjectToView(*project);
    if (const std::optional<CSnapshot> snapshot = m_document.TakeSnapshot())
        return SetSnapshot(*snapshot);
    return SetSnapshot(MakeDefaultSnapshot(m_options.defSnapshot));
}

void CVelmorinView::OnOptionsChanged()
{
    // Assigned in place and before all else: the painter holds a reference to m_options, and the
    // steps below read the new values.
    m_options = GetContext().options;
    if (!m_cycle.ConfigureEngine())
        ShowMessage(tr("Can't launch rendering engine."));
    // Only an odd width is set again: 641 is, 640 is not. The undo code is given only when
    // SetSnapshot succeeds, as it belongs to the render that this starts.
    if (m_options.useSSE2 && GetSnapshot().imgSize.width() % 2 != 0 && SetSnapshot(GetSnapshot()))
        SetPendingUndo(UndoCode::ImageSize);
    m_undo.SetLevels(m_options.undoLevels);
    m_cycler.UpdateTimer();
    viewport()->update();
}

void CVelmorinView::OnMixerChanged()
{
    m_cycler.UpdateTimer();
    // An image that came from a cache has no escape times, which are what the mixer shows.
    if (GetContext().mixer.IsActive() && !IsRendering() && !m_cycle.HasEscTimes()) {
        // The parameters are the same as before, so a history item would repeat one. The skip
        // applies to the render just started and must follow it.
        StartRender();
        SkipHistoryItem();
    }
}

void CVelmorinView::SetInputEnabled(bool enabled)
{
    // Both are stopped while the widget is still enabled: a disabled one gets no mouse events, so
    // a drag would never see its release. Enabling again restarts neither.
    if (!enabled)
        m_slideShow.SetState(CSlideShow::State::Stopped);
    if (!enabled)
        m_tools.Abort();
    setEnabled(enabled);
    m_historyView->setEnabled(enabled);
    emit EnabledChanged(enabled);
}

void CVelmorinView::ViewToProject(CProject& project)
{
    // Sent before m_recordInfo is copied below, so that edits stored by the receivers get into the
    // project.
    emit AboutToSave();
    project.thumbSize = GetThumbSize();
    project.cycling = IsColorCycling();
    project.cyclingRate = GetCycleRate();
    project.recordInfo = m_recordInfo;
    project.history.assign(m_history.GetItems().begin(), m_history.GetItems().end());
    project.currentIndex = m_history.GetCurItem();

    // Without a current item to fall back on, even an edit that is still rendering is stored.
    const CRefPtr<CSnapshot> item = m_history.GetCurSnapshot();
    // The current item is enough, and ProjectToView will fall back on it. An equal item without a
    // cached image is not enough, since the copy made below can carry the image.
    if (item && (IsRendering() || (item->cachedImage && *item == GetSnapshot())))
        return;
    project.currentSnapshot.CreateCopy(GetSnapshot());
    // Done whatever the cacheImages option says, unlike after a render.
    if (m_cycle.HasImage())
        m_keeper.CacheImage(*project.currentSnapshot);
}

bool CVelmorinView::ProjectToView(CProject& project)
{
    // A size that can't be drawn is ignored, and the present one stays.
    if (CHistoryKeeper::CanDrawThumbnail(project.thumbSize))
        SetThumbSize(project.thumbSize);
    m_recordInfo = project.recordInfo;
    // Moves the items out, so project.history must not be read after this.
    m_history.SetItems(std::move(project.history), project.currentIndex);

    // The order is the stored snapshot, the current item, the last item and, for an empty history,
    // the default.
    CRefPtr<CSnapshot> snapshot =
        project.currentSnapshot ? project.currentSnapshot : m_history.GetCurSnapshot();
    if (!snapshot && m_history.GetCount() > 0)
        snapshot = m_history.GetItems().back().snapshot;
    if (!(snapshot ? ShowHistorySnapshot(snapshot, false)
                   : SetSnapshot(MakeDefaultSnapshot(m_options.defSnapshot))))
        return false;
    // Gives an empty history the image now shown as its first item.
    if (m_history.GetCount() == 0)
        AddHistoryItem(UndoCode::None);

    // The rate goes first, so that cycling starts at the project's speed.
    SetCycleRate(project.cyclingRate);
    SetColorCycling(project.cycling);
    return true;
}

void CVelmorinView::SetThumbSize(QSize size)
{
    m_keeper.SetThumbSize(size);
    // The list always needs a size that can be drawn, so it gets the built-in default when the
    // keeper's is not.
    m_historyView->SetThumbSize(CHistoryKeeper::CanDrawThumbnail(size) ? size : COptionsInfo().thumbSize);
}

bool CVelmorinView::SaveImage(const QString& path)
{
    // Stays as the message when the sizes differ, because Save is then not called.
    QString error = tr("Can't create bitmap.");
    // Until the first image of its size is complete, the frame is just black.
    const CDib& frame = m_cycle.GetFrame();
    // The picture is replaced only when an image is complete. After a change from 640 x 480 to 800
    // x 600 it keeps the old size until then, and saving is refused.
    if (GetPicture().size() == frame.GetSize() && frame.Save(path, ExportDotsPerInch, &error))
        return true;
    ShowMessage(error);
    return false;
}

void CVelmorinView::wheelEvent(QWheelEvent* event)
{
    // A turn that doesn't zoom goes to the base class, which scrolls.
    if (!ZoomByWheel(*event))
        QAbstractScrollArea::wheelEvent(event);
}

void CVelmorinView::keyPressEvent(QKeyEvent* event)
{
    if (!m_tools.OnKey(*event))
        QAbstractScrollArea::keyPressEvent(event);
}

void CVelmorinView::contextMenuEvent(QContextMenuEvent* event)
{
    // With the Zoom tool a right click opens no menu, but the keyboard's menu key still does, as
    // its reason is not Mouse.
    const bool zoomsOut =
        event->reason() == QContextMenuEvent::Mouse && GetContext().host.GetTool() == Tool::Zoom;
    if (zoomsOut || m_tools.IsDragging())
        return;
    using enum CommandId;
    m_contextPoint = viewport()->mapFromGlobal(event->globalPos());
    GetContext().commands.PopupMenu({ContextZoomIn, ContextZoomOut, Separator, ToolHand, ToolMarquee,
                                     ToolZoom, Separator, ViewGrid, ViewFitInWindow},
                                    event->globalPos(), this);
}
