#pragma once

#include "controls/lists/PopupEnd.h"

#include <QComboBox>

/// A drop-down list that lies over a cell. It opens at once, and the edit is over when it closes.
/// UI thread only.
class CPopupCombo : public QComboBox {
    Q_OBJECT

public:
    explicit CPopupCombo(QWidget* owner);

    /// Starts on the first choice that begins with the text; on none when the text is empty.
    void SetChoices(const QStringList& choices, const QString& text);
    bool IsModified() const;

signals:
    void Ended(PopupEnd how);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_startIndex = -1;
};
