#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <optional>

class CDisplayModes;
class CDocumentManager;
class CVelmorinView;

/// Takes the files that are dropped on the main window: palettes go to a view, and everything else is opened
/// as a document. UI thread only.
class CFileDrops : public QObject {
    Q_OBJECT

public:
    CFileDrops(QWidget& window, CDocumentManager& documents, const CDisplayModes& modes);

    /// Gives the palette to the view at the point, or else to the current one. False when there is no view,
    /// or a movie or a poster is being made.
    bool DropPalette(const QString& path, std::optional<QPoint> screenPoint = {});

signals:
    /// The view is to open the file as its palette; with `import`, the file is a list of colors.
    void PaletteDropped(CVelmorinView& view, const QString& path, bool import);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDropFiles(const QStringList& paths);

    QWidget& m_window;
    CDocumentManager& m_documents;
    const CDisplayModes& m_modes;
};
