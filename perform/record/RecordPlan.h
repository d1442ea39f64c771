#pragma once

#include "docview/document/RecordInfo.h"
#include "perform/record/RecordLeg.h"

#include <QCoreApplication>

#include <vector>

/// Where each frame of a movie lies: the frames are shared among the legs between the record points, so that
/// the zoom changes at one pace throughout. UI thread only.
class CRecordPlan {
    Q_DECLARE_TR_FUNCTIONS(CRecordPlan)

public:
    /// Throws a CException for settings of which no movie can be made.
    explicit CRecordPlan(CRecordInfo info);

    const CRecordInfo& GetInfo() const { return m_info; }

    /// Gives the snapshot the frame's centre and zoom, and its colour offset when colours cycle.
    void MoveToFrame(int frame, CSnapshot& snapshot) const;

private:
    void CheckSettings() const;
    void PlanLegs();
    static double GetZoomDistance(const CSnapshot& from, const CSnapshot& to);
    double GetUnwrappedColorOffset(int frame) const;

    CRecordInfo m_info;
    std::vector<CRecordLeg> m_legs;
};
