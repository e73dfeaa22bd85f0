// Format notes. A resource fork starts with a 16-byte header:
//
//   +0 u32 offset of the resource data   +4 u32 offset of the resource map
//   +8 u32 length of the data            +12 u32 length of the map
//
// The map repeats the header, then holds at +24 the offset (u16, from the
// map's start) of the type list and at +26 that of the name list. The type
// list is a u16 (number of types - 1), then 8 bytes per type:
//
//   +0 the four type bytes   +4 u16 (resources of the type - 1)
//   +6 u16 offset of the type's reference list, from the type list's start
//
// A reference list holds 12 bytes per resource:
//
//   +0 s16 id   +2 u16 name offset   +4 u8 attributes
//   +5 u24 offset of the data, from the fork's data offset   +8 handle
//
// and each resource's data is a u32 length followed by the bytes. All
// numbers are big-endian.
//
// Every byte of the map is read through xtr_u8 (extract/bytes.h), which gives 0 past the end
// of the fork, so a damaged map yields odd entries (id 0, data at the start of
// the data area) rather than a failure or a read outside the fork.
#include "extract/fork.h"

#include <cstring>

#include "extract/bytes.h"
#include "extract/run.h"

namespace {

using Fork = XtrBytes;

uint32_t map_u24(const Fork* f, uint64_t pos) {
  return xtr_u8(*f, pos) << 16 | xtr_u16(*f, pos + 1);
}

// How many of count records of size bytes, the first at start, are read. A
// record that starts past the end of the fork reads as all zeros, and so
// does every one after it, so of those only the first is kept: the rest
// would repeat it exactly, and a damaged count of tens of thousands would
// otherwise make a tiny fork cost a table of millions of entries.
uint64_t records_read(const Fork* f, uint64_t start, uint64_t count, uint64_t size) {
  uint64_t inside = start < f->size ? (f->size - start + size - 1) / size : 0;
  return count < inside + 1 ? count : inside + 1;
}

uint64_t references_of(const Fork* f, uint64_t type_entry, uint64_t type_list) {
  uint64_t stored = (uint64_t)xtr_u16(*f, type_entry + 4) + 1;
  return records_read(f, type_list + xtr_u16(*f, type_entry + 6), stored, 12);
}

}  // namespace

ResourceTable xtr_fork_parse(const uint8_t* bytes, uint64_t length) {
  Fork f{bytes, length};
  if (length <= 15) xtr_fail("a resource fork is not in the format I know");
  uint64_t data_offset = xtr_u32(f, 0);
  uint64_t map = xtr_u32(f, 4);
  if (map + 28 > length) xtr_fail("a resource fork is not in the format I know");
  uint64_t type_list = map + xtr_u16(f, map + 24);
  uint64_t types = records_read(&f, type_list + 2, (uint64_t)xtr_u16(f, type_list) + 1, 8);

  // First pass: how many entries.
  uint64_t total = 0;
  for (uint64_t t = 0; t < types; t++) total += references_of(&f, type_list + 2 + 8 * t, type_list);

  ResourceTable table{};
  table.entries = (ResourceEntry*)xtr_alloc(sizeof(ResourceEntry) * (total + 1));

  // Second pass: the entries, type by type.
  int count = 0;
  for (uint64_t t = 0; t < types; t++) {
    uint64_t type_entry = type_list + 2 + 8 * t;
    uint64_t refs = type_list + xtr_u16(f, type_entry + 6);
    uint64_t n = references_of(&f, type_entry, type_list);
    for (uint64_t r = 0; r < n; r++) {
      uint64_t ref = refs + 12 * r;
      ResourceEntry* e = &table.entries[count++];
      for (int k = 0; k < 4; k++) e->type[k] = (char)xtr_u8(f, type_entry + (uint64_t)k);
      e->id = (int16_t)xtr_u16(f, ref);
      uint64_t at = data_offset + map_u24(&f, ref + 5);
      if (at + 4 > length) {
        e->data = bytes;
        e->length = 0;
      } else {
        uint64_t stored = xtr_u32(f, at);
        uint64_t left = length - (at + 4);
        e->data = bytes + at + 4;
        e->length = stored < left ? stored : left;
      }
    }
  }
  table.count = count;
  return table;
}

const ResourceEntry* xtr_find_resource(const ResourceTable* table, const char* type, int id) {
  for (int i = 0; i < table->count; i++) {
    const ResourceEntry* e = &table->entries[i];
    if (e->id == id && std::memcmp(e->type, type, 4) == 0) return e;
  }
  return nullptr;
}
