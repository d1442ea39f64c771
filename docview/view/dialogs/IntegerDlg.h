#pragma once

#include "core/util/Limits.h"

#include <QDialog>

#include <vector>

class QFormLayout;
class QLineEdit;

/// Base of the dialogs that ask for a few integers, and stay open until each is within its limits.
/// UI thread only.
class CIntegerDlg : public QDialog {
    Q_OBJECT

public:
    void accept() override;

protected:
    CIntegerDlg(const QString& name, const QString& title, QWidget* parent);

    /// Adds a row that edits `value`, which must live as long as the dialog.
    void AddField(const QString& name, const QString& label, int& value, Limits<int> limits);

private:
    struct Field {
        QLineEdit* edit;
        int* value;
        Limits<int> limits;
    };

    QFormLayout* m_form;
    std::vector<Field> m_fields;
};
