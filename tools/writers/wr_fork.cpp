// The layout written: the 16-byte header, the data area right after 256
// bytes (where the Finder keeps its own header copy and system data), then
// the map: a copy of the header, handle, file reference and attributes (28
// bytes in all, with the two list offsets), the type list, the reference
// lists and the name list.
#include "wr_fork.h"

#include <cstdlib>
#include <utility>

WrBytes wr_fork(const std::vector<WrResource>& resources, WrForkLayout* layout) {
  constexpr size_t DATA_OFFSET = 256;
  WrForkLayout where;
  std::vector<std::string> types;
  std::vector<std::vector<size_t>> members;  // resource indexes per type
  for (size_t i = 0; i < resources.size(); i++) {
    const std::string& t = resources[i].type;
    if (t.size() != 4) std::abort();
    size_t k = 0;
    while (k < types.size() && types[k] != t) k++;
    if (k == types.size()) {
      types.push_back(t);
      members.emplace_back();
    }
    members[k].push_back(i);
  }

  WrBytes data;
  std::vector<size_t> data_rel(resources.size());
  for (size_t i = 0; i < resources.size(); i++) {
    data_rel[i] = data.size();
    wr_be32(&data, (uint32_t)resources[i].data.size());
    wr_append(&data, resources[i].data);
  }

  WrBytes names;
  std::vector<int> name_rel(resources.size(), -1);
  for (size_t i = 0; i < resources.size(); i++) {
    if (resources[i].name.empty()) continue;
    name_rel[i] = (int)names.size();
    wr_u8(&names, (uint32_t)resources[i].name.size());
    wr_append(&names, resources[i].name);
  }

  // The map: header copy (16), next map handle (4), file reference (2),
  // attributes (2), type list offset (2), name list offset (2).
  size_t type_list_rel = 28;
  size_t type_list_size = 2 + 8 * types.size();
  size_t refs_rel = type_list_rel + type_list_size;  // from the map's start
  size_t name_list_rel = refs_rel + 12 * resources.size();
  size_t map_offset = DATA_OFFSET + data.size();
  where.data_offset = DATA_OFFSET;
  where.map_offset = map_offset;
  where.type_list_offset = map_offset + type_list_rel;
  where.references.resize(resources.size());
  where.data_at.resize(resources.size());

  WrBytes map(28, 0);
  wr_be16(&map, (uint32_t)(types.size() - 1));  // 0xFFFF for an empty fork
  size_t ref_at = refs_rel;
  for (size_t k = 0; k < types.size(); k++) {
    where.type_entries.push_back(map_offset + map.size());
    wr_append(&map, types[k]);
    wr_be16(&map, (uint32_t)(members[k].size() - 1));
    wr_be16(&map, (uint32_t)(ref_at - type_list_rel));
    ref_at += 12 * members[k].size();
  }
  for (size_t k = 0; k < types.size(); k++) {
    for (size_t i : members[k]) {
      where.references[i] = map_offset + map.size();
      where.data_at[i] = DATA_OFFSET + data_rel[i];
      wr_be16(&map, (uint32_t)(uint16_t)resources[i].id);
      wr_be16(&map, name_rel[i] < 0 ? 0xFFFF : (uint32_t)name_rel[i]);
      wr_u8(&map, resources[i].attributes);
      wr_u8(&map, (uint32_t)(data_rel[i] >> 16));
      wr_be16(&map, (uint32_t)(data_rel[i] & 0xFFFF));
      wr_be32(&map, 0);  // handle
    }
  }
  wr_append(&map, names);
  wr_set_be32(&map, 0, DATA_OFFSET);
  wr_set_be32(&map, 4, (uint32_t)map_offset);
  wr_set_be32(&map, 8, (uint32_t)data.size());
  wr_set_be32(&map, 12, (uint32_t)map.size());
  wr_set_be16(&map, 24, (uint32_t)type_list_rel);
  wr_set_be16(&map, 26, (uint32_t)name_list_rel);

  WrBytes fork(DATA_OFFSET, 0);
  wr_set_be32(&fork, 0, DATA_OFFSET);
  wr_set_be32(&fork, 4, (uint32_t)map_offset);
  wr_set_be32(&fork, 8, (uint32_t)data.size());
  wr_set_be32(&fork, 12, (uint32_t)map.size());
  wr_append(&fork, data);
  wr_append(&fork, map);
  if (layout) *layout = where;
  return fork;
}

void wr_add_resource(std::vector<WrResource>* fork, const char* type, int id, WrBytes data) {
  WrResource r;
  r.type = type;
  r.id = id;
  r.data = std::move(data);
  fork->push_back(std::move(r));
}
