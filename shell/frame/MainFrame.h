#pragma once

#include "shell/frame/FrameServices.h"

#include <QMainWindow>

#include <memory>
#include <vector>

/// The program's one main window. It only brings together its services and the features that are built on
/// them, and sees them through their lives. UI thread only.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CFolders& folders);
    ~CMainFrame() override;

    /// Shows the window, its bars and its tool windows as the user left them.
    void Show();

    CFrameServices& GetServices() { return m_services; }

    /// Null when there is no feature of that class.
    template <class Feature>
    Feature* FindFeature() const
    {
        for (const std::unique_ptr<QObject>& feature : m_features) {
            if (auto* found = dynamic_cast<Feature*>(feature.get()))
                return found;
        }
        return nullptr;
    }

    /// None: the View menu lists the bars, and knows when they may be shown.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddFeatures();
    bool LoadPlacement();   ///< True when the window had to be pulled onto a screen.
    bool PrepareToClose();  ///< Asks every question. False when the window must stay.

    /// A feature that builds on earlier ones is given them: `Add<CJobsFeature>(recorder)`.
    template <class Feature, class... Earlier>
    Feature& Add(Earlier&... earlier)
    {
        return static_cast<Feature&>(
            *m_features.emplace_back(std::make_unique<Feature>(m_services, earlier...)));
    }

    CFrameServices m_services;
    std::vector<std::unique_ptr<QObject>> m_features;
};
