#pragma once

#include <QObject>

#include <memory>

class CFrameServices;
class CHelpDlg;

/// The Help Topics and Web Page commands. UI thread only.
class CHelpFeature : public QObject {
    Q_OBJECT

public:
    explicit CHelpFeature(CFrameServices& services);
    ~CHelpFeature() override;

private:
    void ShowHelp();
    void ShowWebPage();

    QWidget& m_window;
    std::unique_ptr<CHelpDlg> m_dialog;  ///< Made when it is first asked for.
};
