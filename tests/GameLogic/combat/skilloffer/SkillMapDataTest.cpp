// The skill catalogue's state without a window: what a push adds and announces, the state of a group, and the
// custom page's layout arithmetic, on the sample catalogue (custom sets 301 with three groups, 302 and 303 with
// two each).

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "SkillOfferSamples.h"

namespace LumoGame::testing {
namespace {

struct UnlockLog : lumo::Tracked {
  std::vector<uint32_t> announced;
  int refreshes = 0;
  void OnUnlock(uint32_t groupId) { announced.push_back(groupId); }
  void OnRefresh() { ++refreshes; }
};

class SkillMapDataTest : public UITest {
 protected:
  SkillMapDataTest() {
    UseBuiltSkillTables();
    GameEvent::AddListener(ISkillMapUI_Event::OnSkillUnlockDataChange.Id(), &log, &UnlockLog::OnUnlock);
    GameEvent::AddListener(ISkillMapUI_Event::RefreshCutomShow.Id(), &log, &UnlockLog::OnRefresh);
  }
  ~SkillMapDataTest() override {
    store().OnRoleLogout();
    store().isUnfold = false;
    store().UnfoldIndex = -1;
  }

  static SkillMapDataMgr& store() { return SkillMapDataMgr::Instance(); }
  static float Below(int32_t index, int32_t childIndex) { return -store().CountNowPos(index, childIndex).y; }

  UnlockLog log;
};

// The catalogue lists every weapon and base set, the customisable ones too, each by one of its groups: no two
// groups of those sets may show the same three skills, or a row of the book repeats another.
TEST_F(SkillMapDataTest, NoTwoGroupsTheCatalogueCanShowCarryTheSameSkills) {
  auto& config = SkillMapConfigMgr::Instance();
  std::set<std::tuple<uint32_t, uint32_t, uint32_t>> seen;
  for (int32_t type : {1, 2}) {
    for (const auto& [setId, set] : config.GetWeaponGroupInfo(type)) {
      for (const auto& [groupId, group] : config.GroupAllSetIDGetGroupSkillBank(setId)) {
        const auto skills = std::make_tuple(group->InitiativeParam, group->PassivityParam, group->UltimateParam);
        EXPECT_TRUE(seen.insert(skills).second) << "group " << groupId << " of set " << setId;
      }
    }
  }
  EXPECT_GT(seen.size(), 5u);
}

TEST_F(SkillMapDataTest, OnlyNewSetsOfAPartialPushAreAnnouncedAndRepeatsReplaceTheStoredSet) {
  store().UpdateCSSkillHandbookData(UnlockedSets(/*isAll=*/1));
  EXPECT_TRUE(log.announced.empty());  // the login push adds its sets quietly
  EXPECT_EQ(log.refreshes, 1);

  net::CSSkillHandbookData later{.IsAll = 0};
  later.GroupSetList.push_back({.GroupSetID = 301, .CurGroupID = 30101, .GroupList = {30101, 30102}});
  later.GroupSetList.push_back({.GroupSetID = 303, .CurGroupID = 30301, .GroupList = {30301}});
  later.GroupSetList.push_back({.GroupSetID = 103, .CurGroupID = 10301, .GroupList = {10301}});
  store().UpdateCSSkillHandbookData(later);
  EXPECT_EQ(log.announced, (std::vector<uint32_t>{30301, 10301}));
  EXPECT_EQ(store().FindGroupSet(301)->CurGroupID, 30101u);
  EXPECT_EQ(log.refreshes, 2);
}

TEST_F(SkillMapDataTest, AGroupsStateFollowsTheServerAndLogoutLocksEverything) {
  store().UpdateCSSkillHandbookData(UnlockedSets());
  EXPECT_EQ(store().GetGroupDataState(301, 30102), CustomChildSkillState::Using);  // also listed as owned
  EXPECT_EQ(store().GetGroupDataState(301, 30101), CustomChildSkillState::Replaceble);
  EXPECT_EQ(store().GetGroupDataState(301, 30103), CustomChildSkillState::Activate);
  EXPECT_EQ(store().GetGroupDataState(303, 30301), CustomChildSkillState::None);
  EXPECT_EQ(store().GetGroupSetDataState(303), GrouDataState::DotActivate);

  store().OnRoleLogout();
  EXPECT_EQ(store().GetGroupSetDataState(301), GrouDataState::DotActivate);
  EXPECT_EQ(store().GetGroupDataState(301, 30102), CustomChildSkillState::None);
  EXPECT_FALSE(store().GetCustomGroupIsRed(-1));
}

TEST_F(SkillMapDataTest, TheCustomPageLaysOutFoldedAndWithTheMiddleSetUnfolded) {
  ASSERT_EQ(store().GetCutomnData().Size(), 3u);
  EXPECT_EQ(Below(1, -1), 310);
  EXPECT_EQ(Below(2, -1), 620);
  EXPECT_EQ(store().CountUnfoldSize(), 0);
  EXPECT_EQ(store().CountAllSize(), 920);

  store().isUnfold = true;
  store().UnfoldIndex = 1;  // set 302, two groups
  EXPECT_EQ(Below(0, -1), 0);
  EXPECT_EQ(Below(1, -1), 310);
  EXPECT_EQ(Below(2, -1), 1027.5);
  EXPECT_EQ(Below(1, 0), 540);
  EXPECT_EQ(Below(1, 1), 717.5);
  EXPECT_EQ(store().CountUnfoldSize(), 275);
  EXPECT_EQ(store().CountAllSize(), 1345);

  store().ClearCutomnData();
  EXPECT_FALSE(store().isUnfold);
  EXPECT_EQ(store().UnfoldIndex, 1);  // the last unfolded set is remembered
}

}  // namespace
}  // namespace LumoGame::testing
