// The start-up log ring and the diagnostics list.
#include <gtest/gtest.h>

#include <string>

#include "log_capture.h"
#include "platform/log.h"

namespace {

TEST(Log, RingKeepsTheLatest24LinesOldestFirst) {
  for (int i = 1; i <= 25; i++) plat_log("line %d", i);
  ASSERT_EQ(plat_log_held(), 24);
  EXPECT_STREQ(plat_log_line(0), "line 2");
  EXPECT_STREQ(plat_log_line(23), "line 25");
  EXPECT_EQ(plat_log_record.count, 25u);
}

// The ring keeps 109 characters of a line; the system's log gets it whole,
// a path of a thousand bytes and its reason included.
TEST(Log, LongLinesAreCutAt109CharactersInTheRingOnly) {
  for (size_t length : {size_t{150}, size_t{1300}}) {
    const std::string text = "cannot load /" + std::string(length, 'x') + ": damaged picture";
    vt::LogCapture log;
    plat_log("%s", text.c_str());
    EXPECT_EQ(std::string(plat_log_line(plat_log_held() - 1)), text.substr(0, 109));
    EXPECT_TRUE(log.has_line(text));
  }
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
