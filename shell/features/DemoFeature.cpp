/*
 * Runs a demo in two views of its own and afterwards restores what it changed. RunDemo notes the
 * user's state, opens and renders the views, starts a slide show in each and turns exclusive mode
 * on. Leaving that mode, by whatever route, leads to EndDemo, which restores the state and passes
 * the views to CloseViews. Closing may have to wait for a modal dialog, so the event filter and a
 * zero timer call CloseViews again later. A filled m_borrowed is what marks a demo as running.
 */
#include "shell/features/DemoFeature.h"

#include "controls/dialogs/MessageBoxes.h"
#include "docview/history/RenderingDlg.h"
#include "docview/view/VelmorinView.h"
#include "perform/mixer/MixerDlg.h"
#include "platform/Folders.h"
#include "shell/features/MixerFeature.h"
#include "shell/frame/FrameServices.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

constexpr int StartItems[MixerChannels] = {0, 6};
constexpr int SlideCount = 16;
// Slides are items 0 to 15, so this is the first item after them; it only lends its palette to the
// second view.
constexpr int SecondPaletteItem = 16;
// The intervals differ so that the two shows do not change slides in step: changes that start
// together next coincide after 60 * 61 = 3660.
constexpr double SlideIntervals[MixerChannels] = {60, 61};
constexpr double CycleRate = 0.02;
constexpr CMixer::tagDISPLAY_MODE DisplayMode = {1024, 768, 32};

tagMIXER_INFO GetDemoMix()
{
    tagMIXER_INFO info;
    info.play = info.loop = true;
    info.autofadeTime = 15;
    info.channels[1].lissaPhase = 0.5;
    return info;
}

}  // namespace

CDemoFeature::CDemoFeature(CFrameServices& services, CMixerFeature& mixer)
    : m_services(services)
    , m_mixer(mixer)
{
    services.target.Add(
        CommandId::HelpDemo, [this] { RunDemo(); },
        [this](CCmdUI& ui) {
            ui.Enable(!m_mixer.GetMixer().IsActive() && !m_services.modes.IsRecordingMode());
        });
    // Queued, so that the question comes up only after every other receiver of Started has had its
    // turn.
    connect(&services, &CFrameServices::Started, this, &CDemoFeature::OfferDemo, Qt::QueuedConnection);
    connect(&mixer, &CMixerFeature::ExclusiveLeft, this, &CDemoFeature::EndDemo);
}

void CDemoFeature::OfferDemo()
{
    if (MessageBoxCheck(tr("Do you want to view the demo?"), Buttons::YesNo, "VelmorinViewDemo") ==
        Answer::Yes)
        m_services.commands.Execute(CommandId::HelpDemo);
}

void CDemoFeature::RunDemo()
{
    CMixer& mixer = m_mixer.GetMixer();
    // Taken before OpenViews, which opens documents and so may change the current view.
    Borrowed borrowed{mixer.GetInfo(),
                      {mixer.GetChannelView(0), mixer.GetChannelView(1)},
                      m_services.documents.GetCurrentView()};
    // Only the demo's views get these options, and keep their copy.
    const QScopedValueRollback saveEscTimes(m_services.options.saveEscTimes, false);
    const QScopedValueRollback cacheImages(m_services.options.cacheImages, true);
    if (!OpenViews() || !PrepareViews())
        return;

    // A new view starts with the user's own values, so they are read here, before StartShow
    // overwrites them.
    const CSlideShow& show = m_views[0]->GetSlideShow();
    borrowed.fitInWindow = m_views[0]->IsFitInWindow();
    borrowed.slideInterval = show.GetInterval();
    borrowed.slideOrder = show.GetOrder();
    borrowed.slideLoop = show.IsLooping();
    // From here on EndDemo has something to restore. On the earlier returns it stays empty, and
    // EndDemo would do nothing.
    m_borrowed = borrowed;

    // Caching was wanted only while PrepareViews rendered. StartShow has the views take up the new
    // value through OnOptionsChanged, and the guard above still restores the user's setting on
    // return.
    m_services.options.cacheImages = false;
    for (int channel = 0; channel < MixerChannels; channel++)
        StartShow(channel);
    m_mixer.GetMixerDlg().SetInfo(GetDemoMix());
    // A refusal emits no ExclusiveLeft, so the demo has to be ended by hand.
    if (!m_mixer.SetExclusive(true, DisplayMode))
        EndDemo();
}

// Builds the second view from the first: the same items, all recoloured with the palette of item
// 16.
bool CDemoFeature::OpenViews()
{
    m_views[0] = m_services.documents.OpenAside(FindDataFile("VelmorinDemo.vmp"));
    m_views[1] = m_views[0] ? m_services.documents.NewDocument() : nullptr;
    if (!m_views[1])
        return false;
    const CHistory& history = m_views[0]->GetHistory();
    // Item 16 must exist, so a project needs at least 17 items.
    if (history.GetCount() <= SecondPaletteItem) {
        ShowMessage(tr("Invalid demo project."));
        return false;
    }

    m_views[1]->CancelRender();  // Its default image would come in as one more item.
    for (const CHistoryItem& item : history.GetItems()) {
        // A snapshot of its own for each item keeps the first view's palettes unchanged. The copy
        // drops the cached image, which was made for the old palette.
        const CRefPtr<CSnapshot> copy = MakeRef<CSnapshot>(*item.snapshot);
        copy->palette = history.GetSnapshot(SecondPaletteItem)->palette;
        copy->cachedImage.Release();
        m_views[1]->GetHistory().AppendItem({copy});
    }
    return true;
}

