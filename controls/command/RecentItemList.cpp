/*
 * Keeps a bounded list of distinct entries, newest first, and carries it between the settings and
 * a menu. Entries come in only through Add, also when they are read back, so stored values are
 * cleaned in the same way and empty or repeated ones drop out.
 */
#include "controls/command/RecentItemList.h"

#include "controls/command/CmdUI.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr int MaxShownPath = 30;

// Drops leading folders until the path fits. The file's name is never cut.
QString ShortenPath(const QString& path)
{
    if (path.size() <= MaxShownPath)
        return path;
    const QString ellipsis = u"/..."_qs;
    // Finds the first slash from which the rest fits. For 40 characters the search starts at 40 -
    // (30 - 4) = 14, so at most 26 follow the ellipsis. Without a slash there, the file's name
    // stands alone.
    const qsizetype cut = path.indexOf(u'/', path.size() - (MaxShownPath - ellipsis.size()));
    return cut < 0 ? QFileInfo(path).fileName() : ellipsis + path.mid(cut);
}

QString ValueName(QString format, int index)
{
    return format.replace(u"%d"_qs, QString::number(index + 1));
}

}  // namespace

CRecentItemList::CRecentItemList(QString section, QString valueNameFormat, int size, Kind kind)
    : m_section(std::move(section))
    , m_valueNameFormat(std::move(valueNameFormat))
    , m_size(std::max(size, 0))
    , m_kind(kind)
{
}

void CRecentItemList::Add(const QString& item)
{
    if (item.isEmpty())
        return;
    // A copy, too: the item may be one of the list's own.
    const QString entry = m_kind == Kind::Files ? QDir::cleanPath(QFileInfo(item).absoluteFilePath()) : item;
    m_items.removeAll(entry);
    m_items.prepend(entry);
    // With a size of 0 this drops the new entry again, so the list stays empty.
    if (m_items.size() > m_size)
        m_items.removeLast();
}

void CRecentItemList::Remove(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

void CRecentItemList::ReadList()
{
    m_items.clear();
    // Goes from the oldest to the newest, since Add puts each entry in front.
    for (int index = m_size - 1; index >= 0; --index)
        Add(CSettings::GetString(m_section, ValueName(m_valueNameFormat, index)));
}

void CRecentItemList::WriteList() const
{
    // Otherwise the values of a longer list saved before would come back.
    CSettings::RemoveSection(m_section);
    for (int index = 0; index < m_items.size(); ++index)
        CSettings::WriteString(m_section, ValueName(m_valueNameFormat, index), m_items[index]);
}

void CRecentItemList::UpdateMenu(CCmdUI& ui) const
{
    const int index = ui.Index();
    if (index >= m_items.size()) {
        ui.Enable(false);
        ui.Show(index == 0);
        return;
    }
    QString text = m_kind == Kind::Files ? ShortenPath(m_items[index]) : m_items[index];
    // A single & would mark a mnemonic, and a tab would start the shortcut column.
    text.replace(u'&', u"&&"_qs).replace(u'\t', u' ');
    // Both arguments go in at once, so a "%1" within a path stays as it is.
    ui.SetText(m_kind == Kind::Files ? u"&%1 %2"_qs.arg(QString::number(index + 1), text) : text);
}

void CRecentItemList::SetRadio(CCmdUI& ui, int index, bool on) const
{
    if (ui.Index() < m_items.size())
        ui.SetRadio(on && ui.Index() == index);
}
