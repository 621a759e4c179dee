/*
 * Drives the activity manager by handing it hand-built open-list packages and moving a held server
 * clock, then checks which events count as open, in their grace period or gone. No network is
 * involved, because the packages go straight into the handler that a push would reach. The second
 * half covers the small saved record of an activity, whose keys carry the name of its type. It is
 * written to JSON and read back, and then passed through a key-value store in a temporary folder.
 */
#include "GameLogic/activities/activity/ActivityDataMgr.h"

#include <gtest/gtest.h>

#include <functional>

#include "../../framework/core/CoreTestSupport.h"
#include "Engine/platform/TempFolder.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameLogic/activities/activity/ActivitySaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/session/ProtoUtil.h"

namespace LumoGame {
namespace {

constexpr int32_t kFireworks = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_YANHUA);
constexpr int32_t kPeak = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_PEAK_ACT);

class ActivityDataMgrTest : public ::testing::Test {
 protected:
  // Builds a whole package, so the handler unpacks it as it would one from the server. A second
  // call replaces the list of the first.
  void Push(std::vector<net::CSActivityOpenEntry> entries) {
    net::CSPkg pkg = ProtoUtil::BuildCSMsg(net::CSNotifyActivityOpenConfig{.ActivityList = std::move(entries)});
    mgr.OnActivityOpenConfig(0, &pkg);
  }
  static net::CSActivityOpenEntry Entry(int32_t type, uint32_t open, uint32_t end, uint32_t delay = 0) {
    return {.ActivityType = type, .OpenTime = open, .EndTime = end, .DelayTime = delay};
  }

  // Declared before the manager, so the clock is held before the manager is built and until after
  // it is gone.
  testing::HeldServerClock clock;
  ActivityDataMgr mgr;
};

// At 1500 the first fireworks entry (100 to 200) is over and the second (1000 to 2000) is running.
// The open check stops at the first and says closed, while the getter passes over it and returns
// the second.
TEST_F(ActivityDataMgrTest, TheFirstEntryOfATypeDecidesOpennessWhileTheEntryGetterSearchesOn) {
  Push({Entry(kFireworks, 100, 200), Entry(kFireworks, 1000, 2000), Entry(kPeak, 0, 5)});
  clock.At(1500);
  EXPECT_FALSE(mgr.IsActivtyOpen(kFireworks));
  const net::CSActivityOpenEntry* entry = mgr.GetActivityEntry(kFireworks);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->OpenTime, 1000u);
  // Opening at 0 is always open, and never the entry of a countdown.
  EXPECT_TRUE(mgr.IsActivtyOpen(kPeak) && mgr.IsActivtyOpenAndDelay(kPeak));
  EXPECT_EQ(mgr.GetActivityEntry(kPeak), nullptr);
  // A type with no entry in the list is closed.
  EXPECT_FALSE(mgr.IsActivtyOpen(kFireworks + 1));
}

