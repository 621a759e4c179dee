// The role's formations against the sample formation tables: the steps and their ends, the slot states and the
// checks behind the buttons and red points, the attribute sums, and what the pushes leave and raise. Crane Wing
// climbs (1, 1) to (1, 3), then (2, 1) and (2, 2); step (1, 1) needs volumes 101 and 102, (1, 3) needs 101, 103,
// 103 and 104; every volume costs 20 to 40 chips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"

namespace LumoGame {
namespace {

constexpr uint32_t kCrane = 1, kGates = 2, kHeaven = 3, kLotus = 5;
constexpr uint32_t kManual = 6511;
using State = ZhenFaSlotState;

// Slots and wake-up level default to none, so a test names only what matters to it.
net::CSZhenFaEntry Entry(uint32_t id, uint32_t star, uint32_t level, std::vector<net::CSInsetEntry> inset = {},
                         uint32_t wakeUp = 0) {
  return {.ZhenFaID = id, .StarLevel = star, .EnhanceLevel = level, .WakeUpLevel = wakeUp, .InsetList = inset};
}

// Writes both formation events into one list, so a test can check their order as well as their
// number.
struct EventLog : lumo::Tracked {
  EventLog() {
    // Init runs only while the event manager has no entries, so a log made later does not set it
    // up again.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    GameEvent::AddListener(IZhenFaUI_Event::NewZhenFaActive.Id(), this, &EventLog::OnNew);
    GameEvent::AddListener(IZhenFaUI_Event::ZhenFaDataChange.Id(), this, &EventLog::OnChange);
  }
  // The listeners must go before the log does, or a later event would call into a destroyed
  // object.
  ~EventLog() override {
    GameEvent::RemoveListener(IZhenFaUI_Event::NewZhenFaActive.Id(), this, &EventLog::OnNew);
    GameEvent::RemoveListener(IZhenFaUI_Event::ZhenFaDataChange.Id(), this, &EventLog::OnChange);
  }
  void OnNew(uint32_t id) { events.push_back("new " + std::to_string(id)); }
  void OnChange() { events.push_back("change"); }
  std::vector<std::string> events;
};

// The formation manager is shared by all tests in the process, so it is emptied before and after
// each one. The player is made in SetUp because the chips pushed later also show in that player's
// money.
class ZhenFaDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.OnRoleLogout();
    Role({});
  }
  void TearDown() override {
    data.OnRoleLogout();
    DropCurPlayerData();
  }
  // Can be called again in mid-test to change gold and bag; the formations stay, since they live
  // in the manager and not in the player.
  static void Role(std::vector<net::CSItemData> items, uint32_t gold = 5000) {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = 20, .Gold = gold}, false);
    player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
  }
  // With all set, the entries replace the whole held list; without it they are merged into the
  // list by id.
  void Formations(std::vector<net::CSZhenFaEntry> entries, bool all = true) {
    net::CSNotifyZhenFaData push{.IsAll = static_cast<uint8_t>(all ? 1 : 0), .ZhenFaList = std::move(entries)};
    data.UpdateZhenFaData(&push);
  }
  // Both pushes replace what was held: an empty list with 30 chips leaves no volume of an earlier
  // call.
  void Volumes(std::vector<net::CSVolumeEntry> held, uint32_t chips) {
    net::CSNotifyVolumeData volumes{.VolumeList = std::move(held)};
    data.UpdateVolumeData(&volumes);
    net::CSNotifyVolumeChipData chip{.VolumeChip = chips};
    data.UpdateVolumeChipData(&chip);
  }

  ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
};

TEST_F(ZhenFaDataMgrTest, TheLastLevelOfAStarLeadsToTheNextStarAndTheLastStepToNothing) {
  // Star 1 ends at level 3, so the step after (1, 3) is (2, 1).
  Formations({Entry(kCrane, 1, 3)});
  EXPECT_EQ(data.GetNextEnhanceStar(kCrane), 2u);
  EXPECT_EQ(data.GetNextEnhanceLevel(kCrane), 1u);
  EXPECT_FALSE(data.IsReachMax(kCrane));

  Formations({Entry(kCrane, 2, 2)});
  // Volumes and chips are plentiful here, so the refusals below come from the end of the steps and
  // not from a shortage.
  Volumes({{.VolumeID = 101, .VolumeNum = 5}}, 500);
  EXPECT_TRUE(data.IsReachMax(kCrane));
  for (int32_t slot = 0; slot < 6; ++slot) EXPECT_EQ(data.GetSlotState(kCrane, slot), State::None) << slot;
  EXPECT_FALSE(data.CanInset(kCrane));
  EXPECT_FALSE(data.CanOneKeyInlay(kCrane));
  EXPECT_FALSE(data.CanEnhance(kCrane));
  // A next star of 0 is what marks the end. The next level still reads 1, so it cannot be used to
  // tell.
  EXPECT_EQ(data.GetNextEnhanceStar(kCrane), 0u);
  EXPECT_EQ(data.GetNextEnhanceLevel(kCrane), 1u);
  EXPECT_FALSE(data.IsReachMax(kGates)) << "not held";
}

