// Format notes. A zip archive ends with the end-of-central-directory record
// (22 bytes and an optional comment of up to 65,535 bytes, so the record
// starts at most 65,557 bytes before the end):
//
//   +0  u32 signature "PK\5\6"      +10 u16 total number of entries
//   +12 u32 size of the directory   +16 u32 offset of the directory
//
// The central directory is a run of 46-byte records, each followed by its
// file name, extra field and comment:
//
//   +0  u32 signature "PK\1\2"      +8  u16 flags (bit 0: encrypted)
//   +10 u16 method (0 stored, 8 deflated)
//   +16 u32 CRC-32                  +20 u32 compressed size
//   +24 u32 uncompressed size       +28 u16 name length
//   +30 u16 extra length            +32 u16 comment length
//   +42 u32 offset of the local header, +46 the name
//
// Each entry's data follows its local header (30 bytes, then a name and an
// extra field whose lengths may differ from the directory's):
//
//   +0  u32 signature "PK\3\4"      +26 u16 name length   +28 u16 extra length
//
// Everything is little-endian. Sizes and offsets are taken from the central
// directory only; there is no ZIP64.
#include "extract/zip.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "extract/inflate.h"
#include "extract/run.h"
#include "platform/path.h"
#include "platform/png.h"

namespace {

constexpr uint32_t SIG_END = 0x06054B50;
constexpr uint32_t SIG_CENTRAL = 0x02014B50;
constexpr uint32_t SIG_LOCAL = 0x04034B50;
constexpr uint64_t END_SIZE = 22;
constexpr uint64_t END_SEARCH = END_SIZE + 65535 + 1;  // 65,558 bytes back
constexpr uint64_t CENTRAL_SIZE = 46;
constexpr uint64_t LOCAL_SIZE = 30;
// A deflate stream can grow 1032-fold at most (258 bytes from two bits).
constexpr uint64_t DEFLATE_MAX_RATIO = 1032;
constexpr uint32_t FLAG_ENCRYPTED = 1;

const char TITLES[] = ".rsrc/Vorpane Titles";
constexpr size_t TITLES_LEN = sizeof TITLES - 1;

// Callers check that the bytes lie inside the buffer.
uint32_t le16(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
uint32_t le32(const uint8_t* p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// 64-bit seeking, so that the size of a file of any size is told correctly.
bool seek_to(FILE* f, uint64_t pos, int whence) {
#if defined(_WIN32)
  return _fseeki64(f, (long long)pos, whence) == 0;
#else
  return fseeko(f, (off_t)pos, whence) == 0;
#endif
}

bool file_size(FILE* f, uint64_t* size) {
  if (!seek_to(f, 0, SEEK_END)) return false;
#if defined(_WIN32)
  long long at = _ftelli64(f);
#else
  long long at = (long long)ftello(f);
#endif
  if (at < 0) return false;
  *size = (uint64_t)at;
  return true;
}

bool read_at(FILE* f, uint64_t pos, uint8_t* buf, uint64_t n) {
  return seek_to(f, pos, SEEK_SET) && std::fread(buf, 1, (size_t)n, f) == n;
}

[[noreturn]] void not_a_zip(const ZipArchive* zip) {
  xtr_fail("'%s' is not a zip file I can read", zip->path ? zip->path : "");
}

}  // namespace

bool xtr_zip_load(const char* path, ZipArchive* zip) {
  *zip = ZipArchive{};
  zip->path = path;
  // Only a regular file is opened: a named pipe would hold the game (or
  // the tool) until someone wrote to it, and a device may never end.
  const char* why = nullptr;
  FILE* f = plat_open_regular(path, &why);
  uint64_t size = 0;
  bool ok = f && file_size(f, &size) && size <= XTR_ZIP_MAX_SIZE;
  uint8_t* data = ok ? (uint8_t*)std::malloc((size_t)size + 1) : nullptr;
  ok = data && read_at(f, 0, data, size);
  if (f) std::fclose(f);
  if (!ok) {
    std::free(data);
    if (!f && why == PLAT_NOT_REGULAR)
      xtr_set_error("Cannot read '%s': %s.", path, why);
    else
      xtr_set_error("Cannot read '%s'.", path);
    return false;
  }
  data[size] = 0;
  zip->data = data;
  zip->size = size;
  return true;
}

void xtr_zip_unload(ZipArchive* zip) {
  std::free(zip->data);
  zip->data = nullptr;
  zip->size = 0;
  zip->entries = nullptr;
  zip->entry_count = 0;
}

void xtr_zip_open(ZipArchive* zip) {
  const uint8_t* d = zip->data;
  uint64_t size = zip->size;
  zip->entries = nullptr;
  zip->entry_count = 0;
  if (size < END_SIZE) not_a_zip(zip);

  // 1. The end record: the last signature within reach of the end.
  uint64_t lowest = size > END_SEARCH ? size - END_SEARCH : 0;
  uint64_t end = size - END_SIZE;
  while (le32(d + end) != SIG_END) {
    if (end == lowest) not_a_zip(zip);
    end--;
  }
  uint32_t announced = le16(d + end + 10);
  uint64_t dir_size = le32(d + end + 12);
  uint64_t dir_offset = le32(d + end + 16);
  if (dir_offset + dir_size > size) not_a_zip(zip);

  // 2. The directory records, up to the announced count. Names are gathered
  // first (pointing into the file) and copied into one block afterwards, so
  // that a directory of many entries costs two allocations.
  ZipEntry* entries = (ZipEntry*)xtr_alloc(sizeof(ZipEntry) * (announced ? announced : 1));
  uint32_t* name_len = (uint32_t*)xtr_alloc(sizeof(uint32_t) * (announced ? announced : 1));
  uint64_t names_total = 0;
  int count = 0;
  uint64_t pos = dir_offset;
  // Every record the end record announces must be there, whole, inside the
  // directory: a record that is not is damage (one flipped byte in a
  // signature would otherwise drop that entry and every one after it
  // without a word).
  const uint64_t dir_end = dir_offset + dir_size;
  while ((uint32_t)count < announced) {
    const uint8_t* r = d + pos;
    if (pos + CENTRAL_SIZE > dir_end || le32(r) != SIG_CENTRAL)
      xtr_fail("the zip is damaged (bad directory record)");
    uint32_t n = le16(r + 28);
    if (pos + CENTRAL_SIZE + n + le16(r + 30) + le16(r + 32) > dir_end)
      xtr_fail("the zip is damaged (bad directory record)");
    ZipEntry* e = &entries[count];
    e->flags = le16(r + 8);
    e->method = le16(r + 10);
    e->crc32 = le32(r + 16);
    e->compressed_size = le32(r + 20);
    e->uncompressed_size = le32(r + 24);
    e->local_offset = le32(r + 42);
    e->name = (char*)(r + CENTRAL_SIZE);  // still the stored bytes
    name_len[count] = n;
    names_total += n + 1;
    count++;
    pos += CENTRAL_SIZE + n + le16(r + 30) + le16(r + 32);
  }
  if (count == 0) not_a_zip(zip);

  char* names = (char*)xtr_alloc(names_total);
  for (int i = 0; i < count; i++) {
    const char* stored = entries[i].name;
    for (uint32_t k = 0; k < name_len[i]; k++) names[k] = stored[k] == '\\' ? '/' : stored[k];
    names[name_len[i]] = '\0';
    entries[i].name = names;
    names += name_len[i] + 1;
  }
  zip->entries = entries;
  zip->entry_count = count;
}

void xtr_zip_base_prefix(const ZipArchive* zip, char* prefix) {
  int best = -1;
  size_t best_len = 0;
  for (int i = 0; i < zip->entry_count; i++) {
    const char* name = zip->entries[i].name;
    const char* at = std::strstr(name, TITLES);
    if (!at || at[TITLES_LEN] != '\0') continue;
    if (at != name && at[-1] != '/') continue;
    size_t len = (size_t)(at - name);
    if (best < 0 || len < best_len) {
      best = i;
      best_len = len;
    }
  }
  if (best < 0 || best_len >= (size_t)XTR_PREFIX_SIZE)
    xtr_fail(
        "This zip does not have the game's resource forks in it (a '.rsrc/Vorpane Titles' "
        "file). It should be the Vorpane 1.0.3 download for the Mac.");
  std::memcpy(prefix, zip->entries[best].name, best_len);
  prefix[best_len] = '\0';
}

int xtr_zip_find(const ZipArchive* zip, const char* prefix, const char* suffix) {
  size_t plen = std::strlen(prefix);
  for (int i = 0; i < zip->entry_count; i++) {
    const char* name = zip->entries[i].name;
    if (std::strncmp(name, prefix, plen) == 0 && std::strcmp(name + plen, suffix) == 0) return i;
  }
  return -1;
}

void xtr_zip_check_entry(const ZipArchive* zip, int index) {
  const ZipEntry* e = &zip->entries[index];
  // Encrypted bytes would only show up later as a damaged stream, or as a
  // stored entry whose sizes differ by the cipher's header.
  if (e->flags & FLAG_ENCRYPTED)
    xtr_fail("'%s' in the zip is encrypted (it needs a password) - is it the Vorpane 1.0.3 download?",
             e->name);
  // Nothing of the game's comes near the bound: a larger size is a bomb or
  // damage, refused before its block is had.
  if (e->uncompressed_size > XTR_ENTRY_MAX)
    xtr_fail("'%s' in the zip is too large (%lu bytes, over %d MiB) - is it the Vorpane 1.0.3 download?",
             e->name, (unsigned long)e->uncompressed_size, (int)(XTR_ENTRY_MAX >> 20));
}

uint8_t* xtr_zip_read_entry(const ZipArchive* zip, int index, uint64_t* size) {
  xtr_zip_check_entry(zip, index);
  const ZipEntry* e = &zip->entries[index];
  uint64_t at = e->local_offset;
  if (at + LOCAL_SIZE > zip->size || le32(zip->data + at) != SIG_LOCAL)
    xtr_fail("the zip is damaged (bad entry)");
  const uint8_t* local = zip->data + at;
  uint64_t start = at + LOCAL_SIZE + le16(local + 26) + le16(local + 28);
  if (start + e->compressed_size > zip->size)
    xtr_fail("the zip is damaged (entry runs past the end)");

  uint64_t n = e->uncompressed_size;
  // The sizes are checked before the block is had: no entry can hold more
  // than its method can make of its bytes (deflate at most 1032 to 1).
  if (e->method == 0 && e->compressed_size != e->uncompressed_size)
    xtr_fail("the zip is damaged (stored size)");
  if (e->method == 8 && n > (uint64_t)e->compressed_size * DEFLATE_MAX_RATIO + DEFLATE_MAX_RATIO)
    xtr_fail("the zip is damaged (entry size)");
  uint8_t* out = (uint8_t*)xtr_alloc(n + 1);
  if (e->method == 0) {
    std::memcpy(out, zip->data + start, (size_t)n);
  } else if (e->method == 8) {
    xtr_inflate(zip->data + start, e->compressed_size, out, n);
  } else {
    xtr_fail("the zip uses a compression method (%d) this game cannot read", (int)e->method);
  }
  if (xtr_crc32(out, n) != e->crc32) xtr_fail("the zip is damaged (checksum of '%s')", e->name);
  *size = n;
  return out;
}

// The zip's CRC-32 is the PNG chunks' (and zlib's): one table serves both.
uint32_t xtr_crc32(const uint8_t* data, uint64_t length) {
  // In pieces, where a size_t is narrower than the length (the web build).
  constexpr uint64_t PIECE = 1u << 30;
  uint32_t crc = 0;
  for (; length > PIECE; data += PIECE, length -= PIECE) crc = plat_crc32(crc, data, (size_t)PIECE);
  return plat_crc32(crc, data, (size_t)length);
}

// The light test of the zip finder: the tail of the file for the end record,
// then the directory alone. Every problem is a plain "no".
bool xtr_zip_has_titles(const char* path) {
  constexpr uint64_t TAIL = 70000;
  constexpr uint64_t MAX_DIR = 0x1000000;
  FILE* f = plat_open_regular(path);
  if (!f) return false;
  uint8_t* tail = nullptr;
  uint8_t* dir = nullptr;
  bool found = false;
  uint64_t size = 0;
  if (file_size(f, &size) && size >= END_SIZE) {
    uint64_t n = size < TAIL ? size : TAIL;
    tail = (uint8_t*)std::malloc((size_t)n);
    if (tail && read_at(f, size - n, tail, n)) {
      // The signature nearest the end of the file.
      uint64_t end = n - END_SIZE;
      bool have_end = false;
      for (;;) {
        if (le32(tail + end) == SIG_END) {
          have_end = true;
          break;
        }
        if (end == 0) break;
        end--;
      }
      uint64_t dir_size = have_end ? le32(tail + end + 12) : 0;
      uint64_t dir_offset = have_end ? le32(tail + end + 16) : 0;
      if (dir_size > 0 && dir_size <= MAX_DIR && dir_offset + dir_size <= size)
        dir = (uint8_t*)std::malloc((size_t)dir_size);
      if (dir && dir_size > 45 && read_at(f, dir_offset, dir, dir_size)) {
        uint64_t pos = 0;
        while (pos + CENTRAL_SIZE <= dir_size) {
          const uint8_t* r = dir + pos;
          if (le32(r) != SIG_CENTRAL) break;
          uint64_t name_len = le16(r + 28);
          if (pos + CENTRAL_SIZE + name_len > dir_size) break;
          if (name_len >= TITLES_LEN &&
              std::memcmp(r + CENTRAL_SIZE + name_len - TITLES_LEN, TITLES, TITLES_LEN) == 0) {
            found = true;
            break;
          }
          pos += CENTRAL_SIZE + name_len + le16(r + 30) + le16(r + 32);
        }
      }
    }
  }
  std::free(dir);
  std::free(tail);
  std::fclose(f);
  return found;
}
