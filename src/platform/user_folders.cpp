// The player's folders: the system's answer, or the usual name in home.
#include "platform/user_folders.h"

#include <cstring>

// With system_folder left null, SDL is asked; tests set it to supply their own answers.
PlatUserFolderSeam plat_user_folder_seam;

namespace {

// Indexed by PlatUserFolder, so the rows must stay in the enum's order; home has no usual name and
// so no fallback.
const struct {
  SDL_Folder system;
  const char* usual_name;  // under home, where the system names none
} FOLDERS[] = {
    {SDL_FOLDER_DOWNLOADS, "Downloads"},
    {SDL_FOLDER_DESKTOP, "Desktop"},
    {SDL_FOLDER_DOCUMENTS, "Documents"},
    {SDL_FOLDER_HOME, nullptr},
};

const char* system_folder(SDL_Folder folder) {
  return plat_user_folder_seam.system_folder ? plat_user_folder_seam.system_folder(folder)
                                             : SDL_GetUserFolder(folder);
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Stops at one character, so "/" stays "/".
void drop_trailing_separators(char* path) {
  size_t n = std::strlen(path);
  while (n > 1 && is_separator(path[n - 1])) path[--n] = '\0';
}

bool is_folder(const char* path) {
  SDL_PathInfo info;
  return SDL_GetPathInfo(path, &info) && info.type == SDL_PATHTYPE_DIRECTORY;
}

}  // namespace

bool plat_user_folder(PlatUserFolder which, char (&out)[PLAT_PATH_BYTES]) {
  // Values outside the enum give false before the table is indexed.
  if (which < PLAT_DOWNLOADS || which > PLAT_HOME) return false;
  const auto& f = FOLDERS[which];
  const char* given = system_folder(f.system);
  bool fits;
  if (given && *given) {
    fits = plat_path(out, "%s", given);
  } else {
    // The fallback asks for home through the same seam.
    const char* home = f.usual_name ? system_folder(SDL_FOLDER_HOME) : nullptr;
    if (!home || !*home) return false;
    char base[PLAT_PATH_BYTES];
    if (!plat_path(base, "%s", home)) return false;
    drop_trailing_separators(base);
    // After trimming, base still ends in a separator only when it is one character long, as with
    // "/": then "/Downloads" is built rather than "//Downloads".
    fits = is_separator(base[std::strlen(base) - 1])  // home is "/" itself
               ? plat_path(out, "%s%s", base, f.usual_name)
               : plat_join_path(out, base, "%s", f.usual_name);
  }
  if (!fits) return false;
  drop_trailing_separators(out);
  return true;
}

bool plat_dialog_start_folder(char (&out)[PLAT_PATH_BYTES]) {
  constexpr PlatUserFolder STARTS[] = {PLAT_DOWNLOADS, PLAT_DESKTOP, PLAT_HOME};
  // Tried in this order; Documents is never a start folder.
  for (PlatUserFolder which : STARTS) {
    char folder[PLAT_PATH_BYTES];
    if (!plat_user_folder(which, folder) || !is_folder(folder)) continue;
#if defined(_WIN32)
    const char* separator = "\\";
#else
    const char* separator = "/";
#endif
    const size_t n = std::strlen(folder);
    // A separator is added only when the folder does not already end in one.
    if (is_separator(folder[n - 1])) separator = "";  // "/" or "C:\"
    if (plat_path(out, "%s%s", folder, separator)) return true;
  }
  return false;
}
