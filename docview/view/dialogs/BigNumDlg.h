#pragma once

#include "controls/dialogs/PersistDlg.h"
#include "core/math/BigNum.h"

#include <vector>

class QFormLayout;
class QLineEdit;

/// Base of the dialogs that edit a few big floats with all their digits. UI thread only.
class CBigNumDlg : public CPersistDlg {
    Q_OBJECT

public:
    void setVisible(bool visible) override;

protected:
    CBigNumDlg(const QString& placementName, const QString& title, QWidget* parent);

    /// Adds a row that edits `value`, which must live as long as the dialog. `invalidMessage` answers a text
    /// that is no number.
    QLineEdit& AddField(const QString& name, const QString& label, CBigNum& value,
                        const QString& invalidMessage);
    /// Reads every field into its value, at the value's precision. False after a message.
    bool ReadFields();

private:
    struct Field {
        QLineEdit* edit;
        CBigNum* value;
        QString valueText;
        QString invalidMessage;
    };

    QFormLayout* m_form;
    std::vector<Field> m_fields;
};
