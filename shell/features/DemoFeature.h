#pragma once

#include "docview/history/SlideShow.h"
#include "perform/mixer/MixerInfo.h"

#include <QPointer>

#include <array>
#include <optional>

class CFrameServices;
class CMixerFeature;
class CVelmorinView;

/// The demo, and its offer at start-up: two slide shows of the demo project, in different colours, fading
/// into each other in the mirror. It gives back everything that it borrows. UI thread only.
class CDemoFeature : public QObject {
    Q_OBJECT

public:
    CDemoFeature(CFrameServices& services, CMixerFeature& mixer);

private:
    using Views = std::array<QPointer<CVelmorinView>, MixerChannels>;

    /// The user's, while the demo runs. Views leave theirs in the settings when they close.
    struct Borrowed {
        tagMIXER_INFO mixer;
        Views channels;
        QPointer<CVelmorinView> currentView;
        bool fitInWindow = true;
        double slideInterval = 0;
        CSlideShow::Order slideOrder = {};
        bool slideLoop = false;
    };

    void OfferDemo();
    void RunDemo();
    bool OpenViews();
    bool PrepareViews();
    void StartShow(int channel);
    void EndDemo();
    /// Once `settled`, no modal dialog has been open for a whole turn of the event loop.
    void CloseViews(bool settled);

    bool eventFilter(QObject* watched, QEvent* event) override;

    CFrameServices& m_services;
    CMixerFeature& m_mixer;
    Views m_views;
    std::optional<Borrowed> m_borrowed;
    Views m_closing;  ///< Those of a demo that has ended, until they can be closed.
    QPointer<CVelmorinView> m_reactivate;
};
