/*
 * Shows one page of the setup's parameters in rows and carries edits both ways. A row's signals
 * lead to CMidiSetup, whose own signals come back to update the rows, including the one that was
 * edited. Everything is addressed by row index, which RowToParam and ParamToRow translate using
 * the current page. Learning needs both the check box and a selected row; arriving messages then
 * go through the same SetMapping as edits by hand.
 */
#include "perform/midi/MidiSetupDlg.h"

#include "perform/midi/MidiSetup.h"
#include "perform/midi/MidiSetupRow.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

namespace {

constexpr int Margin = 6;
constexpr int GroupGap = 12;

std::optional<FileChoice> ChooseSetupFile(FilePrompt::Mode mode)
{
    return Prompts().ChooseFile(
        {.mode = mode,
         .filter = CMidiSetupDlg::tr("MIDI Setup Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
         .defaultExtensions = {".txt"}});
}

}  // namespace

CMidiSetupDlg::CMidiSetupDlg(CMidiSetup& setup, QWidget* parent)
    : CRowDialog("MidiSetupDlg", parent)
    , m_setup(setup)
    , m_learn(new QCheckBox(tr("&Learn")))
{
    setWindowTitle(tr("MIDI Setup"));
    SetColumns(CMidiSetupRow::GetColumns());

    auto* line = new QHBoxLayout;
    line->setContentsMargins(Margin, Margin, Margin, Margin);
    line->setSpacing(Margin);
    Layout().addLayout(line);
    AddPageButtons(*line);
    line->addSpacing(GroupGap);
    line->addWidget(m_learn);
    line->addStretch();
    AddFileButtons(*line);

    m_learn->setObjectName("Learn");
    connect(m_learn, &QCheckBox::toggled, this, &CMidiSetupDlg::SetLearn);
    // Fires for a file that was opened as well as for a reset. Learning ends first, so that the
    // next message does not overwrite a row of the new setup.
    connect(&m_setup, &CMidiSetup::InfoReplaced, this, [this] {
        EndLearn();
        UpdateRows();
    });
    connect(&m_setup, &CMidiSetup::MappingChanged, this, [this](int param) {
        if (CMidiSetupRow* row = ParamToRow(param))
            row->SetMapping(m_setup.GetInfo().rows[param].mapping);
    });
}

void CMidiSetupDlg::AddPageButtons(QHBoxLayout& line)
{
    const std::tuple<Page, const char*, QString> pages[] = {{Page::A, "PageA", tr("&A")},
                                                            {Page::B, "PageB", tr("&B")},
                                                            {Page::Global, "PageGlobal", tr("&Global")}};
    for (const auto& [page, name, text] : pages) {
        auto* button = new QRadioButton(text);
        button->setObjectName(name);
        // Set before the signal is connected, so the initial check does not call SetPage.
        button->setChecked(page == m_page);
        connect(button, &QRadioButton::toggled, this, [this, chosen = page](bool on) {
            // toggled also comes from the button that loses its check; only the newly chosen one
            // counts.
            if (on)
                SetPage(chosen);
        });
        line.addWidget(button);
    }
}

void CMidiSetupDlg::AddFileButtons(QHBoxLayout& line)
{
    const auto add = [&](const char* name, const QString& text, void (CMidiSetupDlg::*handler)()) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        // In a QDialog, Enter presses an auto-default button; Enter in an edit field should not
        // open a file prompt.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        line.addWidget(button);
    };
    add("Open", tr("&Open..."), &CMidiSetupDlg::OnOpen);
    add("Save", tr("&Save..."), &CMidiSetupDlg::OnSave);
    add("Reset", tr("&Reset"), &CMidiSetupDlg::OnReset);
}

void CMidiSetupDlg::setVisible(bool visible)
{
    // The base class is called last because isVisible() must still tell the old state here. Rows
    // that already exist are refilled when the window reappears, since ranges and last values
    // change without a signal.
    if (!visible)
        EndLearn();
    else if (GetRowCount() == 0)
        CreateRows(GetPageSize());
    else if (!isVisible())
        UpdateRows();
    CRowDialog::setVisible(visible);
}

void CMidiSetupDlg::OnMidiIn(MidiMessage message)
{
    const MidiMapping source = message.GetSource();
    if (!isVisible() || source.event == MidiEvent::Off)
        return;
    // Learning comes before the lookup, so that the message that sets a mapping also shows its
    // value in the newly mapped row.
    if (m_learn->isChecked() && m_selectedRow)
        m_setup.SetMapping(RowToParam(*m_selectedRow), source);
    const std::optional<int> param = m_setup.GetMappedParam(source);
    if (CMidiSetupRow* row = param ? ParamToRow(*param) : nullptr)
        row->SetValue(message.data2);
}

