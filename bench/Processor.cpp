/*
 * Names the processor, from what Linux reports of it, and its instruction sets for the heading
 * that main prints.
 */
#include "bench/Processor.h"

#include <fstream>

std::string ProcessorName()
{
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("model name")) {
            // Skips the blanks after the colon. A name that is missing or blank makes the search
            // go on with the next line.
            const size_t value = line.find_first_not_of(" \t", line.find(':') + 1);
            if (value != std::string::npos)
                return line.substr(value);
        }
    }
    return "unknown";
}

const char* InstructionSetName(InstructionSet set)
{
    switch (set) {
    case InstructionSet::Scalar:
        return "no vector instructions";
    case InstructionSet::SSE2:
        return "SSE2";
    case InstructionSet::AVX2:
        return "AVX2";
    case InstructionSet::AVX512:
        return "AVX-512";
    }
    return "?";
}
