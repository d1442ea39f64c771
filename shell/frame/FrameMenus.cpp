#include "shell/frame/FrameMenus.h"

#include "docview/view/VelmorinView.h"
#include "shell/frame/DocumentManager.h"

#include <QActionGroup>
#include <QApplication>
#include <QFocusEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

using enum CommandId;

namespace {

constexpr int MaxMnemonicNumber = 9;

const std::vector<CommandId> RecordingButtons = {FileRecord, Separator, HelpAbout};
// clang-format off
const std::vector<CommandId> UsualButtons = {
    FileNew, FileOpen, FileSave, Separator,
    EditCut, EditCopy, EditPaste, Separator,
    EditUndo, EditRedo, Separator,
    ToolHand, ToolMarquee, ToolZoom, Separator,
    ImageZoomIn, ImageZoomOut, ImageCancel, Separator,
    FileRecord, Separator,
    FilePrint, HelpAbout};
// clang-format on

}  // namespace

CFrameMenus::CFrameMenus(QMainWindow& window, CDocumentManager& documents, CCommandTable& commands,
                         CCommandTarget& target)
    : m_window(window)
    , m_documents(documents)
    , m_commands(commands)
    , m_toolBar(tr("Toolbar"))
{
    m_toolBar.setObjectName("ToolBar");
    window.addToolBar(&m_toolBar);
    target.Add(
        ViewToolBar, [this] { m_toolBar.setVisible(m_toolBar.isHidden()); },
        [this](CCmdUI& ui) { ui.SetCheck(!m_toolBar.isHidden()); });
    connect(&documents, &CDocumentManager::CurrentViewChanged, this, &CFrameMenus::UpdateMenuBar);
    SetRecordingMode(false);
    window.menuBar()->installEventFilter(this);
}

bool CFrameMenus::eventFilter(QObject* watched, QEvent* event)
{
    // A menu that was opened from a floating bar leaves the menu bar waiting for keys in a window that is not
    // active, and the Esc that would end that goes to the bar. Whoever comes back to this window finds the
    // keys as they were before the menu.
    QMenuBar* bar = m_window.menuBar();
    if (watched == bar && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
        QMetaObject::invokeMethod(
            bar,
            [this, bar] {
                if (!bar->hasFocus() || QApplication::activePopupWidget())
                    return;
                if (CVelmorinView* view = m_documents.GetCurrentView())
                    view->setFocus(Qt::ActiveWindowFocusReason);
                else
                    bar->clearFocus();
            },
            Qt::QueuedConnection);
    }
    return false;
}

void CFrameMenus::SetRecordingMode(bool on)
{
    m_recording = on;
    m_commands.FillToolBar(m_toolBar, on ? RecordingButtons : UsualButtons);
    UpdateMenuBar();
}

// clang-format off
MenuItems CFrameMenus::GetNoDocumentMenus()
{
    return {
        {tr("&File"), {FileNew, FileOpen, Separator, FilePrintSetup, Separator, FileRecentFirst, Separator,
                       FileExit}},
        {tr("&Edit"), {EditOptions}},
        GetViewMenu({}),
        GetHelpMenu(),
    };
}

MenuItems CFrameMenus::GetDocumentMenus()
{
    return {
        {tr("&File"), {FileNew, FileOpen, FileClose, FileSave, FileSaveAs, Separator,
                       FileExport, FilePoster, FileRecord, Separator,
                       FilePrint, FilePrintPreview, FilePrintSetup, Separator,
                       FileRecentFirst, Separator,
                       FileExit}},
        {tr("&Edit"), {EditUndo, EditRedo, Separator,
                       EditCut, EditCopy, EditPaste, EditDelete, EditSelectAll, Separator,
                       EditCoords, EditBounds, Separator,
                       EditOptions}},
        GetImageMenu(),
        {tr("&Palette"), {PaletteOpen, PaletteSave, PaletteImport, PaletteExport, Separator,
                          PaletteInvertColor, PaletteRotateHue, PaletteCycleColors, Separator,
                          PaletteRecentFirst}},
        {tr("&Tools"), {ToolHand, ToolMarquee, ToolZoom}},
        GetViewMenu({Separator, ViewGrid, ViewFitInWindow, ViewFullScreen, ViewExclusive}),
        {tr("&Window"), {WindowCascade, WindowTile, Separator}},
        GetHelpMenu(),
    };
}

