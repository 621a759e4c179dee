#pragma once

// The server's clock, extrapolated from its last push with the engine's real-time clock, and the dates, day
// counts and countdown texts of the windows. Times are seconds since 1970-01-01 00:00:00 UTC unless noted.

#include <cstdint>
#include <optional>
#include <string>

namespace LumoGame {

enum class FormatTimeType : int32_t {
  HourMinSecType = 0,
  HourMinType = 1,
  MinSecType = 2,
  SecMillType = 3,
  DayHourMinType = 4,
  DayHourMinSecType = 5,
  ChineseHourMinType = 6,
  ChineseDayHourMinSecType = 7,
  DayToHourMinSecType = 8,
};

// A wall-clock reading: seconds since 1970-01-01 00:00:00 of whatever clock it was read on.
struct DateTime {
  double seconds = 0;

  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const;
  int32_t Minute() const;
  int32_t Second() const;
  // Whole days since 0001-01-01.
  int64_t DayNumber() const;
};

struct DateFormatParam {
  uint32_t mask = 0;  // 1 year, 2 month, 4 day, 8 hour, 16 minute, 32 second
  std::string strYear{}, strMonth{}, strDay{}, strHour{}, strMin{}, strSec{};
  bool numToChinese = false;
};

class TimeUtil {
 public:
  static void SetServerTime(uint64_t curSvrTime, int32_t Secswest);
  static int32_t GetServerSeconds();
  static double GetServerDetailSeconds();
  static int32_t GetSvrLocalSec();
  static DateTime GetSvrDateTime(bool isUTC);
  static double UTCToSvrLocalSec(double utc) { return utc + ServerTimeGreenwich; }
  static DateTime UTCToSvrLocalDateTime(double utc) { return DateTime{UTCToSvrLocalSec(utc)}; }
  static int64_t UTCToClientLocalSec(uint32_t utc);
  static DateTime UtcToLocalDateTime(uint32_t utc);
  static uint32_t GetServerTodaySeconds(bool isUTC);

  // Device-local midnights between the two times after shifting both back by the offset.
  static int32_t GetSpanDay(int32_t preServerTime, int32_t rearServerTime, int32_t offsetZeroSecond);
  // Daily resets at `offsetZeroSecond` past midnight between the two times, in either order.
  static uint32_t CalcDiffDay(uint32_t time1, uint32_t time2, uint32_t offsetZeroSecond);
  static uint32_t CalcPassTimes(uint32_t time1, uint32_t time2, uint32_t offsetZeroSecond) {
    return CalcDiffDay(time1, time2, offsetZeroSecond);
  }
  static int32_t GetHowManySecondToNextTime(int32_t time, int32_t offset);
  static bool IsTheSameDay(int32_t lhs, int32_t rhs);

  static std::string GetFormatTime(double seconds, FormatTimeType type, const std::string& separator);
  static std::string GetFormatTimeAuto(double seconds, const std::string& separator);
  static std::optional<std::string> GetDateFormat(uint32_t time, const DateFormatParam* param, bool toSvrLocalTime);
  static std::optional<std::string> GetTimeLeftFormat(uint32_t timeLeft, const DateFormatParam* param,
                                                      const std::string& format, bool ignoreFirstZero);
  // A count-down's seconds as its label reads them: "29s".
  static std::string SecondsLabel(int64_t seconds);
  // How long ago a past server time was; a time still to come counts as now.
  static std::string GetSpanTimeFormat(uint32_t time);

  static inline uint64_t ServerTime = 0;
  static inline int32_t ServerTimeGreenwich = 0;
  // Where the server clock stood at the last push, in its seconds: a float would lose whole seconds of a long session.
  static inline double lastUpdateSeverTime = 0;
  static inline int32_t LoginTime = 0;
};

}  // namespace LumoGame
