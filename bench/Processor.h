// What the figures were taken on: they depend on the processor as much as on the code.
#pragma once

#include "core/engine/kernels/InstructionSet.h"

#include <string>

/// As the kernel describes it, or "unknown".
std::string ProcessorName();

const char* InstructionSetName(InstructionSet set);
