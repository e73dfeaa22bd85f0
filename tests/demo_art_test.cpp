// The art of the stand-in download: every resource the extraction needs is
// in its fork and reads back through the program's own readers; sprite
// pictures have the frame grid the sprite converter cuts; colour tables,
// patterns, icons, the cursor and the pages have the shapes their readers
// expect; and the same bytes come out every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "demo_art.h"
#include "demo_fonts.h"
#include "extract/builtin_fonts.h"
#include "extract/convert_other.h"
#include "extract/convert_picture.h"
#include "extract/fork.h"
#include "extract/output.h"
#include "extract/page.h"
#include "extract/pict.h"
#include "files.h"
#include "gfx/bitmap.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/sprite_sheet.h"
#include "settings/pages.h"
#include "xtr_test_util.h"

namespace {

// Reads a big-endian 16-bit value at `at`. It gives 0 when the two bytes would run past the end,
// so a short or cut-off resource reads as zeros instead of reading out of range. For example,
// bytes {0x12, 0x34} at 0 give 0x1234.
uint32_t be16(const WrBytes& b, size_t at) { return at + 1 < b.size() ? (uint32_t)b[at] << 8 | b[at + 1] : 0; }
// Joins two be16 reads with the high half first. Each half falls back to 0 on its own, so a value
// cut after two bytes keeps its high half and reads 0 in the low half.
uint32_t be32(const WrBytes& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

// Builds the demo forks on the first call only, and hands every test that same instance.
// SameBytesEveryTime compares a fresh build against this cached one.
const DemoForks& forks() {
  static DemoForks f;
  static bool made = false;
  if (!made) {
    demo_art_add(&f);
    made = true;
  }
  return f;
}

// Linear search that returns the first resource with that type and id, or nullptr. Most tests
// dereference the result straight away, so they rely on the resource being in the fork.
const WrResource* find(const std::vector<WrResource>& fork, const char* type, int id) {
  for (const WrResource& r : fork)
    if (r.type == type && r.id == id) return &r;
  return nullptr;
}

// An 0xRRGGBB colour table read as the colour converters read 'clut'.
std::vector<uint32_t> clut(const WrBytes& b) {
  // All 256 slots start at 0, so an index the table does not list reads as black 0x000000.
  std::vector<uint32_t> out(256, 0);
  // The count word at offset 6 holds the entry count minus one, so a stored 255 means 256 entries.
  int n = (int)be16(b, 6) + 1;
  for (int i = 0; i < n; i++) {
    // Entries begin at byte 8 and take 8 bytes each: an index word, then red, green and blue
    // words.
    size_t e = 8 + 8 * (size_t)i;
    // Only the low byte of the index is used, and each 16-bit channel keeps its high byte. For
    // example, the entry {0x0001, 0xFFFF, 0x0000, 0x7575} sets out[1] to 0xFF0075.
    out[be16(b, e) & 0xFF] = (be16(b, e + 2) >> 8) << 16 | (be16(b, e + 4) >> 8) << 8 | be16(b, e + 6) >> 8;
  }
  return out;
}

struct Picture {
  std::string text;  // decoder text or run message, "" when decoded
  int width = 0, height = 0;
  // Set only on the colour-table path, where pixels are indexes looked up in the picture's own
  // table.
  bool indexed = false;
  std::vector<uint32_t> rgb;  // 0xRRGGBB per pixel
};

// Decodes like the sprite converter: the first bitmap as indexed pixels
// when it has a colour table, else every bitmap painted into a canvas.
Picture decode(const WrBytes& pict) {
  Picture p;
  // Whatever message xtr_try returns for this run replaces p.text after the lambda ends.
  std::string message = xtr_try([&] {
    IndexedImage img;
    // A null text from the indexed reader means it read the picture; a picture without a colour
    // table still goes on to the canvas walk.
    const char* text = xtr_pict_indexed(pict.data(), pict.size(), &img);
    if (!text && img.has_colour_table) {
      p.indexed = true;
      p.width = img.width;
      p.height = img.height;
      // Each pixel is an index into img.colours, packed to 0xRRGGBB so it compares directly with
      // the values clut() produces.
      for (int i = 0; i < img.width * img.height; i++) {
        int v = img.pixels[i];
        p.rgb.push_back((uint32_t)img.colours[v][0] << 16 | (uint32_t)img.colours[v][1] << 8 | img.colours[v][2]);
      }
      // Leaves only the lambda; p is already filled, so the canvas walk is skipped.
      return;
    }
    RgbCanvas canvas;
    // The walk paints every bitmap of the picture into one canvas. The other two outputs are not
    // requested.
    text = xtr_pict_walk(pict.data(), pict.size(), nullptr, nullptr, &canvas);
    // A text from the walk is the decoder's complaint. It is kept, and width and height stay 0.
    if (text) {
      p.text = text;
      return;
    }
    p.width = canvas.width;
    p.height = canvas.height;
    p.rgb = xtr_canvas_pixels(canvas);
  });
  if (!message.empty()) p.text = message;
  return p;
}

TEST(DemoArt, EveryResourceTheExtractionNeedsIsInItsFork) {
  // Pairs a fork, picked by member pointer, with a resource type and the ids that fork must hold.
  struct Need {
    const std::vector<WrResource> DemoForks::*fork;
    const char* type;
    std::vector<int> ids;
  };
  // The sprite ids come from DEMO_SPRITES, so both the shipped sprites and Doveton's fork must
  // hold a picture for every layout. The Felters need only four.
  std::vector<int> sprite_ids;
  for (const DemoSpriteLayout& l : DEMO_SPRITES) sprite_ids.push_back(l.pict_id);
  const Need needs[] = {
      {&DemoForks::vorpane, "clut", {128, 129}},
      {&DemoForks::vorpane, "cicn", {1000, 1001, 1002, 1003, 128}},
      {&DemoForks::vorpane, "crsr", {128}},
      {&DemoForks::vorpane, "PICT", {667, 151, 150, 153, 5555}},
      {&DemoForks::titles, "clut", {999, 889, 888}},
      {&DemoForks::titles, "PICT", {999, 889, 400, 402, 401, 4000, 4001, 4002, 3130, 888, 900, 901, 902, 903, 904, 905, 906, 907}},
      {&DemoForks::titles, "ppat", {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 400, 401, 402}},
      {&DemoForks::sprites, "PICT", sprite_ids},
      {&DemoForks::dovetons, "PICT", sprite_ids},
      {&DemoForks::felters, "PICT", {1002, 1004, 1006, 1013}},
  };
  for (const Need& need : needs) {
    // `.*` picks the fork named by the member pointer from the shared forks.
    const std::vector<WrResource>& fork = forks().*need.fork;
    // Through the fork writer and the program's fork reader.
    WrBytes bytes = wr_fork(fork);
    // Any message from the program's reader failing on the written bytes ends up in `message` and
    // fails the check below.
    std::string message = xtr_try([&] {
      ResourceTable table = xtr_fork_parse(bytes.data(), bytes.size());
      for (int id : need.ids) {
        // `e` comes from the parsed fork and `r` from the list it was written from, so comparing
        // their bytes checks the write-and-read round trip.
        const ResourceEntry* e = xtr_find_resource(&table, need.type, id);
        const WrResource* r = find(fork, need.type, id);
        // This ASSERT returns only from the lambda. A missing id skips the rest of this need's
        // ids, but the loop still goes on to the next need.
        ASSERT_TRUE(e && r) << need.type << " " << id;
        EXPECT_EQ(WrBytes(e->data, e->data + e->length), r->data) << need.type << " " << id;
      }
    });
    EXPECT_EQ(message, "");
  }
}

TEST(DemoArt, SpritePicturesHoldTheFramesTheConverterCuts) {
  const std::vector<WrResource> DemoForks::*sets[] = {&DemoForks::sprites, &DemoForks::dovetons, &DemoForks::felters};
  // White is the transparent background outside the frames.
  const uint32_t white = 0xFFFFFF;
  for (auto set : sets)
    for (const DemoSpriteLayout& l : DEMO_SPRITES) {
      const WrResource* r = find(forks().*set, "PICT", l.pict_id);
      // A set without this layout's picture is skipped; the Felters have only a few.
      if (!r) continue;
      SCOPED_TRACE(l.name);
      Picture p = decode(r->data);
      ASSERT_EQ(p.text, "");
      // The frame grid as the sprite converter lays it.
      bool exact = p.width == l.width && p.height == l.frames * l.height;
      int x0 = exact ? 0 : l.margin_x, y0 = exact ? 0 : l.margin_y, step = exact ? l.width : l.width + 1;
      // Counts the frames that fit across the picture, clamped to between 1 and the layout's
      // count. For example, width 10, 3 frames and margin_x 2 give step 11 and a picture width of
      // 36, so (11 - 10 - 2 + 36) / 11 = 3.
      int taken = std::min(l.frames, std::max(1, (step - l.width - x0 + p.width) / step));
      EXPECT_EQ(taken, l.frames);
      if (!exact) {
        // The last frame has no gap after it, hence the -1. With the numbers above, 2*2 + 3*11 - 1
        // = 36.
        EXPECT_EQ(p.width, 2 * l.margin_x + l.frames * step - 1);
        EXPECT_EQ(p.height, 2 * l.margin_y + l.height);
      }
      // Outside the frames (margins and gaps) all is transparent white;
      // every frame has something drawn, and animations change.
      std::vector<bool> in_frame((size_t)p.width * (size_t)p.height, false);
      // Holds each frame's pixel list once, so its size counts the frames that differ.
      std::set<std::vector<uint32_t>> distinct;
      for (int k = 0; k < l.frames; k++) {
        std::vector<uint32_t> frame;
        bool drawn = false;
        for (int y = 0; y < l.height; y++)
          for (int x = 0; x < l.width; x++) {
            // Stacked frames move down by k * height. Frames in a row move right by x0 + k * step,
            // and all of them start at y0.
            int px = exact ? x : x0 + k * step + x, py = exact ? k * l.height + y : y0 + y;
            uint32_t c = p.rgb[(size_t)py * (size_t)p.width + (size_t)px];
            // Marks the pixel as covered by a frame, so the scan below can check everything
            // outside the frames.
            in_frame[(size_t)py * (size_t)p.width + (size_t)px] = true;
            frame.push_back(c);
            // A frame counts as drawn once any pixel is not the white background.
            drawn = drawn || c != white;
          }
        EXPECT_TRUE(drawn) << "frame " << k + 1;
        distinct.insert(frame);
      }
      // Every pixel no frame covered (margins and gaps) must be white, or the converter would
      // carry stray paint into the sheet.
      for (size_t i = 0; i < in_frame.size(); i++)
        if (!in_frame[i]) {
          ASSERT_EQ(p.rgb[i], white) << "pixel " << i % (size_t)p.width << ", " << i / (size_t)p.width;
        }
      if (l.frames > 1) {
        // More than half the frames must differ. For example, 6 frames need at least 4 distinct
        // frames.
        EXPECT_GT(distinct.size(), (size_t)l.frames / 2);
      }
    }
}

TEST(DemoArt, ShippedSpritesUseTheGamePaletteAndPacksTheirOwnColours) {
  // clut 128 is the game palette; each shipped sprite's colours must come from it.
  std::vector<uint32_t> game = clut(find(forks().vorpane, "clut", 128)->data);
  EXPECT_EQ(game[0], 0xFFFFFFu);  // the transparent index: the first white
  // No other entry is white, so index 0 is the only transparent one.
  for (int i = 1; i < 256; i++) EXPECT_NE(game[(size_t)i], 0xFFFFFFu) << i;
  // The shipped sheets draw in the game palette's own colours, so the
  // sprite converter keeps every index; Doveton's sheets bring colours the
  // game palette does not have; the Felters' are direct colour with many.
  std::set<uint32_t> palette(game.begin(), game.end()), doveton_own, felt;
  for (const DemoSpriteLayout& l : DEMO_SPRITES) {
    Picture p = decode(find(forks().sprites, "PICT", l.pict_id)->data);
    // A shipped sheet must decode through its colour table, so the converter keeps its indexes.
    EXPECT_TRUE(p.indexed) << l.name;
    for (uint32_t c : p.rgb) ASSERT_TRUE(palette.count(c)) << l.name;
    // Doveton's colours that the game palette lacks are gathered across all layouts.
    Picture d = decode(find(forks().dovetons, "PICT", l.pict_id)->data);
    for (uint32_t c : d.rgb)
      if (!palette.count(c)) doveton_own.insert(c);
  }
  // Every Felters picture must decode as direct colour painted into a canvas.
  for (const WrResource& r : forks().felters) {
    Picture p = decode(r.data);
    EXPECT_FALSE(p.indexed);
    felt.insert(p.rgb.begin(), p.rgb.end());
  }
  // The thresholds require many new colours, not just a few stray ones.
  EXPECT_GT(doveton_own.size(), 50u);
  EXPECT_GT(felt.size(), 300u);
}

TEST(DemoArt, PicturesDecodeAtTheSizesTheScreensNeed) {
  struct Want {
    const std::vector<WrResource> DemoForks::*fork;
    int id, width, height;  // 0: any
  };
  // A width or height of 0 leaves that side unchecked, as the field comment says.
  const Want wants[] = {{&DemoForks::titles, 999, 0, 0},   {&DemoForks::titles, 889, 640, 480},
                        {&DemoForks::titles, 400, 380, 150}, {&DemoForks::titles, 402, 259, 134},
                        {&DemoForks::titles, 401, 208, 480}, {&DemoForks::titles, 3130, 0, 0},
                        {&DemoForks::titles, 888, 440, 300}, {&DemoForks::vorpane, 667, 0, 0},
                        {&DemoForks::vorpane, 151, 114, 64}, {&DemoForks::vorpane, 150, 176, 136},
                        {&DemoForks::vorpane, 153, 264, 8}};
  for (const Want& w : wants) {
    Picture p = decode(find(forks().*w.fork, "PICT", w.id)->data);
    EXPECT_EQ(p.text, "") << w.id;
    // Each screen picture must carry its own colour table.
    EXPECT_TRUE(p.indexed) << w.id;
    if (w.width) {
      EXPECT_EQ(p.width, w.width) << w.id;
    }
    if (w.height) {
      EXPECT_EQ(p.height, w.height) << w.id;
    }
  }
  // The game-over frames are drawn at (225, 99) over the centred picture:
  // each frame covers the same plaque, and no two frames are alike.
  std::set<std::vector<uint32_t>> frames;
  for (int i = 0; i < 8; i++) {
    Picture p = decode(find(forks().titles, "PICT", 900 + i)->data);
    // 2 * (320 - 225) = 190, so a plaque drawn at x 225 spans 225 to 414, even about the screen's
    // centre column 320.
    EXPECT_EQ(p.width, 2 * (320 - 225));
    frames.insert(p.rgb);
  }
  // The eight full pixel lists are inserted into a set; a size of 8 means no two frames are equal.
  EXPECT_EQ(frames.size(), 8u);
}

TEST(DemoArt, TitleScreenAndDialogColoursAreInTheirPalettes) {
  // The colours the screens look up by nearest match are there exactly.
  std::vector<uint32_t> title = clut(find(forks().vorpane, "clut", 129)->data);
  std::vector<uint32_t> over = clut(find(forks().titles, "clut", 888)->data);
  std::vector<uint32_t> game = clut(find(forks().vorpane, "clut", 128)->data);
  // Exact match by linear search; a near colour does not count.
  auto has = [](const std::vector<uint32_t>& pal, uint32_t c) { return std::find(pal.begin(), pal.end(), c) != pal.end(); };
  for (uint32_t c : {0xFFFFFFu, 0x000000u, 0xFCF305u, 0x7575FFu, 0x757575u}) EXPECT_TRUE(has(title, c)) << std::hex << c;
  for (uint32_t c : {0xFFFFFFu, 0x000000u, 0xD9EFB2u, 0xC9ECE2u}) EXPECT_TRUE(has(over, c)) << std::hex << c;
  for (uint32_t c : {0x7575FFu, 0x9C9CFFu, 0xC3C3FFu, 0x000000u}) EXPECT_TRUE(has(game, c)) << std::hex << c;
  // The intro turns entries 1 to 246: all different, so the picture moves.
  std::vector<uint32_t> intro = clut(find(forks().titles, "clut", 889)->data);
  // intro.begin()+1 through +247 covers entries 1 to 246. Since clut() fills unlisted slots with
  // black, two missing entries would collide and shrink the set.
  EXPECT_EQ(std::set<uint32_t>(intro.begin() + 1, intro.begin() + 247).size(), 246u);
}

TEST(DemoArt, PatternsAreWholeTilesInTheirPalettesColours) {
  for (const WrResource& r : forks().titles) {
    // Only 'ppat' resources are checked; the titles fork also holds cluts and PICTs.
    if (r.type != "ppat") continue;
    SCOPED_TRACE(r.id);
    // Pattern 400 is checked against the title palette 129 and the rest against game palette 128,
    // the same pairing Converted uses.
    std::vector<uint32_t> pal = clut(find(forks().vorpane, "clut", r.id == 400 ? 129 : 128)->data);
    const WrBytes& b = r.data;
    // 32-bit offsets at bytes 2 and 6 give the pixel map and the pixel data.
    size_t map = be32(b, 2), data = be32(b, 6);
    // Width is the word at map+12 minus the one at map+8; height is map+10 minus map+6.
    int width = (int)be16(b, map + 12) - (int)be16(b, map + 8), height = (int)be16(b, map + 10) - (int)be16(b, map + 6);
    // The top two bits of the row-bytes word are masked off, leaving the byte stride of each row.
    int row_bytes = (int)(be16(b, map + 4) & 0x3FFF);
    EXPECT_GE(width, 8);
    EXPECT_LE(width, 1024);
    EXPECT_EQ(width, height);
    // The pixel data must fit in the resource before any byte is read from it below.
    ASSERT_LE(data + (size_t)(row_bytes * height), b.size());
    // Every pixel names an entry of the pattern's table whose colour is the
    // palette's colour at that index: the converter maps each to itself.
    size_t table = be32(b, map + 42);
    // Indexes missing from the pattern's table stay -1, which never equals a palette colour, so a
    // stray index fails the check.
    std::vector<int> defined(256, -1);
    // The count and entry layout are the same as in clut(), but read at the table's offset.
    int n = (int)be16(b, table + 6) + 1;
    for (int i = 0; i < n; i++) {
      size_t e = table + 8 + 8 * (size_t)i;
      defined[be16(b, e) & 0xFF] = (int)((be16(b, e + 2) >> 8) << 16 | (be16(b, e + 4) >> 8) << 8 | be16(b, e + 6) >> 8);
    }
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++) {
        // One byte per pixel, so the pattern is 8-bit; each row starts row_bytes after the last.
        int v = b[data + (size_t)(y * row_bytes + x)];
        // The pattern's colour at each used index must equal the palette's colour at that index.
        ASSERT_EQ(defined[(size_t)v], (int)pal[(size_t)v]);
      }
  }
}

TEST(DemoArt, IconsAndCursorHaveTheirShapes) {
  for (int id : {1000, 1001, 1002, 1003, 128}) {
    const WrBytes& b = find(forks().vorpane, "cicn", id)->data;
    // The words at 10 and 12 must both be 32.
    EXPECT_EQ(be16(b, 10), 32u);
    EXPECT_EQ(be16(b, 12), 32u);
    // The depth word at 32 must be 4 or 8.
    int depth = (int)be16(b, 32);
    EXPECT_TRUE(depth == 4 || depth == 8) << id;
    // Buttons are square and opaque (drawn whole on the title's black);
    // the dialog icon is masked round its cup.
    size_t mask = 82;
    // A mask row of 4 bytes holds 32 one-bit pixels.
    int mask_rb = (int)be16(b, 54);
    ASSERT_EQ(mask_rb, 4);
    // `corner` is the mask bit of pixel (0, 0). `middle` is bit 0x80 of byte 2 in row 16, which is
    // pixel (16, 16).
    bool corner = (b[mask] & 0x80) != 0, middle = (b[mask + 16 * 4 + 2] & 0x80) != 0;
    // The buttons have the corner set, but icon 128 must leave it clear.
    EXPECT_EQ(corner, id != 128) << id;
    EXPECT_TRUE(middle) << id;
  }
  const WrBytes& c = find(forks().vorpane, "crsr", 128)->data;
  // The cursor's pixel map offset is the 32-bit value at byte 2, and its size words at map+10 and
  // map+12 must be 16.
  size_t map = be32(c, 2);
  EXPECT_EQ(be16(c, map + 10), 16u);
  EXPECT_EQ(be16(c, map + 12), 16u);
  // Hot spot row and column are read from bytes 84 and 86.
  int hot_v = (int)be16(c, 84), hot_h = (int)be16(c, 86);
  // Row hot_v of the 16-bit image starts at 52 + 2 * hot_v, and bit 15 - hot_h is column hot_h. A
  // hot spot at (0, 0) reads bit 15 of the word at 52.
  EXPECT_TRUE((be16(c, 52 + 2 * (size_t)hot_v) >> (15 - hot_h)) & 1);  // the tip is drawn
}

// The page converter's walk, reduced to what the pages must show: which
// opcodes come, that each starts on an even byte (after a pad byte when
// the one before ended odd), that the walk reaches the end, and how many
// text runs of each kind there are.
struct PageWalk {
  // Set only when the end opcode is reached; running out of bytes leaves it false.
  bool ended = false;
  int long_text = 0, dh = 0, dv = 0, dhdv = 0, lines = 0, paints = 0, frames = 0, bitmaps = 0;
  std::set<int> fonts, sizes, faces;
  // The first problem met, or empty when the walk went through.
  std::string trouble;
};

PageWalk walk_page(const WrBytes& b) {
  PageWalk w;
  // Opcodes are read from byte 14 on; the bytes before it are not examined.
  size_t pos = 14;
  // Text before any font, size or face opcode counts under font 3, size 12, face 0.
  int font = 3, size = 12, face = 0;
  // Records the current font, size and face for each text run.
  auto note = [&] {
    w.fonts.insert(font);
    w.sizes.insert(size);
    w.faces.insert(face);
  };
  std::string message = xtr_try([&] {
    while (pos + 2 <= b.size()) {
      int op = (int)be16(b, pos);
      size_t next;
      if (op == 0x00FF) {
        w.ended = true;
        return;
      }
      // Each branch sets `next` to the byte after that opcode's operands. Fixed operands give
      // fixed lengths; text takes its length from a count byte.
      if (op == 0x0C00) next = pos + 26;
      else if (op == 0x0003) font = (int)be16(b, pos + 2), next = pos + 4;
      else if (op == 0x000D) size = (int)be16(b, pos + 2), next = pos + 4;
      else if (op == 0x0004) face = b[pos + 2], next = pos + 4;
      else if (op == 0x001A) next = pos + 8;
      else if (op == 0x0020) w.lines++, next = pos + 10;
      else if (op == 0x0028) w.long_text++, note(), next = pos + 7 + b[pos + 6];
      else if (op == 0x0029) w.dh++, note(), next = pos + 4 + b[pos + 3];
      else if (op == 0x002A) w.dv++, note(), next = pos + 4 + b[pos + 3];
      else if (op == 0x002B) w.dhdv++, note(), next = pos + 5 + b[pos + 4];
      else if (op >= 0x0030 && op <= 0x0034) (op == 0x31 ? w.paints : w.frames)++, next = pos + 10;
      else if (op >= 0x0038 && op <= 0x003C) (op == 0x39 ? w.paints : w.frames)++, next = pos + 2;
      else if (op == 0x0090 || op == 0x0098) {
        PictBitmap bm;
        // The program's own bitmap parser finds where the bitmap ends and returns that offset.
        next = xtr_pict_bitmap(b.data(), b.size(), pos + 2, op, &bm);
        w.bitmaps++;
      } else {
        w.trouble = "opcode " + std::to_string(op);
        return;
      }
      // Opcodes start on even bytes: an odd end is followed by a pad byte.
      if (next % 2 && next < b.size() && b[next] != 0) {
        w.trouble = "no pad byte after " + std::to_string(op);
        return;
      }
      // Rounds up to the next even byte: 13 becomes 14, and 12 stays 12.
      pos = (next + 1) & ~(size_t)1;
    }
  });
  if (!message.empty()) w.trouble = message;
  return w;
}

TEST(DemoArt, PagesAreStyledTextLinesRectanglesAndBitmaps) {
  int total_bitmaps = 0;
  for (int id : {4000, 4001, 4002, 5555}) {
    SCOPED_TRACE(id);
    // Page 5555, the poem, is in the game fork; the instruction pages are in the titles fork.
    const std::vector<WrResource>& fork = id == 5555 ? forks().vorpane : forks().titles;
    PageWalk w = walk_page(find(fork, "PICT", id)->data);
    EXPECT_EQ(w.trouble, "");
    EXPECT_TRUE(w.ended);
    EXPECT_GT(w.long_text, 0);
    EXPECT_GT(w.dv, 0);
    // The game shows at most eight images of a page.
    EXPECT_LE(w.bitmaps, 8);
    total_bitmaps += w.bitmaps;
    // The poem is exempt from the mixed-style checks the instruction pages must pass.
    if (id != 5555) {
      EXPECT_GT(w.dh, 0);
      EXPECT_GT(w.lines, 0);
      EXPECT_GT(w.paints, 0);
      EXPECT_GT(w.frames, 0);
      EXPECT_TRUE(w.fonts.count(3) && w.fonts.count(2));
      EXPECT_TRUE(w.faces.count(0) && w.faces.count(1));
    }
  }
  EXPECT_GE(total_bitmaps, 16);
  // Only the last page is checked for the heading style: offset text, underline and the larger
  // sizes.
  PageWalk last = walk_page(find(forks().titles, "PICT", 4002)->data);
  EXPECT_GT(last.dhdv, 0);
  EXPECT_TRUE(last.faces.count(4));  // underlined headings
  EXPECT_TRUE(last.sizes.count(18) && last.sizes.count(14) && last.sizes.count(24));
}

// The art through the program's own converters into a folder, as the
// extraction makes it (the sprite margins are the extraction's table's).
struct Converted {
  // Each run writes into its own temporary folder.
  vt::TempDir dir;
  // Empty when every conversion ran without complaint.
  std::string message;
  Converted() {
    // Output must begin before any writer is called; xtr_output_end below closes it even when a
    // conversion failed.
    xtr_output_begin(dir.path.c_str(), nullptr, nullptr);
    message = xtr_try([&] {
      auto res = [](const std::vector<WrResource>& fork, const char* type, int id) { return find(fork, type, id); };
      auto palette = [&](const std::vector<WrResource>& fork, int id) {
        const WrResource* r = res(fork, "clut", id);
        return xtr_clut_palette(r->data.data(), r->data.size());
      };
      // Palettes are built once from the cluts and passed to every conversion that draws in them.
      RgbPalette p128 = palette(forks().vorpane, 128), p129 = palette(forks().vorpane, 129);
      RgbPalette p888 = palette(forks().titles, 888), p889 = palette(forks().titles, 889),
                 p999 = palette(forks().titles, 999);
      struct Sheets {
        const std::vector<WrResource>* fork;
        const char* folder;
      };
      const Sheets sets[] = {{&forks().sprites, "spr"}, {&forks().dovetons, "packs/dovetons/spr"},
                             {&forks().felters, "packs/felters/spr"}};
      for (const Sheets& set : sets) {
        // Each folder is made before its sheets are written into it.
        xtr_make_folder(set.folder);
        for (const DemoSpriteLayout& l : DEMO_SPRITES) {
          const WrResource* r = res(*set.fork, "PICT", l.pict_id);
          // A set missing this layout's picture, such as the Felters, writes no sheet for it.
          if (!r) continue;
          SpriteSpec row = {l.pict_id, l.frames, l.width, l.height, l.name};
          // Layouts 1003 and 1016 get 7 and 3 in the last two arguments where all others get 1 and
          // 1, matching the extraction's margin table.
          bool wide = l.pict_id == 1003 || l.pict_id == 1016;
          xtr_sprite_sheet(r->data.data(), r->data.size(), &row, &p128, set.folder, wide ? 7 : 1, wide ? 3 : 1);
        }
      }
      struct Pict {
        const std::vector<WrResource>* fork;
        int id;
        const RgbPalette* palette;
        const char* file;
      };
      // Each picture is paired with the palette its screen uses, for example the intro with clut
      // 889 and the ending with 888.
      const Pict picts[] = {{&forks().titles, 999, &p999, "brindlex_logo.bmp"}, {&forks().titles, 889, &p889, "vorpane_intro.bmp"},
                            {&forks().titles, 400, &p129, "title_logo.bmp"},     {&forks().titles, 402, &p129, "title_quandler.bmp"},
                            {&forks().titles, 401, &p128, "scorematt.bmp"},      {&forks().titles, 3130, &p128, "paused.bmp"},
                            {&forks().titles, 888, &p888, "gameover_logo.bmp"},  {&forks().vorpane, 667, &p888, "ending.bmp"},
                            {&forks().vorpane, 151, &p129, "about_logo.bmp"},    {&forks().vorpane, 150, &p129, "about_credits.bmp"},
                            {&forks().vorpane, 153, &p129, "about_strip.bmp"}};
      for (const Pict& pc : picts) {
        const WrResource* r = res(*pc.fork, "PICT", pc.id);
        xtr_pict_to_bmp(r->data.data(), r->data.size(), pc.palette, pc.file);
      }
      // All eight game-over frames use the game-over palette 888.
      for (int i = 0; i < 8; i++) {
        const WrResource* r = res(forks().titles, "PICT", 900 + i);
        std::string name = "gameover_anim" + std::to_string(i) + ".bmp";
        xtr_pict_to_bmp(r->data.data(), r->data.size(), &p888, name.c_str());
      }
      for (const WrResource& r : forks().titles)
        if (r.type == "ppat") {
          std::string name = "pattern_" + std::to_string(r.id) + ".bmp";
          // Pattern 400 is drawn in the title palette, the rest in the game palette, as the
          // pattern test checks.
          xtr_ppat_to_bmp(r.data.data(), r.data.size(), r.id == 400 ? &p129 : &p128, name.c_str());
        }
      // cicn 1000 to 1003 map in order to these four button names.
      const char* buttons[4] = {"btn_up.bmp", "btn_up_hit.bmp", "btn_down.bmp", "btn_down_hit.bmp"};
      for (int i = 0; i < 4; i++) {
        const WrResource* r = res(forks().vorpane, "cicn", 1000 + i);
        xtr_cicn_to_bmp(r->data.data(), r->data.size(), &p129, buttons[i]);
      }
      const WrResource* icon = res(forks().vorpane, "cicn", 128);
      // The dialog icon is written in its own colours instead of one of the palettes.
      xtr_cicn_own_palette(icon->data.data(), icon->data.size(), "dialog_icon.bmp");
      const WrResource* cursor = res(forks().vorpane, "crsr", 128);
      xtr_crsr_to_cur(cursor->data.data(), cursor->data.size(), "cursor_hand.cur");
      for (int i = 0; i < 3; i++) {
        const WrResource* r = res(forks().titles, "PICT", 4000 + i);
        std::string name = "about_" + std::to_string(i);
        // The three instruction pages use the game palette and pass 0, 0; the poem below uses the
        // title palette and passes 70, 43.
        xtr_pict_to_page(r->data.data(), r->data.size(), &p128, name.c_str(), 0, 0);
      }
      const WrResource* poem = res(forks().vorpane, "PICT", 5555);
      xtr_pict_to_page(poem->data.data(), poem->data.size(), &p129, "poem", 70, 43);
      // The fonts the pages are drawn in.
      const int nfnt[3] = {14, 18, 24};
      for (int points : nfnt) {
        std::vector<uint8_t> b = demo_font_nfnt(points);
        std::string base = "font_newyork" + std::to_string(points);
        xtr_nfnt_to_font(b.data(), b.size(), base.c_str());
      }
      xtr_write_embedded_font(&xtr_builtin_font_geneva9());
      xtr_write_embedded_font(&xtr_builtin_font_chicago12());
    });
    xtr_output_end();
  }
};

// Built once on first use and shared by the two tests that read the converted folder.
const Converted& converted() {
  static Converted c;
  return c;
}

TEST(DemoArt, ConvertsAndLoadsWithTheGamesReaders) {
  const Converted& c = converted();
  ASSERT_EQ(c.message, "");
  const char* folder = c.dir.path.c_str();
  for (const DemoSpriteLayout& l : DEMO_SPRITES) {
    SCOPED_TRACE(l.name);
    // Each sheet is looked for in the main folder and in both packs.
    for (const std::string& base : {c.dir.path, c.dir.path + "/packs/dovetons", c.dir.path + "/packs/felters"}) {
      // A pack without this sprite's sheet is skipped, but Doveton must have every one.
      if (base != c.dir.path && !vt::file_exists(base + "/spr/" + l.name + ".bmp")) {
        EXPECT_NE(base, c.dir.path + "/packs/dovetons");  // Doveton replaces every sheet
        continue;
      }
      SpriteSheet sheet;
      ASSERT_TRUE(gfx_load_sprite_sheet(&sheet, base.c_str(), l.name));
      EXPECT_EQ(sheet.frames, l.frames);
      EXPECT_EQ(sheet.frame_width, l.width);
      EXPECT_EQ(sheet.frame_height, l.height);
      // The transparent index must be 0, the white that the game palette holds only there.
      EXPECT_EQ(sheet.transparent, 0);
      // Loaded frames lie stacked downward whatever layout the source picture had.
      EXPECT_EQ(sheet.bitmap.height, l.frames * l.height);
      gfx_free_bitmap(&sheet.bitmap);
    }
  }
  // Each picture in its palette; the title and game palettes come from the
  // title logo and the first field pattern.
  const char* pictures[] = {"brindlex_logo.bmp", "vorpane_intro.bmp", "title_logo.bmp", "title_quandler.bmp",
                            "pattern_400.bmp", "scorematt.bmp", "btn_up.bmp", "btn_up_hit.bmp", "btn_down.bmp",
                            "btn_down_hit.bmp", "gameover_logo.bmp", "ending.bmp", "paused.bmp", "pattern_401.bmp",
                            "about_logo.bmp", "about_credits.bmp", "about_strip.bmp", "dialog_icon.bmp"};
  for (const char* name : pictures) {
    Bitmap b;
    EXPECT_TRUE(gfx_load_bmp(&b, (c.dir.path + "/" + name).c_str())) << name;
    gfx_free_bitmap(&b);
  }
  for (int i = 0; i < 8; i++) {
    Bitmap b;
    EXPECT_TRUE(gfx_load_bmp(&b, (c.dir.path + "/gameover_anim" + std::to_string(i) + ".bmp").c_str()));
    gfx_free_bitmap(&b);
  }
  for (int i = 128; i <= 138; i++) {
    Bitmap b;
    EXPECT_TRUE(gfx_load_bmp(&b, (c.dir.path + "/pattern_" + std::to_string(i) + ".bmp").c_str()));
    gfx_free_bitmap(&b);
  }
  EXPECT_TRUE(gfx_load_cursor(folder));
  // The pages, with the images the game shows.
  const int images[4] = {0, 7, 8, 1};
  const char* pages[4] = {"about_0", "about_1", "about_2", "poem"};
  for (int i = 0; i < 4; i++) {
    Page page = {};
    EXPECT_TRUE(art_load_page(folder, pages[i], &page)) << pages[i];
    EXPECT_EQ(page.image_count, images[i]) << pages[i];
    art_free_page_items(&page);
    // Each image in the page's array is freed after the items, so that no loaded image is left
    // held.
    for (Bitmap& b : page.images) gfx_free_bitmap(&b);
  }
}

TEST(DemoArt, PageTextFitsOnTheScreenAndInThePoemBox) {
  const Converted& c = converted();
  ASSERT_EQ(c.message, "");
  const char* folder = c.dir.path.c_str();
  Font geneva, chicago, ny14, ny18, ny24;
  ASSERT_TRUE(gfx_load_font(&geneva, folder, "font_geneva9"));
  ASSERT_TRUE(gfx_load_font(&chicago, folder, "font_chicago12"));
  ASSERT_TRUE(gfx_load_font(&ny14, folder, "font_newyork14"));
  ASSERT_TRUE(gfx_load_font(&ny18, folder, "font_newyork18"));
  ASSERT_TRUE(gfx_load_font(&ny24, folder, "font_newyork24"));
  // The face the game picks for a text item.
  auto face = [&](const PageItem& t) -> const Font& {
    if (t.font == 3) return t.size >= 12 ? chicago : geneva;
    return t.size >= 22 ? ny24 : t.size >= 16 ? ny18 : ny14;
  };
  const char* pages[4] = {"about_0", "about_1", "about_2", "poem"};
  for (const char* name : pages) {
    Page page = {};
    ASSERT_TRUE(art_load_page(folder, name, &page));
    bool poem = std::string(name) == "poem";
    int texts = 0;
    for (int i = 0; i < page.item_count; i++) {
      const PageItem& t = page.items[i];
      if (t.kind != 'T') continue;
      texts++;
      int w = gfx_text_width(&face(t), t.text, t.style);
      // Instruction pages: right of the sprite column, inside the screen.
      // The poem: inside its box, drawn at (x + 203, y + 61).
      int left = poem ? t.x + 203 : t.x, right = left + w, base = poem ? t.y + 61 : t.y;
      EXPECT_GE(left, poem ? 203 : 64) << name << ": " << t.text;
      EXPECT_LE(right, poem ? 436 : 640) << name << ": " << t.text;
      // 61 + 357 - 30 = 388, so the poem's baselines keep clear of the OK button.
      EXPECT_LE(base, poem ? 61 + 357 - 30 : 479) << name << ": " << t.text;  // above the OK button
      // The top of the text, baseline minus ascent, must not rise above the box top or the screen
      // top.
      EXPECT_GE(base - face(t).ascent, poem ? 61 : 0) << name << ": " << t.text;
    }
    // A page with too few text runs would mean the text did not come through the conversion.
    EXPECT_GT(texts, poem ? 10 : 15) << name;
    art_free_page_items(&page);
    for (Bitmap& b : page.images) gfx_free_bitmap(&b);
  }
  // Each font holds a bitmap that must be freed.
  for (Font* f : {&geneva, &chicago, &ny14, &ny18, &ny24}) gfx_free_bitmap(&f->bitmap);
}

TEST(DemoArt, SameBytesEveryTime) {
  // A second, independent build compares against the cached one, so any variation between runs
  // shows as different bytes.
  DemoForks again;
  demo_art_add(&again);
  const std::vector<WrResource> DemoForks::*all[] = {&DemoForks::vorpane, &DemoForks::titles, &DemoForks::sprites,
                                                     &DemoForks::dovetons, &DemoForks::felters};
  // Each fork is compared as written bytes, so order and layout count, not just the contents.
  for (auto fork : all) EXPECT_EQ(wr_fork(again.*fork), wr_fork(forks().*fork));
}

}  // namespace
