// The resource fork reader: table order, lookups, and what damaged maps and
// lengths give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract/fork.h"
#include "extract/run.h"
#include "wr_fork.h"
#include "xtr_test_util.h"

namespace {

WrBytes bytes_of(const std::string& s) { return WrBytes(s.begin(), s.end()); }

std::string data_of(const ResourceEntry* e) {
  return e ? std::string((const char*)e->data, (size_t)e->length) : std::string("(none)");
}

// Parses the fork and hands the table to check; answers the run's message.
template <typename Check>
std::string parse(const WrBytes& fork, Check check) {
  return xtr_try([&] {
    ResourceTable t = xtr_fork_parse(fork.data(), fork.size());
    check(t);
  });
}

const char BAD_FORK[] = "a resource fork is not in the format I know";

}  // namespace

TEST(XtrFork, TwoTypesOfThreeInMapOrder) {
  std::vector<WrResource> res = {
      {"PICT", 128, bytes_of("p128")}, {"snd ", 1000, bytes_of("s1000")},
      {"PICT", 129, bytes_of("p129")}, {"snd ", -1, bytes_of("s-1")},
      {"PICT", -32768, bytes_of("pmin")}, {"snd ", 32767, bytes_of("smax"), "named"},
  };
  WrBytes fork = wr_fork(res);
  EXPECT_EQ(parse(fork,
                  [&](const ResourceTable& t) {
                    ASSERT_EQ(t.count, 6);
                    const char* want[] = {"p128", "p129", "pmin", "s1000", "s-1", "smax"};
                    const int ids[] = {128, 129, -32768, 1000, -1, 32767};
                    for (int i = 0; i < 6; i++) {
                      EXPECT_EQ(std::string(t.entries[i].type, 4), i < 3 ? "PICT" : "snd ");
                      EXPECT_EQ(t.entries[i].id, ids[i]);
                      EXPECT_EQ(data_of(&t.entries[i]), want[i]);
                    }
                    EXPECT_EQ(data_of(xtr_find_resource(&t, "snd ", -1)), "s-1");
                    EXPECT_EQ(data_of(xtr_find_resource(&t, "PICT", 129)), "p129");
                    EXPECT_EQ(xtr_find_resource(&t, "PICT", 1000), nullptr);
                    EXPECT_EQ(xtr_find_resource(&t, "snd", 1000), nullptr);  // "snd\0"
                  }),
            "");
}

TEST(XtrFork, DuplicatesAndEmptyResources) {
  WrBytes fork = wr_fork({{"clut", 128, bytes_of("first")},
                          {"clut", 128, bytes_of("second")},
                          {"STR#", 133, {}}});
  EXPECT_EQ(parse(fork,
                  [](const ResourceTable& t) {
                    EXPECT_EQ(t.count, 3);
                    EXPECT_EQ(data_of(xtr_find_resource(&t, "clut", 128)), "first");
                    const ResourceEntry* e = xtr_find_resource(&t, "STR#", 133);
                    ASSERT_NE(e, nullptr);
                    EXPECT_EQ(e->length, 0u);
                  }),
            "");
}

TEST(XtrFork, LengthsAreCutToTheFork) {
  WrForkLayout at;
  WrBytes fork = wr_fork({{"PICT", 1, bytes_of("abcdef")}, {"PICT", 2, bytes_of("gh")}}, &at);
  // The first resource claims far more than the fork holds: it gets the rest.
  wr_set_be32(&fork, at.data_at[0], 0x7FFFFFFF);
  // The second one's data offset points 3 bytes before the end: no room for
  // its length field, so it is empty and points at the fork's start.
  uint32_t rel = (uint32_t)(fork.size() - 3 - at.data_offset);
  fork[at.references[1] + 5] = (uint8_t)(rel >> 16);
  wr_set_be16(&fork, at.references[1] + 6, rel & 0xFFFF);
  EXPECT_EQ(parse(fork,
                  [&](const ResourceTable& t) {
                    ASSERT_EQ(t.count, 2);
                    EXPECT_EQ(t.entries[0].data, fork.data() + at.data_at[0] + 4);
                    EXPECT_EQ(t.entries[0].length, fork.size() - at.data_at[0] - 4);
                    EXPECT_EQ(t.entries[1].length, 0u);
                    EXPECT_EQ(t.entries[1].data, fork.data());
                  }),
            "");
  // 4 bytes before the end: the length field fits, the data is empty.
  rel = (uint32_t)(fork.size() - 4 - at.data_offset);
  fork[at.references[1] + 5] = (uint8_t)(rel >> 16);
  wr_set_be16(&fork, at.references[1] + 6, rel & 0xFFFF);
  EXPECT_EQ(parse(fork,
                  [&](const ResourceTable& t) {
                    EXPECT_EQ(t.entries[1].data, fork.data() + fork.size());
                    EXPECT_EQ(t.entries[1].length, 0u);
                  }),
            "");
}

