// The one reader of QuickDraw colour tables, as they sit in pictures'
// pixel maps, colour icons, pixel patterns, colour cursors and 'clut'
// resources (big-endian):
//
//   +0  seed (4)
//   +4  flags (2): with the top bit set an entry's index is its position,
//       else its value field
//   +6  size (2): the number of entries - 1
//   +8  entries of 8 bytes: value, red, green, blue (2 each; the high byte
//       of each component is the 8-bit colour)
//
// Bytes past the resource read as 0, like every read of resource bytes.
#pragma once
#include <cstdint>

#include "extract/bytes.h"

// How an entry names the index it gives a colour to.
enum XtrColourIndex {
  // By the flags: the entry's position or its value; values from 256 up
  // give no colour.
  XTR_INDEX_BY_FLAGS,
  // The low byte of the value, whatever the flags say (a 'clut' resource).
  XTR_INDEX_VALUE_LOW_BYTE,
};

// Reads the table at pos: each named index gets its colour in colours and,
// when defined is given, defined[index] = 1. A later entry for the same
// index wins. Returns the position after the last entry.
uint64_t xtr_read_colour_table(XtrBytes bytes, uint64_t pos, XtrColourIndex how,
                               uint8_t* defined, uint8_t (*colours)[3]);
