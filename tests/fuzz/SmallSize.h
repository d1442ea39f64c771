#pragma once

#include <QSize>

/// What the fuzzer renders is made this small, so that an input takes little time.
inline constexpr QSize SmallSize(8, 6);
