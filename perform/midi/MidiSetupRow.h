#pragma once

#include "controls/rows/RowDialog.h"
#include "controls/rows/RowDialogRow.h"
#include "perform/midi/MidiInfo.h"

class CNoteEdit;
class CNumEdit;
class QComboBox;
class QLabel;

/// One parameter's line in the MIDI Setup window. The signals tell of the user's doing only. UI thread only.
class CMidiSetupRow : public CRowDialogRow {
    Q_OBJECT

public:
    explicit CMidiSetupRow(const QString& name);

    static std::vector<CRowDialog::COLINFO> GetColumns();

    MidiRow GetInfo() const;
    void SetInfo(const MidiRow& row);
    void SetMapping(MidiMapping mapping);
    void SetValue(int dataByte);  ///< Shown as its distance from the center.
    void SetHighlight(bool on);

signals:
    void RangeEdited();
    void MappingEdited();
    void Clicked();  ///< On the row or any of its controls; or the keyboard moved into it.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void AddEdit(CNumEdit* edit, const QString& objectName, const QString& title, int digits);

    QLabel* m_name;
    CNumEdit* m_rangeStart;
    CNumEdit* m_rangeEnd;
    QComboBox* m_event;
    CNumEdit* m_channel;
    CNoteEdit* m_number;
    CNumEdit* m_value;
};
