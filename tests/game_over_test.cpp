// After a game: who enters the high scores, the name entry's keys, text and
// pad, and the table saved to scores.txt.
#include <functional>

#include "game_fixture.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/screen.h"
#include "gfx/bitmap.h"
#include "settings/artwork.h"
#include "settings/last_name.h"
#include "settings/scores.h"
#include "screen_script.h"
#include "test_support.h"
#include "text_places.h"

namespace {

std::function<void(int)> on_pass;
int passes = 0;
void call_pass(int pass) {
  passes = pass + 1;
  if (on_pass) on_pass(pass);
}

void push_text(const char* text) {
  SDL_Event e{};
  e.type = SDL_EVENT_TEXT_INPUT;
  e.text.text = text;
  SDL_PushEvent(&e);
}

// A key pressed, as the keyboard sends it: its key code and scancode, the
// modifiers held, then its release.
void push_key(SDL_Keycode key, SDL_Keymod mod = SDL_KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_DOWN;
  e.key.key = key;
  e.key.scancode = SDL_GetScancodeFromKey(key, nullptr);
  e.key.mod = mod;
  e.key.down = true;
  SDL_PushEvent(&e);
  e.type = SDL_EVENT_KEY_UP;
  e.key.down = false;
  SDL_PushEvent(&e);
}

class GameOver : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gt::up());
    gt::fresh_game(1);
    plat_copy(art_folder, sizeof art_folder, dir.path.c_str());
    for (int i = 0; i < HIGH_SCORE_ROWS; i++) {
      plat_format(high_scores[i].name, sizeof high_scores[i].name, "Row %d", i);
      high_scores[i].score = 10000 - 1000 * i;
      high_scores[i].wave = 1;
    }
    cfg_write_scores(dir.path.c_str());
    passes = 0;
    on_pass = nullptr;
    game_hooks.entry_pass = call_pass;
  }
  void TearDown() override { game_hooks = GameHooks{}; }

  // A game that scored this much, then its after-game sequence.
  void end_game(int32_t score, std::function<void(int)> entry = nullptr) {
    game.score = score;
    game.wave = 4;
    on_pass = std::move(entry);
    passes = 0;
    game_over_sequence();
  }

  std::string saved() const { return vt::read_file(dir.file("scores.txt")); }

  vt::TempDir dir;
};

