// Zip archives for tests and tools: stored entries, and deflated ones
// compressed by zlib. The layout of what was written comes back on request,
// so that a test can damage one field of an otherwise sound archive.
#pragma once
#include <string>
#include <vector>

#include "wr_bytes.h"

struct WrZipEntry {
  std::string name;  // stored exactly as given (backslashes too)
  WrBytes data;
  int method = 0;  // 0 stored, 8 deflated
  int level = 6;   // zlib's level for a deflated entry
  uint16_t flags = 0;  // the general-purpose flags, in both headers (bit 0: encrypted)
  // When set, the entry's bytes exactly as the archive holds them (a stream
  // made beforehand and shared by many archives, or bytes as a cipher left
  // them) with the size and CRC-32 of what they stand for; data is unused.
  const WrBytes* body = nullptr;
  uint32_t body_size = 0;
  uint32_t body_crc = 0;
};

struct WrZipLayout {
  std::vector<size_t> local_offsets;    // each entry's local header
  std::vector<size_t> central_offsets;  // each entry's directory record
  size_t central_offset = 0;
  size_t central_size = 0;
  size_t end_offset = 0;  // the end-of-central-directory record
};

// The whole archive, entries in the given order, with an archive comment.
WrBytes wr_zip(const std::vector<WrZipEntry>& entries, const std::string& comment = "",
               WrZipLayout* layout = nullptr);

// A raw DEFLATE stream (no zlib header) of data, made by zlib with the given
// level, strategy (Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE,
// Z_FIXED) and memory level.
WrBytes wr_deflate(const WrBytes& data, int level, int strategy = 0, int mem_level = 8);

uint32_t wr_crc32(const WrBytes& data);

// Offsets of the fields of a directory record and a local header.
constexpr size_t WR_ZIP_CENTRAL_FLAGS = 8;
constexpr size_t WR_ZIP_CENTRAL_METHOD = 10;
constexpr size_t WR_ZIP_CENTRAL_CRC = 16;
constexpr size_t WR_ZIP_CENTRAL_COMPRESSED = 20;
constexpr size_t WR_ZIP_CENTRAL_UNCOMPRESSED = 24;
constexpr size_t WR_ZIP_CENTRAL_LOCAL_OFFSET = 42;
constexpr size_t WR_ZIP_END_ENTRIES = 10;
constexpr size_t WR_ZIP_END_DIR_SIZE = 12;
constexpr size_t WR_ZIP_END_DIR_OFFSET = 16;
constexpr size_t WR_ZIP_LOCAL_NAME_LENGTH = 26;
constexpr size_t WR_ZIP_LOCAL_EXTRA_LENGTH = 28;
