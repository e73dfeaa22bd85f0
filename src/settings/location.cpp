#include "settings/location.h"

#include <SDL3/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text.h"
#include "settings/file_write.h"

namespace {

const char* sdl_base_path() { return SDL_GetBasePath(); }
char* sdl_pref_path(const char* org, const char* app) { return SDL_GetPrefPath(org, app); }

// The layouts a folder may have beside the program: next to it, in a macOS
// bundle's Resources, and three levels up from a bundle's executable.
const char* const BESIDE_PROGRAM[] = {"", "../Resources/", "../../../"};

void add_beside_program(char (*out)[ART_PATH_BYTES], int max, int* count, const char* base,
                        const char* name) {
  if (!base) return;
  for (const char* middle : BESIDE_PROGRAM)
    if (*count < max) plat_format(out[(*count)++], ART_PATH_BYTES, "%s%s%s", base, middle, name);
}

void add(char (*out)[ART_PATH_BYTES], int max, int* count, const char* path) {
  if (*count < max) plat_copy(out[(*count)++], ART_PATH_BYTES, path);
}

// The remembered folder: the first line of assets-path.txt, without its
// line end. Empty when there is none.
void read_remembered(char* out, size_t capacity) {
  out[0] = '\0';
  char* pref = art_places.pref_path(PREF_ORG, PREF_APP);
  if (!pref) return;
  char path[ART_PATH_BYTES + 32];
  plat_format(path, sizeof path, "%sassets-path.txt", pref);
  SDL_free(pref);
  FILE* f = std::fopen(path, "rb");
  if (!f) return;
  if (!std::fgets(out, (int)capacity, f)) out[0] = '\0';
  std::fclose(f);
  plat_chomp(out);
}

bool holds_artwork(const char* folder) {
  char path[ART_PATH_BYTES + 32];
  plat_format(path, sizeof path, "%s/spr/shooter.bmp", folder);
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

ArtPlaces art_places = {sdl_base_path, sdl_pref_path};

int art_folder_candidates(char (*out)[ART_PATH_BYTES], int max) {
  int count = 0;
  const char* base = art_places.base_path();
  add(out, max, &count, ART_NEW_FOLDER);
  add_beside_program(out, max, &count, base, ART_NEW_FOLDER);
  add(out, max, &count, "assets");
  add_beside_program(out, max, &count, base, "assets");
  char remembered[ART_PATH_BYTES];
  read_remembered(remembered, sizeof remembered);
  if (remembered[0]) add(out, max, &count, remembered);
  return count;
}

char* art_find_folder(char* out, size_t capacity) {
  static char candidates[ART_CANDIDATES_MAX][ART_PATH_BYTES];
  int count = art_folder_candidates(candidates, ART_CANDIDATES_MAX);
  const char* found = "assets";
  for (int i = 0; i < count; i++) {
    if (candidates[i][0] && holds_artwork(candidates[i])) {
      found = candidates[i];
      break;
    }
  }
  plat_copy(out, capacity, found);
  return out;
}

void art_remember_folder(const char* folder) {
  char* pref = art_places.pref_path(PREF_ORG, PREF_APP);
  if (!pref) return;
  char path[ART_PATH_BYTES + 32];
  bool have = pref[0] != '\0';
  plat_format(path, sizeof path, "%sassets-path.txt", pref);
  SDL_free(pref);
  if (!have) return;
  std::string text = std::string(folder ? folder : "") + "\n";
  cfg_replace_file(path, text.data(), text.size());
}

bool art_folder_writable(const char* path) {
  if (!path || !path[0]) return false;
  SDL_CreateDirectory(path);
  char test[ART_PATH_BYTES + 32];
  // A path too long for the test file's name cannot be checked.
  if (plat_format(test, sizeof test, "%s/.write-test", path) != std::strlen(path) + 12) return false;
  FILE* f = std::fopen(test, "wb");
  if (!f) return false;
  std::fclose(f);
  std::remove(test);
  return true;
}

bool art_choose_write_folder(char* out, size_t capacity) {
  char candidate[ART_PATH_BYTES];
  const char* base = art_places.base_path();
  if (base && base[0]) {
    plat_format(candidate, sizeof candidate, "%s" ART_NEW_FOLDER, base);
    if (art_folder_writable(candidate)) {
      plat_copy(out, capacity, candidate);
      return true;
    }
  }
  char* pref = art_places.pref_path(PREF_ORG, PREF_APP);
  if (!pref) return false;
  plat_format(candidate, sizeof candidate, "%s" ART_NEW_FOLDER, pref);
  SDL_free(pref);
  if (!candidate[0] || !art_folder_writable(candidate)) return false;
  plat_copy(out, capacity, candidate);
  return true;
}
