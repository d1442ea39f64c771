#pragma once

#include "core/snapshot/Snapshot.h"

#include <QDialog>

#include <optional>
#include <vector>

class CVelmorinView;
class QLabel;
class QProgressBar;

/// Has a view render its selected history items one after another, which fills their caches, and can write
/// each as a numbered bitmap. The caption is the window title. UI thread only.
class CRenderingDlg : public QDialog {
    Q_OBJECT

public:
    enum class Thumbnails { Keep, Rebuild };
    enum class Result { Cancel, Ok, Abort };  ///< Abort follows a message.

    explicit CRenderingDlg(CVelmorinView& view, Thumbnails thumbnails = Thumbnails::Keep);

    /// Switches the export on. The files are named by the title and the item's place in the selection.
    void SetExportNames(const QString& folder, const QString& title);

    /// Does not appear when there is nothing to do.
    Result DoModal();

private:
    struct ExportNames {
        QString folder;
        QString title;
    };

    bool NeedsRendering(const CSnapshot& snapshot) const;
    Result Run();
    void RenderNext();
    void PrepareCaches(CSnapshot& snapshot) const;
    void OnFrameRendered();
    void FinishItem();
    Result ExportItem();
    void ShowAnchor(int previous);

    CVelmorinView& m_view;
    Thumbnails m_thumbnails;
    std::optional<ExportNames> m_export;
    std::vector<CRefPtr<CSnapshot>> m_items;
    int m_position = 0;  ///< How many are finished.
    bool m_waiting = false;
    QProgressBar* m_progress;
    QLabel* m_status;
};
