// Driving dialogs from a test.
#pragma once

#include "tests/support/widgets/Input.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>

/// The descendant with that object name. Its absence ends the test.
template <class T = QWidget>
T& Child(const QObject& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        throw std::runtime_error("There is no such control: " + name.toStdString());
    return *child;
}

/// Replaces the text of a line edit by typing.
void TypeInto(const QWidget& parent, const QString& name, const QString& text);
/// Clicks the button with that object name or, failing that, that text ("OK", without its ampersand).
void Click(const QWidget& parent, const QString& nameOrText);

/// Runs a function on the next modal dialog that opens, from within that dialog's event loop:
///
///     CModalDriver driver([](QWidget& dialog) { TypeInto(dialog, "Quality", "300"); Click(dialog, "OK"); });
///     commands.Execute(CommandId::QualityCustom);
///
/// A dialog that the function leaves open is cancelled. The test fails if none opened while the driver lived.
/// For a dialog that opens another, make a second driver inside the function.
class CModalDriver {
    Q_DISABLE_COPY_MOVE(CModalDriver)

public:
    explicit CModalDriver(std::function<void(QWidget& dialog)> drive);
    ~CModalDriver();

private:
    void Poll();

    std::function<void(QWidget& dialog)> m_drive;
    const QWidget* m_alreadyOpen;
    QTimer m_timer;
};
