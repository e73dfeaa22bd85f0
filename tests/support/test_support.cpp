#include "test_support.h"

#include "platform/platform.h"

namespace vt {

bool platform_up() {
  static int state = 0;  // 0 not tried, 1 up, 2 failed
  if (state == 0) state = plat_init("Vorpane test") ? 1 : 2;
  return state == 1;
}

}  // namespace vt
