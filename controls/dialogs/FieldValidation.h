// Checks of a dialog's fields before it closes. A field that fails gets a message, then the focus with its
// text selected, on whichever tab it lies; the caller returns without accepting. UI thread only.
//
//     const std::optional<int> quality = ValidateInt(*m_quality, 2, 65535);
//     if (!quality)
//         return;
#pragma once

#include <QString>

#include <limits>
#include <optional>

class QLineEdit;
class QWidget;

std::optional<int> ValidateInt(QLineEdit& field, int minimum = std::numeric_limits<int>::min(),
                               int maximum = std::numeric_limits<int>::max());
/// Never NaN or infinite.
std::optional<double> ValidateReal(QLineEdit& field, double minimum = std::numeric_limits<double>::lowest(),
                                   double maximum = std::numeric_limits<double>::max());

/// For a text that stands in no field, such as a grid's cell: only the message is shown.
std::optional<int> ValidateInt(const QString& text, int minimum, int maximum);
std::optional<double> ValidateReal(const QString& text, double minimum, double maximum);

/// For a rule of the dialog's own.
void FailField(QWidget& field, const QString& message);
