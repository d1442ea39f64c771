#pragma once

#include "platform/Power.h"

/// Switches the machine off through the login manager on the system bus. UI thread only.
class CLogindPower : public IPower {
public:
    int CheckPowerOff() override;
    int PowerOff() override;
};
