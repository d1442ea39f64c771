#pragma once

#include "controls/lists/PopupEnd.h"

#include <QLineEdit>

/// An edit box that lies over a cell for the time of one edit. UI thread only.
class CPopupEdit : public QLineEdit {
    Q_OBJECT

public:
    CPopupEdit(QWidget* owner, const QString& text);

signals:
    void Ended(PopupEnd how);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
