// The system's message box and the native pickers: talking to the player
// before any artwork exists, with what the system itself offers. Where the
// system has no message box, the setup screens draw the message themselves
// (setup/message_page.h).
//
// The pickers run the system's file and folder dialogs. Their answer may come
// on another thread; the waiting loop keeps the window alive meanwhile and
// gives up after five minutes.
#pragma once
#include <SDL3/SDL.h>

#include <cstddef>

// Logs "title: text", then shows it in the system's own message box and
// returns true once the player has closed it; false when there is no such
// box (headless, or the system has none), so that the caller draws its own.
// The box's text is wrapped into lines of at most PLAT_MESSAGE_BOX_WIDTH
// bytes (plat_wrap_text), so that the box fits a screen.
constexpr size_t PLAT_MESSAGE_BOX_WIDTH = 72;
bool plat_message(const char* title, const char* text);

// The system's dialog for one zip file / one folder. True with the chosen
// path in buffer (cut to size); false when headless, cancelled, failed, the
// window was closed meanwhile (the program goes on), or after five minutes.
// The folder dialog is preceded by the message that says what to choose,
// which the caller shows (setup_message).
bool plat_pick_zip(char* buffer, size_t size);
bool plat_pick_folder(char* buffer, size_t size);

// Below the pickers: shows the dialog and waits for its answer (whatever the
// video driver), for at most five minutes.
enum PlatPickerKind { PLAT_PICK_ZIP, PLAT_PICK_FOLDER };
bool plat_run_picker(PlatPickerKind kind, char* buffer, size_t size);

// The one seam for tests: how a dialog is shown (null: the system's own).
// The callback gets userdata and the chosen paths (null when cancelled or
// failed), on any thread, at any time. The dialog opens in start_folder
// (plat_dialog_start_folder: Downloads, Desktop or home), or where the
// system likes when it is null.
struct PlatPickerSeam {
  void (*show)(PlatPickerKind kind, SDL_DialogFileCallback callback, void* userdata,
               const char* start_folder);
};
extern PlatPickerSeam plat_picker_seam;
