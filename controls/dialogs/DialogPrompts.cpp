#include "controls/dialogs/DialogPrompts.h"

#include "controls/dialogs/DialogOwner.h"
#include "controls/dialogs/FileChooser.h"
#include "controls/dialogs/MsgBoxDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <type_traits>

namespace {

// Events are handled while a dialog is open, and one of them may destroy its owner, and so the dialog.
// Then there is nothing to read, and the result is empty.
template <class Dialog, class Reader>
std::invoke_result_t<Reader, const Dialog&> RunModal(Dialog* created, Reader read)
{
    const QPointer<Dialog> dialog = created;
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog->exec();
    if (waiting)
        QApplication::restoreOverrideCursor();

    if (!dialog)
        return std::nullopt;
    const auto cleanUp = qScopeGuard([&] { delete dialog; });
    return read(*dialog);
}

// A modeless box outlives the dialog that it was opened from.
QWidget* OutermostOwner()
{
    QWidget* owner = FindDialogOwner();
    while (owner && owner->parentWidget())
        owner = owner->parentWidget();
    return owner;
}

// Takes a typed folder that does not exist yet, where the chooser would refuse it. That needs the chooser's
// own widgets, not those of the desktop.
class CNewFolderChooser : public QFileDialog {
public:
    CNewFolderChooser(QWidget* parent, const QString& title, const QString& folder)
        : QFileDialog(parent, title, folder)
    {
        setOption(DontUseNativeDialog);
        auto* edit = findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
        if (!edit || !buttons)
            return;
        // After the chooser's own handler, which allows only folders that exist.
        connect(edit, &QLineEdit::textChanged, this, [edit, buttons] {
            if (QPushButton* choose = buttons->button(QDialogButtonBox::Open);
                choose && !edit->text().isEmpty())
                choose->setEnabled(true);
        });
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1 && !chosen.front().isEmpty() && !QFileInfo::exists(chosen.front()))
            done(Accepted);
        else
            QFileDialog::accept();
    }
};

}  // namespace

CDialogPrompts::CDialogPrompts()
{
    FollowActiveWindows();
}

Answer CDialogPrompts::Ask(const MessagePrompt& prompt)
{
    if (prompt.modeless) {
        (new CMsgBoxDlg(prompt, OutermostOwner()))->ShowModeless();
        return Answer::Ok;
    }
    const auto read = [&](const CMsgBoxDlg& box) {
        if (prompt.dontShowAgain)
            *prompt.dontShowAgain = box.checkBox()->isChecked();
        return std::optional(box.GetAnswer());
    };
    return RunModal(new CMsgBoxDlg(prompt, FindDialogOwner()), read).value_or(DeclineAnswer(prompt.buttons));
}

std::optional<FileChoice> CDialogPrompts::ChooseFile(const FilePrompt& prompt)
{
    return RunModal(new CFileChooser(prompt, FindDialogOwner()), [](const CFileChooser& chooser) {
        const FileChoice choice = chooser.GetChoice();
        return chooser.result() == QDialog::Accepted && !choice.paths.isEmpty() ? std::optional(choice)
                                                                                : std::nullopt;
    });
}

std::optional<QString> CDialogPrompts::ChooseFolder(const QString& title, const QString& initialFolder,
                                                    bool mayBeNew)
{
    auto* dialog = mayBeNew ? new CNewFolderChooser(FindDialogOwner(), title, initialFolder)
                            : new QFileDialog(FindDialogOwner(), title, initialFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return RunModal(dialog, [](const QFileDialog& chooser) {
        const QString folder = chooser.selectedFiles().value(0);
        return chooser.result() == QDialog::Accepted && !folder.isEmpty() ? std::optional(folder)
                                                                          : std::nullopt;
    });
}
