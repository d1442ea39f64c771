#pragma once

#include "core/util/RefPtr.h"

#include <cstdint>

/// One step of undo or redo. What the payload and the values mean is the undoable's business.
struct CUndoState {
    CRefPtr<CRefObj> payload;
    int32_t value1 = 0;
    int32_t value2 = 0;
    uint16_t ctrlId = 0;  ///< Tells apart two kinds of edit that share a code.
    uint16_t code = 0;

    /// The payload as the class that the undoable put there; null when it is anything else.
    template <class T>
    T* GetPayload() const
    {
        return dynamic_cast<T*>(payload.Get());
    }
};