TEST_F(ZhenFaDataMgrTest, SlotStatesFollowTheHeldVolumesAndTheChipsWithoutSpendingThem) {
  // Step (1, 3): slots 1 and 2 both need volume 103, held once; slot 3 needs 104, not held.
  Formations({Entry(kCrane, 1, 3, {{.Slot = 0, .VolumeID = 101}})});
  Volumes({{.VolumeID = 103, .VolumeNum = 1}}, 0);
  EXPECT_EQ(data.GetSlotState(kCrane, 0), State::Inserted);
  // Each slot is judged by itself against the held volumes, so the single 103 makes both slots 1
  // and 2 ready to insert.
  EXPECT_EQ(data.GetSlotState(kCrane, 1), State::NotInsertedCanInsert);
  EXPECT_EQ(data.GetSlotState(kCrane, 2), State::NotInsertedCanInsert);
  EXPECT_EQ(data.GetSlotState(kCrane, 3), State::CanNotInserted);
  EXPECT_EQ(data.GetSlotState(kCrane, 4), State::None);
  EXPECT_TRUE(data.CanInset(kCrane));
  Volumes({{.VolumeID = 103, .VolumeNum = 1}}, 30);  // 104 composes for 30
  // The 30 chips exactly meet the price of 104, which lifts slot 3 from impossible to composable.
  EXPECT_EQ(data.GetSlotState(kCrane, 3), State::NotInsertedCanCompose);
  // Filling all slots at once draws on one shared stock: the 103 goes into slot 1 and the 30 chips
  // into 104, which leaves nothing for slot 2.
  EXPECT_FALSE(data.CanOneKeyInlay(kCrane)) << "the one 103 covers only one of its two slots";
  // Working out the states and the one-key check must leave the real holdings as they were.
  EXPECT_EQ(data.GetVolumeData(103)->VolumeNum, 1u);
  EXPECT_EQ(data.VolumeChip(), 30u);

  // Step (1, 1): 101 and 102 cost 20 chips each; 30 cover one of them.
  Formations({Entry(kCrane, 1, 1)});
  Volumes({}, 30);
  EXPECT_EQ(data.GetSlotState(kCrane, 0), State::NotInsertedCanCompose);
  EXPECT_EQ(data.GetSlotState(kCrane, 1), State::NotInsertedCanCompose);
  // Either slot could be composed alone, but both together cost 40.
  EXPECT_FALSE(data.CanOneKeyInlay(kCrane));
  Volumes({}, 40);
  // Exactly 40 chips are enough, so the limit is inclusive.
  EXPECT_TRUE(data.CanOneKeyInlay(kCrane));
}

TEST_F(ZhenFaDataMgrTest, AFullStepShortOfItsManualShowsTheEnhanceRedPointButCannotEnhance) {
  Formations({Entry(kCrane, 1, 1, {{.Slot = 0, .VolumeID = 101}, {.Slot = 1, .VolumeID = 102}})});
  EXPECT_TRUE(data.IsAllVolumeInset(kCrane));
  EXPECT_FALSE(data.CanEnhance(kCrane));
  // With no slot left to fill, the one-key check has nothing to pay for and holds.
  EXPECT_TRUE(data.CanOneKeyInlay(kCrane));
  EXPECT_TRUE(data.IsShowRedOnEnhancePage(kCrane));
  // The manual is there now and the gold is one short of the price, so this refusal is the gold's
  // alone.
  Role({lumo::test::Goods(1, kManual, 1)}, 499);
  EXPECT_FALSE(data.CanEnhance(kCrane)) << "500 gold";
  Role({lumo::test::Goods(1, kManual, 1)});
  EXPECT_TRUE(data.CanEnhance(kCrane));
  // An inset entry for a slot the step does not use counts as nothing.
  Formations({Entry(kCrane, 1, 1, {{.Slot = 2, .VolumeID = 103}})});
  EXPECT_EQ(data.GetSlotState(kCrane, 2), State::None);
  EXPECT_FALSE(data.IsAllVolumeInset(kCrane));
}

