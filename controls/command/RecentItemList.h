#pragma once

#include <QString>
#include <QStringList>

class CCmdUI;

/// The most recently used values or files, newest first, kept in a section of the settings. UI thread only.
class CRecentItemList {
public:
    enum class Kind {
        Values,  ///< Shown as they are.
        Files,   ///< Made absolute; shown numbered, and shortened in the middle.
    };

    /// `valueNameFormat` names entry n, counted from 1, in the section: "%d" or "File%d".
    CRecentItemList(QString section, QString valueNameFormat, int size, Kind kind = Kind::Values);

    void Add(const QString& item);
    void Remove(int index);
    const QStringList& Items() const { return m_items; }

    void ReadList();
    void WriteList() const;

    /// For the update function of the list's range of commands: shows the entry at ui.Index() or hides the
    /// item. An empty list shows its first item, disabled.
    void UpdateMenu(CCmdUI& ui) const;
    /// After UpdateMenu: puts the radio mark on the entry at `index`, or takes it off.
    void SetRadio(CCmdUI& ui, int index, bool on) const;

private:
    QString m_section;
    QString m_valueNameFormat;
    int m_size;
    Kind m_kind;
    QStringList m_items;
};