bool CDemoFeature::PrepareViews()
{
    for (int channel = 0; channel < MixerChannels; channel++) {
        CVelmorinView& view = *m_views[channel];
        m_services.documents.Activate(view);
        // The first view starts at item 0 and the second at item 6, so the two do not open with
        // the same picture.
        view.GetHistory().SelectOnly(StartItems[channel]);
        CRenderingDlg dialog(view);
        dialog.setWindowTitle(tr("Preparing demo..."));
        const CRenderingDlg::Result result = dialog.DoModal();
        // Cleared before the result is looked at, so that a cancelled preparation does not leave a
        // modified document either.
        view.GetDocument().SetModifiedFlag(false);
        if (result != CRenderingDlg::Result::Ok)
            return false;
    }
    return true;
}

void CDemoFeature::StartShow(int channel)
{
    CVelmorinView& view = *m_views[channel];
    view.SetCycleRate(CycleRate);
    view.SetColorCycling(true);
    view.SetFitInWindow(false);
    view.OnOptionsChanged();
    m_mixer.GetMixer().SetChannelView(channel, &view);

    // Selects item 0 and extends the selection to item 15, which makes the 16 slides and leaves
    // out the items after them.
    view.GetHistory().SelectOnly(0);
    view.GetHistory().SelectRange(SlideCount - 1);
    CSlideShow& show = view.GetSlideShow();
    show.SetInterval(SlideIntervals[channel]);
    show.SetOrder(CSlideShow::Order::Random);
    show.SetLoop(true);
    show.SetState(CSlideShow::State::Playing);
}

void CDemoFeature::EndDemo()
{
    // ExclusiveLeft also arrives when the user leaves exclusive mode without a demo.
    if (!m_borrowed)
        return;
    // Emptied before anything else happens, so that a nested call returns at once.
    const Borrowed borrowed = *std::exchange(m_borrowed, std::nullopt);
    for (CVelmorinView* view : m_views) {
        // The user may have closed a demo view in the meantime, which leaves its pointer null.
        if (!view)
            continue;
        CSlideShow& show = view->GetSlideShow();
        show.SetState(CSlideShow::State::Stopped);
        // These have to be back before the view closes, or the demo's values would end up in the
        // user's settings.
        show.SetInterval(borrowed.slideInterval);
        show.SetOrder(borrowed.slideOrder);
        show.SetLoop(borrowed.slideLoop);
        view->SetFitInWindow(borrowed.fitInWindow);
        view->GetDocument().SetModifiedFlag(false);
    }

    // A pointer that is not null is not enough, as a view can leave the documents before it is
    // deleted. A channel whose former view is gone is left as it is.
    const std::vector<CVelmorinView*> open = m_services.documents.GetViews();
    const auto isOpen = [&open](CVelmorinView* view) { return std::ranges::count(open, view) > 0; };
    m_mixer.GetMixerDlg().SetInfo(borrowed.mixer);
    for (int channel = 0; channel < MixerChannels; channel++) {
        if (isOpen(borrowed.channels[channel]))
            m_mixer.GetMixer().SetChannelView(channel, borrowed.channels[channel]);
    }
    m_closing = m_views;
    m_reactivate = borrowed.currentView;
    CloseViews(true);
}

// With a second monitor, the user may be in the middle of one of the views' dialogs, or the end of exclusive
// mode may be what a dialog's opening caused. Closing a view under its dialog would delete it while the
// dialog's event loop still runs on top of the view's code, so the views wait until no dialog is open. A
// dialog that has just been hidden may still be returning from its loop: that is over after one more turn.
void CDemoFeature::CloseViews(bool settled)
{
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->installEventFilter(this);
        return;
    }
    // A new dialog may open during the extra turn; the next call then finds it above and the wait
    // starts over.
    if (!settled) {
        QTimer::singleShot(0, this, [this] { CloseViews(true); });
        return;
    }
    // The list is emptied before the first Close, so a call that comes in meanwhile finds nothing
    // left to close.
    for (CVelmorinView* view : std::exchange(m_closing, {})) {
        if (view)
            m_services.documents.Close(*view);
    }
    if (m_reactivate && std::ranges::count(m_services.documents.GetViews(), m_reactivate.data()) > 0)
        m_services.documents.Activate(*m_reactivate);
}

bool CDemoFeature::eventFilter(QObject* watched, QEvent* event)
{
    // One Hide is enough, so the filter removes itself. The dialog is still in the middle of
    // hiding, hence the timer instead of a direct call.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { CloseViews(false); });
    }
    // The dialog must still get the event itself.
    return false;
}
