// The modes that run in rounds (the god tree, the grotto, the team modes) end each round at one second, whatever
// the hour their end is asked at: the countdown of "Ends in" runs down to it and does not jump a day when a day
// turns.

#include <gtest/gtest.h>

#include <cstdint>

#include "GameProto/net/Task.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/modes/GrottoHandlers.h"
#include "devserver/modes/TeamModes.h"

namespace {

constexpr uint32_t kMinute = 60;
constexpr uint32_t kDay = 86400;
constexpr uint32_t kMonday2354 = 1799106840;              // 2027-01-04 23:54 UTC
constexpr uint32_t kMonday2054 = kMonday2354 - 3 * 3600;  // before the server day's turn at 21:00 UTC

struct RoundMode {
  const char* name;
  void (*add)(net::CSNotifyActivityOpenConfig&, uint32_t);
  uint32_t days;
};

net::CSActivityOpenEntry EntryAt(const RoundMode& mode, uint32_t now) {
  net::CSNotifyActivityOpenConfig activities;
  mode.add(activities, now);
  EXPECT_EQ(activities.ActivityList.size(), 1u) << mode.name;
  return activities.ActivityList.empty() ? net::CSActivityOpenEntry{} : activities.ActivityList.back();
}

TEST(ModeRounds, ARoundEndsAtOneSecondAcrossTheDaysAndTheNextBeginsThere) {
  const RoundMode modes[] = {{"god tree", devserver::AddGodTreeActivity, 7},
                             {"grotto", devserver::AddGrottoActivity, 30},
                             {"team modes", devserver::AddTeamModeActivities, 7}};
  for (const RoundMode& mode : modes) {
    for (uint32_t before : {kMonday2354, kMonday2054}) {
      const net::CSActivityOpenEntry first = EntryAt(mode, before);
      EXPECT_LE(first.OpenTime, before) << mode.name;
      EXPECT_GT(first.EndTime, before) << mode.name;
      EXPECT_LE(first.EndTime - first.OpenTime, mode.days * kDay) << mode.name;
      // Seven minutes later a day has turned: the end is where it was.
      EXPECT_EQ(EntryAt(mode, before + 7 * kMinute).EndTime, first.EndTime) << mode.name << " at " << before;
      EXPECT_EQ(EntryAt(mode, first.EndTime - 1).EndTime, first.EndTime) << mode.name << " in its last second";
      const net::CSActivityOpenEntry next = EntryAt(mode, first.EndTime + 1);
      EXPECT_GT(next.OpenTime, first.OpenTime) << mode.name;
      EXPECT_LE(next.OpenTime, first.EndTime + 1) << mode.name << ": no gap between two rounds";
      EXPECT_EQ(next.EndTime - next.OpenTime, first.EndTime - first.OpenTime) << mode.name;
    }
  }
}

}  // namespace
