// The texts the setup screens lay out from outside bytes (file and folder
// names, the extraction's messages, which quote names from the zip): any
// bytes wrap into at most 12 lines of at most 93 characters that hold no
// byte the text did not, a path line is at most 109 characters (88 when
// shortened), and the zip name rules answer without reading past the name.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log.h"
#include "setup/flow.h"
#include "setup/message_page.h"
#include "setup/zip_finder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // stops at a 0 byte
  const char* s = text.c_str();
  const size_t length = std::strlen(s);

  SetupWrappedText wrapped;
  setup_wrap_message(s, &wrapped);
  if (wrapped.count < 0 || wrapped.count > SETUP_MESSAGE_LINES) std::abort();
  size_t shown = 0;
  for (int i = 0; i < wrapped.count; i++) {
    const size_t n = std::strlen(wrapped.lines[i]);
    if (n > (size_t)SETUP_MESSAGE_WIDTH || !std::strstr(s, wrapped.lines[i])) std::abort();
    shown += n;
  }
  if (shown > length) std::abort();

  char line[PLAT_LINE_BYTES];
  setup_path_line(s, line, sizeof line);
  const size_t n = std::strlen(line);
  if (n > 109 || (length > 88 && n != 88)) std::abort();

  setup_zip_name_ok(s);
  return 0;
}
