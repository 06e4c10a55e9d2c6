/*
 * Reads a PNG into tightly packed RGBA rows and multiplies colour by alpha in place; either libpng
 * step failing gives nullopt.
 */
#include <png.h>

#include "device/desktop_device.h"

namespace host {

std::optional<engine::Bitmap> DesktopDevice::decodePicture(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Set between the two reads: both PNG_IMAGE_SIZE and the final conversion depend on it.
  image.format = PNG_FORMAT_RGBA;
  engine::Bitmap b;
  b.width = static_cast<int>(image.width);
  b.height = static_cast<int>(image.height);
  b.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, b.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // The renderer blends premultiplied colour.
  for (size_t i = 0; i < b.rgba.size(); i += 4) {
    // Adding 127 rounds to nearest: colour 3 at alpha 128 gives 511 / 255 = 2.
    unsigned a = b.rgba[i + 3];
    for (int c = 0; c < 3; ++c)
      b.rgba[i + c] = static_cast<uint8_t>((b.rgba[i + c] * a + 127) / 255);
  }
  return b;
}

}  // namespace host
