#pragma once

#include "platform/Prompts.h"

class CDice;

/// While it lives, answers every box and chooser at random, with files of one folder. As behind a real box,
/// timers and messages go on arriving meanwhile.
class CRandomPrompts : public IPrompts {
    Q_DISABLE_COPY_MOVE(CRandomPrompts)

public:
    CRandomPrompts(CDice& dice, QString folder);
    ~CRandomPrompts() override;

    bool IsAsking() const { return m_openCount > 0; }

    Answer Ask(const MessagePrompt& prompt) override;
    std::optional<FileChoice> ChooseFile(const FilePrompt& prompt) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& initialFolder,
                                        bool mayBeNew) override;

private:
    void Hesitate();
    QString PickExistingFile(const QString& filter);

    CDice& m_dice;
    QString m_folder;
    IPrompts* m_previous;
    int m_openCount = 0;
};
