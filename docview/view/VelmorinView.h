#pragma once

#include "controls/command/CommandTarget.h"
#include "docview/document/VelmorinDoc.h"
#include "docview/history/History.h"
#include "docview/history/HistoryUndo.h"
#include "docview/history/HistoryView.h"
#include "docview/history/SlideShow.h"
#include "docview/view/ColorCycler.h"
#include "docview/view/DeferRender.h"
#include "docview/view/HistoryKeeper.h"
#include "docview/view/MouseTools.h"
#include "docview/view/Navigator.h"
#include "docview/view/PaletteCommands.h"
#include "docview/view/ParamSetter.h"
#include "docview/view/RenderCycle.h"
#include "docview/view/ViewPainter.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <vector>

/// The fractal view of one document, and the front door to the member classes that do its work; their
/// headers describe the operations that are passed on here. Setters do nothing when the value is unchanged.
/// UI thread only.
class CVelmorinView : public QAbstractScrollArea, public CVelmorinDoc::IView {
    Q_OBJECT

public:
    /// Connect to the signals, then call OnInitialUpdate. The document must outlive the view.
    explicit CVelmorinView(CVelmorinDoc& document, QWidget* parent = nullptr);
    ~CVelmorinView() override;

    /// Starts the engine and shows what the document holds. False, after a message, when the view cannot
    /// work; it must then be destroyed.
    bool OnInitialUpdate();
    /// Takes a new copy of the live options.
    void OnOptionsChanged();
    /// The mixer's output was switched on or off.
    void OnMixerChanged();
    void OnToolChanged() { m_tools.UpdateCursor(); }
    /// Whether the view and its history take input; they do not during a recording.
    void SetInputEnabled(bool enabled);

    CVelmorinDoc& GetDocument() const { return m_document; }
    const ViewContext& GetContext() const { return m_document.GetContext(); }
    const COptionsInfo& GetOptions() const { return m_options; }
    /// Every command of the view but Cancel. To be bound while the view is the active one.
    CCommandTarget& GetCommandTarget() { return m_commands; }
    CHistory& GetHistory() { return m_history; }
    CHistoryView* GetHistoryView() const { return m_historyView; }
    CSlideShow& GetSlideShow() { return m_slideShow; }
    CHistoryUndo& GetUndo() { return m_undo; }
    CTweenEngine& GetEngine() { return m_cycle.GetEngine(); }
    CRecordInfo& GetRecordInfo() { return m_recordInfo; }
    QSize GetThumbSize() const { return m_keeper.GetThumbSize(); }
    const CSnapshot& GetSnapshot() const override { return m_cycle.GetSnapshot(); }
    void ViewToProject(CProject& project) override;

    // Rendering
    bool IsRendering() const { return m_cycle.GetState() != RenderState::Idle; }
    void StartRender() { m_cycle.StartRender(); }
    void CancelRender(bool wait = true) { m_setter.CancelRender(wait); }
    /// Call after an edit that renders: the render is undone under this code.
    void SetPendingUndo(UndoCode code) { m_cycle.SetPendingUndo(code); }
    /// Call after an edit that renders: the render makes no history item.
    void SkipHistoryItem() { m_cycle.SkipHistoryItem(); }
    bool GetHistogram(std::vector<uint32_t>& counts, uint32_t& maxCount) const
    {
        return m_cycle.GetHistogram(counts, maxCount);
    }
    /// How long the last complete render took, in seconds.
    double GetRenderTime() const { return m_cycle.GetRenderTime(); }
    double GetRenderProgress() const { return m_cycle.GetProgress(); }  ///< From 0 to 1.
    /// The last complete image; null before the first.
    const QImage& GetPicture() const { return m_painter.GetPicture(); }
    bool SaveImage(const QString& path);

    // Parameters
    bool SetSnapshot(const CSnapshot& snapshot) { return m_setter.SetSnapshot(snapshot); }
    bool SetImageSize(QSize size) { return m_setter.SetImageSize(size); }
    void FitImageWidth(CSnapshot& snapshot) const { m_setter.FitImageWidth(snapshot); }
    bool SetQuality(int quality) { return m_setter.SetQuality(quality); }
    bool SetAntialias(int antialias) { return m_setter.SetAntialias(antialias); }
    bool SetMathPrec(int bits) { return m_setter.SetMathPrec(bits); }
    void SetFractalType(FracType type) { m_setter.SetFractalType(type); }