TEST(XtrFork, RefusedForks) {
  WrBytes fork = wr_fork({{"PICT", 1, bytes_of("x")}});
  EXPECT_EQ(parse(WrBytes(fork.begin(), fork.begin() + 15), [](const ResourceTable&) {}), BAD_FORK);
  EXPECT_EQ(parse(WrBytes(), [](const ResourceTable&) {}), BAD_FORK);
  WrBytes b = fork;
  wr_set_be32(&b, 4, (uint32_t)b.size() - 27);  // the map header does not fit
  EXPECT_EQ(parse(b, [](const ResourceTable&) {}), BAD_FORK);
  wr_set_be32(&b, 4, 0xFFFFFFFF);
  EXPECT_EQ(parse(b, [](const ResourceTable&) {}), BAD_FORK);
  wr_set_be32(&b, 4, (uint32_t)b.size() - 28);  // just fits: odd but accepted
  EXPECT_EQ(parse(b, [](const ResourceTable& t) { EXPECT_GE(t.count, 1); }), "");
}

TEST(XtrFork, DamagedMapsGiveOddEntries) {
  WrForkLayout at;
  WrBytes fork = wr_fork({{"PICT", 5, bytes_of("five")}, {"snd ", 6, bytes_of("six")}}, &at);
  size_t map = at.map_offset;

  // The type list lies past the end: one type of one resource, all zeros,
  // whose data is the first resource of the data area.
  WrBytes b = fork;
  wr_set_be16(&b, map + 24, 0xFFF0);
  EXPECT_EQ(parse(b,
                  [](const ResourceTable& t) {
                    ASSERT_EQ(t.count, 1);
                    EXPECT_EQ(std::string(t.entries[0].type, 4), std::string(4, '\0'));
                    EXPECT_EQ(t.entries[0].id, 0);
                    EXPECT_EQ(data_of(&t.entries[0]), "five");
                  }),
            "");

  // More types announced than the list holds: the entries after the real
  // ones read the reference lists and the names as types; those past the
  // fork read as zeros, one resource each, and only the first of them is
  // kept (the rest would repeat it).
  b = fork;
  wr_set_be16(&b, at.type_list_offset, 0xFFFF);
  EXPECT_EQ(parse(b,
                  [&](const ResourceTable& t) {
                    EXPECT_LE((size_t)t.count, (b.size() - at.type_list_offset) / 8 + 2);
                    EXPECT_EQ(data_of(xtr_find_resource(&t, "snd ", 6)), "six");
                    // Its reference list offset reads 0: the list is the
                    // type list itself, whose first bytes are 0xFFFF.
                    const ResourceEntry* last = &t.entries[t.count - 1];
                    EXPECT_EQ(std::string(last->type, 4), std::string(4, '\0'));
                    EXPECT_EQ(last->id, -1);
                  }),
            "");

  // A count of 65,536 references in a fork that holds a few: the references
  // past the end all read as id 0 and the data area's first resource, and
  // only the first of them is kept.
  b = fork;
  wr_set_be16(&b, at.type_entries[1] + 4, 0xFFFF);
  EXPECT_EQ(parse(b,
                  [&](const ResourceTable& t) {
                    EXPECT_LT(t.count, 10);
                    EXPECT_EQ(data_of(xtr_find_resource(&t, "snd ", 6)), "six");
                    const ResourceEntry* zero = xtr_find_resource(&t, "snd ", 0);
                    ASSERT_NE(zero, nullptr);
                    EXPECT_EQ(data_of(zero), "five");
                    EXPECT_EQ(zero, &t.entries[t.count - 1]);
                  }),
            "");
}
