#pragma once

class CVelmorinView;

/// What the recorder must ask of the main window. UI thread only.
class IRecorderHost {
public:
    virtual ~IRecorderHost() = default;

    /// Opens an untitled document and makes its view the active one. Null when that fails.
    virtual CVelmorinView* OpenScratchView() = 0;
    /// Closes such a view without a question, later, from the event loop.
    virtual void CloseScratchView(CVelmorinView& view) = 0;
    virtual void SetRecordingMode(bool on) = 0;
};