TEST_F(GameOver, OnlyAScoreAboveTheTenthRowEntersTheTable) {
  end_game(1000);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(high_scores[9].score, 1000);
  EXPECT_STREQ(high_scores[9].name, "Row 9");

  // Confirmed at once on a machine where no name was entered yet: the
  // entry starts empty, so the row is "Player", never the pushed-down row's.
  end_game(5500, [](int pass) {
    if (pass == 0) push_key(SDLK_RETURN);
  });
  EXPECT_GT(passes, 0);
  EXPECT_EQ(high_scores[5].score, 5500);
  EXPECT_EQ(high_scores[5].wave, 4);
  EXPECT_STREQ(high_scores[5].name, "Player");
  EXPECT_STREQ(high_scores[6].name, "Row 5");
  EXPECT_EQ(high_scores[6].score, 5000);
  EXPECT_EQ(high_scores[9].score, 2000);  // the old tenth row dropped out
  const std::string file = saved();
  EXPECT_NE(file.find("Player\t5500\t4\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("\t1000\t"), std::string::npos);
}

// The entry starts with the name last entered on this machine, selected:
// Return keeps it, typing replaces it, and what was entered is remembered
// beside the scores (scores.txt itself keeps its twelve lines).
TEST_F(GameOver, TheEntryStartsWithTheNameLastEnteredHere) {
  static std::string shown;
  const auto look = [](int pass) {
    if (pass != 1) return;
    // The highlight of a selected name: black behind pale green text.
    shown = plat_screen[248 * SCREEN_W + 209] == gfx_nearest_colour(0, 0, 0) ? "selected" : "";
  };
  end_game(20000, [&](int pass) {
    look(pass);
    if (pass == 0) push_text("Ada Quill");
    if (pass == 2) push_key(SDLK_RETURN);
  });
  EXPECT_STREQ(high_scores[0].name, "Ada Quill");
  EXPECT_EQ(vt::read_file(dir.file("last-name.txt")), "Ada Quill\n");
  EXPECT_EQ(vt::split_lines(saved()).size(), 12u);

  // Another game below hers: the entry offers "Ada Quill" again, not the
  // pushed-down "Row 3", and Return at once keeps it.
  shown.clear();
  end_game(7500, [&](int pass) {
    look(pass);
    if (pass == 2) push_key(SDLK_RETURN);
  });
  EXPECT_EQ(shown, "selected");
  EXPECT_STREQ(high_scores[4].name, "Ada Quill");
  EXPECT_STREQ(high_scores[5].name, "Row 3");

  // Someone else types over it; theirs is remembered from then on.
  end_game(9500, [](int pass) {
    if (pass == 0) push_text("Bo");
    if (pass == 1) push_key(SDLK_RETURN);
  });
  EXPECT_STREQ(high_scores[2].name, "Bo");
  EXPECT_EQ(vt::read_file(dir.file("last-name.txt")), "Bo\n");
}

// The entry's lines stay in its box, clear of the icon; the name, however
// wide its letters, stays in its field (typing stops where the field ends)
// and OK's label in its button.
TEST_F(GameOver, TheEntrysTextsKeepToTheirPlaces) {
  static std::vector<GfxDrawn> entries(256);
  static GfxDrawLog log;
  end_game(20000, [](int pass) {
    if (pass == 0) push_text("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    if (pass == 1) {
      log = GfxDrawLog{entries.data(), (int)entries.size(), 0};
      gfx_set_draw_log(&log);
    }
    if (pass == 2) {
      gfx_set_draw_log(nullptr);
      push_key(SDLK_RETURN);
    }
  });
  const std::vector<GfxDrawn> drawn(entries.begin(), entries.begin() + std::min(log.count, log.capacity));
  const std::string name = high_scores[0].name;
  EXPECT_EQ(name.find_first_not_of('W'), std::string::npos) << name;
  EXPECT_GT(name.size(), 10u);
  EXPECT_LT(name.size(), 24u) << "24 W's are wider than the field";
  EXPECT_TRUE(vt::drew_text(drawn, name));
  EXPECT_TRUE(vt::drew_text(drawn, "Enter your name for the hall of fame:"));
  const SDL_Rect icon = {160, 197, art.dialog_icon.width, art.dialog_icon.height};
  const SDL_Rect field = {206, 240, 257, 16}, ok = {421, 273, 68, 20};
  EXPECT_TRUE(vt::texts_keep_to(drawn, {{145, 182, 349, 116}, {icon, field, ok}, 3}));
}

// What the file gives back: the first line, cut to a row's 63 bytes, its
// control bytes left out; nothing when the file is missing or empty.
TEST_F(GameOver, TheLastNameFileReadsOnlyAName) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"Ada Quill\n", "Ada Quill"},     {"Ada\r\nsecond line\n", "Ada"},
      {"Tab\tbed\n", "Tabbed"},        {"", ""},
      {"\n", ""},                       {"No line end", "No line end"},
      {"\xc3\xa9 Lune\n", "\xc3\xa9 Lune"},
  };
  char name[HIGH_SCORE_NAME_BYTES];
  for (const auto& c : cases) {
    vt::write_file(dir.file("last-name.txt"), c.text);
    cfg_read_last_name(dir.path.c_str(), name, sizeof name);
    EXPECT_STREQ(name, c.name) << c.text;
  }
  vt::write_file(dir.file("last-name.txt"), std::string(100, 'x') + "\n");
  cfg_read_last_name(dir.path.c_str(), name, sizeof name);
  EXPECT_EQ(std::string(name), std::string(63, 'x'));
  SDL_RemovePath(dir.file("last-name.txt").c_str());
  cfg_read_last_name(dir.path.c_str(), name, sizeof name);
  EXPECT_STREQ(name, "");
}

// Alt+Enter in the entry is the window's (fullscreen, see the input's
// tests), not OK; Alt with a letter types nothing.
TEST_F(GameOver, AltEnterInTheEntryConfirmsNothing) {
  end_game(20000, [](int pass) {
    if (pass == 0) push_text("Cy");
    if (pass == 1) push_key(SDLK_RETURN, SDL_KMOD_LALT);
    if (pass == 2) {
      push_key(SDLK_X, SDL_KMOD_LALT);
      push_text("x");
    }
    if (pass == 40) push_key(SDLK_RETURN);
  });
  EXPECT_GE(passes, 41) << "Alt+Enter pressed OK";
  EXPECT_STREQ(high_scores[0].name, "Cy");
}

// The name entry shows the picture with its lettering as the animation
// left it (its last frame), above the box.
TEST_F(GameOver, TheNameEntryKeepsTheGameOverLettering) {
  static bool lettering = false;
  lettering = false;
  end_game(20000, [](int pass) {
    if (pass == 2) {
      const Bitmap& last = art.gameover_anim[ART_GAMEOVER_FRAMES - 1];
      ASSERT_GT(last.width, 0);
      bool same = true;
      for (int y = 0; y < last.height && 99 + y < 178; y++)
        same = same && std::memcmp(plat_screen + (99 + y) * SCREEN_W + 225,
                                   last.pixels + y * last.width, (size_t)last.width) == 0;
      lettering = same;
      push_key(SDLK_RETURN);
    }
  });
  EXPECT_TRUE(lettering);
}

