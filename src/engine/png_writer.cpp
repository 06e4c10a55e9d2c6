/*
 * Builds the file in memory from the inside out: encodePng() puts a filter byte before each pixel
 * row, zlibStored() wraps the rows in blocks and adds a checksum, and chunk() frames each part
 * with its length and CRC.
 */
#include "engine/png_writer.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {
constexpr size_t kStoredBlock = 65535;

uint32_t crc(const std::string& bytes, size_t from) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (size_t i = from; i < bytes.size(); ++i)
    c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

void putBig32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

void chunk(std::string& out, const char* type, const std::string& data) {
  putBig32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so the start is taken after the
  // length is written.
  size_t start = out.size();
  out += type;
  out += data;
  putBig32(out, crc(out, start));
}

// A zlib stream of stored blocks.
std::string zlibStored(const std::string& raw) {
  std::string z = "\x78\x01";
  size_t pos = 0;
  // 70000 bytes make two blocks: 65535, then 4465 (0x1171) marked as last, with length bytes 71 11
  // and complement 8e ee. Testing at the end gives empty input one final block of length zero.
  do {
    size_t n = std::min(kStoredBlock, raw.size() - pos);
    bool last = pos + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xff);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xff);
    z += static_cast<char>((~n >> 8) & 0xff);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  // Adler-32 runs over the raw bytes, not the block headers.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  putBig32(z, (b << 16) | a);
  return z;
}
}  // namespace

std::string encodePng(const Bitmap& image) {
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    return {};
  std::string raw;
  size_t row = static_cast<size_t>(image.width) * 4;
  raw.reserve((row + 1) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw += '\0';  // no filter
    raw.append(reinterpret_cast<const char*>(image.rgba.data()) + y * row, row);
  }
  std::string header;
  putBig32(header, static_cast<uint32_t>(image.width));
  putBig32(header, static_cast<uint32_t>(image.height));
  // The length is passed because the zero bytes would end a plain C string early.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, plain
  std::string out = "\x89PNG\r\n\x1a\n";
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", zlibStored(raw));
  chunk(out, "IEND", "");
  return out;
}

}  // namespace engine
