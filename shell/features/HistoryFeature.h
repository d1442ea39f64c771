#pragma once

#include "docview/history/HistoryBar.h"

class CFrameServices;

/// Puts the History bar in the main window, and has it follow the current view. UI thread only.
class CHistoryFeature : public QObject {
public:
    explicit CHistoryFeature(CFrameServices& services);

private:
    CHistoryBar m_bar;
};
