// The message screen: the system's message box, or a page of its own drawn
// with the built-in fonts.
#include "setup/message_page.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/page.h"
#include "platform/pad.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "setup/diagnostics.h"

#if defined(_WIN32)
// These are the defaults. The record is not const, so a build can name its own tool and notes.
SetupShippedNames setup_shipped = {"extract_assets.exe", "README.txt"};
#else
SetupShippedNames setup_shipped = {"extract_assets", "README.md"};
#endif

const Palette SETUP_MESSAGE_PALETTE = {{
    {0, 0, 0},
    {0x1000, 0x1800, 0x2600},
    {0xE800, 0xE800, 0xE800},
    {0xFFFF, 0xD800, 0x3000},
}};

namespace {

// Indexes into SETUP_MESSAGE_PALETTE.
constexpr uint8_t BACKGROUND = 1, TEXT = 2, GOLD = 3;
// Two minutes: 120000 ms.
constexpr uint64_t MESSAGE_TIMEOUT_MS = 120000;

void draw_page(const char* title, const SetupWrappedText& text) {
  gfx_fill_rect(0, 0, SCREEN_W, SCREEN_H, BACKGROUND);
  gfx_draw_big_text(40, 60, title, GOLD);
  for (int j = 0; j < text.count; j++) gfx_draw_small_text(40, 100 + 12 * j, text.lines[j], TEXT);
  gfx_draw_small_text(40, 438, "left/right or D: what the game can see", GOLD);
  gfx_draw_small_text(40, 450, "any other key, button or tap carries on", GOLD);
  plat_show();
  plat_present_frame();
}

}  // namespace

// The character and the click are taken from the queue when seen, so they do not reach the next
// screen.
bool setup_message_dismissed(uint64_t shown_at) {
  // A download handed over by the page around the game (in a browser)
  // answers the question the page asked.
  if (plat_page_has_download()) return true;
  char c;
  if (plat_take_char(&c)) return true;
  if (plat_take_click(nullptr, nullptr)) return true;
  if (plat_pad_face_held() || plat_pad_start_held()) return true;
  if (plat_key_held(SDL_SCANCODE_RETURN)) return true;
  // Escape also stands for the back key, the middle button and the touch back.
  if (plat_key_held(SDL_SCANCODE_ESCAPE)) return true;
  if (plat_key_held(SDL_SCANCODE_SPACE)) return true;
  if (plat_key_held(SDL_SCANCODE_Q)) return true;
  // The page gives itself up once it has been shown for longer than the limit.
  return plat_now_ms() - shown_at > MESSAGE_TIMEOUT_MS;
}

bool setup_message_keys_held() {
  return plat_pad_face_held() || plat_pad_start_held() || plat_key_held(SDL_SCANCODE_RETURN) ||
         plat_key_held(SDL_SCANCODE_ESCAPE) || plat_key_held(SDL_SCANCODE_SPACE) ||
         plat_key_held(SDL_SCANCODE_Q);
}

// Until every dismissing key is up, only the time limit ends the wait. Then the queue is cleared
// once and the page starts listening. D, Left and Right are checked before
// setup_message_dismissed, so a D held asks for diagnostics; without that, its typed character
// could dismiss the page instead.
SetupMessagePass setup_message_pass(SetupMessageWait* wait) {
  if (!wait->listening) {
    if (plat_now_ms() - wait->shown_at > MESSAGE_TIMEOUT_MS) return SETUP_MESSAGE_DISMISSED;
    if (setup_message_keys_held()) return SETUP_MESSAGE_WAITING;
    // Whatever came before the keys were let go was meant for the screen
    // before.
    plat_clear_input();
    wait->listening = true;
  }
  if (plat_key_held(SDL_SCANCODE_D) || plat_key_held(SDL_SCANCODE_LEFT) ||
      plat_key_held(SDL_SCANCODE_RIGHT))
    return SETUP_MESSAGE_DIAGNOSTICS;
  return setup_message_dismissed(wait->shown_at) ? SETUP_MESSAGE_DISMISSED : SETUP_MESSAGE_WAITING;
}

// Each line copies take bytes from the text. plat_wrap_line keeps take within SETUP_MESSAGE_WIDTH,
// so the terminator fits in the row's last byte.
void setup_wrap_message(const char* text, SetupWrappedText* out) {
  out->count = 0;
  const char* p = text ? text : "";
  while (*p && out->count < SETUP_MESSAGE_LINES) {
    const char* next;
    const size_t take = plat_wrap_line(p, SETUP_MESSAGE_WIDTH, &next);
    std::memcpy(out->lines[out->count], p, take);
    out->lines[out->count][take] = '\0';
    out->count++;
    p = next;
  }
}

void setup_message(const char* title, const char* text) {
  // The system's message box is tried first. Without one, and without a window, renderer and
  // screen texture to draw on, nothing is shown.
  if (plat_message(title, text)) return;
  if (!plat_video.window || !plat_video.renderer || !plat_video.screen_tex) return;

  plat_set_palette(SETUP_MESSAGE_PALETTE, true);
  SetupWrappedText wrapped;
  setup_wrap_message(text, &wrapped);
  // The wait starts by not listening, so a key still held from the screen before does not dismiss
  // the page.
  SetupMessageWait wait = {plat_now_ms(), false};
  for (;;) {
    draw_page(title, wrapped);
    // Headless, the page is drawn once and the call returns without waiting.
    if (plat_is_headless()) return;
    const SetupMessagePass pass = setup_message_pass(&wait);
    if (pass == SETUP_MESSAGE_DISMISSED) return;
    if (pass == SETUP_MESSAGE_DIAGNOSTICS) {
      setup_diag_page();
      // The palette is set again before the message is redrawn.
      plat_set_palette(SETUP_MESSAGE_PALETTE, true);
      // The key that closed the diagnostics must not dismiss the message.
      plat_wait_ms(150);
      // Listening starts over so that the key that closed the diagnostics waits to be let go.
      // shown_at is kept, so the two minutes still count from the first showing.
      wait.listening = false;
      continue;
    }
    plat_idle();
  }
}

// Headless, this fails without a message. Otherwise the explanation is shown first, and the
// system's folder picker gives the answer.
bool setup_pick_folder(char* buffer, size_t size) {
  if (plat_is_headless()) return false;
  char text[400];
  plat_format(text, sizeof text,
              "This build does not include the game's artwork, fonts or sounds - they are "
              "Brindlex Software's. Choose the 'assets' folder you made from your own copy of "
              "Vorpane with %s.",
              setup_shipped.extract_tool);
  setup_message("Where is the artwork?", text);
  return plat_pick_folder(buffer, size);
}
