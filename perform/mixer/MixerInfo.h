// The mixer's settings. The plain records are also the blocks of a mixer file. UI thread only.
#pragma once

#include <QStringList>

#include <array>
#include <cstdint>

class CArchive;

inline constexpr int MixerChannels = 2;  ///< A is 0, B is 1.

enum class OrgMotion : int32_t { None, PingPong, CursorDrag, MidiDrag, RandomJump, Lissajous };
inline constexpr int OrgMotionCount = int(OrgMotion::Lissajous) + 1;

struct tagMIXER_MISC_INFO {
    double faderPos = 0;  ///< From 0, channel A, to 1, channel B.
    int32_t play = 0;
    int32_t loop = 0;
    double autofadeTime = 10;  ///< Seconds.
    double palTweenTime = 10;  ///< Seconds.
    int32_t mirror = 1;
    int32_t shownChannel = 0;  ///< On the Motion page.

    bool operator==(const tagMIXER_MISC_INFO&) const = default;
};

struct tagMIXER_CHAN_INFO {
    OrgMotion orgMotion = OrgMotion::Lissajous;
    int32_t pongSpeed = 1;  ///< Pixels per frame.
    double damping = 0.19;  ///< The share of the way to the target that one frame covers.
    double tempo = 60;      ///< Beats per minute.
    double lissaSpeed = 0.001;
    double lissaXFreq = 8;
    double lissaYFreq = 9;
    double lissaPhase = 0;  ///< Half turns.

    bool operator==(const tagMIXER_CHAN_INFO&) const = default;
};

struct tagMIXER_INFO : tagMIXER_MISC_INFO {
    std::array<tagMIXER_CHAN_INFO, MixerChannels> channels;

    /// All but the fader, the play flag and the shown channel. What is missing or damaged stays as it is.
    void ReadSettings();
    void WriteSettings() const;

    bool operator==(const tagMIXER_INFO&) const = default;
};

/// What a mixer file (.vmm) holds.
struct CMixerInfo : tagMIXER_INFO {
    QStringList docPaths = {};  ///< Of the channels' documents; an untitled one has an empty path.

    /// Loading that fails leaves the record as it was.
    void Serialize(CArchive& ar);
    // Each reports its failure.
    bool Read(const QString& path);
    bool Write(const QString& path);
};
