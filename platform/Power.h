// The one way to switch the machine off. Only the program's main() installs the real switch, so nothing else
// can reach it. UI thread only.
#pragma once

/// Both operations return 0, or an errno value that says why not.
class IPower {
public:
    virtual ~IPower() = default;

    /// Whether PowerOff would succeed with nobody there to give a password.
    virtual int CheckPowerOff() = 0;
    virtual int PowerOff() = 0;
};

/// With none installed, both operations fail.
void InstallPower(IPower* power);
IPower& Power();
