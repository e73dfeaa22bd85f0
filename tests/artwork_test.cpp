// Loading a whole artwork folder made by the fixture, breaking it one file
// at a time, and the sprite and sound packs.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "artwork_fixture.h"
#include "log_capture.h"
#include "platform/screen.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "sound/sound.h"
#include "test_support.h"

namespace {

bool same_palette(const Palette& a, const Palette& b) {
  for (int i = 0; i < 256; i++)
    if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
  return true;
}

SpriteSheet* sheet_named(const std::string& name) {
  SpriteSheet* sheets[ART_SHEETS] = {
      &art.shroom, &art.pede,      &art.shooter,    &art.shot,       &art.flea,
      &art.gecko,  &art.scorpion,  &art.scum,       &art.points,     &art.explode_shooter,
      &art.flak,   &art.splat,     &art.splat_red,  &art.coin,       &art.scorpsplat,
      &art.yummie, &art.ricochet,  &art.life,       &art.fodder,     &art.bonuspoints,
      &art.shield, &art.geckosplat, &art.numbers,   &art.wpn_none,   &art.wpn[0],
      &art.wpn[1], &art.wpn[2],    &art.wpn[3],     &art.wpn[4]};
  for (int i = 0; i < ART_SHEETS; i++)
    if (name == vt::FIXTURE_SHEETS[i]) return sheets[i];
  return nullptr;
}

class Artwork : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new vt::TempDir();
    vt::write_artwork(folder->path);
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override {
    art_pack = 0;
    cfg_options_read_once = false;
  }
  static bool load() { return art_load_all(folder->path.c_str()); }
  static std::string file(const std::string& name) { return folder->file(name); }
  static vt::TempDir* folder;
};
vt::TempDir* Artwork::folder = nullptr;

TEST_F(Artwork, ACompleteFolderLoads) {
  vt::LogCapture log;
  ASSERT_TRUE(load());
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
  EXPECT_EQ(std::string(art_folder), folder->path);

  // The palettes come from the title picture and the first field pattern.
  Bitmap title{}, pattern{};
  ASSERT_TRUE(gfx_load_bmp(&title, file("title_logo.bmp").c_str()));
  ASSERT_TRUE(gfx_load_bmp(&pattern, file("pattern_128.bmp").c_str()));
  EXPECT_TRUE(same_palette(title_palette, title.palette));
  EXPECT_TRUE(same_palette(game_palette, pattern.palette));
  EXPECT_FALSE(same_palette(title_palette, game_palette));
  gfx_free_bitmap(&title);
  gfx_free_bitmap(&pattern);

  EXPECT_EQ(art.paused.width, 8);
  EXPECT_NE(art.gameover_anim[7].pixels, nullptr);
  EXPECT_NE(art.pattern[10].pixels, nullptr);
  EXPECT_EQ(art.font_chicago12.ascent, 6);
  EXPECT_EQ(art.wpn[4].frames, 2);
  EXPECT_EQ(art.shroom.frame_height, 8);
  EXPECT_EQ(art.about[2].item_count, 4);
  EXPECT_EQ(art.about[0].image_count, 1);
  EXPECT_EQ(art.poem.item_count, 1);
  EXPECT_NE(art.dialog_icon.pixels, nullptr);
  EXPECT_EQ(plat_cursor.width, 4);
  EXPECT_STREQ(art_strings[34], "string 34");
  EXPECT_STREQ(high_scores[9].name, "Player 9");
  EXPECT_TRUE(snd_bank.clips[1].loaded);
  EXPECT_TRUE(snd_bank.music_loop.loaded);
}

TEST_F(Artwork, EachMissingRequiredFileFailsTheLoadAndIsNamed) {
  for (const std::string& name : vt::artwork_required_files()) {
    if (name == "scores.txt") continue;  // the player's file (below)
    SCOPED_TRACE(name);
    std::string path = file(name), away = path + ".away";
    ASSERT_EQ(std::rename(path.c_str(), away.c_str()), 0);
    vt::LogCapture log;
    bool loaded = load();
    std::rename(away.c_str(), path.c_str());
    EXPECT_FALSE(loaded);
    std::string base = name.substr(name.rfind('/') + 1);
    EXPECT_TRUE(log.has(base)) << (log.lines.empty() ? "(nothing logged)" : log.lines[0]);
    // The player is told which file it was (a sheet's or a font's picture
    // or its table, each by its own name).
    EXPECT_EQ(std::string(art_misses.first), name);
    EXPECT_EQ(art_misses.count, 1);
  }
  EXPECT_TRUE(load());
  EXPECT_EQ(art_misses.count, 0);
  EXPECT_STREQ(art_misses.first, "");
}

