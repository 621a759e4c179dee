/*
 * Extrapolates the server's time from its last push and turns moments and durations into calendar
 * fields, day counts and display text. SetServerTime stores the pushed time beside a ServerClock
 * reading, and the getters add what that clock has gained since, so they mean something only after
 * a push. Adding ServerTimeGreenwich makes a UTC time server-local, and the C library supplies the
 * device's own offset. Either result travels as a DateTime, which works out its fields from the
 * seconds on each call.
 */
#include "GameLogic/framework/core/TimeUtil.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "Engine/core/Time.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ServerClock.h"
#include "Support/Format.h"

namespace LumoGame {
namespace {

constexpr int64_t kDay = 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDayNumber = 719162;

// C++ division truncates towards zero, so one is taken off when a remainder is left and the signs
// differ: FloorDiv(-1, 86400) is -1, not 0, which puts the last second of 1969 in the day before
// the epoch.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::chrono::year_month_day CivilDate(double seconds) {
  auto days = std::chrono::sys_days(std::chrono::days(FloorDiv(static_cast<int64_t>(std::floor(seconds)), kDay)));
  return std::chrono::year_month_day(days);
}

// The result stays within 0 to 86399 for times before 1970 too: -1 gives -1 + 86400 = 86399, which
// reads as 23:59:59.
int64_t SecondOfDay(double seconds) {
  auto whole = static_cast<int64_t>(std::floor(seconds));
  return whole - FloorDiv(whole, kDay) * kDay;
}

// The device's offset from UTC at the given moment, in seconds.
int64_t LocalOffset(int64_t utc) {
  auto when = static_cast<std::time_t>(utc);
  std::tm local{};
  localtime_r(&when, &local);
  // tm_gmtoff is positive east of Greenwich and includes daylight saving, so the offset belongs to
  // this one moment and must not be reused for another.
  return local.tm_gmtoff;
}

std::string D2(int64_t value) { return lumo::Format("{0:D2}", value); }

std::string Text(ResDef::TextDefine id, const std::vector<lumo::FormatArg>& args = {}) {
  return args.empty() ? TextConfigMgr::Instance().GetText(id) : TextConfigMgr::Instance().GetText(id, args);
}

}  // namespace

int32_t DateTime::Year() const { return static_cast<int32_t>(CivilDate(seconds).year()); }
int32_t DateTime::Month() const { return static_cast<int32_t>(static_cast<unsigned>(CivilDate(seconds).month())); }
int32_t DateTime::Day() const { return static_cast<int32_t>(static_cast<unsigned>(CivilDate(seconds).day())); }
int32_t DateTime::Hour() const { return static_cast<int32_t>(SecondOfDay(seconds) / 3600); }
int32_t DateTime::Minute() const { return static_cast<int32_t>(SecondOfDay(seconds) / 60 % 60); }
int32_t DateTime::Second() const { return static_cast<int32_t>(SecondOfDay(seconds) % 60); }
int64_t DateTime::DayNumber() const {
  return FloorDiv(static_cast<int64_t>(std::floor(seconds)), kDay) + kEpochDayNumber;
}

namespace {

// While this is null, Now falls back to the engine's real-time clock.
ServerClock::Clock g_serverClock = nullptr;

}  // namespace

// A reading is only comparable with others of the same clock, so a clock installed after
// SetServerTime needs a new push before the getters fit again.
void ServerClock::Set(Clock clock) { g_serverClock = clock; }

double ServerClock::Now() { return g_serverClock != nullptr ? g_serverClock() : engine::Time::RealtimeSinceStartup(); }

// The three values belong to one push and must change together. Secswest is added to UTC to get
// server-local time, so it counts seconds east: 28800 for UTC+8.
void TimeUtil::SetServerTime(uint64_t curSvrTime, int32_t Secswest) {
  lastUpdateSeverTime = ServerClock::Now();
  ServerTime = curSvrTime;
  ServerTimeGreenwich = Secswest;
}

// Each clock reading is truncated on its own, not their difference.
int32_t TimeUtil::GetServerSeconds() {
  auto base = static_cast<int32_t>(static_cast<uint32_t>(ServerTime));
  // With 1000 pushed at clock 100.9, a call at clock 101.1 gives 1000 + 101 - 100 = 1001, though
  // only 0.2 seconds have passed; GetServerDetailSeconds gives 1000.2.
  return base + static_cast<int32_t>(ServerClock::Now()) - static_cast<int32_t>(lastUpdateSeverTime);
}

double TimeUtil::GetServerDetailSeconds() {
  return static_cast<double>(ServerTime) + (ServerClock::Now() - lastUpdateSeverTime);
}

int32_t TimeUtil::GetSvrLocalSec() { return GetServerSeconds() + ServerTimeGreenwich; }

// Both branches return server-local time. The flag only picks the clock reading beneath it,
// fractional or in whole seconds, and the two can fall in different seconds.
DateTime TimeUtil::GetSvrDateTime(bool isUTC) {
  if (isUTC) {
    return UTCToSvrLocalDateTime(GetServerDetailSeconds());
  }
  return DateTime{static_cast<double>(GetSvrLocalSec())};
}

