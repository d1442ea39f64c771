#include "controls/command/CommandTable.h"

#include "controls/command/CommandInfo.h"
#include "controls/command/MenuBarStyle.h"
#include "controls/icons/Icons.h"
#include "platform/Exception.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <algorithm>

namespace {

/// Marks an action that a menu owns, for a command that it shows with a text of its own.
constexpr char OwnTextProperty[] = "ownText";

QString WithoutDecoration(QString text)
{
    return text.remove(u'&').remove(u"..."_qs);
}

QString KeyText(const CommandInfo& info)
{
    return info.Keys().value(0).toString(QKeySequence::NativeText);
}

void AddSeparator(QWidget& widget)
{
    auto* separator = new QAction(&widget);
    separator->setSeparator(true);
    widget.addAction(separator);
}

// What the widget owns is deleted later, since the command that replaces it may have been chosen in it.
void RemoveItems(QWidget& widget)
{
    for (QAction* action : widget.actions()) {
        widget.removeAction(action);
        QObject* item = action->menu() ? static_cast<QObject*>(action->menu()) : action;
        if (item->parent() == &widget)
            item->deleteLater();
    }
}

}  // namespace

CCommandTable::CCommandTable(Chain chain, QObject* parent)
    : QObject(parent)
    , m_chain(std::move(chain))
{
}

CCommandTable::CCommandTable(const CCommandTarget& target, QObject* parent)
    : CCommandTable([only = &target] { return std::vector{only}; }, parent)
{
}

const CCommandTarget::Entry* CCommandTable::FindEntry(CommandId id) const
{
    for (const CCommandTarget* target : m_chain()) {
        if (const auto* entry = target ? target->Find(id) : nullptr)
            return entry;
    }
    return nullptr;
}

CCmdUI CCommandTable::GetState(CommandId id) const
{
    const CommandInfo& info = GetCommandInfo(id);
    const CCommandTarget::Entry* entry = FindEntry(id);
    CCmdUI state(id, entry ? id - entry->first : 0, info.Text());
    if (!entry) {
        state.Enable(false);
        state.Show(id == info.id);
    } else if (entry->update) {
        entry->update(state);
    }
    return state;
}

bool CCommandTable::Execute(CommandId id)
{
    if (!GetState(id).IsEnabled())
        return false;
    const CCommandTarget::Entry entry = *FindEntry(id);  // A copy: closing a view destroys its target.
    ReportErrors([&] { entry.handler(id - entry.first); });
    return true;
}

QAction* CCommandTable::Action(CommandId id)
{
    QAction*& action = m_actions[id];
    if (!action)
        action = MakeAction(id, *this);
    Apply(*action, GetState(id));
    return action;
}

QAction* CCommandTable::MakeAction(CommandId id, QObject& owner)
{
    const CommandInfo& info = GetCommandInfo(id);
    auto* action = new QAction(&owner);
    action->setData(static_cast<int>(id));
    const QString name = QLatin1String(info.name);
    action->setObjectName(id == info.id ? name : u"%1+%2"_qs.arg(name).arg(id - info.id));
    action->setStatusTip(info.Prompt());

    const QString title = WithoutDecoration(info.Text());
    const QString key = KeyText(info);
    action->setIconText(title);
    action->setToolTip(key.isEmpty() ? title : tr("%1 (%2)").arg(title, key));
    if (info.icon)
        action->setIcon(LoadIcon(QLatin1String(info.icon)));

    connect(action, &QAction::triggered, this, [this, id] {
        Action(id);  // Qt has toggled the mark, which is the update function's to set.
        Execute(id);
    });
    return action;
}

void CCommandTable::Apply(QAction& action, const CCmdUI& state)
{
    // The key is only text: as a shortcut it would get past the key filters, and take letters from text
    // fields.
    const QString key = GetKeyText(state.Id());
    action.setText(key.isEmpty() ? state.Text() : state.Text() + u'\t' + key);

    // Menus draw a radio mark for the members of a group. One of its own never unchecks another action.
    if (state.GetMark() == CCmdUI::Mark::Radio && !action.actionGroup()) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(&action);
    }
    action.setCheckable(state.GetMark() != CCmdUI::Mark::None);
    action.setIconVisibleInMenu(state.GetMark() != CCmdUI::Mark::Radio);  // An icon would hide the mark.
    action.setChecked(state.IsChecked());
    action.setVisible(state.IsVisible());
    action.setEnabled(state.IsEnabled());
}

