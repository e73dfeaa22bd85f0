#include "extract/output.h"

#include <cstdint>
#include <cstring>

#include "extract/run.h"
#include "platform/file_replace.h"
#include "platform/log.h"

namespace {

struct XtrOutput {
  char folder[PLAT_PATH_BYTES];
  int files_written;
  XtrProgressFn progress;
  void* context;
};

XtrOutput xtr_out;

// Format notes: the 8-bit BMP as written.
//
//   file header (14 bytes)      "BM", file size, 0, offset of the rows (1078)
//   information header (40)     40, width, height (positive: rows bottom-up),
//                               1 plane, 8 bits, no compression, image size,
//                               3780 x 3780 pixels per metre, 256 colours
//                               used, 256 important
//   palette (1024)              256 x (blue, green, red, 0)
//   rows                        bottom row first, each width bytes padded
//                               with zeros to a multiple of 4
//
// All numbers little-endian.
constexpr uint32_t BMP_HEADERS = 14 + 40 + 1024;
constexpr uint32_t BMP_PIXELS_PER_METRE = 3780;

void put_le16(uint8_t* p, uint32_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}

void put_le32(uint8_t* p, uint32_t v) {
  put_le16(p, v & 0xFFFF);
  put_le16(p + 2, v >> 16);
}

}  // namespace

void xtr_output_begin(const char* folder, XtrProgressFn progress, void* context) {
  plat_copy(xtr_out.folder, sizeof xtr_out.folder, folder);
  xtr_out.files_written = 0;
  xtr_out.progress = progress;
  xtr_out.context = context;
}

void xtr_output_end() {
  xtr_out.progress = nullptr;
  xtr_out.context = nullptr;
}

const char* xtr_output_folder() { return xtr_out.folder; }

int xtr_files_written() { return xtr_out.files_written; }

void xtr_progress(const char* fmt, ...) {
  char line[XTR_PROGRESS_SIZE];
  va_list ap;
  va_start(ap, fmt);
  plat_vformat(line, sizeof line, fmt, ap);
  va_end(ap);
  plat_log("convert: %s", line);
  if (xtr_out.progress) xtr_out.progress(xtr_out.context, line);
}

// Each level in turn, from the output folder down. The folders inside are
// the extraction's own: a link standing in place of one is replaced by a
// real folder, so that no file lands outside the output folder (the output
// folder itself is the caller's choice, link or not).
void xtr_make_folder(const char* name) {
  char path[PLAT_PATH_BYTES];
  if (!plat_join_path(path, xtr_out.folder, "%s", name)) return;
  const size_t start = std::strlen(path) - std::strlen(name);
  for (size_t i = start; path[i]; i++) {
    if (path[i] != '/') continue;
    path[i] = '\0';
    plat_make_own_folder(path);
    path[i] = '/';
  }
  plat_make_own_folder(path);
}

// Through a new file and a rename (platform/file_replace.h): whatever stands
// at the name, a link to a file outside the folder or a named pipe, is
// replaced, never written through. Not synced file by file: a folder cut
// short by a crash fails to load and is made again from the download.
void xtr_write_file(const char* name, const void* bytes, uint64_t length) {
  char path[PLAT_PATH_BYTES];
  // A path too long is never cut into the name of some other file.
  if (!plat_join_path(path, xtr_out.folder, "%s", name) || length > SIZE_MAX)
    xtr_fail("cannot write %s", path);
  switch (plat_replace_file(path, bytes, (size_t)length, false)) {
    case PLAT_REPLACED:
      break;
    case PLAT_REPLACE_SHORT:
      xtr_fail("disk full writing %s", path);
    case PLAT_REPLACE_NO_FILE:
    case PLAT_REPLACE_NO_RENAME:
      xtr_fail("cannot write %s", path);
  }
  xtr_out.files_written++;
  if (xtr_out.progress && xtr_out.files_written % 4 == 0) xtr_out.progress(xtr_out.context, nullptr);
}

void xtr_write_bmp(const char* name, int width, int height, const uint8_t* pixels,
                   const RgbPalette* palette) {
  // Callers never pass a negative size; a zero size still makes a valid
  // header with no rows.
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  uint64_t stride = ((uint64_t)width + 3) / 4 * 4;
  uint64_t image = stride * (uint64_t)height;
  if (image > 0xFFFFFFFFu - BMP_HEADERS) xtr_fail("out of memory");
  int mark = xtr_mark();
  uint8_t* file = (uint8_t*)xtr_alloc(BMP_HEADERS + image);

  file[0] = 'B';
  file[1] = 'M';
  put_le32(file + 2, (uint32_t)(BMP_HEADERS + image));
  put_le32(file + 6, 0);
  put_le32(file + 10, BMP_HEADERS);
  put_le32(file + 14, 40);
  put_le32(file + 18, (uint32_t)width);
  put_le32(file + 22, (uint32_t)height);
  put_le16(file + 26, 1);
  put_le16(file + 28, 8);
  put_le32(file + 30, 0);
  put_le32(file + 34, (uint32_t)image);
  put_le32(file + 38, BMP_PIXELS_PER_METRE);
  put_le32(file + 42, BMP_PIXELS_PER_METRE);
  put_le32(file + 46, 256);
  put_le32(file + 50, 256);
  for (int i = 0; i < 256; i++) {
    uint8_t* entry = file + 54 + 4 * i;
    entry[0] = palette->colours[i][2];
    entry[1] = palette->colours[i][1];
    entry[2] = palette->colours[i][0];
    entry[3] = 0;
  }
  // The block came zeroed, so the padding of each row is already in place.
  for (int y = 0; y < height; y++) {
    uint8_t* row = file + BMP_HEADERS + (uint64_t)(height - 1 - y) * stride;
    std::memcpy(row, pixels + (uint64_t)y * (uint64_t)width, (size_t)width);
  }
  xtr_write_file(name, file, BMP_HEADERS + image);
  xtr_release_to(mark);
}

void xtr_buf_append(GrowBuffer* buf, const void* bytes, uint64_t n) {
  // A request this large can only come from damaged data; refusing it here
  // keeps the doubling below from overflowing.
  if (n > (uint64_t(1) << 40) || buf->length > (uint64_t(1) << 40)) xtr_fail("out of memory");
  uint64_t need = buf->length + n + 1;
  if (need > buf->capacity) {
    uint64_t capacity = buf->capacity == 0 ? 256 : buf->capacity;
    while (capacity < need) capacity *= 2;
    // xtr_realloc puts the first block on the allocation list and keeps the
    // list's entry pointing at the block when it moves.
    buf->data = (uint8_t*)xtr_realloc(buf->data, capacity);
    buf->capacity = capacity;
  }
  if (n > 0) std::memcpy(buf->data + buf->length, bytes, (size_t)n);
  buf->length += n;
  buf->data[buf->length] = 0;
}

void xtr_buf_format(GrowBuffer* buf, const char* fmt, ...) {
  char piece[XTR_BUF_FORMAT_SIZE];
  va_list ap;
  va_start(ap, fmt);
  size_t n = plat_vformat(piece, sizeof piece, fmt, ap);
  va_end(ap);
  xtr_buf_append(buf, piece, n);
}
