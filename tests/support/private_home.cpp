#include "private_home.h"

#include <SDL3/SDL.h>

#include "test_support.h"

namespace vt {

const std::string& use_private_home() {
  // Kept for the whole process (SDL may hand out paths inside it at any
  // time) and removed at its end.
  static TempDir home;
  static bool set = false;
  if (!set) {
    set = true;
    const struct {
      const char* var;
      const char* sub;
    } vars[] = {{"HOME", ""},
                {"XDG_DATA_HOME", "/.local/share"},
                {"XDG_CONFIG_HOME", "/.config"},
                {"XDG_CACHE_HOME", "/.cache"},
                {"XDG_STATE_HOME", "/.local/state"}};
    for (const auto& v : vars) {
      std::string path = home.path + v.sub;
      make_dirs(path);
      SDL_setenv_unsafe(v.var, path.c_str(), 1);
    }
  }
  return home.path;
}

}  // namespace vt
