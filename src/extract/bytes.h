// Bounds-checked big-endian reads of resource bytes. A resource is read
// straight from the fork, never copied; every byte beyond its end reads as 0,
// so a damaged length or offset yields odd values rather than a read outside
// the resource.
#pragma once
#include <cstdint>

struct XtrBytes {
  const uint8_t* data;
  uint64_t size;
};

inline uint32_t xtr_u8(XtrBytes b, uint64_t pos) { return pos < b.size ? b.data[pos] : 0; }
inline uint32_t xtr_u16(XtrBytes b, uint64_t pos) {
  return xtr_u8(b, pos) << 8 | xtr_u8(b, pos + 1);
}
inline uint32_t xtr_u32(XtrBytes b, uint64_t pos) {
  return xtr_u16(b, pos) << 16 | xtr_u16(b, pos + 2);
}
inline int xtr_s16(XtrBytes b, uint64_t pos) { return (int16_t)xtr_u16(b, pos); }
// True when the n bytes from pos all lie inside the resource.
inline bool xtr_holds(XtrBytes b, uint64_t pos, uint64_t n) { return pos <= b.size && b.size - pos >= n; }
