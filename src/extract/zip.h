// The zip archive reader: the old game's download held whole in memory, its
// central directory, the folder of its resource forks, and single entries,
// stored or deflated, checked against their CRC-32.
#pragma once
#include <cstddef>
#include <cstdint>

// A zip file larger than this is refused.
constexpr uint64_t XTR_ZIP_MAX_SIZE = 0x20000000;
// The base prefix is shorter than this (with its terminator it fits).
constexpr int XTR_PREFIX_SIZE = 600;
// No entry is read that is, or says it is, larger than this: the game's
// largest fork is well under 1 MiB, and a zip that claims more (a zip bomb,
// a damaged size) is refused before its block is had.
constexpr uint64_t XTR_ENTRY_MAX = uint64_t(64) << 20;

// One central-directory record.
struct ZipEntry {
  char* name;  // NUL-terminated, every backslash turned into "/"
  uint32_t compressed_size;
  uint32_t uncompressed_size;
  uint32_t crc32;
  uint32_t local_offset;  // of the entry's local header
  uint32_t method;        // 0 stored, 8 deflated
  uint32_t flags;         // the general-purpose flags; bit 0: encrypted
};

struct ZipArchive {
  const char* path;  // as the caller gave it, for the messages
  uint8_t* data;     // the whole file and one spare byte (plain allocation)
  uint64_t size;
  ZipEntry* entries;  // in directory order (allocation list)
  int entry_count;
};

// Reads the file whole into zip->data and notes the path. On failure the error text is
// "Cannot read '%s'." (with ": not a regular file" before the stop for a named
// pipe, a device or a folder, which are never read) and the answer is false;
// nothing is held then.
bool xtr_zip_load(const char* path, ZipArchive* zip);
// Frees the file's bytes (the entries belong to the run's allocation list).
void xtr_zip_unload(ZipArchive* zip);

// Finds the end record and reads the central directory, or fails.
void xtr_zip_open(ZipArchive* zip);
// The folder inside the zip that holds ".rsrc/Vorpane Titles" ("" or ending
// in "/"), into prefix (XTR_PREFIX_SIZE bytes), or fails.
void xtr_zip_base_prefix(const ZipArchive* zip, char* prefix);
// The first entry named exactly prefix + suffix, or -1.
int xtr_zip_find(const ZipArchive* zip, const char* prefix, const char* suffix);
// Fails, naming the entry, when it is encrypted or larger than
// XTR_ENTRY_MAX: the checks xtr_zip_read_entry makes before anything else
// of the entry is looked at.
void xtr_zip_check_entry(const ZipArchive* zip, int index);
// The entry's bytes in a block of uncompressed size + 1 (the last byte 0),
// from the allocation list; *size gets the uncompressed size. Fails as
// xtr_zip_check_entry does (before any block is had), and on damage.
uint8_t* xtr_zip_read_entry(const ZipArchive* zip, int index, uint64_t* size);

uint32_t xtr_crc32(const uint8_t* data, uint64_t length);

// Whether the file at path is a zip whose directory holds a
// ".rsrc/Vorpane Titles" entry. Reads only the file's tail and its directory
// (a named pipe or a device is a plain "no", never waited on); never fails
// through xtr_fail and may be called outside a run.
bool xtr_zip_has_titles(const char* path);
