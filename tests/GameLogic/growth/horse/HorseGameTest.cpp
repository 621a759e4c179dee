// The mount and the wing by taps, against the development server: the veteran opens the mount from the role page,
// levels it, feeds a soul, asks to remove a skill and cancels, then levels the wing; every change matches the
// server's stored role, and the next battle's hero carries the mount's and the wing's health. Logging out into a new
// role leaves nothing of the veteran's mount or wing. The skins of the stages the wing has reached are its own.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../homeroad/road/RoadSteps.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/growth/wing/WingMainUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/net/Mount.h"
#include "GameProto/res/Realm.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kSwiftSoul = 101;
constexpr int32_t kLevel = 1011;
constexpr int32_t kSampleHeroHealth = 3000;  // the development server's hero before any growth

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

void EnterRolePage(Game& game) {
  EnterHomeAsVeteran(game);
  game.TapText("Role");
  game.Step(30);
}

TEST_F(GameTest, TheMountAndWingGrowByTapsAndStayWithTheirRole) {
  EnterRolePage(game);
  HorseDataMgr& mount = HorseSys::Instance().GetDataMgr();
  ASSERT_EQ(mount.GetHorseLv(), 11u);
  EXPECT_EQ(mount.GetSkillDic().Size(), 3u);

  game.TapStripButton("Mount");
  game.WaitFor([] { return Open<HorseMainUI>(); }, "the mount window");
  game.Step(20);
  game.Screenshot("horse-game-level");
  game.TapText("Level up");
  game.WaitFor([&] { return mount.GetHorseLv() == 12; }, "mount level 12");
  EXPECT_EQ(StoredRoleOf(game).mount.level, 12u);
  const uint32_t fodder = devserver::ItemCount(StoredRoleOf(game), 6201);
  game.WaitFor([&] { return CurPlayerData()->GetItemNum(6201) == fodder; }, "the fodder paid");

  // The soul tab's dot is lit: 5 of 8 used, and the soul's item held.
  EXPECT_TRUE(HorseSys::Instance().CheckSoulPageRedPoint());
  game.TapText("Souls");
  game.Step(20);
  game.TapText("Swift soul");
  game.WaitFor([] { return SoulSys::Instance().GetDataMgr().GetSoulUsedItemCnt(kSwiftSoul) == 6; }, "a fed soul");
  game.Step(10);
  const ResDef::SoulBaseConfig* swift = SoulCfgMgr::Instance().GetSoulBaseCfg(kSwiftSoul);
  ASSERT_NE(swift, nullptr);
  EXPECT_EQ(SoulSys::Instance().GetSoulLimit(*swift), 8);  // the bar reads 6/8
  EXPECT_EQ(StoredRoleOf(game).souls.at(kSwiftSoul).used, 6);
  game.Screenshot("horse-game-souls");

  // Removing asks first; cancelling sends nothing.
  game.TapText("Skills");
  game.Step(20);
  game.TapText("Remove");
  game.Step(20);
  game.Screenshot("horse-game-remove-ask");
  const SentRequests removals(net::CSHorseSkillUnloadReq::kCmd);
  game.TapText("Cancel");
  game.Step(30);
  EXPECT_EQ(removals.Count(), 0);
  game.WaitForAnswers();
  EXPECT_EQ(mount.GetSkillDic().Size(), 3u);
  EXPECT_EQ(StoredRoleOf(game).mount.skills.size(), 3u);

  game.Tap("HorseMainUI/m_rectContainer/m_goBottomNode/m_btnClose");
  game.WaitFor([] { return !Open<HorseMainUI>(); }, "the mount window closed");
  game.TapStripButton("Wing");
  game.WaitFor([] { return Open<WingMainUI>(); }, "the wing window");
  game.Step(20);
  game.Screenshot("wing-game-base");
  game.TapText("Level up");
  game.WaitFor([] { return WingDataMgr::Instance().CurWingLevel() == 13; }, "wing level 13");
  EXPECT_EQ(StoredRoleOf(game).wing.level, 13u);
  EXPECT_GT(devserver::MountWingAttr(StoredRoleOf(game), 1), 0.0f);  // the next battle's health includes them

  game.Tap("WingMainUI/m_rectContainer/topBar/m_btnClose");
  game.WaitFor([] { return !Open<WingMainUI>(); }, "the wing window closed");

  // The next battle's hero: the role's health as its fight value counts it, the mount's and the wing's among the
  // rest of its growth.
  LevelNetMsgMgr::Instance().StartLevelReq(kLevel, 1);
  game.WaitFor([] { return BattleSys::Instance().GetMainPlayerEntity() != nullptr; }, "the hero in the level");
  game.Step(30);
  const devserver::StoredRole grown = StoredRoleOf(game);
  const int32_t maxHp = BattleSys::Instance().GetMainPlayerEntity()->Data().AttrData().MaxHP;
  EXPECT_EQ(maxHp, static_cast<int32_t>(devserver::RoleAttributes(grown).at(devserver::kRoleHealthAttr)));
  EXPECT_GT(maxHp, kSampleHeroHealth + static_cast<int32_t>(devserver::EquipHealth(grown)) +
                       static_cast<int32_t>(devserver::MountWingAttr(grown, 1)));
  QuitThroughPause(game);
  LeaveThroughTheResult(game, "");
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return Open<PersonSettingUI>(); }, "the settings window");
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return CurPlayerData() == nullptr; }, "the logout");
  EXPECT_EQ(mount.GetSkillDic().Size(), 0u);
  EXPECT_EQ(WingDataMgr::Instance().CurWingLevel(), 0u);
  EXPECT_FALSE(WingDataMgr::Instance().IsWearWing());
  EXPECT_EQ(SoulSys::Instance().GetDataMgr().GetSoulUsedItemCnt(kSwiftSoul), 0);
}

