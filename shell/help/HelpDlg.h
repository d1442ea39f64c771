#pragma once

#include "controls/dialogs/PersistDlg.h"

class QListWidget;
class QTextBrowser;

/// The user's manual beside its table of contents, which is made of the links in the first page's numbered
/// list. UI thread only.
class CHelpDlg : public CPersistDlg {
    Q_OBJECT

public:
    CHelpDlg(const QString& firstPage, QWidget* parent);

private:
    void AddTopic(const QString& title, const QUrl& page);
    void ListTopics();
    void MarkTopic(const QUrl& page);

    QListWidget* m_contents;
    QTextBrowser* m_page;
};
