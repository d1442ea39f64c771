#pragma once

#include "core/util/ArrayEx.h"
#include "core/util/RefObj.h"

#include <cstdint>

/// The escape times of a render, one for each sample, row by row. Snapshots that differ only in their
/// colouring share them. UI thread only.
class CRefEscTimeArray : public CArrayEx<uint32_t>, public CRefObj {
public:
    using CArrayEx::CArrayEx;
};
