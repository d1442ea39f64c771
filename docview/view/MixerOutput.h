#pragma once

/// What views and their engines ask of the mixer. UI thread only.
class IMixerOutput {
public:
    virtual ~IMixerOutput() = default;

    /// Whether the full-screen output is running.
    virtual bool IsActive() const = 0;
    /// How long a change of colours takes on the output, in seconds.
    virtual double GetPalTweenTime() const = 0;
    /// The output's frames per second.
    virtual int GetFrameRate() const = 0;
};
