// The frame and the fields of the small modal dialogs. UI thread only.
#pragma once

class QDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QString;

/// Gives a dialog its title, and an empty form above OK and Cancel.
QFormLayout* LayOutFormDialog(QDialog& dialog, const QString& title);

/// An edit for the form, for a text of any length. A dialog opens on its first one, ready to be typed over.
QLineEdit* MakeFormEdit(QDialog& dialog, const QString& name, const QString& text);

/// Adds a row that shows a changing text, with room for one as long as `sample`.
QLabel* AddFormReadout(QFormLayout& form, const QString& name, const QString& label, const QString& sample);
