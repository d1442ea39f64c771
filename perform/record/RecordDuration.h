#pragma once

#include "docview/document/RecordInfo.h"

#include <QString>

/// The length of a movie as the user edits it: the figure in the chosen unit leads, the other follows from
/// the frame rate. One thread at a time.
class CRecordDuration {
public:
    enum class Unit { Time, Frames };  ///< The numbers are stored in the settings.

    Unit GetUnit() const { return m_unit; }
    void SetUnit(Unit unit) { m_unit = unit; }

    void SetFromInfo(const CRecordInfo& info);
    /// Reads a number of frames, or seconds with up to two larger units before them, as in "1:30".
    void SetText(const QString& text, float frameRate);
    QString GetText() const;

    int GetSeconds() const { return m_seconds; }
    int GetFrameCount() const { return m_frameCount; }
    float GetFrameRate() const { return m_frameRate; }

private:
    void SetLength(double inUnits);

    Unit m_unit = Unit::Time;
    int m_seconds = 0;
    int m_frameCount = 0;
    float m_frameRate = 0;
};
