#pragma once

#include "platform/Prompts.h"

#include <QMessageBox>

/// The box that shows a MessagePrompt. UI thread only.
class CMsgBoxDlg : public QMessageBox {
    Q_OBJECT

public:
    CMsgBoxDlg(const MessagePrompt& prompt, QWidget* parent);

    /// Shows it a step away from the other modeless boxes. It deletes itself when closed.
    void ShowModeless();

    Answer GetAnswer() const;

private:
    void SetPlainText(const QString& text);
    void AddButtons(const MessagePrompt& prompt);
    QList<CMsgBoxDlg*> OtherModelessBoxes() const;

    Answer m_decline;
};