    // Colors
    /// For an editor that changes the palette in place and then calls Recolor or NotifyPaletteChanged.
    DPalette& EditPalette() { return m_cycle.EditSnapshot().palette; }
    void NotifyPaletteChanged() { emit PaletteChanged(); }
    void Recolor(Remember remember, UndoCode code) { m_cycle.Recolor(remember, code); }
    void SetPalette(const DPalette& palette, Remember remember) { m_setter.SetPalette(palette, remember); }
    bool OpenPalette(const QString& path, PaletteFormat format)
    {
        return m_palettes.OpenPalette(path, format, true);
    }
    bool SavePalette(const QString& path) { return m_palettes.SavePalette(path); }
    void SetCycleLength(int length, Remember remember) { m_setter.SetCycleLength(length, remember); }
    void SetColorOffset(double offset, Remember remember) { m_setter.SetColorOffset(offset, remember); }
    void SetColorOffsetDirect(double offset) { m_cycler.SetColorOffsetDirect(offset); }
    void AdvanceColorCycle() { m_cycler.AdvanceColorCycle(); }
    bool IsColorCycling() const { return m_cycler.IsCycling(); }
    void SetColorCycling(bool on) { m_cycler.SetColorCycling(on); }
    double GetCycleRate() const { return m_cycler.GetRate(); }
    void SetCycleRate(double rate) { m_cycler.SetRate(rate); }

    // History
    void NotifyUndoableEdit(UndoCode code) { m_undo.Record(code); }
    /// Makes an item of the image as it is, to be undone under the code.
    void AddHistoryItem(UndoCode code) { m_cycle.AddHistoryItem(code); }
    bool ShowHistorySnapshot(const CRefPtr<CSnapshot>& snapshot, bool recolorOnly)
    {
        return m_setter.ShowHistorySnapshot(snapshot, recolorOnly);
    }
    /// Gives the snapshot a new thumbnail of the image.
    bool MakeThumbnail(CSnapshot& snapshot) { return m_keeper.MakeThumbnail(snapshot); }

    // Navigation
    bool Zoom(QPointF offset, double factor) { return m_navigator.Zoom(offset, factor); }
    bool ZoomAtPoint(QPoint point, double factor) { return m_navigator.ZoomAtPoint(point, factor); }
    bool ZoomCenter(double factor) { return m_navigator.ZoomCenter(factor); }
    void Pan(QPointF offset) { m_navigator.Pan(offset); }
    void SetOriginZoom(const CBigPoint& origin, const CBigNum& zoom)
    {
        m_navigator.SetOriginZoom(origin, zoom);
    }
    bool SetCoords(const CBigPoint& origin, const CBigNum& zoom)
    {
        return m_navigator.SetCoords(origin, zoom);
    }
    bool SetBounds(const CBigRect& bounds) { return m_navigator.SetBounds(bounds); }
    /// For the bars, which pass on a wheel turn: zooms, and returns true, when Ctrl is held.
    bool ZoomByWheel(const QWheelEvent& event) { return m_tools.ZoomByWheel(event); }

    // Display
    bool IsFitInWindow() const { return m_painter.IsFitInWindow(); }
    void SetFitInWindow(bool on) { m_painter.SetFitInWindow(on); }
    bool IsGridShown() const { return m_painter.IsGridShown(); }
    void ShowGrid(bool shown) { m_painter.ShowGrid(shown); }
    QRect GetImageRect() const { return m_painter.GetImageRect(); }

signals:
    /// The snapshot, or whether colors cycle. Not sent for the steps of color cycling.
    void ParamsChanged();
    /// GetHistogram has a new answer.
    void EscTimesChanged();
    /// The palette was replaced, by anybody but its editor.
    void PaletteChanged();
    /// The user chose the file in the chooser of Palette > Open or Import.
    void PaletteFileChosen(const QString& path);
    /// A render or color pass is complete and dealt with; the receiver may start the next.
    void FrameRendered();
    void EnabledChanged(bool enabled);
    /// The project is about to be written: an editor of GetRecordInfo stores its edits now.
    void AboutToSave();
    /// First thing in the destructor, while the view is still whole.
    void Closing();

protected:
    void paintEvent(QPaintEvent*) override { m_painter.Paint(); }
    void resizeEvent(QResizeEvent*) override { m_painter.UpdateScrollBars(); }
    void mousePressEvent(QMouseEvent* event) override { m_tools.OnPress(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { m_tools.OnPress(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_tools.OnMove(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_tools.OnRelease(*event); }
    void hideEvent(QHideEvent*) override { m_tools.Abort(); }
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class CDeferRender;

    void ConnectMembers();
    void AddContextCommands();
    bool ProjectToView(CProject& project);
    void SetThumbSize(QSize size);

    CVelmorinDoc& m_document;
    COptionsInfo m_options;
    CRecordInfo m_recordInfo;
    CHistory m_history;
    CRenderCycle m_cycle;
    CHistoryUndo m_undo;
    CParamSetter m_setter;
    CViewPainter m_painter;
    CHistoryKeeper m_keeper;
    CNavigator m_navigator;
    CMouseTools m_tools;
    CColorCycler m_cycler;
    CSlideShow m_slideShow{m_history};
    CCommandTarget m_commands;
    CPaletteCommands m_palettes{*this};
    QPointer<CHistoryView> m_historyView;  ///< Ours, though the History bar is its parent at times.
    QPoint m_contextPoint;
};