TEST_F(Artwork, EveryFileIsTriedAfterAFailure) {
  // Two files missing at once: both are named in one run.
  std::rename(file("ending.bmp").c_str(), file("ending.away").c_str());
  std::rename(file("cursor_hand.cur").c_str(), file("cursor.away").c_str());
  vt::LogCapture log;
  bool loaded = load();
  std::rename(file("ending.away").c_str(), file("ending.bmp").c_str());
  std::rename(file("cursor.away").c_str(), file("cursor_hand.cur").c_str());
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(log.has("ending.bmp"));
  EXPECT_TRUE(log.has("cannot open " + file("cursor_hand.cur")));
  EXPECT_STREQ(art_misses.first, "ending.bmp") << "the first in loading order";
  EXPECT_EQ(art_misses.count, 2);
}

// On a first start there is no artwork folder yet (or an empty one): that
// is one line, not a line for each of the files a damaged folder would be
// missing.
TEST_F(Artwork, NoFolderOrAnEmptyOneIsOneLine) {
  vt::TempDir empty;
  for (const std::string& where : {empty.file("not-there"), empty.path, std::string()}) {
    vt::LogCapture log;
    EXPECT_FALSE(art_load_all(where.c_str()));
    ASSERT_EQ(log.lines.size(), 1u) << where << ": " << log.lines[1];
    EXPECT_EQ(log.lines[0], "no artwork yet in " + where);
    EXPECT_EQ(art_misses.count, 0);
  }
  // A folder holding anything at all is damaged artwork: every file that
  // does not load has its line.
  vt::write_file(empty.file("scores.txt"), std::string("volume 3\n"));
  vt::LogCapture log;
  EXPECT_FALSE(art_load_all(empty.path.c_str()));
  EXPECT_TRUE(log.has("cannot load " + empty.file("brindlex_logo.bmp")));
  EXPECT_TRUE(log.has("cursor_hand.cur"));
  EXPECT_FALSE(log.has("no artwork yet"));
  EXPECT_STREQ(art_misses.first, "brindlex_logo.bmp");
  EXPECT_GT(art_misses.count, 70);
}

TEST_F(Artwork, OptionalFilesMayBeMissingOrEmpty) {
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  vt::write_file(dir.file("thanks.txt"), std::string());
  std::remove(dir.file("about_0_img0.bmp").c_str());
  vt::remove_tree(dir.file("snd"));
  EXPECT_TRUE(art_load_all(dir.path.c_str()));
}

