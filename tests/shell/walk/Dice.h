/*
 * Draws random choices from one generator, so the same seed and the same order of calls give the
 * same picks.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

/// Chance that a seed repeats.
class CDice {
public:
    explicit CDice(unsigned seed)
        : m_generator(seed)
    {
    }

    int Below(int limit) { return limit > 0 ? static_cast<int>(m_generator() % limit) : 0; }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class Range>
    auto Pick(const Range& range)
    {
        // The range needs an item: for an empty one Below gives 0, which is its end.
        return *std::next(std::begin(range), Below(static_cast<int>(std::size(range))));
    }
    template <class T>
    T Pick(std::initializer_list<T> items)
    {
        return Pick<std::initializer_list<T>>(items);
    }

private:
    std::mt19937 m_generator;
};