int64_t TimeUtil::UTCToClientLocalSec(uint32_t utc) { return static_cast<int64_t>(utc) + LocalOffset(utc); }

// The seconds inside the result are already shifted, so they must not go to a function that
// expects UTC.
DateTime TimeUtil::UtcToLocalDateTime(uint32_t utc) { return DateTime{static_cast<double>(UTCToClientLocalSec(utc))}; }

uint32_t TimeUtil::GetServerTodaySeconds(bool isUTC) {
  DateTime now = GetSvrDateTime(isUTC);
  return static_cast<uint32_t>(now.Hour() * 3600 + now.Minute() * 60 + now.Second());
}

int32_t TimeUtil::GetSpanDay(int32_t preServerTime, int32_t rearServerTime, int32_t offsetZeroSecond) {
  auto localDay = [offsetZeroSecond](int32_t t) {
    // Shifting back by the offset makes the day change at that time instead of at midnight. With
    // 18000, 04:59 and 05:01 local become 23:59 and 00:01, one day apart. The span is negative
    // when the second time is the earlier one.
    int64_t utc = static_cast<int64_t>(t) - offsetZeroSecond;
    return DateTime{static_cast<double>(utc + LocalOffset(utc))}.DayNumber();
  };
  return static_cast<int32_t>(localDay(rearServerTime) - localDay(preServerTime));
}

uint32_t TimeUtil::CalcDiffDay(uint32_t time1, uint32_t time2, uint32_t offsetZeroSecond) {
  uint32_t lo = time1 < time2 ? time1 : time2;
  uint32_t hi = time1 < time2 ? time2 : time1;
  // The remainder is how far the earlier time is into its reset day; adding the gap and dividing
  // counts the resets crossed. For 100000, 110000 and offset 18000: (10000 + 82000) / 86400 = 1,
  // the reset at 104400. The earlier time must not be below the offset, or the unsigned
  // subtraction wraps.
  return (hi - lo + ((lo - offsetZeroSecond) % 86400u)) / 86400u;
}

int32_t TimeUtil::GetHowManySecondToNextTime(int32_t time, int32_t offset) {
  if (time == 0) {
    return 0;
  }
  // Counts to `offset` past the midnight that ends the day of `time`: 90000 with 18000 gives 18000
  // - 3600 + 86400 = 100800.
  return offset - (time % 86400) + 86400;
}

// No zone is applied, so the days are those of whatever clock both values were read on.
bool TimeUtil::IsTheSameDay(int32_t lhs, int32_t rhs) {
  return DateTime{static_cast<double>(lhs)}.DayNumber() == DateTime{static_cast<double>(rhs)}.DayNumber();
}

std::string TimeUtil::GetFormatTime(double seconds, FormatTimeType type, const std::string& separator) {
  // Rounding once, before the split, lets a carry reach every field: 59.9996 becomes 60000 ms and
  // shows as one minute, not as 60 seconds.
  auto totalMs = static_cast<int64_t>(std::round(seconds * 1000));  // halves away from zero
  int64_t days = totalMs / (kDay * 1000);
  int64_t hours = totalMs / 3'600'000 % 24;
  int64_t minutes = totalMs / 60'000 % 60;
  int64_t secs = totalMs / 1000 % 60;
  int64_t millis = totalMs % 1000;
  const std::string& sep = separator;
  switch (type) {
    case FormatTimeType::HourMinSecType:
      return D2(hours) + sep + D2(minutes) + sep + D2(secs);
    case FormatTimeType::HourMinType:
      return D2(hours) + sep + D2(minutes);
    case FormatTimeType::MinSecType:
      // Hours are folded into the minutes, so 3661 seconds show as 61 and 01. Whole days are left
      // out.
      return D2(hours * 60 + minutes) + sep + D2(secs);
    case FormatTimeType::SecMillType:
      // Milliseconds are cut to hundredths to fit two digits: 1.239 shows as 01 and 23.
      return D2(secs) + sep + D2(millis / 10);
    case FormatTimeType::DayHourMinType:
      return Text(ResDef::TextDefine::ID_LABEL_DAY_HOUR_MIN_TEXT, {days, D2(hours), D2(minutes)});
    case FormatTimeType::DayHourMinSecType:
      return Text(ResDef::TextDefine::ID_LABEL_DAY_HOUR_MIN_SEC_TEXT, {days, D2(hours), D2(minutes), D2(secs)});
    case FormatTimeType::ChineseHourMinType:
      // Days are folded into the hours here, so a day and two hours show as 26.
      return Text(ResDef::TextDefine::ID_LABEL_COMMON_HOUR_MIN_TEXT, {D2(days * 24 + hours), D2(minutes)});
    case FormatTimeType::ChineseDayHourMinSecType:
      return Text(ResDef::TextDefine::ID_LABEL_CHINESE_DAY_HOUR_MIN_SEC_TEXT, {days, D2(hours), D2(minutes), D2(secs)});
    case FormatTimeType::DayToHourMinSecType:
      return D2(days * 24 + hours) + sep + D2(minutes) + sep + D2(secs);
  }
  return "";
}

