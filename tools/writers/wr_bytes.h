// Byte building for the writers of test data and tools: a growing byte
// vector and the big- and little-endian stores that the old formats use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using WrBytes = std::vector<uint8_t>;

inline void wr_u8(WrBytes* b, uint32_t v) { b->push_back((uint8_t)v); }
inline void wr_be16(WrBytes* b, uint32_t v) {
  b->push_back((uint8_t)(v >> 8));
  b->push_back((uint8_t)v);
}
inline void wr_be32(WrBytes* b, uint32_t v) {
  wr_be16(b, v >> 16);
  wr_be16(b, v & 0xFFFF);
}
inline void wr_le16(WrBytes* b, uint32_t v) {
  b->push_back((uint8_t)v);
  b->push_back((uint8_t)(v >> 8));
}
inline void wr_le32(WrBytes* b, uint32_t v) {
  wr_le16(b, v & 0xFFFF);
  wr_le16(b, v >> 16);
}
inline void wr_append(WrBytes* b, const WrBytes& more) { b->insert(b->end(), more.begin(), more.end()); }
inline void wr_append(WrBytes* b, const std::string& more) { b->insert(b->end(), more.begin(), more.end()); }

// Overwrites bytes already written (sizes and offsets known only later).
inline void wr_set_be16(WrBytes* b, size_t at, uint32_t v) {
  (*b)[at] = (uint8_t)(v >> 8);
  (*b)[at + 1] = (uint8_t)v;
}
inline void wr_set_be32(WrBytes* b, size_t at, uint32_t v) {
  wr_set_be16(b, at, v >> 16);
  wr_set_be16(b, at + 2, v & 0xFFFF);
}
inline void wr_set_le16(WrBytes* b, size_t at, uint32_t v) {
  (*b)[at] = (uint8_t)v;
  (*b)[at + 1] = (uint8_t)(v >> 8);
}
inline void wr_set_le32(WrBytes* b, size_t at, uint32_t v) {
  wr_set_le16(b, at, v & 0xFFFF);
  wr_set_le16(b, at + 2, v >> 16);
}