TEST_F(ActivityDataMgrTest, OpenAndEndAreIncludedAndTheGracePeriodFollowsTheEnd) {
  // With an end of 2000 and a delay of 30, the grace period runs from 2001 to 2030. The disappear
  // flag also starts at 2001 but has no upper bound.
  Push({Entry(kFireworks, 1000, 2000, 30)});
  struct Case {
    int32_t now;
    bool open, openAndDelay, delayDisappear;
  } cases[] = {
      {999, false, false, false},   {1000, true, true, false}, {2000, true, true, false},
      {2001, false, true, true},    {2030, false, true, true}, {2031, false, false, true},  // stays while listed
      {900000, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    clock.At(c.now);
    EXPECT_EQ(mgr.IsActivtyOpen(kFireworks), c.open);
    EXPECT_EQ(mgr.IsActivtyOpenAndDelay(kFireworks), c.openAndDelay);
    EXPECT_EQ(mgr.IsActivityDelayDisappear(kFireworks), c.delayDisappear);
    EXPECT_EQ(mgr.GetDelayActivityEntry(kFireworks) != nullptr, c.delayDisappear);
  }
}

TEST_F(ActivityDataMgrTest, TimesNearTheTopOfTheUnsignedRangeDoNotWrap) {
  // The end lies past the signed range of the clock; the sum with the delay wraps in 32 bits, as the server's.
  Push({Entry(kFireworks, 1000, 0xFFFFFFF0u, 0x20u)});
  // 0xFFFFFFF0 + 0x20 wraps to 0x10, which is 16. At 2000 the plain check sees an end far ahead
  // and says open, while the check with the delay sees an end at 16 and says closed.
  clock.At(2000);
  EXPECT_TRUE(mgr.IsActivtyOpen(kFireworks));
  EXPECT_FALSE(mgr.IsActivtyOpenAndDelay(kFireworks));
  EXPECT_FALSE(mgr.IsActivityDelayDisappear(kFireworks));
}

// The change event is seen over loopback, where the game's events are set up.
TEST_F(ActivityDataMgrTest, EachPushReplacesTheListAndLogoutEmptiesIt) {
  // An open time of 0 is open at any hour, so this test needs no clock setting.
  Push({Entry(kFireworks, 0, 0)});
  EXPECT_TRUE(mgr.IsActivtyOpen(kFireworks));
  Push({});
  EXPECT_FALSE(mgr.IsActivtyOpen(kFireworks));
  Push({Entry(kPeak, 0, 0)});
  mgr.OnRoleLogout();
  EXPECT_FALSE(mgr.IsActivtyOpen(kPeak));
  net::CSPkg other = ProtoUtil::BuildCSMsg(net::CSNotifyActivityOpenConfig{});
  other.Body = {};
  mgr.OnActivityOpenConfig(0, &other);  // a package without the record changes nothing
  mgr.OnActivityOpenConfig(0, nullptr);
  EXPECT_TRUE(mgr.OpenActivityList().empty());
}

class ActivitySaveDataTest : public ::testing::Test {
 protected:
  ActivitySaveDataTest() : folder(engine::testing::MakeTempFolder("lumo-activity")) {
    ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(folder / "prefs.sqlite"));
  }
  ~ActivitySaveDataTest() override {
    // The store is dropped before its folder is deleted, and later tests do not inherit it.
    ClientSaveData::SetStore(nullptr);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_F(ActivitySaveDataTest, OnlyTheKeysOfTheTypeSavedLastAreStored) {
  ActivitySaveData data;
  data.m_activityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_ISLAND_GIFT);
  data.m_lastClickTime = 77;
  ClientDataJson first;
  data.Serialize(first);
  // The click time set under the earlier type stays in the object. It is therefore written under
  // the new type's name, and the fresh JSON holds no key of the old one.
  data.m_activityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANJUN_ACT);
  data.m_skipAnim = 1;
  ClientDataJson json;
  data.Serialize(json);
  EXPECT_EQ(json.Keys(), (std::vector<std::string>{"last_click_timeACTIVITY_TYPE_XIANJUN_ACT", "activity_type",
                                                   "skip_animACTIVITY_TYPE_XIANJUN_ACT"}));

  ActivitySaveData read;
  // The other two keys end in the type's name, so they can only be found once the type is known,
  // although it is not the first key.
  read.Deserialize(json);
  EXPECT_EQ(read.m_activityType, 40);
  EXPECT_EQ(read.m_lastClickTime, 77);
  EXPECT_EQ(read.m_skipAnim, 1);
}

TEST_F(ActivitySaveDataTest, AnUnknownTypeKeepsTheEndMarkAndNamesAreNumbersOutsideTheList) {
  EXPECT_EQ(ActivitySaveData::TypeName(16), "16");
  EXPECT_EQ(ActivitySaveData::TypeName(69), "ACTIVITY_TYPE_PEAK_ACT");
  for (const char* text :
       {R"({"activity_type":111,"skip_animACTIVITY_TYPE_MAX":1})", R"({"skip_animACTIVITY_TYPE_MAX":1})"}) {
    // A type of 111 and a missing type both end as 110, whose name ACTIVITY_TYPE_MAX completes the
    // key of the skip flag. The click time has no key here and stays 0.
    ActivitySaveData read;
    read.Deserialize(*ClientDataJson::Parse(text));
    EXPECT_EQ(read.m_activityType, 110) << text;
    EXPECT_EQ(read.m_skipAnim, 1) << text;
    EXPECT_EQ(read.m_lastClickTime, 0) << text;
  }
  // Kept through the store, shared by every role of the device.
  auto& saved = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  saved.m_activityType = kPeak;
  saved.m_skipAnim = 1;
  saved.Save();
  // A second object with the same data key shows that the values came from the store and not from
  // the shared instance's memory.
  ActivitySaveData again;
  again.Init(ClientSaveData::Instance().GetDataKey<ActivitySaveData>());
  again.Load();
  EXPECT_EQ(again.m_activityType, kPeak);
  EXPECT_EQ(again.m_skipAnim, 1);
}

}  // namespace
}  // namespace LumoGame
