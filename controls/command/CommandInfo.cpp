/*
 * Keeps one constant row for each command, or for each list of recent entries, and looks rows up
 * by id. Menu text, prompt, icon name and keys all come from here: CCommandTable builds its
 * actions and their state from GetCommandInfo, while CAccelTable::Standard walks AllCommands to
 * learn which key gives which command. The rows hold untranslated literals, and Text, Prompt and
 * Keys convert them at each call. Nothing is written after compilation, so no call has to come
 * before another, and references to rows stay valid as long as the program runs.
 */
#include "controls/command/CommandInfo.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// clang-format off
#define COMMAND(id, ...) CommandInfo{CommandId::id, #id, __VA_ARGS__}

// GetCommandInfo finds a row wherever it stands, but order decides who gets a shared key. Ctrl+R
// is given to both FileRecord and FileStopRecording; CAccelTable::Translate stops at the first
// match, so the key press yields FileRecord. If a filter drops FileRecord, its entry stays and
// maps to None, so Ctrl+R then does nothing and does not fall through to the later row. The fields
// are positional: a row that needs an icon or a last id but has no key must still pass an empty
// key string, not null, because Keys dereferences it.
constexpr CommandInfo Commands[] = {
    COMMAND(FileNew, "&New", "Create a new document", "Ctrl+N", "file-new"),
    COMMAND(FileOpen, "&Open...", "Open an existing document", "Ctrl+O", "file-open"),
    COMMAND(FileClose, "&Close", "Close the active document", "Ctrl+W"),
    COMMAND(FileSave, "&Save", "Save the active document", "Ctrl+S", "file-save"),
    COMMAND(FileSaveAs, "Save &As...", "Save the active document with a new name"),
    COMMAND(FileExport, "&Export...", "Export the image as a bitmap", "Ctrl+E"),
    COMMAND(FilePoster, "Pos&ter...", "Render the image as a large poster"),
    COMMAND(FileRecord, "&Record...", "Record a movie, or stop recording", "Ctrl+R", "record"),
    COMMAND(FileStopRecording, "Stop &Recording", "Stop the recording", "Ctrl+R", "stop"),
    COMMAND(FilePrint, "&Print...", "Print the image", "Ctrl+P", "print"),
    COMMAND(FilePrintPreview, "Print Pre&view", "Show how the printed page will look"),
    COMMAND(FilePrintSetup, "Print Set&up...", "Change the printer and the page layout"),
    COMMAND(FileRecentFirst, "Recent File", "Open this document", "", nullptr, CommandId::FileRecentLast),
    COMMAND(FileExit, "E&xit", "Quit the program, after offering to save changes", "Ctrl+Q"),

    COMMAND(EditUndo, "&Undo", "Undo the last action", "Ctrl+Z; Alt+Backspace", "undo"),
    COMMAND(EditRedo, "&Redo", "Redo the action that was undone", "Ctrl+Y", "redo"),
    COMMAND(EditCut, "Cu&t", "Move the selected history items to the clipboard", "Ctrl+X; Shift+Del", "cut"),
    COMMAND(EditCopy, "&Copy", "Copy the selected history items to the clipboard", "Ctrl+C; Ctrl+Ins", "copy"),
    COMMAND(EditPaste, "&Paste", "Insert history items from the clipboard", "Ctrl+V; Shift+Ins", "paste"),
    COMMAND(EditDelete, "&Delete", "Delete the selected history items", "Del"),
    COMMAND(EditSelectAll, "Select A&ll", "Select all items", "Ctrl+A"),
    COMMAND(EditCoords, "Coordinat&es...", "Enter the center and the zoom", "Shift+C"),
    COMMAND(EditBounds, "&Bounds...", "Enter the edges of the image", "Shift+B"),
    COMMAND(EditOptions, "&Options...", "Change the program's options"),

    COMMAND(FractalMandelbrot, "&Mandelbrot", "Show the Mandelbrot set"),
    COMMAND(FractalNewton, "&Newton", "Show the Newton fractal"),
    COMMAND(FractalMandelbar, "Mandelba&r", "Show the Mandelbar set"),
    COMMAND(Size320x240, "&320 x 240", "Set the image size to 320 x 240", "Ctrl+1"),
    COMMAND(Size640x480, "&640 x 480", "Set the image size to 640 x 480", "Ctrl+2"),
    COMMAND(Size800x600, "&800 x 600", "Set the image size to 800 x 600", "Ctrl+3"),
    COMMAND(Size1024x768, "&1024 x 768", "Set the image size to 1024 x 768", "Ctrl+4"),
    COMMAND(SizeCustom, "&Custom...", "Enter an image size"),
    COMMAND(SizeRecentFirst, "Recent Size", "Use this image size", "", nullptr, CommandId::SizeRecentLast),
    COMMAND(QualityDraft, "&Draft", "Render with few iterations", "Shift+1"),
    COMMAND(QualityNormal, "&Normal", "Render with the usual number of iterations", "Shift+2"),
    COMMAND(QualityHigh, "&High", "Render with many iterations", "Shift+3"),
    COMMAND(QualityCustom, "&Custom...", "Enter the maximum number of iterations"),
    COMMAND(QualityRecentFirst, "Recent Quality", "Use this quality", "", nullptr, CommandId::QualityRecentLast),
    COMMAND(AntialiasNone, "&None", "Render without antialiasing", "Alt+1"),
    COMMAND(Antialias2x, "&2x", "Average 2 x 2 samples for each pixel", "Alt+2"),
    COMMAND(Antialias3x, "&3x", "Average 3 x 3 samples for each pixel", "Alt+3"),
    COMMAND(Antialias4x, "&4x", "Average 4 x 4 samples for each pixel", "Alt+4"),
    COMMAND(AntialiasCustom, "&Custom...", "Enter an antialiasing factor"),
    COMMAND(AntialiasRecentFirst, "Recent Antialiasing", "Use this antialiasing factor", "", nullptr, CommandId::AntialiasRecentLast),
    COMMAND(ImageZoomIn, "Zoom &In", "Zoom in on the center", "=", "zoom-in"),
    COMMAND(ImageZoomOut, "Zoom &Out", "Zoom out from the center", "-", "zoom-out"),
    COMMAND(ImageRender, "&Render", "Render the selected history items", "F5"),
    COMMAND(ImageCancel, "&Cancel", "Cancel rendering", "Esc", "cancel"),
    COMMAND(ImageTransform, "&Transform...", "Change the parameters of the selected history items"),
    COMMAND(ImageUncache, "&Uncache Image", "Delete the cached images of the selected history items"),
    COMMAND(ImageDeleteEscapeTimes, "&Delete Escape Times", "Delete the escape times of the selected history items"),

    COMMAND(PaletteOpen, "&Open...", "Open a palette"),
    COMMAND(PaletteSave, "&Save...", "Save the palette"),
    COMMAND(PaletteImport, "&Import...", "Import a palette from a list of colors"),
    COMMAND(PaletteExport, "&Export...", "Export the palette as a list of colors"),
    COMMAND(PaletteInvertColor, "I&nvert Color", "Invert the palette's colors", "Shift+N"),
    COMMAND(PaletteRotateHue, "&Rotate Hue", "Rotate the palette's hues", "Shift+R"),
    COMMAND(PaletteCycleColors, "&Cycle Colors", "Start or stop color cycling", "Shift+F9"),
    COMMAND(PaletteRecentFirst, "Recent Palette", "Open this palette", "", nullptr, CommandId::PaletteRecentLast),

    COMMAND(ToolHand, "&Hand", "Drag the image", "H", "tool-hand"),
    COMMAND(ToolMarquee, "&Marquee", "Zoom in on a rectangle", "M", "tool-marquee"),
    COMMAND(ToolZoom, "&Zoom", "Zoom in or out at the pointer", "Z", "tool-zoom"),

    COMMAND(ViewToolBar, "&Toolbar", "Show or hide the toolbar"),
    COMMAND(ViewStatusBar, "Status &Bar", "Show or hide the status bar"),
    COMMAND(ViewHistory, "&History", "Show or hide the history", "Shift+H"),
    COMMAND(ViewLevels, "&Levels", "Show or hide the histogram of escape times", "Shift+L"),
    COMMAND(ViewParameters, "&Parameters", "Show or hide the parameters", "Shift+P"),
    COMMAND(ViewFiles, "&Files", "Show or hide the file browser", "Shift+F"),
    COMMAND(ViewPalette, "P&alette", "Show or hide the palette editor", "F7"),
    COMMAND(ViewColorMapping, "C&olor Mapping", "Show or hide the color mapping controls", "F8"),
    COMMAND(ViewColorCycling, "Color &Cycling", "Show or hide the color cycling controls", "F9"),
    COMMAND(ViewMixer, "&Mixer", "Show or hide the mixer", "Shift+M"),
    COMMAND(ViewSlideShow, "Sli&de Show", "Show or hide the slide show controls", "Shift+F5"),
    COMMAND(ViewRecord, "&Record", "Show or hide the record window"),
    COMMAND(ViewRecordStatus, "R&ecord Status", "Show or hide the status of the recording"),
    COMMAND(ViewServers, "&Servers", "Show or hide the render servers", "Shift+S"),
    COMMAND(ViewJobControl, "&Job Control", "Show or hide the job queue", "Shift+J"),
    COMMAND(ViewMidiSetup, "M&IDI Setup", "Show or hide the MIDI assignments", "Shift+I"),
    COMMAND(ViewGrid, "&Grid", "Show or hide the grid", "Ctrl+G"),
    COMMAND(ViewFitInWindow, "Fit in &Window", "Scale the image to fit its window", "Ctrl+0"),
    COMMAND(ViewFullScreen, "F&ull Screen", "Fill the screen with the image", "F11"),
    COMMAND(ViewExclusive, "E&xclusive", "Give a whole display to the mixer's output", "Ctrl+F11"),

    COMMAND(WindowCascade, "&Cascade", "Arrange the windows so that they overlap"),
    COMMAND(WindowTile, "&Tile", "Arrange the windows side by side"),

    COMMAND(HelpTopics, "&Help Topics", "Show the help", "F1"),
    COMMAND(HelpDemo, "&Demo", "Run the demo"),
    COMMAND(HelpWebPage, "&Web Page", "Open the program's web page"),
    COMMAND(HelpAbout, "&About...", "Show the program's version and copyright", "", "about"),

    COMMAND(ContextZoomIn, "Zoom &In", "Zoom in on this point", "", "zoom-in"),
    COMMAND(ContextZoomOut, "Zoom &Out", "Zoom out from this point", "", "zoom-out"),
    COMMAND(HistoryRecord, "Record", "Record a movie of the selected history items"),
    COMMAND(HistoryExport, "&Export...", "Export the selected history items as bitmaps"),
    COMMAND(HistoryProperties, "Properties", "Show the properties of the selected history items"),

    COMMAND(CancelDrag, "Cancel Drag", "Cancel the drag"),
    COMMAND(BrowserOpen, "&Open", "Open selected file"),
    COMMAND(BrowserParentFolder, "&Parent Folder", "Go up to parent folder"),
    COMMAND(BrowserRename, "&Rename", "Rename the item"),
    COMMAND(BrowserSortByDate, "by &Date", "Sort items by date, from oldest to most recent"),
    COMMAND(BrowserSortByName, "by &Name", "Sort items alphabetically by name"),
    COMMAND(BrowserSortBySize, "by &Size", "Sort items by size, from smallest to largest"),
    COMMAND(BrowserSortByType, "by &Type", "Sort items by type"),
    COMMAND(BrowserViewIcons, "&Icons", "View items as icons"),
    COMMAND(BrowserViewList, "&List", "View items arranged in columns"),
    COMMAND(BrowserViewDetails, "&Details", "View items with additional info"),
    COMMAND(BrowserViewSmallIcons, "&Small Icons", "View items as small icons"),

    COMMAND(LevelsLinear, "Linear", "Draw the histogram on a linear scale"),
    COMMAND(LevelsLog10, "Log 10", "Draw the histogram on a logarithmic scale"),
    COMMAND(LevelsShowAxis, "Show &Axis", "Show or hide the histogram's axis"),

    COMMAND(RecordPointInsert, "Insert", "Insert images from the history"),
    COMMAND(RecordPointDelete, "Delete", "Delete the selected images"),
    COMMAND(RecordPointProperties, "Properties...", "Show the properties of the selected images"),

    COMMAND(ServerDelete, "Delete", "Disconnect the selected servers"),
    COMMAND(ServerShutdown, "Shutdown", "Shut the selected servers down"),
    COMMAND(ServerProperties, "Properties", "Show the properties of the selected servers"),
    COMMAND(ResetColumns, "Reset Columns", "Restore the order and the widths of the columns"),

    COMMAND(JobLoadList, "&Load job list...", "Load a job list"),
    COMMAND(JobSaveList, "&Save job list...", "Save the job list"),
    COMMAND(JobClearList, "&Clear list", "Delete all jobs"),
    COMMAND(JobDeleteDone, "&Delete done jobs", "Delete the jobs that are done"),
    COMMAND(JobWaitingToPostponed, "All Waiting => Postponed", "Postpone all waiting jobs"),
    COMMAND(JobPostponedToWaiting, "All Postponed => Waiting", "Queue all postponed jobs again"),
    COMMAND(JobDoneToWaiting, "All Done => Waiting", "Queue all done jobs again"),
    COMMAND(JobFailedToWaiting, "All Failed => Waiting", "Queue all failed jobs again"),
    COMMAND(JobShutdownWhenFinished, "&Shutdown when finished", "Shut the computer down after the last job"),
    COMMAND(JobPostpone, "&Postpone", "Postpone the selected job, or queue it again"),
    COMMAND(JobDelete, "&Delete", "Delete the selected job"),
    COMMAND(JobSkip, "&Skip", "Abandon the running job and go on with the next"),
    COMMAND(JobViewError, "View &Error", "Show why the selected job failed"),
};

