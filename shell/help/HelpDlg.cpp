/*
 * Shows the manual's pages beside a list of topics and keeps the two in step both ways. Choosing a
 * topic loads its page, and a page reached by a link, or by the Back and Forward keys, marks its
 * topic. The topics are read once, from the first page.
 */
#include "shell/help/HelpDlg.h"

#include "platform/Folders.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextList>

namespace {

constexpr int PageRole = Qt::UserRole;

}  // namespace

CHelpDlg::CHelpDlg(const QString& firstPage, QWidget* parent)
    : CPersistDlg("HelpDlg", parent)
    , m_contents(new QListWidget)
    , m_page(new QTextBrowser)
{
    setWindowTitle(tr("%1 Help").arg(ProgramName));
    m_contents->setObjectName("Contents");
    m_contents->setAccessibleName(tr("Contents"));
    m_contents->setSpacing(2);
    m_page->setObjectName("Page");
    m_page->setAccessibleName(tr("Page"));
    const int line = fontMetrics().lineSpacing();
    m_page->document()->setDocumentMargin(line);
    m_page->setSource(QUrl::fromLocalFile(firstPage));
    // Needs the first page loaded, and runs before the signals are connected, so that selecting
    // row 0 does not load it again.
    ListTopics();

    auto* splitter = new QSplitter;
    splitter->addWidget(m_contents);
    splitter->addWidget(m_page);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({m_contents->sizeHintForColumn(0) + 2 * line, line});
    (new QVBoxLayout(this))->addWidget(splitter);
    resize(64 * line, 42 * line);

    connect(m_contents, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* topic) {
        if (topic)
            m_page->setSource(topic->data(PageRole).toUrl());
    });
    connect(m_page, &QTextBrowser::sourceChanged, this, &CHelpDlg::MarkTopic);
    new QShortcut(QKeySequence::Back, this, m_page, &QTextBrowser::backward);
    new QShortcut(QKeySequence::Forward, this, m_page, &QTextBrowser::forward);
}

void CHelpDlg::AddTopic(const QString& title, const QUrl& page)
{
    (new QListWidgetItem(title, m_contents))->setData(PageRole, page);
}

void CHelpDlg::ListTopics()
{
    AddTopic(m_page->documentTitle(), m_page->source());
    for (QTextBlock block = m_page->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.textList() || block.textList()->format().style() != QTextListFormat::ListDecimal)
            continue;
        // The link must open the item: one whose first fragment is plain text adds no topic.
        // Relative addresses are resolved against the first page.
        const QTextFragment link = block.begin().fragment();
        if (link.charFormat().isAnchor())
            AddTopic(link.text(), m_page->source().resolved(link.charFormat().anchorHref()));
    }
    m_contents->setCurrentRow(0);
}

void CHelpDlg::MarkTopic(const QUrl& page)
{
    // Otherwise selecting the row would load the topic's own address: after a link to
    // colors.html#cycle, marking colors.html would lose the anchor.
    const QSignalBlocker stayAtTheAnchor(m_contents);
    for (int row = 0; row < m_contents->count(); row++) {
        // File names are compared because the anchor is no part of them. A page without a topic
        // leaves the selection alone.
        if (m_contents->item(row)->data(PageRole).toUrl().fileName() == page.fileName())
            m_contents->setCurrentRow(row);
    }
}
