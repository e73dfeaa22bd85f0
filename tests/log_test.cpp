// The start-up log ring and the diagnostics list.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"

namespace {

TEST(Log, RingKeepsTheLatest24LinesOldestFirst) {
  for (int i = 1; i <= 25; i++) plat_log("line %d", i);
  ASSERT_EQ(plat_log_held(), 24);
  EXPECT_STREQ(plat_log_line(0), "line 2");
  EXPECT_STREQ(plat_log_line(23), "line 25");
  EXPECT_EQ(plat_log_record.count, 25u);
}

TEST(Log, LongLinesAreCutAt109Characters) {
  std::string text(150, 'x');
  plat_log("%s", text.c_str());
  EXPECT_EQ(std::string(plat_log_line(plat_log_held() - 1)), text.substr(0, 109));
}

TEST(Log, OutsideTextIsAnArgumentNotAFormat) {
  plat_log("path '%s'", "C:/100%s/%n");
  EXPECT_STREQ(plat_log_line(plat_log_held() - 1), "path 'C:/100%s/%n'");
}

TEST(Log, DiagnosticsListStopsAt48) {
  for (int i = 0; i < 60; i++) plat_diag_note("note %d", i);
  EXPECT_EQ(plat_log_record.diag_count, 48);
  EXPECT_STREQ(plat_log_record.diag[47], "note 47");
}

}  // namespace
