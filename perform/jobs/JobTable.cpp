/*
 * Shows the job queue to Qt's views as a table with one row for each job. It keeps no copy of the
 * jobs: data reads them from the queue on request, while m_rowCount is the number of rows that the
 * views have been told of. Refresh brings that number into line when the queue reports a change.
 */
#include "perform/jobs/JobTable.h"

#include "perform/jobs/JobQueue.h"

#include <QDir>

CJobTable::CJobTable(const CJobQueue& queue)
    : m_queue(queue)
    , m_rowCount(queue.GetCount())
{
    connect(&queue, &CJobQueue::Changed, this, &CJobTable::Refresh);
}

int CJobTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int CJobTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CJobTable::data(const QModelIndex& index, int role) const
{
    // Null if the queue has shrunk and Refresh has not run yet.
    const CJobInfo* job = m_queue.GetJob(index.row());
    // The file that the job will write, whole: a list may come from anyone, and its short names from the
    // same hand.
    const QString destination = job ? QDir::toNativeSeparators(job->destPath) : QString();
    if (job && role == Qt::ToolTipRole && index.column() == Dest)
        return destination;
    if (!job || role != Qt::DisplayRole)
        return {};
    // Indexed by the number of the status, so the order must be that of JobStatus: InProgress is
    // 2. The cells below follow Column in the same way.
    const QString statuses[] = {tr("Waiting"), tr("Postponed"), tr("In Progress"),
                                tr("Aborted"), tr("Error"),     tr("Done")};
    const QString cells[ColumnCount] = {job->name,
                                        job->source,
                                        destination,
                                        FormatJobTime(job->startTime),
                                        FormatJobTime(job->endTime),
                                        statuses[static_cast<int>(job->status)]};
    return cells[index.column()];
}

QVariant CJobTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QStringList{tr("Name"), tr("Source"), tr("Dest"), tr("Start"), tr("End"), tr("Status")}.value(
        section);
}

void CJobTable::Refresh()
{
    const int count = m_queue.GetCount();
    // Rows come and go at the end, whichever job it was: from 5 jobs to 3, rows 3 and 4 are
    // removed, and the rest are then announced as changed. The count must change between the begin
    // and end calls.
    if (count > m_rowCount) {
        beginInsertRows({}, m_rowCount, count - 1);
        m_rowCount = count;
        endInsertRows();
    } else if (count < m_rowCount) {
        beginRemoveRows({}, count, m_rowCount - 1);
        m_rowCount = count;
        endRemoveRows();
    }
    if (count > 0)
        emit dataChanged(index(0, 0), index(count - 1, ColumnCount - 1));
}
