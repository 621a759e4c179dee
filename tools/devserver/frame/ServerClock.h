#pragma once

// The server's clock in whole seconds: the machine's, moved by the console's time commands (settime, nexthour).
// Every feature reads this one clock, so that a moved clock moves every feature's days, openings and timers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

namespace devserver {

// The machine's second that the clock runs from: the system's real-time clock, unless a test puts its own in its
// place (one it holds still or steps), so that what a test compares in seconds does not hang on how fast the
// machine runs the lines between two reads.
using MachineClock = int64_t (*)();
// Null puts the system's clock back.
void SetMachineClock(MachineClock clock);
int64_t MachineSeconds();

uint32_t Now();
// The seconds from `then` to `now`; none when the clock has been set back before `then` (the console's settime),
// so that a wait counted from a stored second is not over before it began.
constexpr uint32_t SecondsSince(uint32_t then, uint32_t now) { return now > then ? now - then : 0; }
// Whether `today` is a later day than `last`, the day a role last claimed something daily or its day's counts last
// started: a day's reward is paid, and a day's counts start again, only on a later day. A day before the last (the
// console's settime set back) goes on as the last one, so a clock set back and forward again pays no day twice and
// starts no count again. Both days are of one count (the server's, a feature's own).
constexpr bool IsLaterDay(int64_t last, int64_t today) { return today > last; }
// Whether a day's reward may be claimed on `today`: a later day than the last claimed, and not before `first`, the
// day what pays it began (a purchase, the role's first day), so that a clock set back before it pays nothing.
constexpr bool DayClaimable(int64_t last, int64_t today, int64_t first) {
  return IsLaterDay(last, today) && today >= first;
}
// Moves a day's state on to `today` when that is a later day than `day`, the one it is of: answers whether it moved,
// for the caller to start the day's counts again.
template <class Day>
constexpr bool MoveToLaterDay(Day& day, std::type_identity_t<Day> today) {
  if (!IsLaterDay(day, today)) return false;
  day = today;
  return true;
}
// The clock's distance from the machine's, in seconds.
int64_t ClockOffset();
// Moves the clock to this distance from the machine's. On a data folder the move is kept there first: one that
// cannot be written is not made, and the reason is answered (nothing once the move is made).
std::optional<std::string> SetClockOffset(int64_t seconds);
// When this world opened: the first start of a server on its data folder, or the start of one without a folder.
// The sample events count their windows and days from the server day it opened on.
uint32_t WorldOpenTime();
// Starts the clock at this distance from the machine's, as a server started on it: the world opens at its now.
void StartClockAt(int64_t seconds);
// Moves the clock to a minute into the world's day `day` (day 1 is the day it opened), as a tester would with
// settime.
void MoveClockToWorldDay(uint32_t day);

// The clock of a server on a data folder, kept in the folder's "server-clock": the world's opening and the console's
// offset, so that a restart goes on in the world's days and at the console's time. While one lives, every move of
// the clock is written there, whole or not at all. A folder without the file (a new one, or one of a server from
// before it was kept) keeps the clock as this process runs it: the world opened at the process's start. An empty
// folder keeps nothing. A file that does not read throws, naming it, and is left as it is.
class KeptClock {
 public:
  explicit KeptClock(const std::filesystem::path& dataFolder);
  ~KeptClock();
  KeptClock(const KeptClock&) = delete;
  KeptClock& operator=(const KeptClock&) = delete;

 private:
  bool keeps_ = false;
  std::filesystem::path before_;  // where the clock was kept before this one: kept there again after it
};

// A sample event's window: its first and its last open second.
struct EventWindow {
  uint32_t open = 0;
  uint32_t end = 0;
};
// The run of an event of `days` server days that opened `daysBefore` days before the world's first day.
EventWindow EventRun(uint32_t days, uint32_t daysBefore);
// The round holding `now` of an event that runs again and again in rounds of `days` server days, the first of them
// its run (`EventRun`).
EventWindow EventRound(uint32_t now, uint32_t days, uint32_t daysBefore);
// The event's day holding `now`, from 1 on the day it opened; 1 before it opened.
int32_t EventDay(const EventWindow& window, uint32_t now);

// How many of the features' daily resets lie before `seconds`: the server day turns at 21:00 UTC, the shop's,
// the welfare's and the hero road's days at 00:00 UTC, the totem's at 05:00, the grotto's at 12:00 and the month
// card's at 16:00 UTC. It changes exactly when one of those days turns, so a role whose state was pushed at another
// count has a new day to be told of.
uint32_t DailyResetsBefore(uint32_t seconds);

}  // namespace devserver
