// The game's icon as drawn at every size a desktop asks for, and the
// Windows .ico that carries it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ico.h"
#include "platform/icon.h"

namespace {

const int SIZES[] = {16, 24, 32, 48, 64, 128, 256};

struct Icon {
  int size;
  std::vector<uint8_t> rgba;
  // The pixel at a fraction of the width and height.
  const uint8_t* at(float fx, float fy) const {
    const int x = (int)(fx * (float)size), y = (int)(fy * (float)size);
    return &rgba[((size_t)y * (size_t)size + (size_t)x) * 4];
  }
};

Icon draw(int size) {
  Icon icon{size, std::vector<uint8_t>((size_t)size * size * 4)};
  EXPECT_TRUE(plat_draw_icon(size, icon.rgba.data())) << size;
  return icon;
}

bool red(const uint8_t* p) { return p[3] == 255 && p[0] > p[1] + 60 && p[0] > p[2] + 60; }
bool cream(const uint8_t* p) { return p[3] == 255 && p[0] > 150 && p[1] > 120 && p[2] < p[0]; }

uint32_t le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (uint32_t)b[at + 1] << 8; }
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return le16(b, at) | le16(b, at + 2) << 16;
}

TEST(Icon, SizesOutOfRangeAreRefusedAndTheBufferLeftAlone) {
  for (int size : {0, -16, PLAT_ICON_MAX + 1}) {
    std::vector<uint8_t> buffer(16, 0xAB);
    EXPECT_FALSE(plat_draw_icon(size, buffer.data())) << size;
    EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0xAB)) << size;
  }
  EXPECT_FALSE(plat_draw_icon(16, nullptr));
}

TEST(Icon, EverySizeIsAnOutlinedMushroomOnAClearGround) {
  for (int size : SIZES) {
    SCOPED_TRACE(size);
    const Icon icon = draw(size);
    for (float corner : {0.0f, 0.999f}) EXPECT_EQ(icon.at(corner, 0.999f)[3], 0);
    EXPECT_EQ(icon.at(0.999f, 0.0f)[3], 0);
    EXPECT_TRUE(red(icon.at(0.5f, 0.4f)));     // the cap, between the spots
    EXPECT_TRUE(cream(icon.at(0.55f, 0.72f)));  // the stem
    // Coming in from the left across the cap, the first solid pixel is the
    // black outline.
    const int y = (int)(0.45f * (float)size);
    int x = 0;
    while (x < size && icon.rgba[((size_t)y * size + x) * 4 + 3] < 128) x++;
    ASSERT_LT(x, size);
    const uint8_t* edge = &icon.rgba[((size_t)y * size + x) * 4];
    EXPECT_LT(edge[0] + edge[1] + edge[2], 120);
  }
}

TEST(Icon, TheCentipedesHeadShowsOnlyWhereItCanBeMadeOut) {
  for (int size : SIZES) {
    SCOPED_TRACE(size);
    const Icon icon = draw(size);
    const uint8_t* head = icon.at(0.17f, 0.86f);
    if (size >= 48)
      EXPECT_TRUE(red(head));
    else
      EXPECT_EQ(head[3], 0);
  }
}

TEST(Ico, SmallSizesAreBitmapsWithAMaskAndTheLargestIsAPng) {
  std::vector<vt::IcoImage> images;
  for (int size : {16, 256}) {
    vt::IcoImage im{size, std::vector<uint8_t>((size_t)size * size * 4)};
    for (size_t i = 0; i < im.rgba.size(); i++) im.rgba[i] = (uint8_t)(i * 7 + i / 5);
    im.rgba[3] = 0;  // the top left pixel is clear
    im.rgba[7] = 255;
    images.push_back(im);
  }
  const std::vector<uint8_t> ico = vt::encode_ico(images);
  ASSERT_GE(ico.size(), 6u + 2 * 16);
  EXPECT_EQ(le16(ico, 0), 0u);
  EXPECT_EQ(le16(ico, 2), 1u);
  EXPECT_EQ(le16(ico, 4), 2u);
  // The entries: the side (0 for 256), 32 bits a pixel, the pictures one
  // after the other up to the end of the file.
  size_t next = 6 + 2 * 16;
  for (int i = 0; i < 2; i++) {
    const size_t e = 6 + 16 * (size_t)i;
    EXPECT_EQ(ico[e], images[i].size == 256 ? 0 : images[i].size);
    EXPECT_EQ(ico[e + 1], ico[e]);
    EXPECT_EQ(le16(ico, e + 6), 32u);
    EXPECT_EQ(le32(ico, e + 12), next);
    next += le32(ico, e + 8);
  }
  EXPECT_EQ(next, ico.size());

  const size_t bmp = le32(ico, 6 + 12);
  EXPECT_EQ(le32(ico, bmp), 40u);
  EXPECT_EQ(le32(ico, bmp + 4), 16u);
  EXPECT_EQ(le32(ico, bmp + 8), 32u);  // the picture and its mask
  // The bottom row comes first, each pixel as blue, green, red, alpha.
  const std::vector<uint8_t>& src = images[0].rgba;
  const size_t top_left = bmp + 40 + 15 * 16 * 4, bottom_right = bmp + 40 + 15 * 4;
  EXPECT_EQ(ico[top_left + 1], src[1]);
  EXPECT_EQ(ico[top_left + 2], src[0]);
  const size_t last = (15 * 16 + 15) * 4;
  EXPECT_EQ(ico[bottom_right], src[last + 2]);
  EXPECT_EQ(ico[bottom_right + 3], src[last + 3]);
  // The mask's top row (last in the file): only the clear pixel is set.
  const size_t mask_top = bmp + 40 + 16 * 16 * 4 + 15 * 4;
  EXPECT_EQ(ico[mask_top], 0x80);

  const size_t png = le32(ico, 6 + 16 + 12);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  EXPECT_TRUE(std::equal(signature, signature + 8, ico.begin() + (long)png));
}

TEST(Ico, APictureOfTheWrongSizeMakesNoFile) {
  EXPECT_TRUE(vt::encode_ico({{16, std::vector<uint8_t>(10)}}).empty());
  EXPECT_TRUE(vt::encode_ico({{512, std::vector<uint8_t>(512 * 512 * 4)}}).empty());
}

}  // namespace
