// Macintosh resource forks for tests and tools. Resources are grouped by type
// in the order each type first appears, and keep their given order within a
// type. The layout comes back on request so that a test can damage the map.
#pragma once
#include <string>
#include <vector>

#include "wr_bytes.h"

struct WrResource {
  std::string type;  // four characters, e.g. "PICT", "snd "
  int id = 0;        // -32768..32767
  WrBytes data;
  std::string name;  // optional
  uint8_t attributes = 0;
};

struct WrForkLayout {
  size_t data_offset = 0;
  size_t map_offset = 0;
  size_t type_list_offset = 0;       // absolute
  std::vector<size_t> type_entries;  // absolute, one per type in order
  std::vector<size_t> references;    // absolute, one per resource in the given order
  std::vector<size_t> data_at;       // each resource's length field, absolute
};

WrBytes wr_fork(const std::vector<WrResource>& resources, WrForkLayout* layout = nullptr);

// Appends one resource without a name or attributes.
void wr_add_resource(std::vector<WrResource>* fork, const char* type, int id, WrBytes data);
