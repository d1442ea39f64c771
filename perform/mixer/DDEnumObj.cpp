/*
 * Lists the displays for the output and finds the screen behind an entry, with its size in
 * physical pixels.
 */
#include "perform/mixer/DDEnumObj.h"

#include <QGuiApplication>

QScreen* CDDEnumObj::GetScreen() const
{
    // A screen that is unplugged turns the QPointer null, so its entry then falls back to the
    // primary one.
    return monitor ? monitor.get() : QGuiApplication::primaryScreen();
}

QSize CDDEnumObj::GetPixelSize() const
{
    // Qt's size is in device-independent pixels: 1280 x 720 at a ratio of 1.5 gives 1920 x 1080.
    const QScreen* screen = GetScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
}

std::vector<CDDEnumObj> EnumDirectDrawDevices()
{
    std::vector<CDDEnumObj> devices{
        {QCoreApplication::translate("CDDEnumObj", "Primary display"), "display"}};
    for (QScreen* screen : QGuiApplication::screens()) {
        QString description = (screen->manufacturer() + ' ' + screen->model()).trimmed();
        if (description.isEmpty())
            description = QCoreApplication::translate("CDDEnumObj", "Monitor %1").arg(devices.size());
        devices.push_back({description, screen->name(), screen});
    }
    return devices;
}
