#pragma once

#include "core/util/OptionsInfo.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QFormLayout;
class QLineEdit;

/// A page of the options sheet. A page ties its controls to the fields of the record as it makes them; the
/// sheet moves the values both ways. UI thread only.
class COptionsPage : public QWidget {
    Q_OBJECT

public:
    /// The sheet opens: fills the controls.
    virtual void Load(const COptionsInfo& options);
    /// Reads the controls. False, after a message, when one holds a bad value.
    virtual bool Store(COptionsInfo& options);

    // For a page that keeps a choice of its own, outside the record. It writes that to the settings itself.
    virtual void OnOK() {}
    virtual void OnResetAll() {}

protected:
    /// A pointer to a member of the record, or a function that yields one.
    template <class T>
    using Field = std::function<T&(COptionsInfo&)>;

    /// A number that a check box can set to an automatic value.
    struct AutoInt {
        Field<int> value;
        Limits<int> limits;
        Field<bool> isAuto;
        QString checkText;
        int autoValue;  ///< Shown as blank when it lies outside the limits.
        int proposal;   ///< Shown when the box is cleared.
    };

    COptionsPage(const QString& name, const QString& title);

    /// The rows of the page, or of the group that was begun last.
    QFormLayout& Form() const { return *m_form; }
    void BeginGroup(const QString& title);
    void EndGroup() { m_form = m_pageForm; }

    // Each adds a row. `name` is the control's object name.
    void AddCheck(const QString& name, const QString& text, Field<bool> field);
    void AddInt(const QString& name, const QString& label, Field<int> field, Limits<int> limits,
                const QString& unit = {});
    void AddReal(const QString& name, const QString& label, Field<double> field, Limits<double> limits);
    /// The check box is named `name` + "Auto".
    void AddAutoInt(const QString& name, const QString& label, AutoInt number);
    /// A labelled control with another at its right.
    void AddRow(const QString& label, QWidget* control, QWidget* beside);

    /// Ties any other control.
    void Bind(std::function<void(COptionsInfo&)> load, std::function<bool(COptionsInfo&)> store);

private:
    struct Binding {
        std::function<void(COptionsInfo&)> load;
        std::function<bool(COptionsInfo&)> store;
    };

    QLineEdit* MakeNumberEdit(const QString& name) const;
    QCheckBox* MakeCheck(const QString& name, const QString& text, Field<bool> field);

    QFormLayout* m_pageForm;
    QFormLayout* m_form;
    std::vector<Binding> m_bindings;
};
