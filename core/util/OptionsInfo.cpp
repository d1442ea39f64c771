/*
 * Loads and stores the options through one table, ForEachStored, which pairs each name with a
 * field and, where it has them, its limits. Read starts from the defaults, lets Reader replace
 * them with stored values, and then derives the flags that are not stored. Write turns the
 * automatic and unlimited flags back into special values on a copy before it stores the fields.
 */
#include "core/util/OptionsInfo.h"

#include "core/util/Persist.h"
#include "platform/Settings.h"

#include <QThread>

#include <algorithm>
#include <type_traits>

namespace {

/// Calls `visit(name, field[, limits])` for every option that is stored.
template <class Options, class Visitor>
void ForEachStored(Options& options, Visitor visit)
{
    visit("ThumbSize", options.thumbSize, Options::ThumbSizeLimits);
    visit("ZoomStep", options.zoomStep, Options::ZoomStepLimits);
    visit("ContZoomStep", options.contZoomStep, Options::ZoomStepLimits);
    visit("ScrollDelta", options.scrollDelta, Options::ScrollDeltaLimits);
    visit("ThreadCount", options.threadCount, Options::ThreadCountLimits);
    // The limits must have the field's own type, or Reader's Integer template cannot be deduced.
    visit("DefDocFmt", options.defDocFmt, Limits<DocFormat>{DocFormat::Project, DocFormat::Snapshot});
    visit("UndoLevels", options.undoLevels, Options::UndoLevelsLimits);
    visit("SaveChgsWarn", options.saveChgsWarn);
    visit("UseSSE2", options.useSSE2);
    visit("NetworkPort", options.networkPort, Options::NetworkPortLimits);
    visit("GridColor", options.gridColor, Limits<ColorRef>{0, MakeColorRef(255, 255, 255)});
    visit("ListenServers", options.listenServers);
    visit("CacheImages", options.cacheImages);
    visit("SaveEscTimes", options.saveEscTimes);
    visit("PalFirstBkgnd", options.palFirstBkgnd);
    visit("PalSmoothWrap", options.palSmoothWrap);
    visit("PalExportSize", options.palExportSize, Options::PalExportSizeLimits);
    visit("HueRotation", options.hueRotation, Options::HueRotationLimits);
    visit("MaxMRUParams", options.maxMRUParams, Options::MaxMRULimits);
    visit("MaxMRUPalettes", options.maxMRUPalettes, Options::MaxMRULimits);
    visit("FrameRate", options.frameRate, Options::FrameRateLimits);
    visit("DefSnapshot", options.defSnapshot);
}

/// Replaces a field's value with the stored one, when that makes sense.
struct Reader {
    void operator()(const char* name, bool& field) const
    {
        field = CSettings::GetFlag(SettingsSection, name, field);
    }
    void operator()(const char* name, QString& field) const
    {
        field = CSettings::GetString(SettingsSection, name, field);
    }
    void operator()(const char* name, QSize& field, Limits<int> limits) const
    {
        // A stored size counts only when both sides are within the limits; otherwise the default
        // stays whole.
        QSize size;
        if (CPersist::GetBinary(SettingsSection, name, size) && limits.Contains(size.width()) &&
            limits.Contains(size.height()))
            field = size;
    }
    void operator()(const char* name, double& field, Limits<double> limits) const
    {
        // A stored NaN fails the comparisons in Contains and leaves the field alone.
        if (const double value = CPersist::GetDouble(SettingsSection, name, field); limits.Contains(value))
            field = value;
    }
    template <class Integer>
    void operator()(const char* name, Integer& field, Limits<Integer> limits) const
    {
        field = static_cast<Integer>(CSettings::GetInt(SettingsSection, name, static_cast<int>(field),
                                                       static_cast<int>(limits.min),
                                                       static_cast<int>(limits.max)));
    }
};

template <class T>
void WriteOption(const char* name, const T& value)
{
    // Flags, enums and colours are stored as int; what remains, double and QSize, is stored as
    // binary.
    if constexpr (std::is_same_v<T, QString>)
        CSettings::WriteString(SettingsSection, name, value);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        CSettings::WriteInt(SettingsSection, name, static_cast<int>(value));
    else
        CPersist::WriteBinary(SettingsSection, name, value);
}

}  // namespace

void COptionsInfo::Read()
{
    *this = {};
    // "One per CPU" and "Unlimited" are stored as values outside the limits, which are also the defaults.
    ForEachStored(*this, Reader());
    // Must precede GetThreadCount, which ignores threadCount while threadCountAuto still has its
    // default of true. A stored 8 clears the flag and stays 8; a stored 0 sets it and becomes the
    // processor count, at most 256.
    threadCountAuto = threadCount == 0;
    threadCount = GetThreadCount();
    undoUnlimited = undoLevels == UnlimitedUndo;
    // Derived by comparison, so the default port chosen by hand also reads back as the default.
    networkPortDefault = networkPort == DefaultNetworkPort;
}

void COptionsInfo::Write() const
{
    COptionsInfo stored = *this;
    // Read has put the processor count here; storing 0 lets the next Read count anew.
    if (threadCountAuto)
        stored.threadCount = 0;
    if (undoUnlimited)
        stored.undoLevels = UnlimitedUndo;
    // The trailing auto... swallows the limits, which writing does not check.
    ForEachStored(stored, [](const char* name, const auto& value, auto...) { WriteOption(name, value); });
}

int COptionsInfo::GetThreadCount() const
{
    if (threadCountAuto || threadCount == 0)
        return std::min(QThread::idealThreadCount(), ThreadCountLimits.max);
    return threadCount;
}
