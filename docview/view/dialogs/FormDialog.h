#pragma once

class QDialog;
class QFormLayout;
class QString;

/// Gives a dialog its title, and an empty form above OK and Cancel. UI thread only.
QFormLayout* LayOutFormDialog(QDialog& dialog, const QString& title);
