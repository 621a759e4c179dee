/*
 * Checks the role model PlayerData: base data, currencies, levels, pets and attributes, and the
 * events its updates raise. Recorder turns events into lines of text, so a test can compare both
 * which events came and in what order. ApplyRoleData passes a role's data on to the current
 * player, a global model that has to be created first and dropped afterwards. The event manager is
 * global too, so listeners are removed before their objects go away.
 */
#include "GameLogic/framework/player/PlayerData.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorAttr.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/events/IPetUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameProto/net/Account.h"
#include "PlayerTables.h"
#include "Support/Ref.h"

using LumoGame::GameEvent;
using LumoGame::IActorLogicEvent_Event;
using LumoGame::PlayerData;
using ResDef::CurrencyType;

namespace {

// Writes one line per event into log, in the order of arrival. Tests clear log between two updates
// so that a comparison covers just the last one.
struct Recorder : lumo::Tracked {
  Recorder() {
    // The manager is shared by the whole test run, so Init is called only while it holds no
    // entries.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerLevelChange.Id(), this, &Recorder::Level);
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerNameChange.Id(), this, &Recorder::Name);
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerFightValChange.Id(), this, &Recorder::Fight);
    GameEvent::AddListener(LumoGame::IBattleUI_Event::OnShowFigthChange.Id(), this, &Recorder::Banner);
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerCurrencyChange.Id(), this, &Recorder::Currency);
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerSuiJiaoYinChange.Id(), this, &Recorder::SuiJiaoYin);
    GameEvent::AddListener(LumoGame::IHeadSettingUI_Event::HeadInfoChange.Id(), this, &Recorder::Head);
  }
  // Takes back every registration of the constructor with the same id, object and method. A
  // listener added there needs its counterpart here, because the manager outlives the recorder.
  ~Recorder() {
    GameEvent::RemoveListener(IActorLogicEvent_Event::OnMainPlayerLevelChange.Id(), this, &Recorder::Level);
    GameEvent::RemoveListener(IActorLogicEvent_Event::OnMainPlayerNameChange.Id(), this, &Recorder::Name);
    GameEvent::RemoveListener(IActorLogicEvent_Event::OnMainPlayerFightValChange.Id(), this, &Recorder::Fight);
    GameEvent::RemoveListener(LumoGame::IBattleUI_Event::OnShowFigthChange.Id(), this, &Recorder::Banner);
    GameEvent::RemoveListener(IActorLogicEvent_Event::OnMainPlayerCurrencyChange.Id(), this, &Recorder::Currency);
    GameEvent::RemoveListener(IActorLogicEvent_Event::OnMainPlayerSuiJiaoYinChange.Id(), this, &Recorder::SuiJiaoYin);
    GameEvent::RemoveListener(LumoGame::IHeadSettingUI_Event::HeadInfoChange.Id(), this, &Recorder::Head);
  }
  void Level() { log.push_back("level"); }
  void Name() { log.push_back("name"); }
  void Fight() { log.push_back("fight"); }
  void Banner(float from, float to) {
    // The casts keep the text short: std::to_string on a float would print 1000.000000 instead of
    // 1000.
    log.push_back("banner " + std::to_string(int(from)) + ">" + std::to_string(int(to)));
  }
  void Currency(CurrencyType type, uint32_t from, uint32_t to) {
    log.push_back("currency " + std::to_string(int(type)) + " " + std::to_string(from) + ">" + std::to_string(to));
  }
  void SuiJiaoYin(uint32_t from, uint32_t to) {
    log.push_back("sjy " + std::to_string(from) + ">" + std::to_string(to));
  }
  void Head() { log.push_back("head"); }
  std::vector<std::string> log;
};

// Two records differ only in level, experience and fight value, so a second update raises no
// currency or name events. Experience is ten times the level: level 10 gives 100.
net::CSRoleBaseData Base(uint16_t level, uint32_t fight) {
  return {.RoleID = 42,
          .RoleNO = 7,
          .WorldID = 3,
          .RoleName = "Lin",
          .Head = 5,
          .BodyType = 2,
          .Level = level,
          .Exp = level * 10u,
          .FightVal = fight,
          .Diamond = 60,
          .Gold = 500,
          .Stma = 40,
          .TitleID = 9};
}

}  // namespace

