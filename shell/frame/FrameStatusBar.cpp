/*
 * Keeps the frame's status bar in step with the current view. Signals from the document manager
 * refresh the coordinates and the indicators, while BarsUpdated refreshes the indicators alone.
 * Coordinates and status message are stored separately and meet in UpdateMessagePane, which picks
 * one for the left pane. Status messages arrive through the handler that the constructor installs
 * in CStatusMsg and the destructor takes out again.
 */
#include "shell/frame/FrameStatusBar.h"

#include "controls/command/CommandTable.h"
#include "controls/dialogs/StatusMsg.h"
#include "docview/view/VelmorinView.h"
#include "platform/Settings.h"
#include "shell/frame/DocumentManager.h"

#include <QMainWindow>

namespace {

constexpr int CoordinateDigits = 6;
constexpr int SizeDigits = 13;
constexpr int QualityDigits = 8;
constexpr int AntialiasDigits = 4;
constexpr char ShownName[] = "ShowStatusBar";

}  // namespace

CFrameStatusBar::CFrameStatusBar(QMainWindow& window, CDocumentManager& documents, CCommandTable& commands,
                                 CCommandTarget& target)
{
    window.setStatusBar(this);
    setVisible(CSettings::GetFlag(SettingsSection, ShownName, true));
    m_messagePane.setObjectName("MessagePane");
    m_messagePane.setTextFormat(Qt::PlainText);
    // Ignoring the label's size hint keeps a long message from forcing the window wider.
    m_messagePane.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(&m_messagePane, 1);
    AddIndicator(m_sizePane, "SizePane", tr("Image size"), SizeDigits);
    AddIndicator(m_qualityPane, "QualityPane", tr("Quality"), QualityDigits);
    AddIndicator(m_antialiasPane, "AntialiasPane", tr("Antialiasing"), AntialiasDigits);

    const auto update = [this, &documents] {
        ShowCoordinates(documents.GetCurrentView());
        ShowIndicators(documents.GetCurrentView());
    };
    connect(&documents, &CDocumentManager::CurrentViewChanged, this, update);
    connect(&documents, &CDocumentManager::ViewParamsChanged, this, update);
    connect(&commands, &CCommandTable::BarsUpdated, this,
            [this, &documents] { ShowIndicators(documents.GetCurrentView()); });
    target.Add(
        CommandId::ViewStatusBar,
        [this] {
            // isHidden() tells the bar's own state even while the window is not shown, when
            // isVisible() would be false.
            setVisible(isHidden());
            CSettings::WriteFlag(SettingsSection, ShownName, !isHidden());
        },
        [this](CCmdUI& ui) { ui.SetCheck(!isHidden()); });
    CStatusMsg::InstallDisplay([this](const QString& text) { return ShowStatusMsg(text); });
}

CFrameStatusBar::~CFrameStatusBar()
{
    // The installed handler captures this, so it must not outlive the bar.
    CStatusMsg::InstallDisplay({});
}

void CFrameStatusBar::AddIndicator(QLabel& pane, const QString& name, const QString& description, int digits)
{
    pane.setObjectName(name);
    pane.setToolTip(description);
    pane.setAlignment(Qt::AlignCenter);
    // A minimum, not a fixed width: at 8 pixels per digit, 13 digits reserve 104 pixels, and
    // longer text can still widen the pane.
    pane.setMinimumWidth(digits * fontMetrics().horizontalAdvance('0'));
    addPermanentWidget(&pane);
}

void CFrameStatusBar::ShowCoordinates(const CVelmorinView* view)
{
    m_coordinates.clear();
    if (view) {
        const CSnapshot& snapshot = view->GetSnapshot();
        m_coordinates =
            tr("X: %1  Y: %2  Z: %3")
                .arg(snapshot.center.x.ToString(CoordinateDigits),
                     snapshot.center.y.ToString(CoordinateDigits), snapshot.zoom.ToString(CoordinateDigits));
    }
    UpdateMessagePane();
}

void CFrameStatusBar::ShowIndicators(const CVelmorinView* view)
{
    const CSnapshot* snapshot = view ? &view->GetSnapshot() : nullptr;
    m_sizePane.setText(snapshot ? tr("%1 x %2").arg(snapshot->imgSize.width()).arg(snapshot->imgSize.height())
                                : QString());
    m_qualityPane.setText(snapshot ? QString::number(snapshot->quality) : QString());
    m_antialiasPane.setText(snapshot ? tr("%1x").arg(snapshot->antialias) : QString());
}

// Returns the replaced text so that a caller can put it back. An empty text brings the coordinates
// back.
QString CFrameStatusBar::ShowStatusMsg(const QString& text)
{
    const QString previous = std::exchange(m_statusMsg, text);
    // A temporary QStatusBar message would cover the message pane, so it goes first.
    clearMessage();
    UpdateMessagePane();
    // Paints at once, so the text appears even if the caller then keeps the event loop waiting.
    repaint();
    return previous;
}

void CFrameStatusBar::UpdateMessagePane()
{
    m_messagePane.setText(m_statusMsg.isEmpty() ? m_coordinates : m_statusMsg);
}