TEST_F(ZhenFaDataMgrTest, AttributesSumTheStepsReachedAndTheWakeUpMultipliesThem) {
  ZhenFaConfigMgr& cfg = ZhenFaConfigMgr::Instance();
  // Step (1, 1) gives 100 health and 10 damage; wake-up level 2 multiplies by 1.5.
  std::vector<ResDef::ResAttrImpactData> woken = cfg.GetAttrList(kCrane, 1, 1, 2);
  ASSERT_EQ(woken.size(), 2u);
  EXPECT_EQ(woken[0].DataType, 1);
  EXPECT_FLOAT_EQ(woken[0].Value, 150);
  EXPECT_FLOAT_EQ(woken[1].Value, 15);
  // At (1, 2): step (1, 1) is complete with both its volumes; the inset 103 adds to (1, 2)'s own 120.
  const uint32_t inset[] = {103};
  std::vector<ResDef::ResAttrImpactData> two = cfg.GetAttrList(kCrane, 1, 2, 0, inset);
  // Health comes to 300 and damage to 26; at wake-up level 0 the sums stand unmultiplied.
  EXPECT_FLOAT_EQ(two[0].Value, 100 + 30 + 120 + 50);
  EXPECT_FLOAT_EQ(two[1].Value, 10 + 4 + 12);
  // An id without a configuration gives an empty list.
  EXPECT_TRUE(cfg.GetAttrList(99, 1, 1, 0).empty());
}

TEST_F(ZhenFaDataMgrTest, APartialPushReportsEachNewFormationBeforeTheChange) {
  EventLog log;
  Formations({Entry(kCrane, 1, 1)});
  EXPECT_TRUE(log.events.empty()) << "a whole list raises nothing";
  // Crane Wing is already held, so its new level raises no event of its own. Eight Gates is new
  // and is reported first, then one change stands for the whole push.
  Formations({Entry(kCrane, 1, 2), Entry(kGates, 1, 1)}, false);
  EXPECT_EQ(log.events, (std::vector<std::string>{"new 2", "change"}));
  EXPECT_EQ(data.GetZhenFaData(kCrane)->EnhanceLevel, 2u);
  // An empty whole list drops every formation held.
  Formations({}, true);
  EXPECT_TRUE(data.ZhenFaList().empty());
}

TEST_F(ZhenFaDataMgrTest, ActivationFollowsThePredecessorAndTheArrowsSplitTheList) {
  // The first formation needs no other before it, so it can be activated with nothing held.
  EXPECT_TRUE(data.IsReachActiveCondition(kCrane));
  EXPECT_FALSE(data.IsReachActiveCondition(kGates));
  Formations({Entry(kCrane, 1, 1), Entry(kGates, 1, 1)});
  EXPECT_FALSE(data.IsReachActiveCondition(kCrane)) << "held";
  EXPECT_FALSE(data.IsReachActiveCondition(kHeaven)) << "Eight Gates below two stars";
  // Lotus waits for Crane Wing's second star: it is refused here at star 1 and allowed below,
  // where only that star has changed.
  EXPECT_FALSE(data.IsReachActiveCondition(kLotus));
  Formations({Entry(kCrane, 2, 1), Entry(kGates, 1, 1)});
  EXPECT_TRUE(data.IsReachActiveCondition(kLotus));
  EXPECT_TRUE(data.HaveZhenFaCanActive());

  ZhenFaConfigMgr& cfg = ZhenFaConfigMgr::Instance();
  const ZhenFaDataMgr::ShowList list{cfg.GetZhenFaBaseConfig(kCrane), cfg.GetZhenFaBaseConfig(kGates),
                                     cfg.GetZhenFaBaseConfig(kHeaven)};
  // The split leaves the formation itself out of both halves.
  EXPECT_EQ(ZhenFaDataMgr::GetPreZhenFaList(list, kGates), (ZhenFaDataMgr::ShowList{list[0]}));
  EXPECT_EQ(ZhenFaDataMgr::GetAfterZhenFaList(list, kGates), (ZhenFaDataMgr::ShowList{list[2]}));
  // For an id that is not in the list, the whole list counts as lying before it and nothing after
  // it.
  EXPECT_EQ(ZhenFaDataMgr::GetPreZhenFaList(list, 42), list);
  EXPECT_TRUE(ZhenFaDataMgr::GetAfterZhenFaList(list, 42).empty());
}

TEST_F(ZhenFaDataMgrTest, ALogoutForgetsTheRolesFormationsVolumesChipsAndList) {
  Formations({Entry(kCrane, 1, 1)});
  Volumes({{.VolumeID = 101, .VolumeNum = 2}}, 30);
  data.SetZhenFaShowList({ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(kCrane)});
  // The chips are mirrored in the player's money. Checking them first shows that there was
  // something for the logout to forget.
  ASSERT_EQ(CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP), 30u);
  data.OnRoleLogout();
  EXPECT_TRUE(data.ZhenFaList().empty());
  EXPECT_TRUE(data.VolumeList().empty());
  EXPECT_EQ(data.VolumeChip(), 0u);
  EXPECT_TRUE(data.ZhenFaShowList().empty());
}

}  // namespace
}  // namespace LumoGame
