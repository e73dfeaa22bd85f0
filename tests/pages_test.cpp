// strings.txt, thanks.txt and the page files with their images.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "artwork_fixture.h"
#include "log_capture.h"
#include "settings/pages.h"
#include "settings/scores.h"
#include "settings/text_lines.h"
#include "test_support.h"

namespace {

// Builds count lines "word 1" to "word count", each closed by end; for example ("s", 2, "\r\n")
// gives "s 1\r\ns 2\r\n".
std::string numbered_lines(const std::string& word, int count, const char* end = "\n") {
  std::string t;
  for (int i = 1; i <= count; i++) t += word + " " + std::to_string(i) + end;
  return t;
}

// The thanks are global and each load appends to them, so every test that counts them first frees
// each held line with SDL_free and sets the count back to zero.
void forget_thanks() {
  for (int i = 0; i < art_thanks_count; i++) SDL_free(art_thanks[i]);
  art_thanks_count = 0;
}

// Thirty-three numbered lines and an empty thirty-fourth make the list whole, and the line after
// it is not taken as a string; thanks.txt gives three lines, the middle one empty and the last one
// without a line end.
TEST(Strings, ThirtyFourLinesThenThanksThenScores) {
  vt::TempDir dir;
  forget_thanks();
  vt::write_file(dir.file("strings.txt"), numbered_lines("string", 33, "\r\n") + "\r\nignored\n");
  vt::write_file(dir.file("thanks.txt"), std::string("one\n\nthree"));
  vt::write_scores(dir.path);
  EXPECT_TRUE(art_load_strings(dir.path.c_str()));
  EXPECT_STREQ(art_strings[1], "string 1");
  EXPECT_STREQ(art_strings[33], "string 33");
  EXPECT_STREQ(art_strings[34], "");
  ASSERT_EQ(art_thanks_count, 3);
  EXPECT_STREQ(art_thanks[1], "");
  EXPECT_STREQ(art_thanks[2], "three");
  EXPECT_EQ(sound_volume, 3);
  // The volume and the first name come from the scores.txt that vt::write_scores put in the
  // folder.
  EXPECT_STREQ(high_scores[0].name, "Player 0");

  // A second load appends to the thanks; without scores.txt (the player's
  // file) it still succeeds, with the default table.
  std::remove(dir.file("scores.txt").c_str());
  vt::LogCapture log;
  EXPECT_TRUE(art_load_strings(dir.path.c_str()));
  // No forget_thanks between the two loads, so the second load's three lines join the first three:
  // 3 + 3 = 6.
  EXPECT_EQ(art_thanks_count, 6);
  EXPECT_TRUE(log.has_line("cannot open scores.txt"));
  EXPECT_STREQ(high_scores[0].name, "Brindlex SW");
}

// Thirty-three lines without the thirty-fourth leave the list short, so the load fails before
// thanks.txt or scores.txt is opened.
TEST(Strings, AShortOrMissingListStopsBeforeThanksAndScores) {
  vt::TempDir dir;
  forget_thanks();
  vt::write_file(dir.file("strings.txt"), numbered_lines("short", 33));
  vt::write_file(dir.file("thanks.txt"), std::string("unread\n"));
  {
    vt::LogCapture log;
    EXPECT_FALSE(art_load_strings(dir.path.c_str()));
    EXPECT_TRUE(log.has_line("strings.txt is incomplete"));
    EXPECT_FALSE(log.has("scores.txt"));  // not even looked for
  }
  EXPECT_STREQ(art_strings[33], "short 33");  // the lines read are kept
  EXPECT_EQ(art_thanks_count, 0);

  vt::LogCapture log;
  // A folder that does not exist fails too, and the message names the full path of the strings
  // file.
  EXPECT_FALSE(art_load_strings(dir.file("nowhere").c_str()));
  EXPECT_TRUE(log.has_line("cannot open " + dir.file("nowhere") + "/strings.txt"));
}

// Of 200 lines only 128 are kept, the last being "thanks 128"; a second parse adds nothing, since
// the count is already at its cap.
TEST(Strings, OnlyTheFirst128ThanksAreHeld) {
  forget_thanks();
  std::string text = numbered_lines("thanks", 200);
  TextLines lines = cfg_lines_from_memory(text.data(), text.size());
  art_parse_thanks(&lines);
  EXPECT_EQ(art_thanks_count, 128);
  EXPECT_STREQ(art_thanks[127], "thanks 128");
  art_parse_thanks(&lines);
  EXPECT_EQ(art_thanks_count, 128);
}

// With a 600-byte buffer a piece holds at most 599 characters, so the 700 x's split into 599 and
// 101, and the numbered lines begin at string 3.
TEST(Strings, LongLinesArriveInPieces) {
  // A line longer than the 600-byte buffer counts as more than one line.
  std::string text = std::string(700, 'x') + "\n" + numbered_lines("s", 40);
  TextLines lines = cfg_lines_from_memory(text.data(), text.size());
  EXPECT_TRUE(art_parse_strings(&lines));
  EXPECT_EQ(std::string(art_strings[1]), std::string(599, 'x'));
  EXPECT_EQ(std::string(art_strings[2]), std::string(101, 'x'));
  EXPECT_STREQ(art_strings[3], "s 1");
}

// item holds the expected fields in the order they are compared: kind, x, y, x2, y2, font, size,
// style, colour; a null text means the parse must leave item.text null.
struct LineCase {
  const char* line;
  bool parsed;
  PageItem item;  // text compared separately
  const char* text;
};

// T reads six numbers and keeps the rest of the line as text, inner blanks included, so trailing
// blanks give empty text; R, L and X read five numbers and ignore words after them; B puts its
// third number in x2, its fourth in font and its fifth in y2; too few numbers, an unknown kind or
// a value beyond 65536 in size fails the line.
TEST(PageLines, EachKindReadsItsNumbers) {
  const LineCase cases[] = {
      {"T 10 20 3 12 1 255 Two  blanks kept", true, {'T', 10, 20, 0, 0, 3, 12, 1, 255}, "Two  blanks kept"},
      {"T 1 2 3 4 5 6", true, {'T', 1, 2, 0, 0, 3, 4, 5, 6}, ""},
      {"T 1 2 3 4 5 6    ", true, {'T', 1, 2, 0, 0, 3, 4, 5, 6}, ""},
      {"T|-1 -2 3 4 5 6 x", true, {'T', -1, -2, 0, 0, 3, 4, 5, 6}, "x"},
      {"T 1 2 3 4 5", false, {}, nullptr},
      {"B 100 50 2 30 40", true, {'B', 100, 50, 2, 40, 30, 0, 0, 0}, nullptr},
      {"B 100 50 2 30", false, {}, nullptr},
      {"R 5 6 50 60 7", true, {'R', 5, 6, 50, 60, 0, 0, 0, 7}, nullptr},
      {"L 0 0 30 30 9 extra", true, {'L', 0, 0, 30, 30, 0, 0, 0, 9}, nullptr},
      {"X 1 2 3 4 5", true, {'X', 1, 2, 3, 4, 0, 0, 0, 5}, nullptr},
      {"F 1 2 3 4", false, {}, nullptr},
      {"R", false, {}, nullptr},
      {"R ", false, {}, nullptr},
      {"R five numbers", false, {}, nullptr},
      // Numbers far off any screen are damage: up to +-65536 they read,
      // beyond that (2^32 + 10 included, which must not wrap to 10) the
      // line is skipped.
      {"R 65536 -65536 1 2 3", true, {'R', 65536, -65536, 1, 2, 0, 0, 0, 3}, nullptr},
      {"R 65537 0 1 2 3", false, {}, nullptr},
      {"R 4294967306 -4294967306 1 2 3", false, {}, nullptr},
      {"R -2147483648 0 2147483647 10 240", false, {}, nullptr},
      {"L 0 0 2147483647 2147483647 240", false, {}, nullptr},
      {"T 2147483647 40 3 12 0 1 far", false, {}, nullptr},
      {"T 1 2 3 4 5 99999999999 big", false, {}, nullptr},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    PageItem item;
    ASSERT_EQ(art_parse_page_line(c.line, &item), c.parsed);
    if (!c.parsed) continue;
    EXPECT_EQ(item.kind, c.item.kind);
    EXPECT_EQ(item.x, c.item.x);
    EXPECT_EQ(item.y, c.item.y);
    EXPECT_EQ(item.x2, c.item.x2);
    EXPECT_EQ(item.y2, c.item.y2);
    EXPECT_EQ(item.font, c.item.font);
    EXPECT_EQ(item.size, c.item.size);
    EXPECT_EQ(item.style, c.item.style);
    EXPECT_EQ(item.colour, c.item.colour);
    if (c.text) {
      ASSERT_NE(item.text, nullptr);
      EXPECT_STREQ(item.text, c.text);
    } else {
      EXPECT_EQ(item.text, nullptr);
    }
    // A parsed item owns its text, so each parsed case frees it, whether or not a text was read.
    SDL_free(item.text);
  }
}

// TearDown releases the page's items and images after every test, so a test may stop at any failed
// assertion without leaking.
class Pages : public testing::Test {
 protected:
  void TearDown() override {
    art_free_page_items(&page);
    for (Bitmap& b : page.images) gfx_free_bitmap(&b);
  }
  vt::TempDir dir;
  Page page{};
};

TEST_F(Pages, ItemsInFileOrderWithBadLinesSkipped) {
  // The T line, then a blank line and "nonsense" that are skipped, then the R line; with the 70 L
  // lines that makes 1 + 1 + 70 = 72 items, the last with y 69.
  std::string text = "T 10 20 3 12 1 255 Hello\r\n\r\nnonsense\nR 1 2 3 4 5\n";
  for (int i = 0; i < 70; i++) text += "L 0 " + std::to_string(i) + " 9 9 1\n";  // past 64
  vt::write_file(dir.file("about_0.txt"), text);
  EXPECT_TRUE(art_load_page(dir.path.c_str(), "about_0", &page));
  ASSERT_EQ(page.item_count, 72);
  EXPECT_EQ(page.items[0].kind, 'T');
  EXPECT_STREQ(page.items[0].text, "Hello");
  EXPECT_EQ(page.items[1].kind, 'R');
  EXPECT_EQ(page.items[71].y, 69);
  EXPECT_EQ(page.image_count, 0);
}

// Nothing to draw makes the page fail, and the message says which file.
TEST_F(Pages, APageWithNoReadableLineFailsWithItsMessage) {
  // No text here has a line that parses: "T 1 2" and "B" are too short, Q is no kind, the next two
  // have only blank lines, and the L line's numbers are out of range.
  const char* const texts[] = {"T 1 2\nB\n\nQ 1 2 3 4\nxx\n", "", "\n\r\n",
                               "L 0 0 2147483647 2147483647 240\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    vt::write_file(dir.file("poem.txt"), std::string(text));
    vt::LogCapture log;
    EXPECT_FALSE(art_load_page(dir.path.c_str(), "poem", &page));
    EXPECT_EQ(page.item_count, 0);
    EXPECT_TRUE(log.has_line(dir.file("poem.txt") + " has no lines I can read"));
  }
}

// A failed load of about_9 leaves the one item loaded from poem in place.
TEST_F(Pages, AMissingPageIsLoggedAndLeavesThePageAlone) {
  vt::write_file(dir.file("poem.txt"), std::string("R 1 2 3 4 5\n"));
  ASSERT_TRUE(art_load_page(dir.path.c_str(), "poem", &page));
  vt::LogCapture log;
  EXPECT_FALSE(art_load_page(dir.path.c_str(), "about_9", &page));
  EXPECT_TRUE(log.has_line("cannot open " + dir.file("about_9.txt")));
  EXPECT_EQ(page.item_count, 1);
}

// img0 and img1 load, img2 is missing, so img3 is never looked at and the count is 2.
TEST_F(Pages, ImagesStopAtTheFirstGap) {
  vt::write_file(dir.file("about_1.txt"), std::string("B 0 0 1 8 8\n"));
  vt::write_bmp8(dir.file("about_1_img0.bmp"), 4, 4, 1);
  vt::write_bmp8(dir.file("about_1_img1.bmp"), 5, 3, 2);
  vt::write_bmp8(dir.file("about_1_img3.bmp"), 4, 4, 3);
  ASSERT_TRUE(art_load_page(dir.path.c_str(), "about_1", &page));
  EXPECT_EQ(page.image_count, 2);
  EXPECT_EQ(page.images[1].width, 5);
  EXPECT_EQ(page.images[1].height, 3);

  // An image that is there but does not load ends the list at its number.
  vt::write_file(dir.file("about_2.txt"), std::string("B 0 0 0 8 8\n"));
  vt::write_bmp8(dir.file("about_2_img0.bmp"), 4, 4, 1);
  vt::write_file(dir.file("about_2_img1.bmp"), std::string("BM broken"));
  vt::write_bmp8(dir.file("about_2_img2.bmp"), 4, 4, 1);
  // A Page of its own, which the fixture's TearDown does not see, so its items and images are
  // freed by hand at the end.
  Page other{};
  vt::LogCapture log;
  EXPECT_TRUE(art_load_page(dir.path.c_str(), "about_2", &other));
  EXPECT_EQ(other.image_count, 1);
  EXPECT_TRUE(log.has(dir.file("about_2_img1.bmp")));
  art_free_page_items(&other);
  for (Bitmap& b : other.images) gfx_free_bitmap(&b);
}

}  // namespace
