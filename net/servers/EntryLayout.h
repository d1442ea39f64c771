// What the small dialogs of the Servers window have in common. UI thread only.
#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QWidget;

/// OK and Cancel, connected to the dialog.
QDialogButtonBox* MakeOkCancel(QDialog& dialog);

/// Fills a dialog with a label, a text field that may have a button beside it, and OK and Cancel.
QLineEdit* LayOutTextEntry(QDialog& dialog, const QString& label, const QString& name,
                           QWidget* button = nullptr);
