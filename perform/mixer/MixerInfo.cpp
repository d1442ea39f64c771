/*
 * Stores the mixer's settings in two forms: as named values in the application's settings, and as
 * raw blocks in a mixer file. Tables of names and member pointers drive both directions of the
 * named form, and one Exchange function serves both loading and saving of the file. A file is
 * loaded into a copy, which replaces the record once it has been validated.
 */
#include "perform/mixer/MixerInfo.h"

#include "core/util/Persist.h"
#include "platform/Archive.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The records go to the file byte for byte, so their layout is the file format. The sizes leave no
// room for padding: 8+4+4+8+8+4+4 is 40, and 4+4+6*8 is 56.
static_assert(sizeof(tagMIXER_MISC_INFO) == 40 && sizeof(tagMIXER_CHAN_INFO) == 56);

constexpr uint32_t Version = 1;
constexpr char Section[] = "Settings/Mixer";

// Ties a stored name to a field. Reading and writing loop over the same tables, so the two cannot
// drift apart.
template <class Record, class T>
struct Setting {
    const char* name;
    T Record::*field;
};
using Misc = tagMIXER_MISC_INFO;
using Channel = tagMIXER_CHAN_INFO;

constexpr Setting<Misc, int32_t> MiscFlags[] = {{"AutofadeLoop", &Misc::loop}, {"Mirror", &Misc::mirror}};
constexpr Setting<Misc, double> MiscReals[] = {{"AutofadeTime", &Misc::autofadeTime},
                                               {"PalTweenTime", &Misc::palTweenTime}};
// IsValid walks this table too, so a field added here is also checked in files.
constexpr Setting<Channel, double> ChannelReals[] = {
    {"Damping", &Channel::damping},       {"Tempo", &Channel::tempo},
    {"LissaSpeed", &Channel::lissaSpeed}, {"LissaXFreq", &Channel::lissaXFreq},
    {"LissaYFreq", &Channel::lissaYFreq}, {"LissaPhase", &Channel::lissaPhase},
};
constexpr char MotionName[] = "OrgMotion";
constexpr char PongSpeedName[] = "PongSpeed";

QString ChannelSection(int channel)
{
    // Channel 1 gives "Settings/Mixer/Chan1".
    return QString("%1/Chan%2").arg(Section).arg(channel);
}

bool IsValid(const tagMIXER_INFO& info)
{
    // The motion arrives as a raw number from the file and is later used in a switch, so it must
    // be one of the enumerators.
    const auto isValidChannel = [](const Channel& channel) {
        return channel.orgMotion >= OrgMotion::None && channel.orgMotion <= OrgMotion::Lissajous &&
               std::ranges::all_of(ChannelReals,
                                   [&](auto real) { return std::isfinite(channel.*real.field); });
    };
    // The shown channel is used as an index into the channels, so it has to be within the array.
    // Infinities and NaN are refused in every real field.
    return std::isfinite(info.faderPos) && std::isfinite(info.autofadeTime) &&
           std::isfinite(info.palTweenTime) && info.shownChannel >= 0 && info.shownChannel < MixerChannels &&
           std::ranges::all_of(info.channels, isValidChannel);
}

/// A size, and that many bytes of each block: a file may hold only their beginnings.
template <class Block>
void ExchangeBlocks(CArchive& ar, std::span<Block> blocks)
{
    // Storing writes the full size. Loading replaces it with the file's own, and a larger one is
    // refused because it would run past the block. With a size of 32, for example, the mirror flag
    // and the shown channel keep the values they had.
    uint32_t size = sizeof(Block);
    ar.Exchange(size);
    ar.Check(size <= sizeof(Block));
    for (Block& block : blocks)
        ar.IsStoring() ? ar.Write(&block, size) : ar.Read(&block, size);
}

void Exchange(CArchive& ar, CMixerInfo& info)
{
    ar.ExchangeMagic("VmcM");
    ar.ExchangeVersion(Version);
    // The cast narrows the record to its first base, so that the channels and the paths stay out
    // of this block.
    ExchangeBlocks(ar, std::span<Misc>(static_cast<Misc*>(&info), 1));
    int32_t channelCount = MixerChannels;
    ar.Exchange(channelCount);
    ExchangeBlocks(ar, std::span<Channel>(info.channels));

    if (ar.IsStoring())
        ar.WriteCount(info.docPaths.size());
    else
        info.docPaths.resize(ar.ReadCount(1));
    for (QString& path : info.docPaths)
        ar.Exchange(path);
}

}  // namespace

void tagMIXER_INFO::ReadSettings()
{
    for (const auto& [name, field] : MiscFlags)
        this->*field = CSettings::GetFlag(Section, name, this->*field);
    for (const auto& [name, field] : MiscReals)
        this->*field = CPersist::GetDouble(Section, name, this->*field);
    for (int i = 0; i < MixerChannels; i++) {
        Channel& channel = channels[i];
        const QString section = ChannelSection(i);
        // The limits keep the number within the enumerators, 0 to 5, before the cast.
        channel.orgMotion =
            OrgMotion(CSettings::GetInt(section, MotionName, int(channel.orgMotion), 0, OrgMotionCount - 1));
        channel.pongSpeed = CSettings::GetInt(section, PongSpeedName, channel.pongSpeed);
        for (const auto& [name, field] : ChannelReals)
            channel.*field = CPersist::GetDouble(section, name, channel.*field);
    }
}

void tagMIXER_INFO::WriteSettings() const
{
    // Must use the same sections and names as ReadSettings. The motion and the pong speed are
    // integers and so stand outside the tables of reals; a change to either has to be made in both
    // methods.
    for (const auto& [name, field] : MiscFlags)
        CSettings::WriteFlag(Section, name, this->*field);
    for (const auto& [name, field] : MiscReals)
        CPersist::WriteDouble(Section, name, this->*field);
    for (int i = 0; i < MixerChannels; i++) {
        const Channel& channel = channels[i];
        const QString section = ChannelSection(i);
        CSettings::WriteInt(section, MotionName, int(channel.orgMotion));
        CSettings::WriteInt(section, PongSpeedName, channel.pongSpeed);
        for (const auto& [name, field] : ChannelReals)
            CPersist::WriteDouble(section, name, channel.*field);
    }
}

void CMixerInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return Exchange(ar, *this);
    // The copy starts with the present values, which is what fields beyond a short block keep. An
    // error in Exchange or a failed check leaves before the assignment, so no half-loaded record
    // is ever seen.
    CMixerInfo loaded = *this;
    Exchange(ar, loaded);
    ar.Check(IsValid(loaded));
    *this = std::move(loaded);
}

bool CMixerInfo::Read(const QString& path)
{
    // The result decides whether the dialog applies the record.
    return ReportErrors([&] { CArchive::LoadFile(path, [this](CArchive& ar) { Serialize(ar); }); });
}

bool CMixerInfo::Write(const QString& path)
{
    return ReportErrors([&] { CArchive::SaveFile(path, [this](CArchive& ar) { Serialize(ar); }); });
}
