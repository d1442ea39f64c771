#pragma once

#include "controls/command/CommandTable.h"
#include "core/snapshot/Snapshot.h"
#include "core/util/ArrayEx.h"

#include <QWidget>

#include <array>
#include <vector>

class CRecordParamsCtrl;
class CRecordPointList;
class CVelmorinView;
class QLayout;
class QLineEdit;
class QPushButton;

/// The upper part of the Record window: the points, and the one set of parameters that the whole movie has.
/// UI thread only.
class CRecordPointsPane : public QWidget {
    Q_OBJECT

public:
    explicit CRecordPointsPane(QWidget* parent = nullptr);

    /// `view`, which may be null, gives the size of the thumbnails and the history to insert from.
    void SetPoints(const CArrayEx<CSnapshot>& points, CVelmorinView* view);
    /// The first has the movie's parameters and palette.
    CArrayEx<CSnapshot> GetPoints() const;

    /// Asks whose parameters are to hold, when they differ. A negative index appends.
    void InsertPoints(const std::vector<CSnapshot>& points, int index);
    void RemoveAllPoints();
    /// Takes over a parameter that is still being typed. False when it was refused.
    bool CommitEdit();

    CRecordPointList& GetList() const { return *m_list; }

signals:
    /// The user has changed the points or the parameters.
    void Edited();

private:
    QLayout* MakeBottomRow();
    void AddCommands();
    void OnInsert();
    void OnDelete();
    void OnContextMenu(const QPoint& pos);
    void UpdateCtrls();

    CVelmorinView* m_view = nullptr;
    CRecordParamsCtrl* m_params;
    CRecordPointList* m_list;
    std::array<QLineEdit*, 3> m_coords = {};
    QPushButton* m_delete;
    CCommandTarget m_target;
    CCommandTable m_commands{m_target};
    int m_contextItem = -1;
};
