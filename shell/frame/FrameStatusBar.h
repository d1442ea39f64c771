#pragma once

#include <QLabel>
#include <QStatusBar>

class CCommandTable;
class CCommandTarget;
class CDocumentManager;
class CVelmorinView;
class QMainWindow;

/// Shows the current view's coordinates, size, quality and antialiasing. Prompts and CStatusMsg texts stand
/// in for the coordinates while they last. UI thread only.
class CFrameStatusBar : public QStatusBar {
    Q_OBJECT

public:
    CFrameStatusBar(QMainWindow& window, CDocumentManager& documents, CCommandTable& commands,
                    CCommandTarget& target);
    ~CFrameStatusBar() override;

private:
    void AddIndicator(QLabel& pane, const QString& name, const QString& description, int digits);
    void ShowCoordinates(const CVelmorinView* view);
    void ShowIndicators(const CVelmorinView* view);
    QString ShowStatusMsg(const QString& text);
    void UpdateMessagePane();

    QLabel m_messagePane;
    QLabel m_sizePane;
    QLabel m_qualityPane;
    QLabel m_antialiasPane;
    QString m_coordinates;
    QString m_statusMsg;
};
