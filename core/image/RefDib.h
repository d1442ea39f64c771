#pragma once

#include "core/image/Dib.h"
#include "core/util/RefObj.h"

/// A snapshot's full-size image, shared with its copies. UI thread only.
class CRefDib : public CDib, public CRefObj {};
