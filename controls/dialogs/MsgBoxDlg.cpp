/*
 * Fills a QMessageBox from a MessagePrompt and translates the clicked button back into an Answer.
 * Tables map the program's answers, button sets and icons to Qt's; they are read with at(), so a
 * value without an entry throws. A modeless box also looks for others of its class among the
 * top-level windows, to place itself and to pass on the focus when it closes.
 */
#include "controls/dialogs/MsgBoxDlg.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <map>
#include <vector>

namespace {

const std::map<Answer, QMessageBox::StandardButton> ButtonOfAnswer = {
    {Answer::Ok, QMessageBox::Ok},
    {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},
};

// The first answer of a set is the default button when the prompt names none.
const std::map<Buttons, std::vector<Answer>> AnswersOfButtons = {
    {Buttons::Ok, {Answer::Ok}},
    {Buttons::OkCancel, {Answer::Ok, Answer::Cancel}},
    {Buttons::YesNo, {Answer::Yes, Answer::No}},
    {Buttons::YesNoCancel, {Answer::Yes, Answer::No, Answer::Cancel}},
};

const std::map<MessageIcon, QMessageBox::Icon> Icons = {
    {MessageIcon::None, QMessageBox::NoIcon},       {MessageIcon::Information, QMessageBox::Information},
    {MessageIcon::Question, QMessageBox::Question}, {MessageIcon::Warning, QMessageBox::Warning},
    {MessageIcon::Error, QMessageBox::Critical},
};

// Fixed tab stops would leave the columns ragged in any font but one.
QString AsTable(const QString& text)
{
    QString rows;
    // Escaped before the cells are built, so a "<" in the text is shown as it is and cannot act as
    // a tag.
    for (const QString& line : text.trimmed().toHtmlEscaped().split(u'\n')) {
        // A line without a tab spans two columns, so that a long sentence does not widen the first
        // one.
        const QString cell = line.contains(u'\t') ? u"<td style='padding-right: 12px; white-space: pre'>"_qs
                                                  : u"<td colspan=2>"_qs;
        rows += u"<tr>"_qs + cell + line.split(u'\t').join(u"</td>"_qs + cell) + u"</td></tr>"_qs;
    }
    return u"<table cellspacing=0>"_qs + rows + u"</table>"_qs;
}

}  // namespace

CMsgBoxDlg::CMsgBoxDlg(const MessagePrompt& prompt, QWidget* parent)
    : QMessageBox(parent)
    , m_decline(DeclineAnswer(prompt.buttons))
{
    setObjectName(u"MessageBox"_qs);
    // Closing this box does not end the program, even when no other window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(prompt.caption.isEmpty() ? QString(ProgramName) : prompt.caption);
    setIcon(Icons.at(prompt.icon));
    SetPlainText(prompt.text);
    AddButtons(prompt);
    if (prompt.dontShowAgain) {
        auto* box = new QCheckBox(tr("&Don't show this again"));
        box->setObjectName(u"DontShowAgain"_qs);
        setCheckBox(box);
    }
}

void CMsgBoxDlg::SetPlainText(const QString& text)
{
    const bool hasColumns = text.contains(u'\t');
    // The format is stated in both cases, as Qt would otherwise guess it and might take plain text
    // with tags in it for rich text.
    setTextFormat(hasColumns ? Qt::RichText : Qt::PlainText);
    setText(hasColumns ? AsTable(text) : text);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void CMsgBoxDlg::AddButtons(const MessagePrompt& prompt)
{
    const std::vector<Answer>& answers = AnswersOfButtons.at(prompt.buttons);
    for (const Answer answer : answers) {
        QPushButton* added = addButton(ButtonOfAnswer.at(answer));
        if (prompt.labels.contains(answer)) {
            added->setText(prompt.labels.at(answer));
            // The style's icon belongs to the standard wording, not to the new label.
            added->setIcon({});
        }
    }
    setDefaultButton(ButtonOfAnswer.at(prompt.defaultAnswer.value_or(answers.front())));
    // Esc and the close box then count as a click on the declining button.
    setEscapeButton(ButtonOfAnswer.at(m_decline));
}

Answer CMsgBoxDlg::GetAnswer() const
{
    for (const auto& [answer, standard] : ButtonOfAnswer) {
        // Before any click clickedButton() is null, which matches no entry, so the result is
        // m_decline.
        if (standardButton(clickedButton()) == standard)
            return answer;
    }
    return m_decline;
}

QList<CMsgBoxDlg*> CMsgBoxDlg::OtherModelessBoxes() const
{
    QList<CMsgBoxDlg*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<CMsgBoxDlg*>(window);
        if (box && box != this && box->isVisible() && !box->isModal())
            boxes.append(box);
    }
    return boxes;
}

void CMsgBoxDlg::ShowModeless()
{
    setModal(false);
    // The box has to be created with new, since closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Hands the focus to another open box, so that several can be dismissed one after the other
    // from the keyboard.
    connect(this, &QDialog::finished, this, [this] {
        if (const QList<CMsgBoxDlg*> others = OtherModelessBoxes(); !others.isEmpty())
            others.first()->activateWindow();
    });

    show();  // Only now does a message box work out its size.
    const QRect area = (parentWidget() ? parentWidget() : this)->screen()->availableGeometry();
    // One title bar's height for each box already open: with a height of 30 and two others, this
    // one lands 60 to the right of the centre and 60 below it.
    const int offset =
        style()->pixelMetric(QStyle::PM_TitleBarHeight) * static_cast<int>(OtherModelessBoxes().size());
    const QPoint wanted = area.center() - rect().center() + QPoint(offset, offset);
    // Keeps the right and bottom edges on the screen. QRect::right() is the last column inside,
    // hence the + 1: in an area from 0 to 999, a box 300 wide starts at 700 at most.
    setGeometry({{std::min(wanted.x(), area.right() + 1 - width()),
                  std::min(wanted.y(), area.bottom() + 1 - height())},
                 size()});
}
