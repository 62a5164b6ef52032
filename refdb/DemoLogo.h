// The demo companies' logos: small bitmaps (BMP files) made by code.
#pragma once

#include "platform/data/sqlite/Value.h"

namespace refdb {

// A 32 x 32 24-bit BMP file in the colour of the demo company `empresa`.
db::Bytes demoLogo(int empresa);

} // namespace refdb