void CCommandTable::AddItems(QWidget& menu, const MenuItems& items)
{
    for (const MenuItem& item : items) {
        if (!item.title.isEmpty()) {
            auto* submenu = new QMenu(item.title, &menu);
            submenu->setObjectName(WithoutDecoration(item.title) + u"Menu"_qs);
            FillMenu(*submenu, item.items);
            menu.addAction(submenu->menuAction());
        } else if (item.id == CommandId::Separator) {
            AddSeparator(menu);
        } else if (!item.text.isEmpty()) {
            // The other menus share the command's own action, whose text this one must leave alone.
            QAction* action = MakeAction(item.id, menu);
            action->setProperty(OwnTextProperty, item.text);
            menu.addAction(action);
        } else {
            for (CommandId id = item.id; id <= GetCommandInfo(item.id).last; id = id + 1)
                menu.addAction(Action(id));
        }
    }
}

void CCommandTable::UpdateMenuCmdUI(const QWidget& menu)
{
    for (QAction* action : menu.actions()) {
        const QVariant ownText = action->property(OwnTextProperty);
        if (action->parent() != this && !ownText.isValid())
            continue;
        Apply(*action, GetState(static_cast<CommandId>(action->data().toInt())));
        if (ownText.isValid())
            action->setText(ownText.toString());
    }
}

void CCommandTable::FillMenu(QMenu& menu, const MenuItems& items)
{
    RemoveItems(menu);
    AddItems(menu, items);
    disconnect(&menu, &QMenu::aboutToShow, this, nullptr);
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { UpdateMenuCmdUI(menu); });
}

void CCommandTable::FillMenuBar(QMenuBar& bar, const MenuItems& menus)
{
    CMenuBarStyle::Apply(bar);
    RemoveItems(bar);
    AddItems(bar, menus);
}

void CCommandTable::FillToolBar(QToolBar& bar, const std::vector<CommandId>& ids)
{
    RemoveItems(bar);
    AddItems(bar, MenuItems(ids.begin(), ids.end()));
    if (!m_toolBars.contains(&bar))
        m_toolBars.append(&bar);
    // State changes only while an event is handled, so this misses nothing and costs nothing at rest.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CCommandTable::UpdateBars, Qt::UniqueConnection);
}

QMenu* CCommandTable::PopupMenu(const MenuItems& items, const QPoint& screenPos, QWidget* parent)
{
    // Not deleted as it closes: its command runs after that, and a dialog's event loop would carry out the
    // deletion while the menu is still handling the click.
    if (m_popup)
        m_popup->deleteLater();
    m_popup = new QMenu(parent);
    m_popup->setObjectName(u"ContextMenu"_qs);
    FillMenu(*m_popup, items);
    // The actions belong to the table, which is no widget: Qt would hand their prompts to it, and no status
    // bar would show them. The prompt is cleared as the menu goes, as a menu bar's is.
    const auto showPrompt = [parent](const QString& prompt) {
        QStatusTipEvent tip(prompt);
        QCoreApplication::sendEvent(parent, &tip);
    };
    if (parent) {
        connect(m_popup, &QMenu::hovered, parent, [=](QAction* action) { showPrompt(action->statusTip()); });
        connect(m_popup, &QMenu::aboutToHide, parent, [=] { showPrompt({}); });
    }
    m_popup->popup(screenPos);
    return m_popup;
}

QString CCommandTable::GetKeyText(CommandId id) const
{
    const CommandInfo& info = GetCommandInfo(id);
    if (!m_accelerators)
        return KeyText(info);
    // A key that the table takes and drops is a key that does nothing.
    const std::vector<ACCEL>& entries = m_accelerators->GetAcceleratorEntries();
    for (const QKeySequence& key : info.Keys()) {
        const auto entry = std::ranges::find(entries, key[0], &ACCEL::key);
        if (entry != entries.end() && entry->command != CommandId::None)
            return key.toString(QKeySequence::NativeText);
    }
    return {};
}

void CCommandTable::UpdateBars()
{
    for (const QPointer<QToolBar>& bar : std::as_const(m_toolBars)) {
        if (bar && bar->isVisible())
            UpdateMenuCmdUI(*bar);
    }
    emit BarsUpdated();
}
