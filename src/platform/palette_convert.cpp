// Converting palette indices to ARGB pixels through a 256-entry table.
//
// This runs on every present over all 307,200 pixels, so it has two forms:
// the plain one (eight pixels per 64-bit load of indices) and, where the
// processor has AVX-512 VBMI, one that looks up 64 pixels at a time. The
// fast form splits the table into four byte planes (blue, green, red,
// alpha); vpermi2b looks up 128 entries of a plane at once, so two lookups
// and a blend on the index's top bit cover all 256; the four planes are
// then interleaved back into 32-bit pixels. Both forms give the same bytes;
// either can be forced, so that tests compare them on any processor that
// has the fast one.
#include <cstring>

#include "platform/screen.h"

namespace {

PlatConvertForm forced = PLAT_CONVERT_FASTEST;

void convert_plain(const uint8_t* src, uint32_t* dst, int count, const uint32_t lut[256]) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t v;
    std::memcpy(&v, src + i, 8);
    dst[i + 0] = lut[v & 0xFF];
    dst[i + 1] = lut[(v >> 8) & 0xFF];
    dst[i + 2] = lut[(v >> 16) & 0xFF];
    dst[i + 3] = lut[(v >> 24) & 0xFF];
    dst[i + 4] = lut[(v >> 32) & 0xFF];
    dst[i + 5] = lut[(v >> 40) & 0xFF];
    dst[i + 6] = lut[(v >> 48) & 0xFF];
    dst[i + 7] = lut[v >> 56];
  }
  for (; i < count; i++) dst[i] = lut[src[i]];
}

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
// GCC 12 takes the deliberately undefined pass-through operand inside
// _mm512_shuffle_i64x2 for an uninitialised variable.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

namespace {

#define VBMI_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

VBMI_TARGET void convert_vbmi(const uint8_t* src, uint32_t* dst, int count,
                              const uint32_t lut[256]) {
  alignas(64) uint8_t plane[4][256];
  for (int i = 0; i < 256; i++)
    for (int k = 0; k < 4; k++) plane[k][i] = (uint8_t)(lut[i] >> (8 * k));
  __m512i table[4][4];
  for (int k = 0; k < 4; k++)
    for (int j = 0; j < 4; j++) table[k][j] = _mm512_load_si512(plane[k] + 64 * j);

  int i = 0;
  for (; i + 64 <= count; i += 64) {
    __m512i idx = _mm512_loadu_si512(src + i);
    __mmask64 high = _mm512_movepi8_mask(idx);
    __m512i c[4];
    for (int k = 0; k < 4; k++) {
      __m512i lo = _mm512_permutex2var_epi8(table[k][0], idx, table[k][1]);
      __m512i hi = _mm512_permutex2var_epi8(table[k][2], idx, table[k][3]);
      c[k] = _mm512_mask_blend_epi8(high, lo, hi);
    }
    // Within each 128-bit lane L the unpacks give pixels 16L+0..3 (o0),
    // 16L+4..7 (o1), 16L+8..11 (o2) and 16L+12..15 (o3).
    __m512i bg_lo = _mm512_unpacklo_epi8(c[0], c[1]), bg_hi = _mm512_unpackhi_epi8(c[0], c[1]);
    __m512i ra_lo = _mm512_unpacklo_epi8(c[2], c[3]), ra_hi = _mm512_unpackhi_epi8(c[2], c[3]);
    __m512i o0 = _mm512_unpacklo_epi16(bg_lo, ra_lo), o1 = _mm512_unpackhi_epi16(bg_lo, ra_lo);
    __m512i o2 = _mm512_unpacklo_epi16(bg_hi, ra_hi), o3 = _mm512_unpackhi_epi16(bg_hi, ra_hi);
    // Regroup the lanes so that output k holds o0..o3 of lane k.
    __m512i t0 = _mm512_shuffle_i64x2(o0, o1, 0x44), t1 = _mm512_shuffle_i64x2(o2, o3, 0x44);
    __m512i t2 = _mm512_shuffle_i64x2(o0, o1, 0xEE), t3 = _mm512_shuffle_i64x2(o2, o3, 0xEE);
    _mm512_storeu_si512(dst + i, _mm512_shuffle_i64x2(t0, t1, 0x88));
    _mm512_storeu_si512(dst + i + 16, _mm512_shuffle_i64x2(t0, t1, 0xDD));
    _mm512_storeu_si512(dst + i + 32, _mm512_shuffle_i64x2(t2, t3, 0x88));
    _mm512_storeu_si512(dst + i + 48, _mm512_shuffle_i64x2(t2, t3, 0xDD));
  }
  convert_plain(src + i, dst + i, count - i, lut);
}

bool has_vbmi() {
  static const bool yes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vbmi");
  return yes;
}

}  // namespace
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#else

namespace {
bool has_vbmi() { return false; }
void convert_vbmi(const uint8_t* src, uint32_t* dst, int count, const uint32_t lut[256]) {
  convert_plain(src, dst, count, lut);  // never chosen: has_vbmi is false
}
}  // namespace

#endif

bool plat_convert_form_available(PlatConvertForm form) {
  return form != PLAT_CONVERT_VBMI || has_vbmi();
}

bool plat_force_convert_form(PlatConvertForm form) {
  if (!plat_convert_form_available(form)) return false;
  forced = form;
  return true;
}

void plat_convert_pixels(const uint8_t* src, uint32_t* dst, int count, const uint32_t lut[256]) {
  const bool fast = forced == PLAT_CONVERT_VBMI || (forced == PLAT_CONVERT_FASTEST && has_vbmi());
  if (fast)
    convert_vbmi(src, dst, count, lut);
  else
    convert_plain(src, dst, count, lut);
}

void plat_convert_pixels_plain(const uint8_t* src, uint32_t* dst, int count,
                               const uint32_t lut[256]) {
  convert_plain(src, dst, count, lut);
}
