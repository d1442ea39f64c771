#pragma once

#include <QDialog>

class QLineEdit;

/// Asks for a text file with one server on each line, and remembers it. UI thread only.
class CAddServerListDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAddServerListDlg(QWidget* parent = nullptr);

    QString GetPath() const;
    void accept() override;

private:
    void OnBrowse();

    QLineEdit* m_path;
};
