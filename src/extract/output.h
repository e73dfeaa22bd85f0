// The extraction's output: where the run writes, how many files it has
// written, the progress lines it sends to its caller, and the writers every
// converter uses (whole files, 8-bit BMPs, growable text).
//
// The output state is one record for the run, set by the run's entry
// (xtr_output_begin) and cleared when the run ends (xtr_output_end). Every
// name given to a writer is relative to the output folder. A writer that
// cannot write ends the run through xtr_fail with "cannot write %s" or
// "disk full writing %s" (the full path); it never leaves a file open.
#pragma once
#include <cstdint>

#include "platform/path.h"
#include "platform/text.h"

constexpr int XTR_PROGRESS_SIZE = 300;  // a progress line, 299 characters
constexpr int XTR_BUF_FORMAT_SIZE = 600;  // one xtr_buf_format piece, 599 characters

// Called with each progress line, and with null after every fourth file
// written so that the caller can show that work goes on.
typedef void (*XtrProgressFn)(void* context, const char* text);

// 256 colours of red, green, blue.
struct RgbPalette {
  uint8_t colours[256][3];
};

// Text built piece by piece. The block is owned by the run's allocation
// list; it is kept NUL-terminated (data[length] == 0) once anything has been
// appended. Start it zeroed: GrowBuffer buf = {};
struct GrowBuffer {
  uint8_t* data;
  uint64_t length;
  uint64_t capacity;
};

// Starts the output of a run: copies the folder (a path buffer; one too long
// for it makes every file's path too long), sets the files written to 0 and stores the callback and its context (both
// may be null).
void xtr_output_begin(const char* folder, XtrProgressFn progress, void* context);
// Clears the callback and its context; the folder and the count stay
// readable until the next run begins.
void xtr_output_end();

const char* xtr_output_folder();
int xtr_files_written();

// Formats a progress line into 300 bytes, logs it as "convert: %s" and
// passes it to the callback when one is set.
void xtr_progress(const char* fmt, ...) PLAT_PRINTF(1, 2);

// Makes the folder "%s/%s" (output folder, name), intermediate folders
// included; a link standing in place of any of them is replaced by a real
// folder, never followed. Its result is not looked at: a folder that cannot
// be made (or whose path is too long) shows up as "cannot write %s" at the
// first file in it.
void xtr_make_folder(const char* name);

// Writes one whole file through a new file beside it and a rename, so that
// a link or a pipe standing at the name is replaced, never written through;
// counts it, and after every fourth file calls the callback (if any) with no
// text.
void xtr_write_file(const char* name, const void* bytes, uint64_t length);

// Writes one 8-bit BMP: pixels are width x height index bytes, top row first.
void xtr_write_bmp(const char* name, int width, int height, const uint8_t* pixels,
                   const RgbPalette* palette);

// Appends n bytes; the capacity starts at 256 and doubles until the bytes and
// a terminator fit. Fails with "out of memory" or "out of bookkeeping space".
void xtr_buf_append(GrowBuffer* buf, const void* bytes, uint64_t n);
// Formats into 600 bytes and appends the result (at most 599 characters).
void xtr_buf_format(GrowBuffer* buf, const char* fmt, ...) PLAT_PRINTF(2, 3);
