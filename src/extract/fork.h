// The resource fork reader: one Macintosh resource fork, as read from the
// zip, turned into a flat table of (type, id, data, length). Nothing is
// copied: the entries point into the fork's bytes, which live as long as the
// run's allocations do.
#pragma once
#include <cstdint>

struct ResourceEntry {
  char type[4];  // as stored, e.g. 'PICT', 'snd ' (with its space)
  int id;        // signed 16-bit id, widened
  const uint8_t* data;
  uint64_t length;  // cut to what the fork holds
};

struct ResourceTable {
  ResourceEntry* entries;  // in type-list order, then reference-list order
  int count;
};

// Parses the fork, or fails with "a resource fork is not in the format I
// know" (only a fork too short for its header and map header is refused; a
// damaged map gives odd entries instead).
ResourceTable xtr_fork_parse(const uint8_t* fork, uint64_t length);

// The first entry with that type (four bytes, e.g. "PICT") and id, or null.
const ResourceEntry* xtr_find_resource(const ResourceTable* table, const char* type, int id);