std::string TimeUtil::GetFormatTimeAuto(double seconds, const std::string& separator) {
  // Exactly 3600 still counts as minutes and shows as 60 and 00. The separator has no effect on
  // the day form, whose layout comes from the text table.
  FormatTimeType type = seconds <= 3600    ? FormatTimeType::MinSecType
                        : seconds <= 86400 ? FormatTimeType::HourMinSecType
                                           : FormatTimeType::DayHourMinType;
  return GetFormatTime(seconds, type, separator);
}

std::optional<std::string> TimeUtil::GetDateFormat(uint32_t time, const DateFormatParam* param, bool toSvrLocalTime) {
  if (param == nullptr) {
    return std::nullopt;
  }
  DateTime date = toSvrLocalTime ? UTCToSvrLocalDateTime(time) : DateTime{static_cast<double>(time)};
  TextConfigMgr& texts = TextConfigMgr::Instance();
  auto number = [&](int32_t value, bool padded) {
    // Chinese numerals ignore the padding flag. Otherwise month and day stay unpadded while the
    // clock fields get two digits: the 5th at 7 o'clock, with units "d" and "h", reads "5d07h".
    if (param->numToChinese) return texts.NumberToChinese(value);
    return padded ? D2(value) : std::to_string(value);
  };
  std::string out;
  if (param->mask & 1)
    out +=
        (param->numToChinese ? texts.NumToChineseLikeYear(date.Year()) : std::to_string(date.Year())) + param->strYear;
  if (param->mask & 2) out += number(date.Month(), false) + param->strMonth;
  if (param->mask & 4) out += number(date.Day(), false) + param->strDay;
  if (param->mask & 8) out += number(date.Hour(), true) + param->strHour;
  if (param->mask & 16) out += number(date.Minute(), true) + param->strMin;
  if (param->mask & 32) out += number(date.Second(), true) + param->strSec;
  return out;
}

// A unit missing from the mask is carried into the next smaller one: 90061 seconds with only hours
// and minutes shown give 24 + 1 = 25 hours and 01 minute. Left-over seconds are dropped when their
// bit is not set.
std::optional<std::string> TimeUtil::GetTimeLeftFormat(uint32_t timeLeft, const DateFormatParam* param,
                                                       const std::string& format, bool ignoreFirstZero) {
  if (param == nullptr) {
    return std::nullopt;
  }
  int64_t days = timeLeft / kDay;
  int64_t hours = timeLeft / 3600 % 24;
  int64_t minutes = timeLeft / 60 % 60;
  int64_t seconds = timeLeft % 60;
  std::string out;
  // Only leading zeros are skipped. Once a unit has been written, a later zero stays, so an exact
  // hour still shows its 00 minutes.
  bool nothingYet = true;
  int64_t carry = 0;
  auto write = [&](int64_t value, const std::string& unit) {
    std::string text = D2(value);
    out += (format.empty() ? text : lumo::Format(format, text)) + unit;
  };
  if (param->mask & 4) {
    if (!(ignoreFirstZero && days == 0)) {
      // Days reach the format as a plain number, while the other units arrive as two-digit text.
      out += (format.empty() ? std::to_string(days) : lumo::Format(format, days)) + param->strDay;
      nothingYet = false;
    }
  } else {
    carry = days * 24;
  }
  int64_t value = carry + hours;
  carry = 0;
  if (param->mask & 8) {
    if (!(ignoreFirstZero && nothingYet && value == 0)) {
      write(value, param->strHour);
      nothingYet = false;
    }
  } else {
    carry = value * 60;
  }
  value = carry + minutes;
  carry = 0;
  if (param->mask & 16) {
    if (!(ignoreFirstZero && nothingYet && value == 0)) {
      write(value, param->strMin);
    }
  } else {
    carry = value * 60;
  }
  if (param->mask & 32) {
    // Seconds are written even when zero, so an expired countdown that shows them still yields
    // text.
    write(carry + seconds, param->strSec);
  }
  return out;
}

std::string TimeUtil::SecondsLabel(int64_t seconds) { return lumo::Format("{0}s", seconds); }

std::string TimeUtil::GetSpanTimeFormat(uint32_t time) {
  int64_t now = static_cast<uint32_t>(GetServerSeconds());
  // A time still to come would wrap the unsigned span to tens of thousands of days.
  uint32_t span = now > time ? static_cast<uint32_t>(now - time) : 0;
  if (span <= 59) {
    return Text(ResDef::TextDefine::ID_LABEL_TIME_SPAN_SECOND);
  }
  if (span <= 3599) {
    // The division drops the remainder, so 119 seconds still read as one minute.
    return Text(ResDef::TextDefine::ID_LABEL_TIME_SPAN_MINUTE, {span / 60});
  }
  if (span < 86400) {
    // The hours, and the minutes past them.
    return Text(ResDef::TextDefine::ID_LABEL_TIME_SPAN_HOUR, {span / 3600, span / 60 % 60});
  }
  return Text(ResDef::TextDefine::ID_LABEL_TIME_SPAN_DAY, {span / 86400});
}

}  // namespace LumoGame
