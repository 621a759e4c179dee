/*
 * Fills the current player and the managers of the growth systems with fixed states, using the
 * handlers that take the server's messages, so that pages can be tested with no login behind them.
 * The managers are single instances that keep their state from test to test, so a fill has to be
 * followed by the clear. The spirit root's state is laid over the growth state, and the pill
 * page's opener fills the growth state itself before it shows its host window.
 */
#include "GrowthSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "Engine/template/TemplateLibrary.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/danyao/HuntDanYaoPage.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/linggen/LingGenSysMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Costume.h"
#include "GameProto/net/SpiritRoot.h"

namespace LumoGame::testing {

namespace {

// A window that holds the pill page as the realm window would.
class PillPageHostUI : public UIWindow {
 public:
  // The same name as the template that OpenPillPage adds; the two have to change together.
  static constexpr const char* kName = "PillPageHostUI";

 protected:
  // The template holds only a background, so the page is created here under the window's root.
  void BindMemberProperty() override { CreateWidgetByType<HuntDanYaoPage>(transform(), true); }
};

}  // namespace

void FillGrowthSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.BodyType = 1, .Level = 30, .Diamond = 300, .Gold = 50000}, false);
  // IsAll = 1 sends this as the whole bag. Each entry has a number of its own, 1 to 11; the spirit
  // root's fill goes on with 12 and 13, so its items do not share a number with these.
  player.UpdateBagItemData(net::CSBagData{
      .IsAll = 1,
      .ItemData = {lumo::test::Goods(1, 6201, 12), lumo::test::Goods(2, 6202, 2), lumo::test::Goods(3, 6203, 3),
                   lumo::test::Goods(4, 6211, 4), lumo::test::Goods(5, 6213, 1), lumo::test::Goods(6, 6221, 1),
                   lumo::test::Goods(7, 6222, 2), lumo::test::Goods(8, 6301, 9), lumo::test::Goods(9, 6311, 3),
                   lumo::test::Goods(10, 6401, 3), lumo::test::Goods(11, 6402, 1)}});
  net::CSFashionData fashions;
  // Fashion 802 is held but not worn, as its IsWear is left unset; 811 and 821 are worn.
  fashions.FashionList = {{.FashionID = 802}, {.FashionID = 811, .IsWear = 1}, {.FashionID = 821, .IsWear = 1}};
  player.FashionData().UpdateFashionData(fashions);
  // Logged out first, so that only the features listed here are open, whatever an earlier test had
  // opened.
  FuncOpenMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().CheckOpenList(
      net::CSGuideFuncOpenedRes{.FuncOpenedList = {208, 209, 211, 215, 217, 218, 219, 230, 231}});
  HorseDataMgr& horse = HorseSys::Instance().GetDataMgr();
  horse.HandleHorseData({.Stage = 2, .Level = 11, .FightVal = 1420, .AwakeLevel = 1});
  horse.HandleRidingData({.IsRiding = 0});
  // Three skills against the four slots of stage 2 leave one slot free. The skill page's tests
  // count on that, so another skill here changes the rows they expect.
  horse.HandleSkillData(
      {.SkillList = {
           {.SkillID = 1001, .SkillGID = 1}, {.SkillID = 1011, .SkillGID = 2}, {.SkillID = 1021, .SkillGID = 3}}});
  SoulSys::Instance().GetDataMgr().OnNotifySoulData(
      {.IsTotal = 1,
       .SoulList = {{.SoulID = 101, .SoulType = 1, .Level = 1, .UsedItemCnt = 5},
                    {.SoulID = 201, .SoulType = 2, .Level = 2, .UsedItemCnt = 3}}});
  WingDataMgr& wing = WingDataMgr::Instance();
  wing.HandWingData({.Stage = 2, .Level = 12, .FightVal = 640, .AwakeLevel = 1});
  wing.HandWingIsEquip({.IsEquip = 1});
  DanYaoDataMgr::Instance().UpdateUseData({.Total = 1, .DanYaoUseList = {{.DanYaoItemID = 6401, .UseCnt = 6}}});
}

void FillSpiritRootSamples() {
  FillGrowthSamples();
  // IsAll = 0 adds to the bag, so the eleven entries of the growth fill stay.
  CurPlayerData()->UpdateBagItemData(
      net::CSBagData{.IsAll = 0, .ItemData = {lumo::test::Goods(12, 6251, 4), lumo::test::Goods(13, 6252, 1)}});
  // IsTotal = 0 works the same way for the souls: type 3 joins types 1 and 2.
  SoulSys::Instance().GetDataMgr().OnNotifySoulData(
      {.IsTotal = 0, .SoulList = {{.SoulID = 301, .SoulType = 3, .Level = 1, .UsedItemCnt = 2}}});
  LingGenSysMgr::Instance().HandLingChiData(
      {.Level = 2,
       .LingQi = 120,
       .FiveEleList = {{.FiveEleType = 1, .FiveEleLevel = 2}, {.FiveEleType = 4, .FiveEleLevel = 3}}});
}

// A manager that is given a state in one of the fills has to be logged out here too, or its state
// reaches the next test.
void ClearGrowthSamples() {
  HorseSys::Instance().OnRoleLogout();
  SoulSys::Instance().OnRoleLogout();
  WingDataMgr::Instance().OnRoleLogout();
  LingGenSysMgr::Instance().OnRoleLogout();
  DanYaoDataMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().OnRoleLogout();
  DropCurPlayerData();
}

void OpenPillPage(UIManager& mgr) {
  // The template library is shared and keeps what it is given, so the flag has the template added
  // once, however often the page is opened.
  static bool added = false;
  if (!added) {
    added = true;
    engine::tpl::TemplateLibrary::Default().AddText(R"(
template PillPageHostUI +Canvas
  bg stack +Image color=#1d2a28
)",
                                                    "PillPageHost.ui");
  }
  // The state goes in before the window is shown, so that the page finds its data when it is
  // built.
  FillGrowthSamples();
  mgr.ShowWindowAsync<PillPageHostUI>([](PillPageHostUI*) {});
}

}  // namespace LumoGame::testing
