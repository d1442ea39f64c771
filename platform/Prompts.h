// The one way to put a message box, a file chooser or a folder chooser before the user. The shell installs
// real dialogs behind it, a test installs scripted answers. UI thread only.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <optional>

enum class Answer { Ok, Cancel, Yes, No };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Error };

struct MessagePrompt {
    QString text;  ///< Plain text, never markup.
    Buttons buttons = Buttons::Ok;
    MessageIcon icon = MessageIcon::Warning;
    std::optional<Answer> defaultAnswer = {};  ///< The first button unless given.
    QString caption = {};                      ///< The program's name unless given.
    std::map<Answer, QString> labels = {};     ///< Texts in place of the standard ones.
    bool* dontShowAgain = nullptr;             ///< Adds that check box and receives its state.
    bool modeless = false;                     ///< Returns Ok at once and leaves the box open.
};

struct FilePrompt {
    enum class Mode { Open, OpenMany, Save };  ///< Save asks before it overwrites.

    Mode mode = Mode::Open;
    QString caption = {};
    QString folder = {};
    QString fileName = {};
    QString filter = {};  ///< "Description|*.a;*.b|All Files (*.*)|*.*||"
    int filterIndex = 1;  ///< Counts from 1.
    /// Added, with its dot, to a name typed without one. With several, the nth goes with the nth filter.
    QList<QString> defaultExtensions = {};
    /// Adds the "Preview" check box, and follows its state while the chooser is open.
    bool* preview = nullptr;
    /// Called with the highlighted file when that changes, and when "Preview" is switched on.
    std::function<void(const QString& path)> onHighlight = {};
};

struct FileChoice {
    QList<QString> paths;  ///< Never empty.
    int filterIndex = 1;
};

class IPrompts {
public:
    virtual ~IPrompts() = default;

    virtual Answer Ask(const MessagePrompt& prompt) = 0;
    virtual std::optional<FileChoice> ChooseFile(const FilePrompt& prompt) = 0;
    /// With `mayBeNew`, a typed folder that does not exist yet is taken too, for the caller to create.
    virtual std::optional<QString> ChooseFolder(const QString& title, const QString& initialFolder,
                                                bool mayBeNew = false) = 0;
};

/// Returns the prompts that were in use. With none, messages go to standard error and questions are declined.
IPrompts* InstallPrompts(IPrompts* prompts);
IPrompts& Prompts();

/// A box with an OK button.
void ShowMessage(const QString& text, MessageIcon icon = MessageIcon::Warning);
Answer AskQuestion(const QString& text, Buttons buttons, std::optional<Answer> defaultAnswer = {});

/// The answer that closing such a box gives: the one that does the least.
Answer DeclineAnswer(Buttons buttons);
