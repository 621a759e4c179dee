#include "GameLogic/framework/core/TimeUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CoreTestSupport.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

TEST(TimeUtilTest, DurationsInEveryNumericLayout) {
  struct Case {
    double seconds;
    FormatTimeType type;
    const char* text;
  };
  for (const Case& c :
       {Case{3725, FormatTimeType::HourMinSecType, "01:02:05"}, Case{90000, FormatTimeType::HourMinSecType, "01:00:00"},
        Case{90000, FormatTimeType::DayToHourMinSecType, "25:00:00"},
        Case{59.9996, FormatTimeType::MinSecType, "01:00"}, Case{3725, FormatTimeType::HourMinType, "01:02"},
        Case{5.678, FormatTimeType::SecMillType, "05:67"}, Case{-5, FormatTimeType::HourMinSecType, "00:00:-05"},
        Case{1, static_cast<FormatTimeType>(42), ""}}) {
    EXPECT_EQ(TimeUtil::GetFormatTime(c.seconds, c.type, ":"), c.text) << c.seconds;
  }
  EXPECT_EQ(TimeUtil::GetFormatTimeAuto(3600, ":"), "60:00");
  EXPECT_EQ(TimeUtil::GetFormatTimeAuto(3601, ":"), "01:00:01");
}

TEST(TimeUtilTest, DailyResetsBetweenTwoTimes) {
  constexpr uint32_t kDay2 = 86400 * 2;  // later than 1970-01-02
  EXPECT_EQ(TimeUtil::CalcDiffDay(kDay2 + 5, kDay2 + 5, 0), 0u);
  EXPECT_EQ(TimeUtil::CalcDiffDay(kDay2 - 1, kDay2, 0), 1u);
  EXPECT_EQ(TimeUtil::CalcDiffDay(kDay2, kDay2 - 1, 0), 1u);
  EXPECT_EQ(TimeUtil::CalcDiffDay(kDay2 + 3600, kDay2 + 5 * 3600 - 1, 18000), 0u);
  EXPECT_EQ(TimeUtil::CalcPassTimes(kDay2 + 3600, kDay2 + 5 * 3600, 18000), 1u);
  EXPECT_EQ(TimeUtil::GetHowManySecondToNextTime(0, 18000), 0);
  EXPECT_EQ(TimeUtil::GetHowManySecondToNextTime(86400 + 3600, 0), 86400 - 3600);
  EXPECT_TRUE(TimeUtil::IsTheSameDay(86400, 86400 * 2 - 1));
  EXPECT_FALSE(TimeUtil::IsTheSameDay(86400 - 1, 86400));
}

TEST(TimeUtilTest, CountdownsCarryHiddenUnitsDown) {
  DateFormatParam hms{.mask = 8 | 16 | 32, .strHour = "h", .strMin = "m", .strSec = "s"};
  EXPECT_EQ(TimeUtil::GetTimeLeftFormat(3 * 3600 + 5, &hms, "", true), "03h00m05s");
  DateFormatParam ms{.mask = 16 | 32, .strMin = "m", .strSec = "s"};
  EXPECT_EQ(TimeUtil::GetTimeLeftFormat(3 * 3600 + 5, &ms, "", true), "180m05s");
  DateFormatParam dh{.mask = 4 | 8, .strDay = "d", .strHour = "h"};
  EXPECT_EQ(TimeUtil::GetTimeLeftFormat(3600, &dh, "", true), "01h");
  EXPECT_EQ(TimeUtil::GetTimeLeftFormat(3600, &dh, "[{0}]", false), "[0]d[01]h");
  EXPECT_EQ(TimeUtil::GetTimeLeftFormat(5, nullptr, "", false), std::nullopt);
}

TEST(TimeUtilTest, DatesWithAndWithoutTheServerZone) {
  DateFormatParam all{.mask = 63, .strYear = "-", .strMonth = "-", .strDay = " ", .strHour = ":", .strMin = ":"};
  EXPECT_EQ(TimeUtil::GetDateFormat(1740924309, &all, false), "2025-3-2 14:05:09");
  TimeUtil::ServerTimeGreenwich = 3600;
  EXPECT_EQ(TimeUtil::GetDateFormat(1740924309, &all, true), "2025-3-2 15:05:09");
  TimeUtil::ServerTimeGreenwich = 0;
  EXPECT_EQ(TimeUtil::GetDateFormat(0, nullptr, true), std::nullopt);
}

// Between pushes the server's time runs on with the clock under it: the real-time clock, unless a test puts its own.
TEST(TimeUtilTest, TheServerClockRunsOnFromItsLastPush) {
  TimeUtil::SetServerTime(1'700'000'000, 28800);
  EXPECT_GE(TimeUtil::GetServerSeconds(), 1'700'000'000);
  EXPECT_GE(TimeUtil::GetServerDetailSeconds(), 1'700'000'000.0);

  testing::HeldServerClock clock;
  clock.Stand(50.25);
  TimeUtil::SetServerTime(1'700'000'000, 28800);
  clock.Stand(52.75);
  const int32_t now = TimeUtil::GetServerSeconds();
  EXPECT_EQ(now, 1'700'000'002);  // 52 - 50: each reading truncated on its own
  EXPECT_DOUBLE_EQ(TimeUtil::GetServerDetailSeconds(), 1'700'000'002.5);
  EXPECT_EQ(TimeUtil::GetSvrLocalSec(), now + 28800);
  EXPECT_EQ(TimeUtil::GetSvrDateTime(false).Hour(), DateTime{static_cast<double>(now + 28800)}.Hour());
}

// A session's clock a day and more along, read a thousandth of a second before a whole second and again after it:
// the server's time has moved by the seconds the clock passed, and holds its fractions.
TEST(TimeUtilTest, TheServerClockKeepsItsSecondsLateInALongSession) {
  testing::HeldServerClock clock;
  for (const double pushed : {100'000.999, 4'000'000.9995}) {
    clock.Stand(pushed);
    TimeUtil::SetServerTime(1'700'000'000, 0);
    EXPECT_EQ(TimeUtil::GetServerSeconds(), 1'700'000'000) << pushed;
    clock.Stand(pushed + 0.5);
    EXPECT_EQ(TimeUtil::GetServerSeconds(), 1'700'000'001) << pushed;
    EXPECT_NEAR(TimeUtil::GetServerDetailSeconds(), 1'700'000'000.5, 1e-6) << pushed;
  }
}

TEST(TimeUtilTest, SpansOfPastAndFutureTimes) {
  testing::HeldServerClock clock;
  clock.At(1'700'000'000);
  uint32_t now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // A future time reads as now, like a time a few seconds ago.
  EXPECT_EQ(TimeUtil::GetSpanTimeFormat(now + 100), TimeUtil::GetSpanTimeFormat(now - 10));
  EXPECT_NE(TimeUtil::GetSpanTimeFormat(now - 3 * 86400), TimeUtil::GetSpanTimeFormat(now - 10));
}

// Every count-down of seconds (the invitation window's, a skill's cool-down, the tower's skill choice) reads them
// with the small s an English player reads for seconds.
TEST(TimeUtilTest, ACountDownsSecondsReadWithTheSmallS) {
  for (const auto& [seconds, label] :
       std::vector<std::pair<int64_t, std::string>>{{29, "29s"}, {0, "0s"}, {120, "120s"}}) {
    EXPECT_EQ(TimeUtil::SecondsLabel(seconds), label);
  }
}

}  // namespace
}  // namespace LumoGame
