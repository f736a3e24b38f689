// Tests of the toolkit's times of day: the conversions and the 12- and 24-hour texts.
#include "kits/toolkit/toolkit_time.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

TEST(ToolkitTimeTest, ImportAndExportAreInverseAndRefuseBadParts) {
  // A time counts hundredths of a second from midnight: 5:52 is 352 minutes of 6000 hundredths,
  // which makes 2112000.
  EXPECT_EQ(ToolkitTimeImport(5, 52, 0, 0), 2112000);
  EXPECT_EQ(ToolkitTimeImport(23, 59, 59, 99), TOOLKIT_TIME_DAY - 1);
  // One part is out of range in each tuple: just past its top value, or below zero in the last.
  // The first element fixes the list's type, and the plain braces after it are converted to that
  // type.
  for (auto [h, m, s, c] : {std::tuple{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 100}, {-1, 0, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << h << ":" << m << ":" << s << "." << c);
    EXPECT_EQ(ToolkitTimeImport(h, m, s, c), TOOLKIT_TIME_NONE);
  }
  int h = 0, m = 0, s = 0, c = 0;
  ToolkitTimeExport(ToolkitTimeImport(20, 19, 1, 50), &h, &m, &s, &c);
  // The parts are packed into one number, two digits apiece below the hour, so 20:19:01.50 reads
  // 20190150.
  EXPECT_EQ(h * 1000000 + m * 10000 + s * 100 + c, 20190150);
  // Null pointers are passed for the parts the caller does not want.
  ToolkitTimeExport(TOOLKIT_TIME_NONE, &h, &m, nullptr, nullptr);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(m, -1);
}

TEST(ToolkitTimeTest, FormatsTwelveAndTwentyFourHourClocks) {
  struct CASE {
    int hour, minute;
    uint32_t flags;
    const char* text;
  } cases[] = {
      {5, 52, 0, "5:52"},
      {20, 19, 0, "20:19"},
      {0, 5, TOOLKIT_TIME_TWENTY_FOUR_HOUR, "0:05"},
      {5, 52, TOOLKIT_TIME_CLOCK_12, "5:52 a.m."},
      {12, 0, TOOLKIT_TIME_CLOCK_12, "12:00 p.m."},
      {0, 30, TOOLKIT_TIME_CLOCK_12, "12:30 a.m."},
      {23, 59, TOOLKIT_TIME_CLOCK_12, "11:59 p.m."},
  };
  char text[24];
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    // The extra 30.50 seconds appear in none of the texts, so the minute is cut, not rounded up.
    int length = ToolkitTimeFormat(ToolkitTimeImport(c.hour, c.minute, 30, 50), c.flags, text, sizeof text);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
  }
  EXPECT_EQ(ToolkitTimeFormat(TOOLKIT_TIME_NONE, 0, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  // Room for four characters and the ending zero.
  char small[5];
  ToolkitTimeFormat(ToolkitTimeImport(11, 0, 0, 0), TOOLKIT_TIME_CLOCK_12, small, sizeof small);
  EXPECT_STREQ(small, "11:0") << "cut to the buffer, always ended";
}

}  // namespace
