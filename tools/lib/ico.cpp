#include "ico.h"

#include "png.h"

namespace vt {
namespace {

void put16(std::vector<uint8_t>* b, uint32_t v) {
  b->push_back((uint8_t)v);
  b->push_back((uint8_t)(v >> 8));
}
void put32(std::vector<uint8_t>* b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A bitmap entry: the header (twice the height: the picture, then the
// mask), the pixels bottom row first as blue, green, red, alpha, then the
// mask (a set bit is a transparent pixel), rows padded to four bytes.
std::vector<uint8_t> bitmap(const IcoImage& im) {
  const uint32_t n = (uint32_t)im.size;
  const uint32_t mask_row = (n + 31) / 32 * 4;
  std::vector<uint8_t> b;
  put32(&b, 40);
  put32(&b, n);
  put32(&b, n * 2);
  put16(&b, 1);   // planes
  put16(&b, 32);  // bits a pixel
  put32(&b, 0);   // no compression
  put32(&b, n * n * 4 + mask_row * n);
  for (int i = 0; i < 4; i++) put32(&b, 0);  // resolution and colour counts
  for (uint32_t y = n; y-- > 0;)
    for (uint32_t x = 0; x < n; x++) {
      const uint8_t* p = &im.rgba[(y * n + x) * 4];
      b.insert(b.end(), {p[2], p[1], p[0], p[3]});
    }
  for (uint32_t y = n; y-- > 0;) {
    std::vector<uint8_t> row(mask_row, 0);
    for (uint32_t x = 0; x < n; x++)
      if (im.rgba[(y * n + x) * 4 + 3] == 0) row[x / 8] |= (uint8_t)(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

}  // namespace

std::vector<uint8_t> encode_ico(const std::vector<IcoImage>& images) {
  std::vector<std::vector<uint8_t>> bodies;
  for (const IcoImage& im : images) {
    if (im.size < 1 || im.size > 256 || im.rgba.size() != (size_t)im.size * im.size * 4) return {};
    bodies.push_back(im.size == 256 ? encode_png_rgba(im.size, im.size, im.rgba.data())
                                    : bitmap(im));
  }
  std::vector<uint8_t> out;
  put16(&out, 0);  // reserved
  put16(&out, 1);  // an icon, not a cursor
  put16(&out, (uint32_t)images.size());
  uint32_t offset = 6 + 16 * (uint32_t)images.size();
  for (size_t i = 0; i < images.size(); i++) {
    const uint8_t side = (uint8_t)(images[i].size == 256 ? 0 : images[i].size);  // 0 means 256
    out.insert(out.end(), {side, side, 0, 0});  // no palette
    put16(&out, 1);
    put16(&out, 32);
    put32(&out, (uint32_t)bodies[i].size());
    put32(&out, offset);
    offset += (uint32_t)bodies[i].size();
  }
  for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace vt
