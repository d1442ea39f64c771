/*
 * Finds a filter's module through its registration record, loads it and has its factory make the
 * filter. The library stays loaded afterwards, because the filter's code lies in it.
 */
#include "avi/graph/FilterModule.h"

#include "avi/graph/base/Module.h"

#include <QDir>
#include <QSettings>

CFilterModule::~CFilterModule()
{
    if (!m_library.isLoaded())
        return;
    const auto canUnload = reinterpret_cast<decltype(&DllCanUnloadNow)>(m_library.resolve("DllCanUnloadNow"));
    if (canUnload && canUnload() == Result::Ok)
        m_library.unload();
}

Result CFilterModule::CreateInstance(const QUuid& classId, std::unique_ptr<IFilter>& filter)
{
    const QSettings record(GetRegistrationPath(classId), QSettings::IniFormat);
    // A record that does not exist reads as an empty value, too.
    const QString module = record.value("Class/InprocServer32").toString();
    if (module.isEmpty())
        return Result::ClassNotRegistered;

    // A relative name is resolved against the module folder, not the current directory.
    m_library.setFileName(QDir(GetModuleFolder()).absoluteFilePath(module));
    // Resolving loads the library on demand, so null means that either the load or the lookup
    // failed.
    const auto getClassObject =
        reinterpret_cast<decltype(&DllGetClassObject)>(m_library.resolve("DllGetClassObject"));
    if (!getClassObject)
        return Result::ModuleNotLoaded;

    IClassFactory* factory = nullptr;
    const Result result = getClassObject(classId, &factory);
    return Failed(result) ? result : factory->CreateInstance(filter);
}
