// The picture decoder on any bytes: the walk with a canvas (every bitmap
// painted) and the first bitmap as an indexed image. Frames of more than
// 512 x 512 are walked without a canvas: a canvas of that size only costs
// time to fill, and the painting code is the same.
#include <cstdint>
#include <vector>

#include "extract/pict.h"
#include "extract/run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> pict(data, data + size);
  int mark = xtr_mark();
  auto frame = [&](size_t at) {
    return at + 2 <= size ? (int)(int16_t)(data[at] << 8 | data[at + 1]) : 0;
  };
  bool small = (frame(8) - frame(4)) <= 512 && (frame(6) - frame(2)) <= 512;
  xtr_run_fn([&] {
    RgbCanvas canvas;
    PictBitmap first;
    bool captured = false;
    xtr_pict_walk(pict.data(), pict.size(), &first, &captured, small ? &canvas : nullptr);
  });
  xtr_release_to(mark);
  xtr_run_fn([&] {
    IndexedImage image;
    xtr_pict_indexed(pict.data(), pict.size(), &image);
  });
  xtr_release_to(mark);
  return 0;
}