CRowDialogRow* CMidiSetupDlg::CreateRow(int index, int&)
{
    auto* row = new CMidiSetupRow(GetParamName(RowToParam(index)));
    FillRow(*row, RowToParam(index));
    // The handlers keep the index and not the parameter: pages A and B share the same rows, so the
    // parameter has to be worked out when the signal arrives.
    connect(row, &CMidiSetupRow::Clicked, this, [this, index] { SelectRow(index); });
    connect(row, &CMidiSetupRow::MappingEdited, this,
            [this, row, index] { m_setup.SetMapping(RowToParam(index), row->GetInfo().mapping); });
    connect(row, &CMidiSetupRow::RangeEdited, this, [this, row, index] {
        const MidiRow info = row->GetInfo();
        m_setup.SetRange(RowToParam(index), info.rangeStart, info.rangeEnd);
    });
    return row;
}

int CMidiSetupDlg::GetPageSize() const
{
    return m_page == Page::Global ? MidiGlobalParams : MidiChannelParams;
}

int CMidiSetupDlg::RowToParam(int index) const
{
    // Page A counts as 0 and B as 1, which makes the order of the enum matter. Row 3 is parameter
    // 6 + 0 + 3 = 9 on page A and 6 + 18 + 3 = 27 on page B.
    return m_page == Page::Global ? index : MidiGlobalParams + int(m_page) * MidiChannelParams + index;
}

CMidiSetupRow* CMidiSetupDlg::ParamToRow(int param) const
{
    const int index = param - RowToParam(0);
    // Parameter 30 is row 30 - 24 = 6 on page B; on page A it would be row 24 of 18, so the result
    // is null. Before the rows exist, every parameter gives null.
    return index >= 0 && index < GetRowCount() ? &Row(index) : nullptr;
}

CMidiSetupRow& CMidiSetupDlg::Row(int index) const
{
    return *static_cast<CMidiSetupRow*>(GetRow(index));
}

void CMidiSetupDlg::FillRow(CMidiSetupRow& row, int param) const
{
    row.SetInfo(m_setup.GetInfo().rows[param]);
    row.SetValue(m_setup.GetLastValue(param));
}

void CMidiSetupDlg::UpdateRows()
{
    for (int index = 0; index < GetRowCount(); index++)
        FillRow(Row(index), RowToParam(index));
}

void CMidiSetupDlg::SetPage(Page page)
{
    // What is being typed belongs to the page that is left.
    if (GetView() && GetView()->isAncestorOf(focusWidget()))
        setFocus();
    const bool sameRows = page != Page::Global && m_page != Page::Global;
    // Must follow the change of focus and the computation of sameRows, which both depend on the
    // page that is left.
    m_page = page;
    // A and B have the same names in the same order, so new contents are enough and the selected
    // row stays selected. To or from the global page, number and names differ, and the selection
    // has to go while its index still fits the old rows.
    if (sameRows) {
        UpdateRows();
    } else {
        SelectRow(std::nullopt);
        SetRowCount(GetPageSize());
    }
}

void CMidiSetupDlg::SetLearn(bool on)
{
    // Selecting the same row again gives it the highlight, so a row clicked before Learn was
    // switched on is used at once.
    SelectRow(on ? m_selectedRow : std::nullopt);
}

void CMidiSetupDlg::EndLearn()
{
    m_learn->setChecked(false);
    // Not left to the toggled signal, which does not come if Learn was off already, though a row
    // may still be selected.
    SelectRow(std::nullopt);
}

// Remembers the row even when Learn is off, but highlights it only when Learn is on.
void CMidiSetupDlg::SelectRow(std::optional<int> index)
{
    if (m_selectedRow)
        Row(*m_selectedRow).SetHighlight(false);
    m_selectedRow = index;
    if (m_selectedRow)
        Row(*m_selectedRow).SetHighlight(m_learn->isChecked());
}

void CMidiSetupDlg::OnOpen()
{
    // Starts with everything off, so parameters that the file does not list end up off instead of
    // keeping their present mapping.
    CMidiInfo info;
    if (const auto choice = ChooseSetupFile(FilePrompt::Mode::Open);
        choice && info.Read(choice->paths.front()))
        m_setup.SetInfo(info);
}

void CMidiSetupDlg::OnSave()
{
    if (const auto choice = ChooseSetupFile(FilePrompt::Mode::Save))
        m_setup.GetInfo().Write(choice->paths.front());
}

void CMidiSetupDlg::OnReset()
{
    if (AskQuestion(tr("Restore default MIDI settings?"), Buttons::YesNo) == Answer::Yes)
        m_setup.SetInfo(CMidiInfo::GetDefaults());
}
