#pragma once

#include <QListWidget>

#include <vector>

class CSnapshot;

/// Thumbnails of snapshots in rows that wrap, of which any number can be selected. UI thread only.
class CThumbList : public QListWidget {
    Q_OBJECT

public:
    explicit CThumbList(QWidget* parent = nullptr);

    /// `captioned` leaves room for a line of text under each.
    void SetThumbSize(QSize size, bool captioned);
    void InsertThumb(int index, const CSnapshot& snapshot);
    std::vector<int> GetSelection() const;  ///< Ascending.

    QSize sizeHint() const override;
};
