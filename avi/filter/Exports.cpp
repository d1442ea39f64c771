/*
 * Lets a host register the source filter, obtain a factory for it and ask whether the module can
 * be unloaded. The factory is a static object, and the filters it makes are counted by their own
 * class, which answers the last question.
 */
#include "PictaveRegistration.h"
#include "avi/filter/PictaveSource.h"
#include "avi/graph/base/Module.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <new>

namespace {

class CPictaveFactory final : public IClassFactory {
public:
    Result CreateInstance(std::unique_ptr<IFilter>& filter) override
    {
        // Without nothrow, a lack of memory would leave as an exception instead of a Result.
        filter.reset(new (std::nothrow) CPictaveSource);
        return filter ? Result::Ok : Result::OutOfMemory;
    }
};

CPictaveFactory g_factory;

}  // namespace

Result DllRegisterServer()
{
    QSaveFile record(GetRegistrationPath(CLSID_Pictave));
    // The folder must exist before the open. The record takes its final name at the commit, so a
    // failure before that leaves an old one in place.
    const bool written = QFileInfo(record.fileName()).dir().mkpath(".") &&
                         record.open(QIODevice::WriteOnly) && record.write(PictaveRegistration) > 0 &&
                         record.flush() && record.commit();
    return written ? Result::Ok : Result::Fail;
}

Result DllUnregisterServer()
{
    QFile record(GetRegistrationPath(CLSID_Pictave));
    // A record that is already gone counts as success.
    return !record.exists() || record.remove() ? Result::Ok : Result::Fail;
}

Result DllGetClassObject(const QUuid& classId, IClassFactory** factory)
{
    *factory = classId == CLSID_Pictave ? &g_factory : nullptr;
    return *factory ? Result::Ok : Result::ClassNotAvailable;
}

Result DllCanUnloadNow()
{
    return CPictaveSource::HasInstances() ? Result::False : Result::Ok;
}
