// What a module of filters exports, and how it is found. Any thread.
#pragma once

#include "avi/graph/base/Filter.h"

#include <QString>
#include <QUuid>

#include <memory>

class IClassFactory {
public:
    virtual Result CreateInstance(std::unique_ptr<IFilter>& filter) = 0;

protected:
    ~IClassFactory() = default;
};

extern "C" {
/// Writes the registration records of the module's classes beside it. The build does the same.
Result DllRegisterServer();
Result DllUnregisterServer();
/// The factory lives as long as the module stays loaded.
Result DllGetClassObject(const QUuid& classId, IClassFactory** factory);
/// Ok when none of the module's filters is left, else False.
Result DllCanUnloadNow();
}

/// The folder of the library or module that holds the calling code.
QString GetModuleFolder();

/// The file that says which module holds the class. Records lie under the folder that the library and the
/// modules share, and name the module relative to it, so the folder can be moved as a whole.
QString GetRegistrationPath(const QUuid& classId);
