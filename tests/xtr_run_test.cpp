// The extraction's run support: the allocation list, the failure exit and
// the run entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "extract/run.h"
#include "xtr_test_util.h"

TEST(XtrRun, AllocationsAreZeroedAndReleasedToAMark) {
  int base = xtr_mark();
  std::string message = xtr_try([&] {
    uint8_t* a = (uint8_t*)xtr_alloc(100);
    for (int i = 0; i < 100; i++) EXPECT_EQ(a[i], 0);
    xtr_alloc(0);  // still a block of its own
    EXPECT_EQ(xtr_mark(), base + 2);
    int mark = xtr_mark();
    xtr_alloc(10);
    xtr_alloc(10);
    xtr_release_to(mark);
    EXPECT_EQ(xtr_mark(), mark);
  });
  EXPECT_EQ(message, "");
  EXPECT_EQ(xtr_mark(), base);
}

TEST(XtrRun, FailureUnwindsAtOnceAndReleasesTheRun) {
  uint8_t* before = (uint8_t*)xtr_alloc(8);  // outside the run: kept
  int base = xtr_mark();
  bool reached = false;
  bool ok = xtr_run_fn([&] {
    xtr_alloc(1000);
    xtr_alloc(2000);
    xtr_fail("the zip is damaged (%s) at %d", "bad entry", 7);
    reached = true;
  });
  EXPECT_FALSE(ok);
  EXPECT_FALSE(reached);
  EXPECT_STREQ(xtr_error_text(), "the zip is damaged (bad entry) at 7");
  EXPECT_EQ(xtr_mark(), base);
  before[7] = 1;  // still ours
  xtr_release_to(base - 1);

  // The next run starts with a clear error text.
  EXPECT_TRUE(xtr_run_fn([] {}));
  EXPECT_STREQ(xtr_error_text(), "");
}

TEST(XtrRun, MessageIsCutTo399Characters) {
  std::string long_name(1000, 'x');
  std::string message = xtr_try([&] { xtr_fail("cannot write %s", long_name.c_str()); });
  EXPECT_EQ(message.size(), 399u);
  EXPECT_EQ(message.substr(0, 14), "cannot write x");
}

TEST(XtrRun, FullListAndImpossibleBlocksFail) {
  int base = xtr_mark();
  std::string message = xtr_try([&] {
    while (xtr_mark() < XTR_MAX_ALLOCS) xtr_alloc(1);
    xtr_alloc(1);
  });
  EXPECT_EQ(message, "out of bookkeeping space");
  EXPECT_EQ(xtr_mark(), base);

  EXPECT_EQ(xtr_try([] { xtr_alloc(uint64_t(1) << 50); }), "out of memory");
  EXPECT_EQ(xtr_try([] { xtr_realloc(xtr_alloc(4), uint64_t(1) << 50); }), "out of memory");
}

TEST(XtrRun, GrownBlockKeepsItsSlot) {
  std::string message = xtr_try([] {
    uint8_t* a = (uint8_t*)xtr_realloc(nullptr, 16);  // starts a block
    xtr_alloc(16);
    int mark = xtr_mark();
    std::memset(a, 7, 16);
    a = (uint8_t*)xtr_realloc(a, 1 << 20);  // most likely moves
    EXPECT_EQ(a[15], 7);
    EXPECT_EQ(xtr_mark(), mark);
    // Releasing frees the moved block, not the old one (LeakSanitizer and
    // AddressSanitizer would notice either way).
  });
  EXPECT_EQ(message, "");
}

TEST(XtrRun, NestedRunReleasesOnlyItsOwn) {
  std::string message = xtr_try([] {
    uint8_t* outer = (uint8_t*)xtr_alloc(32);
    int mark = xtr_mark();
    bool ok = xtr_run_fn([] {
      xtr_alloc(64);
      xtr_fail("out of memory");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(xtr_mark(), mark);
    outer[31] = 1;
  });
  EXPECT_EQ(message, "");
}