// What is typed while the entry sleeps between its passes reaches the
// name, in the order typed (a Backspace between letters takes the one
// before it), whichever part of the program read the events.
TEST_F(GameOver, KeysTypedWhileTheEntrySleepsReachTheNameInOrder) {
  static int typed_at = 0;
  typed_at = 0;
  vt::screen_script_each_sleep([](uint64_t) {
    if (passes < 2 || typed_at != 0) return;
    typed_at = passes;
    push_text("Zex");
    push_key(SDLK_BACKSPACE);
    push_text("d");
    push_key(SDLK_RETURN);
    plat_pump_events();  // read by the platform, as any wait may
  });
  end_game(20000, [](int pass) {
    if (pass > 60) push_key(SDLK_ESCAPE);  // never reached when the keys arrive
  });
  vt::screen_script_each_sleep(nullptr);
  EXPECT_GT(typed_at, 0);
  EXPECT_LT(passes, 60);
  EXPECT_FALSE(game.quit);
  EXPECT_STREQ(high_scores[0].name, "Zed");
}

TEST_F(GameOver, TypingReplacesTheSelectedNameUpTo24Bytes) {
  end_game(20000, [](int pass) {
    if (pass == 0) push_text("Ada\x01 Lovelace of the Analytical Engine");
    if (pass == 2) push_key(SDLK_KP_ENTER);
  });
  EXPECT_STREQ(high_scores[0].name, "Ada Lovelace of the Anal");
  EXPECT_EQ(std::strlen(high_scores[0].name), 24u);
}

TEST_F(GameOver, BackspaceOnTheSelectedNameEmptiesItAndEmptyIsPlayer) {
  end_game(20000, [](int pass) {
    if (pass == 0) push_key(SDLK_BACKSPACE);
    if (pass == 1) push_key(SDLK_RETURN);
  });
  EXPECT_STREQ(high_scores[0].name, "Player");
  EXPECT_NE(saved().find("Player\t20000\t4\n"), std::string::npos);

  // Backspace after typing removes the last byte.
  end_game(30000, [](int pass) {
    if (pass == 0) push_text("Bob");
    if (pass == 1) push_key(SDLK_BACKSPACE);
    if (pass == 2) push_key(SDLK_RETURN);
  });
  EXPECT_STREQ(high_scores[0].name, "Bo");
}

// Escape ends the entry; a game left with Escape never shows it, and its
// row is "Player". Either way the row is in and the table is saved.
TEST_F(GameOver, EscapeStillSavesTheRow) {
  end_game(7500, [](int pass) {
    if (pass == 0) push_key(SDLK_ESCAPE);
  });
  EXPECT_TRUE(game.quit);
  EXPECT_EQ(high_scores[3].score, 7500);
  EXPECT_STREQ(high_scores[3].name, "Player");
  EXPECT_STREQ(high_scores[4].name, "Row 3");

  game.quit = 1;
  end_game(8500);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(high_scores[2].score, 8500);
  EXPECT_STREQ(high_scores[2].name, "Player");
  EXPECT_STREQ(high_scores[3].name, "Row 2");
  EXPECT_NE(saved().find("Player\t8500\t4\n"), std::string::npos);
}

TEST_F(GameOver, ACheatedGameEntersOnlyWithCheatEight) {
  game.cheated = 1;
  end_game(50000);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(high_scores[0].score, 10000);
  cfg_options.cheat[CHEAT_KEEP_HIGH_SCORE] = true;
  end_game(50000, [](int pass) {
    if (pass == 0) push_key(SDLK_RETURN);
  });
  EXPECT_EQ(high_scores[0].score, 50000);
}

// The name entry cannot replace scores.txt (the disk is full): the old file
// stays whole and the game goes on.
TEST_F(GameOver, AFailedSaveKeepsTheOldFileWhole) {
#if defined(_WIN32)
  GTEST_SKIP() << "no limit on the size of files to stand for a full disk";
#endif
  const std::string before = saved();
  ASSERT_FALSE(before.empty());
  {
    vt::LittleRoom full(16);
    end_game(20000, [](int pass) {
      if (pass == 0) push_key(SDLK_RETURN);
    });
  }
  EXPECT_EQ(high_scores[0].score, 20000);
  EXPECT_EQ(saved(), before);
}

