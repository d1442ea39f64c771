#pragma once

#include <QAbstractTableModel>

class CJobQueue;

/// The job queue as the rows of a list. A selection stays on its row number. UI thread only.
class CJobTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Source, Dest, Start, End, Status, ColumnCount };

    /// The queue must outlive it.
    explicit CJobTable(const CJobQueue& queue);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Refresh();

    const CJobQueue& m_queue;
    int m_rowCount;
};
