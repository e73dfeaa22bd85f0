// The 'NFNT' converter on any bytes: a font is either refused with its
// message or written as a strike and a table that the game's font reader
// accepts in full.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "extract/convert_other.h"
#include "extract/run.h"
#include "files.h"
#include "gfx/font.h"
#include "xtr_fuzz_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  xtr_output_begin(fuzz_output_folder(), nullptr, nullptr);
  int mark = xtr_mark();
  bool ok = xtr_run_fn([&] { xtr_nfnt_to_font(data, size, "font"); });
  if (xtr_mark() != mark) std::abort();
  if (ok) {
    if (xtr_files_written() != 2) std::abort();
    std::string table = vt::read_file(std::string(xtr_output_folder()) + "/font.fnt");
    static Font font;
    if (!gfx_parse_font_table(&font, table.data(), table.size())) std::abort();
  }
  xtr_release_to(mark);
  return 0;
}
