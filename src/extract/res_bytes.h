// Bounded big-endian reads of one resource's bytes. Resource data comes from
// the old download and may be cut short or lie about its own offsets, so a
// converter never indexes it directly: every byte past the end of the
// resource reads as 0 (so a value cut by the end keeps its bytes that lie
// inside).
#pragma once
#include <cstdint>

struct XtrRes {
  const uint8_t* data;
  uint64_t size;
};

inline uint32_t xtr_res_u8(const XtrRes* r, uint64_t pos) { return pos < r->size ? r->data[pos] : 0; }

inline uint32_t xtr_res_u16(const XtrRes* r, uint64_t pos) {
  return xtr_res_u8(r, pos) << 8 | xtr_res_u8(r, pos + 1);
}

inline int xtr_res_s16(const XtrRes* r, uint64_t pos) { return (int16_t)xtr_res_u16(r, pos); }

inline uint32_t xtr_res_u32(const XtrRes* r, uint64_t pos) {
  return xtr_res_u16(r, pos) << 16 | xtr_res_u16(r, pos + 2);
}

// Whether n bytes from pos lie inside the resource (without overflowing).
inline bool xtr_res_holds(const XtrRes* r, uint64_t pos, uint64_t n) {
  return pos <= r->size && r->size - pos >= n;
}