// The row of the wing's skin page that names `skin`, by the node that holds its buttons.
engine::Node* SkinRow(const std::string& skin) {
  auto* window = UISys::Mgr().GetWindow<WingMainUI>();
  engine::Node* page = window == nullptr ? nullptr : window->gameObject()->FindByName("m_itemFashionPage");
  if (page == nullptr) return nullptr;
  for (auto* label : page->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (label->GetText() != skin) continue;
    engine::Node* row = &label->GetNode();
    while (row != page && row->FindByName("m_btnActive") == nullptr) row = row->Parent();
    if (row != page) return row;
  }
  return nullptr;
}

bool ButtonShown(const std::string& skin, const char* button) {
  engine::Node* row = SkinRow(skin);
  return row != nullptr && row->FindByName(button)->ActiveInHierarchy();
}

// The veteran's wing stands at its second stage and wears that stage's skin, Cloud wings. The skins of the two stages
// it has reached are its own: neither row offers to buy it with the items the wing breaks and awakens with, both
// offer to wear it, and the one worn offers to be taken off.
TEST_F(GameTest, TheSkinsOfTheStagesTheWingReachedAreItsOwn) {
  EnterRolePage(game);
  game.TapStripButton("Wing");
  game.WaitFor([] { return Open<WingMainUI>(); }, "the wing window");
  game.TapText("Skins");
  game.WaitFor([] { return SkinRow("Down wings") != nullptr && SkinRow("Cloud wings") != nullptr; }, "the skin rows");
  game.Step(10);
  game.Screenshot("wing-game-skins");
  for (const char* skin : {"Down wings", "Cloud wings"}) {
    EXPECT_FALSE(ButtonShown(skin, "m_btnActive")) << skin << ": the wing's own, not bought";
    EXPECT_TRUE(ButtonShown(skin, "m_btnRideOn")) << skin;
  }

  const uint32_t plumes = devserver::ItemCount(StoredRoleOf(game), 6302);
  game.TapNode(*SkinRow("Cloud wings")->FindByName("m_btnRideOn"));
  game.WaitForServer([] { return ButtonShown("Cloud wings", "m_btnRideOff"); }, "Cloud wings worn");
  EXPECT_TRUE(ButtonShown("Down wings", "m_btnRideOn"));
  EXPECT_EQ(devserver::ItemCount(StoredRoleOf(game), 6302), plumes) << "nothing paid";
  game.Step(10);
  game.Screenshot("wing-game-skin-worn");
}

}  // namespace
}  // namespace LumoGame::testing
