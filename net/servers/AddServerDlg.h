#pragma once

#include <QDialog>

class QLineEdit;

/// Asks for the name or address of one server. UI thread only.
class CAddServerDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAddServerDlg(QWidget* parent = nullptr);

    QString GetHost() const;

private:
    QLineEdit* m_host;
};
