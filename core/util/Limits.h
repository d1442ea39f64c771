#pragma once

/// The values that a setting or a parameter may take, both ends included.
template <class T>
struct Limits {
    T min;
    T max;

    constexpr bool Contains(T value) const { return value >= min && value <= max; }
};
