#pragma once

#include <QDialog>

/// Tells the program's version and what it runs on. UI thread only.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);

signals:
    void WebLinkClicked();

private:
    static QString GetVersionText();
};
