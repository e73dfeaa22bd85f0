/*
 * Reads a QuickDraw colour table entry by entry, giving each named index below 256 the high bytes
 * of its red, green and blue.
 */
#include "extract/colour_table.h"

uint64_t xtr_read_colour_table(XtrBytes b, uint64_t pos, XtrColourIndex how, uint8_t* defined,
                               uint8_t (*colours)[3]) {
  const bool by_position = how == XTR_INDEX_BY_FLAGS && (xtr_u16(b, pos + 4) & 0x8000) != 0;
  // The size field counts entries minus one, so 0 reads one entry and 0xFFFF reads 65536.
  const uint32_t entries = xtr_u16(b, pos + 6) + 1;
  uint64_t at = pos + 8;
  for (uint32_t k = 0; k < entries; k++, at += 8) {
    uint32_t index = by_position ? k : xtr_u16(b, at);
    if (how == XTR_INDEX_VALUE_LOW_BYTE) index &= 0xFF;
    if (index >= 256) continue;
    if (defined) defined[index] = 1;
    colours[index][0] = (uint8_t)xtr_u8(b, at + 2);
    colours[index][1] = (uint8_t)xtr_u8(b, at + 4);
    colours[index][2] = (uint8_t)xtr_u8(b, at + 6);
  }
  return at;
}