// A pad button held since the end of play confirms nothing; released and
// pressed again, it confirms.
TEST_F(GameOver, APadButtonHeldFromPlayDoesNotConfirm) {
  ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_GAMEPAD));
  const SDL_JoystickID id = vt::attach_test_pad();
  ASSERT_NE(id, 0u) << SDL_GetError();
  static SDL_Joystick* joy = SDL_OpenJoystick(id);
  ASSERT_NE(joy, nullptr);
  plat_open_pad();
  ASSERT_TRUE(plat_pad_present());
  SDL_SetJoystickVirtualButton(joy, SDL_GAMEPAD_BUTTON_SOUTH, true);
  SDL_UpdateJoysticks();
  ASSERT_TRUE(plat_pad_face_held());

  end_game(20000, [](int pass) {
    if (pass == 5) SDL_SetJoystickVirtualButton(joy, SDL_GAMEPAD_BUTTON_SOUTH, false);
    if (pass == 8) SDL_SetJoystickVirtualButton(joy, SDL_GAMEPAD_BUTTON_SOUTH, true);
    if (pass > 40) push_key(SDLK_ESCAPE);  // never reached when the pad works
  });
  EXPECT_GE(passes, 9);
  EXPECT_LE(passes, 12);
  EXPECT_FALSE(game.quit);
  EXPECT_EQ(high_scores[0].score, 20000);
  SDL_SetJoystickVirtualButton(joy, SDL_GAMEPAD_BUTTON_SOUTH, false);
  SDL_CloseJoystick(joy);
  SDL_DetachVirtualJoystick(id);
}

// The ending picture stays for its 10 s whatever is held from play (a key
// and its repeats, a pad button) and goes at a new press.
enum EndingInput { HELD_KEY_REPEATING, HELD_PAD_BUTTON, NEW_KEY, NEW_REPEAT_ONLY, NEW_CLICK, NEW_PAD_BUTTON };
EndingInput ending_input;
uint64_t ending_start = 0;
SDL_Joystick* ending_pad = nullptr;

void push_key_event(SDL_Scancode sc, bool repeat) {
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_DOWN;
  e.key.scancode = sc;
  e.key.key = SDL_GetKeyFromScancode(sc, SDL_KMOD_NONE, false);
  e.key.down = true;
  e.key.repeat = repeat;
  SDL_PushEvent(&e);
}

void during_ending(uint64_t now) {
  const bool at_press = now >= ending_start + 3000 && now < ending_start + 3020;
  switch (ending_input) {
    case HELD_KEY_REPEATING: push_key_event(SDL_SCANCODE_SPACE, true); break;
    case HELD_PAD_BUTTON: break;
    case NEW_KEY:
      if (at_press) push_key_event(SDL_SCANCODE_K, false);
      break;
    case NEW_REPEAT_ONLY:
      if (at_press) push_key_event(SDL_SCANCODE_K, true);
      break;
    case NEW_CLICK:
      if (at_press) {
        SDL_Event e{};
        e.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.down = true;
        e.button.x = e.button.y = 100;
        SDL_PushEvent(&e);
      }
      break;
    case NEW_PAD_BUTTON:
      if (at_press) {
        SDL_SetJoystickVirtualButton(ending_pad, SDL_GAMEPAD_BUTTON_SOUTH, false);
        SDL_UpdateJoysticks();
        SDL_SetJoystickVirtualButton(ending_pad, SDL_GAMEPAD_BUTTON_SOUTH, true);
        SDL_UpdateJoysticks();
      }
      break;
  }
}

TEST_F(GameOver, TheEndingPictureWaitsForANewPress) {
  ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_GAMEPAD));
  const SDL_JoystickID id = vt::attach_test_pad();
  ASSERT_NE(id, 0u) << SDL_GetError();
  ending_pad = SDL_OpenJoystick(id);
  ASSERT_NE(ending_pad, nullptr);
  plat_open_pad();
  const struct {
    EndingInput input;
    bool pad_held;
    uint64_t at_least, below;
  } cases[] = {
      {HELD_KEY_REPEATING, false, 10000, 10500}, {HELD_PAD_BUTTON, true, 10000, 10500},
      {NEW_KEY, false, 3000, 3100},             {NEW_REPEAT_ONLY, false, 10000, 10500},
      {NEW_CLICK, false, 3000, 3100},           {NEW_PAD_BUTTON, true, 3000, 3100},
  };
  for (const auto& k : cases) {
    plat_input_seam_hold_key(SDL_SCANCODE_SPACE, k.input == HELD_KEY_REPEATING);
    SDL_SetJoystickVirtualButton(ending_pad, SDL_GAMEPAD_BUTTON_SOUTH, k.pad_held);
    SDL_UpdateJoysticks();
    plat_pump_events();
    ending_input = k.input;
    ending_start = plat_now_ms();
    vt::screen_script_each_sleep(during_ending);
    game_show_ending();
    vt::screen_script_each_sleep(nullptr);
    const uint64_t shown = plat_now_ms() - ending_start;
    EXPECT_GE(shown, k.at_least) << k.input;
    EXPECT_LT(shown, k.below) << k.input;
  }
  gt::release_keys();
  SDL_SetJoystickVirtualButton(ending_pad, SDL_GAMEPAD_BUTTON_SOUTH, false);
  SDL_CloseJoystick(ending_pad);
  SDL_DetachVirtualJoystick(id);
}

}  // namespace
