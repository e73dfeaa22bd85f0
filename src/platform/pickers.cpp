// The native pickers: the system's file and folder dialogs, waited for while
// the window stays alive.
//
// SDL may answer on another thread, and a dialog given up after five minutes
// (or left when the window closes) may still answer later. So every dialog
// has an answer record of its own, held by both sides: the callback writes
// the path and the chosen flag, then sets the done flag; the waiting loop
// reads them only once it sees done. Whichever side lets go last frees the
// record, so a late answer lands in a record nobody reads any more.
#include <SDL3/SDL.h>

#include <atomic>
#include <cstdint>
#include <new>

#include "platform/clock.h"
#include "platform/message.h"
#include "platform/path.h"
#include "platform/platform.h"
#include "platform/user_folders.h"

namespace {

constexpr uint64_t PICKER_TIMEOUT_MS = 300000;

struct PickerAnswer {
  std::atomic<int> holders{2};  // the waiting loop and the dialog
  std::atomic<bool> done{false};
  bool chosen = false;         // written before done is set
  char path[PLAT_PATH_BYTES] = {};
};

void let_go(PickerAnswer* answer) {
  if (answer->holders.fetch_sub(1) == 1) delete answer;
}

void SDLCALL on_answer(void* userdata, const char* const* files, int) {
  PickerAnswer* answer = static_cast<PickerAnswer*>(userdata);
  if (files && files[0]) {
    plat_copy(answer->path, sizeof answer->path, files[0]);
    answer->chosen = true;
  }
  answer->done.store(true);
  let_go(answer);
}

const SDL_DialogFileFilter ZIP_FILTER[] = {{"Zip files", "zip"}};

void show_sdl_dialog(PlatPickerKind kind, SDL_DialogFileCallback callback, void* userdata,
                     const char* start_folder) {
  if (kind == PLAT_PICK_ZIP)
    SDL_ShowOpenFileDialog(callback, userdata, plat_video.window, ZIP_FILTER, 1, start_folder,
                           false);
  else
    SDL_ShowOpenFolderDialog(callback, userdata, plat_video.window, start_folder, false);
}

}  // namespace

PlatPickerSeam plat_picker_seam;

bool plat_run_picker(PlatPickerKind kind, char* buffer, size_t size) {
  PickerAnswer* answer = new (std::nothrow) PickerAnswer;
  if (!answer) return false;
  // Without a folder to start in, a dialog opens in the working folder,
  // which for a game started from the menu is nowhere the player keeps a
  // download.
  char folder[PLAT_PATH_BYTES];
  const char* start_folder = plat_dialog_start_folder(folder) ? folder : nullptr;
  (plat_picker_seam.show ? plat_picker_seam.show : show_sdl_dialog)(kind, on_answer, answer,
                                                                    start_folder);

  bool chosen = false;
  const uint64_t start = plat_now_ms();
  for (;;) {
    if (answer->done.load()) {
      chosen = answer->chosen;
      if (chosen) plat_copy(buffer, size, answer->path);
      break;
    }
    if (plat_now_ms() - start > PICKER_TIMEOUT_MS) break;
    // Events are drained and dropped; a closed window gives the picker up
    // but not the program.
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_EVENT_QUIT;
    if (quit) break;
    plat_delay_ms(16);
  }
  let_go(answer);
  return chosen;
}

bool plat_pick_zip(char* buffer, size_t size) {
  if (plat_is_headless()) return false;
  return plat_run_picker(PLAT_PICK_ZIP, buffer, size);
}

bool plat_pick_folder(char* buffer, size_t size) {
  if (plat_is_headless()) return false;
  return plat_run_picker(PLAT_PICK_FOLDER, buffer, size);
}
