#include "devserver/frame/ServerClock.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "devserver/frame/HandlerKit.h"
#include "devserver/store/DiskWrites.h"

namespace devserver {

namespace {
std::atomic<MachineClock> g_machineClock{nullptr};  // read by every connection's thread
std::atomic<int64_t> g_clockOffset{0};              // shared by every connection
std::atomic<uint32_t> g_worldOpenTime{static_cast<uint32_t>(std::time(nullptr))};

// Where the running server keeps its clock: empty while none does.
std::mutex g_keptMutex;
std::filesystem::path g_keptFile;

std::filesystem::path ClockFile(const std::filesystem::path& dataFolder) { return dataFolder / "server-clock"; }

std::string ClockText() {
  return "open " + std::to_string(g_worldOpenTime.load()) + "\noffset " + std::to_string(g_clockOffset.load()) + "\n";
}

// Every move of the clock reaches the file in the order the moves were made. Answers why the file could not be
// written, or nothing once it was (or when no file keeps the clock).
std::optional<std::string> KeepTheClock() {
  std::lock_guard lock(g_keptMutex);
  if (g_keptFile.empty()) return std::nullopt;
  std::optional<std::string> failure = WriteWhole(g_keptFile, ClockText());
  if (failure) std::cerr << "devserver: cannot keep the clock in " << g_keptFile.string() << ": " << *failure << "\n";
  return failure;
}

// The world's opening and the clock's offset as the file holds them; throws when it does not read.
void ReadClock(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string name;
  int64_t value = 0;
  std::optional<int64_t> open;
  std::optional<int64_t> offset;
  while (in >> name >> value) {
    if (name == "open") open = value;
    if (name == "offset") offset = value;
  }
  if (!in.eof() || !open || !offset || *open < 0 || *open > UINT32_MAX) {
    throw std::runtime_error("the server's clock " + file.string() +
                             " cannot be read: it holds no world opening and clock offset");
  }
  g_worldOpenTime = static_cast<uint32_t>(*open);
  g_clockOffset = *offset;
}

// The start of the world's first server day.
int64_t FirstDayStart() { return DayStartOf(g_worldOpenTime.load()); }

}  // namespace

void SetMachineClock(MachineClock clock) { g_machineClock = clock; }

int64_t MachineSeconds() {
  const MachineClock clock = g_machineClock.load();
  return clock != nullptr ? clock() : static_cast<int64_t>(std::time(nullptr));
}

uint32_t Now() { return static_cast<uint32_t>(MachineSeconds() + g_clockOffset.load()); }

int64_t ClockOffset() { return g_clockOffset.load(); }

std::optional<std::string> SetClockOffset(int64_t seconds) {
  const int64_t before = g_clockOffset.exchange(seconds);
  std::optional<std::string> failure = KeepTheClock();
  // A move that a restart would undo is no move.
  if (failure) g_clockOffset = before;
  return failure;
}

uint32_t WorldOpenTime() { return g_worldOpenTime.load(); }

void StartClockAt(int64_t seconds) {
  g_clockOffset = seconds;
  g_worldOpenTime = Now();
  KeepTheClock();
}

KeptClock::KeptClock(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return;
  const std::filesystem::path file = ClockFile(dataFolder);
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    ReadClock(file);
  } else {
    std::filesystem::create_directories(dataFolder, error);
    if (std::optional<std::string> failure = WriteWhole(file, ClockText())) {
      throw std::runtime_error("the server's clock " + file.string() + " cannot be written: " + *failure);
    }
  }
  std::lock_guard lock(g_keptMutex);
  before_ = std::exchange(g_keptFile, file);
  keeps_ = true;
}

KeptClock::~KeptClock() {
  if (!keeps_) return;
  std::lock_guard lock(g_keptMutex);
  g_keptFile = before_;
}

EventWindow EventRun(uint32_t days, uint32_t daysBefore) {
  const int64_t open = FirstDayStart() - static_cast<int64_t>(daysBefore) * kDaySeconds;
  return {.open = static_cast<uint32_t>(open), .end = static_cast<uint32_t>(open + int64_t{days} * kDaySeconds - 1)};
}

EventWindow EventRound(uint32_t now, uint32_t days, uint32_t daysBefore) {
  const EventWindow run = EventRun(days, daysBefore);
  const int64_t length = int64_t{days} * kDaySeconds;
  const int64_t since = static_cast<int64_t>(now) - run.open;
  const int64_t round = since >= 0 ? since / length : -((-since + length - 1) / length);  // rounds before it too
  const int64_t open = run.open + round * length;
  return {.open = static_cast<uint32_t>(open), .end = static_cast<uint32_t>(open + length - 1)};
}

int32_t EventDay(const EventWindow& window, uint32_t now) {
  return now <= window.open ? 1 : static_cast<int32_t>((now - window.open) / kDaySeconds) + 1;
}

uint32_t DailyResetsBefore(uint32_t seconds) {
  constexpr uint32_t kDay = 86400;
  constexpr uint32_t kResetTimes[] = {0, 18000, 43200, 57600, 75600};
  uint32_t resets = 0;
  for (uint32_t at : kResetTimes) {
    if (seconds >= at) resets += (seconds - at) / kDay + 1;
  }
  return resets;
}

void MoveClockToWorldDay(uint32_t day) {
  const int64_t at = static_cast<int64_t>(g_worldOpenTime.load()) + (static_cast<int64_t>(day) - 1) * 86400 + 60;
  SetClockOffset(at - MachineSeconds());
}

}  // namespace devserver