TEST_F(Artwork, BrokenRequiredTextsFailTheLoad) {
  const struct {
    const char* file;
    const char* text;
  } cases[] = {
      {"poem.txt", "nothing here\nT 1 2\n"},  // no item parses
      {"cursor_hand.cur", "CURSOR 33 3 1 1\nCOLORS 2\n"},
      {"spr/flak.spr", "SPRITE 4 16 16\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    vt::TempDir dir;
    vt::write_artwork(dir.path);
    vt::write_file(dir.file(c.file), std::string(c.text));
    vt::LogCapture quiet;
    EXPECT_FALSE(art_load_all(dir.path.c_str()));
    EXPECT_STREQ(art_misses.first, c.file);
  }
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  vt::write_strings(dir.path, 33);
  vt::LogCapture log;
  EXPECT_FALSE(art_load_all(dir.path.c_str()));
  EXPECT_TRUE(log.has_line("strings.txt is incomplete"));
  EXPECT_STREQ(art_misses.first, "strings.txt");
}

// scores.txt is the player's: missing, cut short or damaged, the artwork
// still loads (with what reads and the default table for the rest), and a
// damaged file is kept beside it.
TEST_F(Artwork, TheScoresFileNeverMakesTheArtworkIncomplete) {
  const struct {
    const char* what;
    const char* text;  // null: no file
    const char* says;
    const char* first_row;
  } cases[] = {
      {"missing", nullptr, "scores.txt is missing: using the default table", "Brindlex SW"},
      {"empty", "", "scores.txt is damaged: using the default table for the rest", "Brindlex SW"},
      {"cut short", "volume 1\nmusic 1\nKept\t77\t2\nrow\t1\n",
       "scores.txt is damaged: using the default table for the rest", "Kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vt::TempDir dir;
    vt::write_artwork(dir.path);
    if (c.text)
      vt::write_file(dir.file("scores.txt"), std::string(c.text));
    else
      std::remove(dir.file("scores.txt").c_str());
    vt::LogCapture log;
    EXPECT_TRUE(art_load_all(dir.path.c_str()));
    EXPECT_TRUE(log.has_line(c.says));
    EXPECT_STREQ(high_scores[0].name, c.first_row);
    EXPECT_STREQ(high_scores[9].name, "Brindlex SW");
    EXPECT_EQ(vt::file_exists(dir.file("scores.txt.damaged")), c.text != nullptr);
  }
}

TEST_F(Artwork, PalettesStayWhenAPictureFails) {
  ASSERT_TRUE(load());
  Palette before_title = title_palette;
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  // Different pictures everywhere, and one field pattern missing.
  vt::write_bmp8(dir.file("title_logo.bmp"), 8, 6, 200);
  std::remove(dir.file("pattern_135.bmp").c_str());
  vt::LogCapture quiet;
  EXPECT_FALSE(art_load_all(dir.path.c_str()));
  EXPECT_TRUE(same_palette(title_palette, before_title));
}

TEST_F(Artwork, APackReplacesOnlyTheSheetsItHolds) {
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  const char* replaced[] = {"shooter", "flea", "coin", "wpn_lock"};
  for (const char* s : replaced) vt::write_pack_sheet(dir.path, "felters", s, 99);
  ASSERT_TRUE(art_load_all(dir.path.c_str()));
  SDL_free(snd_bank.clips[5].data);
  snd_bank.clips[5] = SoundClip{};

  art_set_pack(2);
  EXPECT_EQ(art_pack, 2);
  for (const char* name : vt::FIXTURE_SHEETS) {
    bool from_pack = false;
    for (const char* s : replaced) from_pack = from_pack || std::string(s) == name;
    EXPECT_EQ(sheet_named(name)->frames, from_pack ? 3 : 2) << name;
    EXPECT_NE(sheet_named(name)->bitmap.pixels, nullptr) << name;
  }
  // The pack has no music: the sounds come from the artwork folder again.
  EXPECT_FALSE(snd_bank.clips[5].loaded);
  EXPECT_TRUE(snd_bank.clips[0].loaded);

  art_set_pack(0);
  EXPECT_EQ(art.shooter.frames, 2);
  art_set_pack(7);
  EXPECT_EQ(art_pack, 0);
  art_set_pack(-1);
  EXPECT_EQ(art_pack, 0);
}

TEST_F(Artwork, APackWithMusicBringsItsSoundsAndPackZeroTakesThemBack) {
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  vt::write_pack_sound(dir.path, "voidward", "music_loop", 22050);
  vt::write_pack_sound(dir.path, "voidward", "0", 11025);
  ASSERT_TRUE(art_load_all(dir.path.c_str()));
  EXPECT_EQ(snd_bank.music_loop.audio.freq, 8000);

  art_set_pack(3);
  EXPECT_EQ(snd_bank.music_loop.audio.freq, 22050);
  EXPECT_EQ(snd_bank.clips[0].audio.freq, 11025);
  EXPECT_EQ(snd_bank.clips[1].audio.freq, 11025);  // the artwork's own sound 1 stays
  EXPECT_EQ(art.shooter.frames, 2);                // no sheets in this pack

  art_set_pack(0);
  EXPECT_EQ(snd_bank.music_loop.audio.freq, 8000);
  EXPECT_EQ(snd_bank.clips[0].audio.freq, 8000);
}

TEST_F(Artwork, APackSheetThatFailsIsLeftWithoutPixels) {
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  vt::write_pack_sheet(dir.path, "dovetons", "gecko", 50);
  vt::write_file(dir.file("packs/dovetons/spr/gecko.bmp"), std::string("BM broken"));
  ASSERT_TRUE(art_load_all(dir.path.c_str()));
  vt::LogCapture log;
  art_set_pack(1);
  EXPECT_TRUE(log.has("cannot load " + dir.file("packs/dovetons/spr/gecko.bmp")));
  EXPECT_EQ(art.gecko.bitmap.pixels, nullptr);
  EXPECT_EQ(art.gecko.frames, 2);  // its old frame fields stay: draws nothing
  EXPECT_FALSE(art_load_sheets());
}

// With a pack selected before the load, a damaged sheet of the pack is
// named inside the pack.
TEST_F(Artwork, ADamagedPackSheetIsNamedInItsPack) {
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  vt::write_pack_sheet(dir.path, "dovetons", "gecko", 50);
  vt::write_file(dir.file("packs/dovetons/spr/gecko.spr"), std::string("SPRITE 0 0 0\n"));
  art_pack = 1;
  vt::LogCapture quiet;
  EXPECT_FALSE(art_load_all(dir.path.c_str()));
  art_pack = 0;
  EXPECT_STREQ(art_misses.first, "packs/dovetons/spr/gecko.spr");
  EXPECT_EQ(art_misses.count, 1);
}

TEST_F(Artwork, ThePackLineOfOptionsTakesEffectOnALaterRead) {
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  vt::write_pack_sheet(dir.path, "felters", "shot", 7);
  vt::write_file(dir.file("options.txt"), std::string("pack 2\n"));
  ASSERT_TRUE(art_load_all(dir.path.c_str()));
  cfg_read_options(dir.path.c_str());  // the first read of the run
  EXPECT_EQ(art_pack, 0);
  EXPECT_EQ(art.shot.frames, 2);
  cfg_read_options(dir.path.c_str());
  EXPECT_EQ(art_pack, 2);
  EXPECT_EQ(art.shot.frames, 3);
  vt::write_file(dir.file("options.txt"), std::string("pack 0\n"));
  cfg_read_options(dir.path.c_str());  // 0 never switches a pack off
  EXPECT_EQ(art_pack, 2);
}

}  // namespace
