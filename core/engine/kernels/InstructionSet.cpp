/*
 * Picks the widest usable vector set at run time; AVX-512 is considered only where AVX2 and FMA
 * are present.
 */
#include "core/engine/kernels/InstructionSet.h"

InstructionSet BestInstructionSet()
{
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        return __builtin_cpu_supports("avx512dq") ? InstructionSet::AVX512 : InstructionSet::AVX2;
    return __builtin_cpu_supports("sse2") ? InstructionSet::SSE2 : InstructionSet::Scalar;
}
