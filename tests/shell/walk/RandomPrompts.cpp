/*
 * Answers the program's prompts by the walk's dice, after a real modal box has been open for a
 * moment. The box runs an event loop of its own, in which the walk's timers still fire, and
 * m_openCount lets them see that they have to wait. The constructor takes the place of the
 * installed prompts and the destructor puts those back.
 */
#include "tests/shell/walk/RandomPrompts.h"

#include "tests/shell/walk/Dice.h"

#include <QDialog>
#include <QDir>
#include <QTimer>

CRandomPrompts::CRandomPrompts(CDice& dice, QString folder)
    : m_dice(dice)
    , m_folder(std::move(folder))
    , m_previous(InstallPrompts(this))
{
}

CRandomPrompts::~CRandomPrompts()
{
    InstallPrompts(m_previous);
}

Answer CRandomPrompts::Ask(const MessagePrompt& prompt)
{
    if (!prompt.modeless)
        Hesitate();
    // A box with only OK always gets the declining answer, any other one time in four.
    if (prompt.buttons == Buttons::Ok || m_dice.OneIn(4))
        return DeclineAnswer(prompt.buttons);
    return prompt.buttons == Buttons::OkCancel ? Answer::Ok : m_dice.Pick({Answer::Yes, Answer::No});
}

std::optional<FileChoice> CRandomPrompts::ChooseFile(const FilePrompt& prompt)
{
    if (prompt.onHighlight)
        prompt.onHighlight(PickExistingFile(prompt.filter));
    Hesitate();
    if (m_dice.OneIn(5))
        return std::nullopt;
    if (prompt.mode != FilePrompt::Mode::Save)
        return FileChoice{{PickExistingFile(prompt.filter)}};

    // Without extensions this is 0 and value() gives an empty string, so the name simply has none.
    const int type = m_dice.Below(prompt.defaultExtensions.size());
    // So few names make later saves hit earlier files.
    const QString name = m_dice.Pick({"/one", "/two", "/three", "/missing/four"});
    return FileChoice{{m_folder + name + prompt.defaultExtensions.value(type)}, type + 1};
}

std::optional<QString> CRandomPrompts::ChooseFolder(const QString&, const QString&, bool)
{
    Hesitate();
    return m_dice.OneIn(5) ? std::nullopt : std::optional(m_folder);
}

void CRandomPrompts::Hesitate()
{
    QDialog box;
    QTimer::singleShot(m_dice.Pick({0, 0, 50}), &box, &QDialog::accept);
    ++m_openCount;
    box.exec();
    --m_openCount;
}

QString CRandomPrompts::PickExistingFile(const QString& filter)
{
    // Mostly one of the right kind.
    const QStringList patterns = m_dice.OneIn(6) ? QStringList() : filter.section('|', 1, 1).split(';');
    const QFileInfoList files = QDir(m_folder).entryInfoList(patterns, QDir::Files);
    return files.isEmpty() ? m_folder + "/missing" : m_dice.Pick(files).filePath();
}