TEST(PlayerDataTest, ALoginCatchesUpTheLastValuesAndADirtyPushKeepsThem) {
  Recorder rec;
  PlayerData player;
  // With false the record counts as a login: the last level and experience are set to the new
  // values, so the role does not seem to have just risen from 0.
  player.UpdateRoleBaseData(Base(10, 1000), false);
  EXPECT_EQ(player.roleid, 42u);
  EXPECT_EQ(player.Level(), 10u);
  EXPECT_EQ(player.LastLevel, 10u);
  EXPECT_EQ(player.LastExp, 100u);
  EXPECT_EQ(player.TitleID, 9u);
  EXPECT_TRUE(player.Inited());
  // The plain head number 5 is kept in the upper 32 bits of the 64-bit id, which makes
  // 21474836480.
  EXPECT_EQ(player.HeadInfo().HeadID, uint64_t{5} << 32);
  EXPECT_FALSE(player.HeadInfo().IsCustom);
  // The whole order is fixed here: diamonds, gold and stamina come between level and fight. The
  // fight value went from 0 to 1000, yet a login shows no banner.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"name", "level", "currency 3 0>60", "currency 2 0>500",
                                               "currency 1 0>40", "fight", "head"}));

  rec.log.clear();
  // With true the values held before the push become the last ones, so level 12 stands beside
  // LastLevel 10 and the rise can be shown.
  player.UpdateRoleBaseData(Base(12, 1500), true);
  EXPECT_EQ(player.Level(), 12u);
  EXPECT_EQ(player.LastLevel, 10u);
  EXPECT_EQ(player.LastExp, 100u);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"level", "banner 1000>1500", "fight"}));  // the name is unchanged

  rec.log.clear();
  player.UpdateRoleBaseData(Base(12, 1200), true);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"fight"}));  // a drop shows no banner
  // This push repeats level 12. The previous level, now also 12, moves into LastLevel, and no
  // level event is raised.
  EXPECT_EQ(player.LastLevel, 12u);
}

TEST(PlayerDataTest, MoneyByCurrencyType) {
  PlayerData player;
  player.UpdateRoleBaseData(Base(10, 0), false);
  player.UpdateQiHun(33);
  player.UpdateXiaKeRoadValue(4);
  // Experience answers 0 although the record set it to 100, so GetMoney does not cover it. The
  // number 99 is no known currency and must give 0 as well.
  const std::pair<CurrencyType, uint32_t> cases[] = {
      {CurrencyType::CURRENCY_STMA, 40},       {CurrencyType::CURRENCY_GOLD, 500},
      {CurrencyType::CURRENCY_DIAMOND, 60},    {CurrencyType::CURRENCY_EQUIP_CURRENCY, 33},
      {CurrencyType::CURRENCY_XIAKE_VALUE, 4}, {CurrencyType::CURRENCY_EXP, 0},
      {CurrencyType::CURRENCY_XIUWEI, 0},      {static_cast<CurrencyType>(99), 0}};
  for (auto [type, amount] : cases) EXPECT_EQ(player.GetMoney(type), amount) << int(type);
}

TEST(PlayerDataTest, CurrencySettersReportTheOldAmount) {
  Recorder rec;
  PlayerData player;
  player.UpdateSuiJiaoYin(5);
  player.UpdateSuiJiaoYin(8);
  // Each line pairs the amount before with the amount after; a fresh model starts from 0.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"sjy 0>5", "sjy 5>8"}));
}

TEST(PlayerDataTest, RoleDataFillsTheCurrentModelAndALogoutLeavesNothing) {
  net::CSRoleData role;
  role.BaseData = Base(10, 0);
  role.BagData = net::CSBagData{.ItemData = {lumo::test::Goods(1, 2001, 6)}};
  LumoGame::ApplyRoleData(role, false);  // no model yet: nothing happens
  EXPECT_EQ(LumoGame::CurPlayerData(), nullptr);

  LumoGame::CreateCurPlayerData();
  LumoGame::ApplyRoleData(role, false);
  ASSERT_NE(LumoGame::CurPlayerData(), nullptr);
  EXPECT_EQ(LumoGame::CurPlayerData()->GetItemNum(2001), 6u);
  EXPECT_EQ(LumoGame::CurrentPlayerBodyType(), 2);
  // The icon follows the body type of the current role: type 2 gives the icon ending in _f, while
  // without a role the same item shows icon_ore.
  EXPECT_EQ(LumoGame::ItemConfigDataMgr::Instance().GetItemConfig(2001)->IconName(), "icon_ore_f");
  EXPECT_EQ(&LumoGame::CreateCurPlayerData(), LumoGame::CurPlayerData());  // a reconnect keeps the model

  LumoGame::DropCurPlayerData();
  EXPECT_EQ(LumoGame::CurPlayerData(), nullptr);
  EXPECT_EQ(LumoGame::CurrentPlayerBodyType(), 1);
  // A model created after a drop starts empty, so the six pieces of ore must not reappear.
  EXPECT_EQ(LumoGame::CreateCurPlayerData().GetItemNum(2001), 0u);
  LumoGame::DropCurPlayerData();
}

