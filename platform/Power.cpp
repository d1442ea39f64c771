/*
 * Keeps a pointer to the installed switch without owning it; while that is null, callers get one
 * that answers ENOSYS.
 */
#include "platform/Power.h"

#include <cerrno>

namespace {

class CNoPower : public IPower {
    int CheckPowerOff() override { return ENOSYS; }
    int PowerOff() override { return ENOSYS; }
};

IPower* g_installed = nullptr;

}  // namespace

void InstallPower(IPower* power)
{
    g_installed = power;
}

IPower& Power()
{
    static CNoPower none;
    return g_installed ? *g_installed : none;
}
