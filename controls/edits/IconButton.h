#pragma once

#include <QIcon>
#include <QToolButton>

/// A check button that shows one icon while it is up and another while it is down. UI thread only.
class CIconButton : public QToolButton {
    Q_OBJECT

public:
    /// The name is the button's tool tip, and what a screen reader calls it.
    explicit CIconButton(const QString& name, QWidget* parent = nullptr);

    /// Adds a button with that object name, which in lower case also names its icon.
    static CIconButton* AddTo(QLayout& layout, const QString& objectName, const QString& name);

    void SetIcons(const QIcon& unchecked, const QIcon& checked);

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;

private:
    QIcon m_checkedIcon;
};
