/*
 * Keeps a movie's seconds and its frame count in step. SetFromInfo and SetText both store the
 * frame rate first, because SetLength takes the length in the chosen unit and derives the other
 * figure from that rate.
 */
#include "perform/record/RecordDuration.h"

#include "core/util/Duration.h"
#include "platform/Text.h"

void CRecordDuration::SetFromInfo(const CRecordInfo& info)
{
    m_frameRate = info.frameRate;
    SetLength(m_unit == Unit::Frames ? info.frameCount : info.duration);
}

void CRecordDuration::SetText(const QString& text, float frameRate)
{
    m_frameRate = frameRate;
    long long fields[3] = {};
    const int count = ScanText(text, "%lld%*[: ]%lld%*[: ]%lld", &fields[0], &fields[1], &fields[2]);
    auto length = static_cast<double>(fields[0]);
    // Each further number makes sixtieths of what came before: "1:30" gives 1 * 60 + 30 = 90
    // seconds. In frames only the first number counts.
    for (int next = 1; m_unit == Unit::Time && next < count; ++next)
        length = length * 60 + static_cast<double>(fields[next]);
    SetLength(length);
}

void CRecordDuration::SetLength(double inUnits)
{
    const double rate = m_frameRate;
    if (m_unit == Unit::Frames) {
        m_frameCount = RoundToCount(inUnits);
        m_seconds = rate > 0 ? RoundToCount(m_frameCount / rate) : 0;
    } else {
        m_seconds = RoundToCount(inUnits);
        m_frameCount = RoundToCount(m_seconds * rate);
    }
}

QString CRecordDuration::GetText() const
{
    return m_unit == Unit::Frames ? QString::number(m_frameCount) : FormatDuration(m_seconds);
}
