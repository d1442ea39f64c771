#pragma once

#include "controls/command/CommandId.h"

#include <QString>

#include <utility>

/// How a command looks right now. It reaches an update function enabled, unmarked and with its usual text.
class CCmdUI {
public:
    enum class Mark { None, Check, Radio };

    CCmdUI(CommandId id, int index, QString text)
        : m_id(id)
        , m_index(index)
        , m_text(std::move(text))
    {
    }

    CommandId Id() const { return m_id; }
    int Index() const { return m_index; }  ///< Within the range that the handler was registered for.

    void Enable(bool enable = true) { m_enabled = enable; }
    void SetCheck(bool on) { SetMark(Mark::Check, on); }
    void SetRadio(bool on) { SetMark(Mark::Radio, on); }
    void SetText(const QString& text) { m_text = text; }  ///< Without the key, which the menu adds.
    void Show(bool show) { m_visible = show; }

    bool IsEnabled() const { return m_enabled && m_visible; }
    bool IsChecked() const { return m_checked; }
    bool IsVisible() const { return m_visible; }
    Mark GetMark() const { return m_mark; }
    const QString& Text() const { return m_text; }

private:
    void SetMark(Mark mark, bool on)
    {
        m_mark = mark;
        m_checked = on;
    }

    CommandId m_id;
    int m_index;
    QString m_text;
    Mark m_mark = Mark::None;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
};