MenuItems CFrameMenus::GetRecordingMenus()
{
    return {
        {tr("&File"), {FileStopRecording, Separator, FileExit}},
        GetViewMenu({Separator, ViewGrid, ViewFitInWindow}),
        {tr("&Help"), {HelpTopics, Separator, HelpAbout}},
    };
}

MenuItem CFrameMenus::GetImageMenu()
{
    return {tr("&Image"), {
        {tr("&Fractal"), {FractalMandelbrot, FractalMandelbar, FractalNewton}},
        {tr("&Size"), {Size320x240, Size640x480, Size800x600, Size1024x768, SizeCustom, Separator,
                       SizeRecentFirst}},
        {tr("&Quality"), {QualityDraft, QualityNormal, QualityHigh, QualityCustom, Separator,
                          QualityRecentFirst}},
        {tr("&Antialiasing"), {AntialiasNone, Antialias2x, Antialias3x, Antialias4x, AntialiasCustom, Separator,
                               AntialiasRecentFirst}},
        Separator,
        ImageZoomIn, ImageZoomOut, Separator,
        ImageRender, ImageCancel, Separator,
        ImageTransform, ImageUncache, ImageDeleteEscapeTimes,
    }};
}

MenuItem CFrameMenus::GetViewMenu(const MenuItems& displayItems)
{
    MenuItems items = {
        ViewToolBar, ViewStatusBar, Separator,
        ViewHistory, ViewLevels, ViewParameters, ViewFiles, ViewPalette, ViewColorMapping, ViewColorCycling,
        ViewMixer, ViewSlideShow, Separator,
        ViewRecord, ViewRecordStatus, ViewServers, ViewJobControl, ViewMidiSetup,
    };
    items.insert(items.end(), displayItems.begin(), displayItems.end());
    return {tr("&View"), items};
}
// clang-format on

MenuItem CFrameMenus::GetHelpMenu()
{
    return {tr("&Help"), {HelpTopics, HelpDemo, HelpWebPage, Separator, HelpAbout}};
}

void CFrameMenus::UpdateMenuBar()
{
    const MenuSet wanted = m_recording                    ? MenuSet::Recording
                           : m_documents.GetCurrentView() ? MenuSet::Document
                                                          : MenuSet::NoDocument;
    if (std::exchange(m_shown, wanted) == wanted)
        return;

    QMenuBar& bar = *m_window.menuBar();
    switch (wanted) {
    case MenuSet::NoDocument:
        m_commands.FillMenuBar(bar, GetNoDocumentMenus());
        break;
    case MenuSet::Document:
        m_commands.FillMenuBar(bar, GetDocumentMenus());
        AddWindowList();
        break;
    case MenuSet::Recording:
        m_commands.FillMenuBar(bar, GetRecordingMenus());
        break;
    }
}

void CFrameMenus::AddWindowList()
{
    const QList<QAction*> titles = m_window.menuBar()->actions();
    QMenu* menu = (*std::ranges::find(titles, tr("&Window"), &QAction::text))->menu();
    auto* group = new QActionGroup(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu, group] {
        qDeleteAll(group->actions());
        int number = 0;
        for (CVelmorinView* view : m_documents.GetViews()) {
            const QString format = ++number <= MaxMnemonicNumber ? "&%1 %2" : "%1 %2";
            QString title = view->GetDocument().GetTitle();
            QAction* action = group->addAction(format.arg(QString::number(number), title.replace('&', "&&")));
            action->setStatusTip(tr("Activate this window"));
            action->setCheckable(true);
            action->setChecked(view == m_documents.GetCurrentView());
            connect(action, &QAction::triggered, view, [this, view] { m_documents.Activate(*view); });
            menu->addAction(action);
        }
    });
}
