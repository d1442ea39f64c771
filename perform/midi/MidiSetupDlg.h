#pragma once

#include "controls/rows/RowDialog.h"
#include "perform/midi/MidiMessage.h"

#include <optional>

class CMidiSetup;
class CMidiSetupRow;
class QCheckBox;
class QHBoxLayout;

/// The MIDI Setup window: edits the setup, a page of parameters at a time. In learn mode the selected row
/// takes its mapping from the messages that arrive. It has no rows until it is first shown. UI thread only.
class CMidiSetupDlg : public CRowDialog {
    Q_OBJECT

public:
    explicit CMidiSetupDlg(CMidiSetup& setup, QWidget* parent = nullptr);

    /// To be called before the message is dispatched. Does nothing while the window is hidden.
    void OnMidiIn(MidiMessage message);

    void setVisible(bool visible) override;

protected:
    CRowDialogRow* CreateRow(int index, int& item) override;

private:
    enum class Page { A, B, Global };

    void AddPageButtons(QHBoxLayout& line);
    void AddFileButtons(QHBoxLayout& line);

    int GetPageSize() const;
    int RowToParam(int index) const;
    CMidiSetupRow* ParamToRow(int param) const;  ///< Null when it is not on the page.
    CMidiSetupRow& Row(int index) const;
    void FillRow(CMidiSetupRow& row, int param) const;
    void UpdateRows();
    void SetPage(Page page);

    void SetLearn(bool on);
    void EndLearn();
    void SelectRow(std::optional<int> index);

    void OnOpen();
    void OnSave();
    void OnReset();

    CMidiSetup& m_setup;
    QCheckBox* m_learn;
    Page m_page = Page::A;
    std::optional<int> m_selectedRow;
};
