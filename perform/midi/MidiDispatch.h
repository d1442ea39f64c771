#pragma once

#include "perform/midi/MidiMessage.h"
#include "perform/midi/MidiParams.h"

#include <QTimer>

#include <bitset>
#include <chrono>
#include <functional>
#include <vector>

class CMidiSetup;

/// What one message asks of a parameter.
struct MidiAction {
    int param;
    float value;  ///< Within the parameter's range, and finite.
    bool isNote;

    bool operator==(const MidiAction&) const = default;
};

/// Turns messages into actions by the setup.
///
/// A message that comes alone is played at once. Those that follow it closely are collected and played
/// together, each level with its latest value only, so the work that a controller causes does not grow with
/// the rate at which it sends. UI thread only.
class CMidiDispatch {
public:
    using Player = std::function<void(const std::vector<MidiAction>&)>;

    /// About a frame of the live output, which could not show more.
    static constexpr std::chrono::milliseconds BatchPeriod{16};

    CMidiDispatch(CMidiSetup& setup, Player player);

    void OnMidiIn(MidiMessage message);

private:
    void ApplyMidiParam(int param, int value, bool isNote);
    void Enqueue(MidiAction action);
    void Flush();

    CMidiSetup& m_setup;
    Player m_player;
    std::bitset<MidiParamCount> m_toggles;  ///< Set while the last note chose the end of the range.
    std::vector<MidiAction> m_waiting;
    QTimer m_pause;
    bool m_playing = false;
};