#undef COMMAND
// clang-format on

}  // namespace

// The English literal is itself the lookup key, together with the context "Commands", so rewording
// a row also detaches it from its existing translation, and translate then returns the English.
// The result keeps the "&" of the mnemonic and the trailing dots. Menus want both, whereas
// CCommandTable strips them for tooltips and icon texts: "Save &As..." becomes "Save As".
QString CommandInfo::Text() const
{
    return QCoreApplication::translate("Commands", text);
}

// Looked up in the same context as Text, so a prompt and a menu text with identical wording share
// one translation. CCommandTable reads it once, when it makes an action, and does not refresh it
// with the action's state as it does the text.
QString CommandInfo::Prompt() const
{
    return QCoreApplication::translate("Commands", prompt);
}

// The order of the keys is kept, and it matters: "Ctrl+Z; Alt+Backspace" gives two sequences, of
// which both reach the accelerator table, but a menu shows Ctrl+Z unless a filter has dropped it.
// Callers use just the first stroke of each sequence, key[0], so a chord such as "Ctrl+K, Ctrl+C"
// would act on Ctrl+K alone.
QList<QKeySequence> CommandInfo::Keys() const
{
    // Splitting an empty string would give a list with one empty sequence, not an empty list.
    // CAccelTable::Standard would then add an entry with no real key for each command that has
    // none.
    if (*keys == '\0')
        return {};
    // The separator is a semicolon followed by a space; without the space the text is not split.
    // Key names are read in Qt's portable form, the same on each platform and in each language,
    // and are turned into native text only for display.
    return QKeySequence::listFromString(QLatin1String(keys));
}

// The span has one element per row, not per id: a list of recent entries appears once, under its
// first id, and a caller that wants the others must count from id to last. A key given to such a
// row would therefore reach only the first entry in CAccelTable::Standard.
std::span<const CommandInfo> AllCommands()
{
    return Commands;
}

// For an id inside a list of recent entries this returns the row of the whole list, so info.id can
// differ from the id asked for. Callers rely on that: CCommandTable takes id - info.id to name the
// action, giving "FileRecentFirst+2" for the third entry. CommandId::None must not be passed.
const CommandInfo& GetCommandInfo(CommandId id)
{
    // A row without an explicit last has last equal to id, so the test is then plain equality. The
    // first match wins, hence ranges must not overlap, or the later row would be hidden for the
    // ids they share.
    const auto* row = std::ranges::find_if(
        Commands, [id](const CommandInfo& info) { return info.id <= id && id <= info.last; });
    // An id without a row is a programming error, and qFatal ends the program here, before the end
    // pointer could be dereferenced below. A new enumerator therefore needs its row before
    // anything asks for its state or action.
    if (row == std::end(Commands))
        qFatal("Command %d is not in the table.", static_cast<int>(id));
    return *row;
}
