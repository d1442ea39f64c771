#pragma once

/// How many samples the kernels work on at once: 1, 2, 4 or 8. The vector sets all give the same counts.
enum class InstructionSet { Scalar, SSE2, AVX2, AVX512 };

/// The widest set that this processor has; it has all the narrower ones too. Any thread.
InstructionSet BestInstructionSet();
