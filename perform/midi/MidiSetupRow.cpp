/*
 * Builds the controls for one parameter and converts between their contents and a MidiRow. Edits
 * are only announced, and the receiver fetches the values with GetInfo. The setters fill the
 * controls from outside, and an event filter on every child makes a click or a Tab anywhere in the
 * row count as a click on the row.
 */
#include "perform/midi/MidiSetupRow.h"

#include "controls/edits/NoteEdit.h"
#include "controls/edits/NumSpin.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr double RangeStep = 0.01;
constexpr int RangeDigits = 6;
constexpr int ByteDigits = 4;

}  // namespace

CMidiSetupRow::CMidiSetupRow(const QString& name)
    : m_name(new QLabel(tr("%1:").arg(name)))
    , m_rangeStart(new CNumEdit)
    , m_rangeEnd(new CNumEdit)
    , m_event(new QComboBox)
    , m_channel(new CNumEdit)
    , m_number(new CNoteEdit)
    , m_value(new CNumEdit)
{
    AddControl(m_name, "Name");
    AddEdit(m_rangeStart, "RangeStart", tr("%1: range start").arg(name), RangeDigits);
    AddEdit(m_rangeEnd, "RangeEnd", tr("%1: range end").arg(name), RangeDigits);
    AddControl(m_event, "Event");
    AddEdit(m_channel, "Channel", tr("%1: channel").arg(name), ByteDigits);
    AddEdit(m_number, "Number", tr("%1: controller").arg(name), ByteDigits);
    AddEdit(m_value, "Value", tr("%1: value").arg(name), ByteDigits);

    for (CNumEdit* edit : {m_rangeStart, m_rangeEnd}) {
        new CNumSpin(edit, RangeStep);
        connect(edit, &CNumEdit::Changed, this, &CMidiSetupRow::RangeEdited);
    }
    // The order must be that of MidiEvent, because the index is cast to it and back.
    m_event->addItems({tr("OFF"), tr("CTRL"), tr("NOTE"), tr("PITCH")});
    m_event->setAccessibleName(tr("%1: event").arg(name));
    // activated is sent only for a choice by the user, so setCurrentIndex in SetMapping does not
    // come back as an edit.
    connect(m_event, &QComboBox::activated, this, &CMidiSetupRow::MappingEdited);
    m_channel->SetRange(1, MidiChannelCount);
    m_number->SetRange(0, MidiNumberCount - 1);
    // The cast gives the list a single element type.
    for (CNumEdit* edit : {m_channel, static_cast<CNumEdit*>(m_number)}) {
        edit->SetIntegerOnly(true);
        new CNumSpin(edit);
        connect(edit, &CNumEdit::Changed, this, &CMidiSetupRow::MappingEdited);
    }
    m_value->setReadOnly(true);
    m_value->setFocusPolicy(Qt::NoFocus);

    // Has to come after all controls and spin buttons are made, as it reaches only the children
    // that exist by now.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void CMidiSetupRow::AddEdit(CNumEdit* edit, const QString& objectName, const QString& title, int digits)
{
    edit->SetWidthInDigits(digits);
    edit->setAccessibleName(title);
    AddControl(edit, objectName);
}

std::vector<CRowDialog::COLINFO> CMidiSetupRow::GetColumns()
{
    // The names are the object names from the constructor. RangeEnd has no entry of its own; the
    // "Range" heading is given to RangeStart.
    return {{"Name", {}},
            {"RangeStart", tr("Range")},
            {"Event", tr("Event")},
            {"Channel", tr("Channel")},
            {"Number", tr("Controller")},
            {"Value", tr("Value")}};
}

MidiRow CMidiSetupRow::GetInfo() const
{
    // The user sees channels 1 to 16 while the mapping holds 0 to 15, so a displayed 10 is
    // returned as 9. SetMapping adds the 1 again.
    return {m_rangeStart->GetVal(),
            m_rangeEnd->GetVal(),
            {MidiEvent(m_event->currentIndex()), m_channel->GetIntVal() - 1, m_number->GetIntVal()}};
}

void CMidiSetupRow::SetInfo(const MidiRow& row)
{
    m_rangeStart->SetVal(row.rangeStart);
    m_rangeEnd->SetVal(row.rangeEnd);
    SetMapping(row.mapping);
}

void CMidiSetupRow::SetMapping(MidiMapping mapping)
{
    m_event->setCurrentIndex(int(mapping.event));
    m_channel->SetVal(mapping.channel + 1);
    m_number->SetNoteMode(mapping.event == MidiEvent::Note);
    m_number->SetVal(mapping.number);
}

void CMidiSetupRow::SetValue(int dataByte)
{
    // A data byte of 0 shows as -64, 64 as 0 and 127 as 63.
    m_value->SetVal(dataByte - MidiCenter);
}

void CMidiSetupRow::SetHighlight(bool on)
{
    // A fresh palette sets no colors of its own, so applying it unchanged takes the highlight away
    // again.
    QPalette colors;
    if (on) {
        colors.setColor(QPalette::Window, Qt::green);
        colors.setColor(QPalette::WindowText, Qt::black);
    }
    setPalette(colors);
    // A child widget does not paint its Window color by itself without this.
    setAutoFillBackground(on);
}

bool CMidiSetupRow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit Clicked();
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus gained by mouse is already covered by the press, and focus set by the program must
        // not move the selection.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            emit Clicked();
    }
    // The event is only watched; the control still has to handle it.
    return false;
}

void CMidiSetupRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit Clicked();
    // Clicking the row's background moves the focus to its first edit, unless the focus is
    // somewhere in this row already.
    if (!isAncestorOf(window()->focusWidget())) {
        m_rangeStart->setFocus();
        m_rangeStart->selectAll();
    }
}