// A level counts once its chapter's progress lists it; a level without a row of the level table never does.
TEST(PlayerDataTest, ALevelIsPassedOnceItsChapterListsIt) {
  // The static helper asks the current player. This holds because tests that create one drop it
  // again before they end.
  EXPECT_FALSE(LumoGame::ActorHelper::LevelIsPass(1011));  // no role
  PlayerData player;
  net::CSLevelData levels;
  levels.UnlockList.push_back({.ChapterID = 101, .UnlockLevelList = {{.LevelID = 1011, .FinLevelCnt = 1}}});
  player.UpdataLevelData(levels);
  EXPECT_TRUE(player.LevelIsPass(1011));
  EXPECT_FALSE(player.LevelIsPass(1012));
  EXPECT_FALSE(player.LevelIsPass(987654));
}

TEST(PlayerDataTest, FightPetsAreStoredQuietlyForTheRole) {
  struct PetListener : lumo::Tracked {
    void Updated() { ++updates; }
    int updates = 0;
  } listener;
  // This test may run first or alone, with no Recorder having set up the events.
  if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
  GameEvent::AddListener(LumoGame::IPetUI_Event::UpdatePetData.Id(), &listener, &PetListener::Updated);
  PlayerData player;
  // Setting the pets through the role stores them without an event, so the counter is still 0
  // below. The setter on PetData takes a third argument, and true makes it notify.
  player.SetFightPetGID(3, 8);
  EXPECT_EQ(player.PetData().FirstFightPetGID(), 3u);
  EXPECT_EQ(player.PetData().SecondFightPetGID(), 8u);
  EXPECT_EQ(listener.updates, 0);
  player.PetData().SetFightPetGID(4, 0, true);
  EXPECT_EQ(listener.updates, 1);
  EXPECT_FALSE(player.PetData().CheckPetCanFight());  // the pet feature is not open
  // PetListener does not unregister itself, so this line has to be reached. The checks above use
  // EXPECT, which carries on after a failure, where ASSERT would return early and leave the
  // listener registered.
  GameEvent::RemoveListener(LumoGame::IPetUI_Event::UpdatePetData.Id(), &listener, &PetListener::Updated);
}

namespace LumoGame {
namespace {

TEST(PlayerAttrTest, TheRecordFillsEveryAttributeAndShownValuesKeepOneImpactEach) {
  using BattleCore::ActorAttrDataType;
  PlayerData player;
  net::CSActorAttrData record;
  record.MaxHP = 500;
  record.Damage = 12.5f;
  record.SkillDamageRatio = 0.25f;  // the 49th field
  player.SetAttrData(record);
  EXPECT_EQ(player.AttrData().MaxHP, 500);
  EXPECT_FLOAT_EQ(player.AttrData().Damage, 12.5f);
  EXPECT_FLOAT_EQ(player.AttrData().SkillDamageRatio, 0.25f);

  net::CSActorAttrKvData kv;
  // Whole-number and float attributes travel in separate lists. Id 1 is the maximum health and id
  // 2 the damage, as the two checks after the update show.
  kv.AttrItem.push_back({.AttrID = 1, .Value = 800});
  kv.AttrFloatItem.push_back({.AttrID = 2, .Value = 30.0f});
  player.UpdateAttrData(kv);
  EXPECT_EQ(player.AttrData().MaxHP, 800);
  EXPECT_FLOAT_EQ(player.AttrData().Damage, 30.0f);

  player.UpdateShowAttrData(kv);
  kv.AttrFloatItem[0].Value = 45.0f;
  // The second call brings the same two ids. There must still be two effects, with damage replaced
  // by 45 and not raised to 30 + 45 = 75.
  player.UpdateShowAttrData(kv);
  const auto& effects = player.AttrImpactMgr().Effects();
  ASSERT_EQ(effects.size(), 2u);
  auto damage = std::find_if(effects.begin(), effects.end(),
                             [](const auto& e) { return e.m_dataType == ActorAttrDataType::Damage; });
  // Stops the test here if no damage effect exists, because the next lines dereference the
  // iterator.
  ASSERT_NE(damage, effects.end());
  EXPECT_EQ(damage->m_value, BattleCore::FP(45));
  EXPECT_EQ(damage->m_addType, BattleCore::ActorAttrAddType::ABSOLUTE_VAL);
}

}  // namespace
}  // namespace LumoGame
