#pragma once

#include <QPointer>
#include <QScreen>
#include <QString>

#include <vector>

/// A display that the output can use. UI thread only.
struct CDDEnumObj {
    QString description;
    QString driverName;              ///< What the settings know it by.
    QPointer<QScreen> monitor = {};  ///< Null for whichever is the primary one.

    QScreen* GetScreen() const;  ///< Null only when there are no screens at all.
    QSize GetPixelSize() const;
};

/// First the primary display, and then each screen by its name.
std::vector<CDDEnumObj> EnumDirectDrawDevices();
