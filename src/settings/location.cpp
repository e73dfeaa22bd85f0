#include "settings/location.h"

#include <SDL3/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/log.h"
#include "platform/path.h"
#include "platform/text.h"
#include "settings/file_write.h"

namespace {

const char* sdl_base_path() { return SDL_GetBasePath(); }
char* sdl_pref_path(const char* org, const char* app) { return SDL_GetPrefPath(org, app); }

// The layouts a folder may have beside the program: next to it, in a macOS
// bundle's Resources, and three levels up from a bundle's executable.
const char* const BESIDE_PROGRAM[] = {"", "../Resources/", "../../../"};

// Copies path whole into the caller's buffer; false (out untouched) when it
// does not fit: a cut folder would be some other folder.
bool give(char* out, size_t capacity, const char* path) {
  if (std::strlen(path) >= capacity) return false;
  plat_copy(out, capacity, path);
  return true;
}

void add(char (*out)[PLAT_PATH_BYTES], int max, int* count, const char* path) {
  if (*count < max && plat_path(out[*count], "%s", path)) (*count)++;
}

void add_beside_program(char (*out)[PLAT_PATH_BYTES], int max, int* count, const char* base,
                        const char* name) {
  if (!base) return;
  for (const char* middle : BESIDE_PROGRAM)
    if (*count < max && plat_path(out[*count], "%s%s%s", base, middle, name)) (*count)++;
}

// assets-path.txt in the preference folder (whose path ends with a
// separator); false without a preference folder or when too long.
bool remembered_file(char (&path)[PLAT_PATH_BYTES]) {
  char* pref = art_places.pref_path(PREF_ORG, PREF_APP);
  if (!pref) return false;
  const bool fits = pref[0] && plat_path(path, "%sassets-path.txt", pref);
  SDL_free(pref);
  return fits;
}

// The remembered folder: the first line of assets-path.txt, without its
// line end. Empty when there is none, or when it is too long for a path.
void read_remembered(char (&out)[PLAT_PATH_BYTES]) {
  out[0] = '\0';
  char path[PLAT_PATH_BYTES];
  if (!remembered_file(path)) return;
  const char* why = PLAT_CANNOT_OPEN;
  FILE* f = plat_open_regular(path, &why);
  if (!f) {
    // Not there is the usual case; anything else in its place is refused
    // without waiting on it, and said.
    if (why != PLAT_CANNOT_OPEN) plat_log("cannot read %s: %s", path, why);
    return;
  }
  if (!std::fgets(out, (int)sizeof out, f)) out[0] = '\0';
  // A line that filled the buffer and goes on past it is a cut path.
  const size_t n = std::strlen(out);
  if (n == sizeof out - 1 && out[n - 1] != '\n') {
    const int next = std::fgetc(f);
    if (next != EOF && next != '\n' && next != '\r') out[0] = '\0';
  }
  std::fclose(f);
  plat_chomp(out);
}

}  // namespace

bool art_folder_has_artwork(const char* folder) {
  char path[PLAT_PATH_BYTES];
  return plat_join_path(path, folder, "spr/shooter.bmp") && plat_file_exists(path);
}

ArtPlaces art_places = {sdl_base_path, sdl_pref_path, false};

int art_folder_candidates(char (*out)[PLAT_PATH_BYTES], int max) {
  int count = 0;
  const char* base = art_places.base_path();
  add(out, max, &count, ART_NEW_FOLDER);
  add_beside_program(out, max, &count, base, ART_NEW_FOLDER);
  add(out, max, &count, "assets");
  add_beside_program(out, max, &count, base, "assets");
  char remembered[PLAT_PATH_BYTES];
  read_remembered(remembered);
  if (remembered[0]) add(out, max, &count, remembered);
  return count;
}

char* art_find_folder(char* out, size_t capacity) {
  static char candidates[ART_CANDIDATES_MAX][PLAT_PATH_BYTES];
  int count = art_folder_candidates(candidates, ART_CANDIDATES_MAX);
  const char* found = "assets";
  for (int i = 0; i < count; i++) {
    if (candidates[i][0] && art_folder_has_artwork(candidates[i])) {
      found = candidates[i];
      break;
    }
  }
  return give(out, capacity, found) ? out : nullptr;
}

void art_remember_folder(const char* folder) {
  char path[PLAT_PATH_BYTES];
  if (!remembered_file(path)) return;
  std::string text = std::string(folder ? folder : "") + "\n";
  cfg_replace_file(path, text.data(), text.size());
}

bool art_folder_writable(const char* path) {
  if (!path || !path[0]) return false;
  SDL_CreateDirectory(path);
  char test[PLAT_PATH_BYTES];
  // A path too long for the test file's name cannot be checked.
  if (!plat_join_path(test, path, ".write-test")) return false;
  // Whatever a run that ended early left there goes first: writing into a
  // named pipe would wait for a reader, and into a link would write
  // elsewhere.
  std::remove(test);
  FILE* f = std::fopen(test, "wb");
  if (!f) return false;
  std::fclose(f);
  std::remove(test);
  return true;
}

bool art_choose_write_folder(char* out, size_t capacity) {
  char candidate[PLAT_PATH_BYTES];
  const char* base = art_places.base_path();
  if (!art_places.installed && base && base[0] &&
      plat_path(candidate, "%s" ART_NEW_FOLDER, base) &&
      art_folder_writable(candidate))
    return give(out, capacity, candidate);
  char* pref = art_places.pref_path(PREF_ORG, PREF_APP);
  if (!pref) return false;
  const bool fits = plat_path(candidate, "%s" ART_NEW_FOLDER, pref);
  SDL_free(pref);
  return fits && art_folder_writable(candidate) && give(out, capacity, candidate);
}
