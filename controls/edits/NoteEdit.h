#pragma once

#include "controls/edits/NumEdit.h"

/// A number edit that shows a MIDI note number as its name: 0 is C0, 63 is D#5. UI thread only.
class CNoteEdit : public CNumEdit {
    Q_OBJECT

public:
    explicit CNoteEdit(QWidget* parent = nullptr);

    void SetNoteMode(bool on);  ///< Off, it is a plain number edit. On at first.
    bool IsValidChar(QChar character) const override;

protected:
    double StrToVal(const QString& text) const override;
    QString ValToStr(double value) const override;

private:
    bool m_noteMode = true;
};
