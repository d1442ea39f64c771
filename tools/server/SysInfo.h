#pragma once

#include "net/protocol/Protocol.h"

/// This program, its big-number library and the system that it runs on. Any thread.
SysInfoFields GetSysInfo();
