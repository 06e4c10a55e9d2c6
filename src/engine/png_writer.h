// A plain PNG encoder for screen captures: 8-bit RGBA, rows top to bottom, stored (uncompressed)
// deflate blocks, so the engine needs no image library.
//
// Thread: any. Failure: an empty bitmap gives an empty string.
#pragma once

#include <string>

#include "engine/device.h"

namespace engine {

std::string encodePng(const Bitmap& image);

}  // namespace engine
