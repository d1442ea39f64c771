#pragma once

#include "core/math/BigNum.h"
#include "core/math/BigPoint.h"

#include <initializer_list>

/// A rectangle of the complex plane, by two opposite corners. CBigNum's rules for precision and threads hold.
struct CBigRect {
    CBigNum x1;
    CBigNum y1;
    CBigNum x2;
    CBigNum y2;

    CBigPoint Size() const { return {x2 - x1, y2 - y1}; }

    void SetPrecision(unsigned bits)
    {
        for (CBigNum* edge : {&x1, &y1, &x2, &y2})
            edge->SetPrecision(bits);
    }
};
