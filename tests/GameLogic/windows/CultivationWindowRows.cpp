// The all-windows test's rows for the medals, five elements, meridians, pets, realm, compounding, formation and
// divine arms (the windows of src/GameLogic/growth/wenzhang/, growth/wuxingling/, growth/jingmai/, growth/pet/,
// martial/realm/, martial/compound/, martial/formation/, martial/shenji/). A window of one of these folders adds its
// row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include <memory>
#include <string>

#include "../framework/player/PlayerTables.h"
#include "../growth/pet/PetSamples.h"
#include "../martial/compound/CompoundSamples.h"
#include "../martial/formation/FormationSamples.h"
#include "../martial/shenji/ShenJiSamples.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameLogic/growth/jingmai/JingMaiUI.h"
#include "GameLogic/growth/pet/ChongWuCatchResultUI.h"
#include "GameLogic/growth/pet/ChongWuDevelopUI.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/growth/pet/ChongWuPage.h"
#include "GameLogic/growth/pet/ResetChongWuLvUI.h"
#include "GameLogic/growth/pet/SelectChongWuFightUI.h"
#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangPages.h"
#include "GameLogic/growth/wenzhang/WenZhangUI.h"
#include "GameLogic/growth/wuxingling/WuXingLingData.h"
#include "GameLogic/growth/wuxingling/WuXingLingUI.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulThroughWidget.h"
#include "GameLogic/martial/realm/RefineSoulUI.h"
#include "GameLogic/martial/shenji/ShenJiActiveUI.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiItemTipsUI.h"
#include "GameLogic/martial/shenji/ShenJiJiBanUI.h"
#include "GameLogic/martial/shenji/ShenJiMainUI.h"
#include "GameLogic/martial/shenji/ShenJiUpStarUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"

namespace LumoGame::window_table {
namespace {

// Supplies the rows registered as "cultivation", mostly through helpers that load a sample state
// and then open one window on a chosen page. The helpers for seals, tokens, meridians and the
// realm begin with CreateCurPlayerData and add level, gold, bag and system data; those for pets
// and ShenJi call a shared sample filler instead. Data goes in before the window is asked for, and
// the page is picked in the callback, once there is a window. Some helpers can also load their
// data without opening anything, for rows that show a different window over the same state.
void OpenPets(UIManager& mgr, ChongWuPageTapType tab) {
  testing::FillPetSamples();
  // tab is captured by copy, because the callback may run after this helper has returned.
  mgr.ShowWindowAsync<ChongWuPage>([tab](ChongWuPage* window) { window->Init(tab); });
}

// Opens the develop window for one pet on one page. What is seen depends on both: the
// "pet-develop-level" and "pet-develop-activate" rows use the same LvUpgrade page and differ only
// in the pet, 1 or 2.
void OpenPetDevelop(UIManager& mgr, uint32_t petId, DevelopTypePage page) {
  testing::FillPetSamples();
  mgr.ShowWindowAsync<ChongWuDevelopUI>([petId, page](ChongWuDevelopUI* window) {
    // The pet is set before the page is chosen, so the page is shown for petId and not for a
    // window without a pet.
    window->Init(petId);
    window->ShowPage(page);
  });
}

// The four seals of a level-30 role: the Sky Seal at the top of stage 1 with one talent active; page 0 opens none.
void OpenSeals(UIManager& mgr, int32_t page) {
  // A reference, so the updates below go to the current player itself and not to a copy.
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 30, .Gold = 50000}, false);
  // The arguments of Goods are the stack's own id, the item id and the count: stack 1 holds eight
  // of item 9601, stack 2 three of 9602, stack 3 two of 9603. Stack ids must differ within a bag.
  player.UpdateBagItemData(net::CSBagData{
      .IsAll = 1,
      .ItemData = {lumo::test::Goods(1, 9601, 8), lumo::test::Goods(2, 9602, 3), lumo::test::Goods(3, 9603, 2)}});
  // The seals are spread over different states: 1002 is early in stage 1, while 1003 and 1004
  // share level 41 and stage 5 but differ in AwakeLevel, 2 against 1. Talent 100111 is the active
  // one of seal 1001; the "wenzhang-talent" row relies on 100112 not being in this list.
  WenZhangDataMgr::Instance().UpdateWenZhangNotifyData(
      {.IsAll = 1,
       .SealList = {{.SealID = 1001, .Level = 10, .Stage = 1, .AwakeLevel = 1, .FightVal = 560, .TalentList = {100111}},
                    {.SealID = 1002, .Level = 3, .Stage = 1, .AwakeLevel = 1, .FightVal = 120},
                    {.SealID = 1003, .Level = 41, .Stage = 5, .AwakeLevel = 2, .FightVal = 2300},
                    {.SealID = 1004, .Level = 41, .Stage = 5, .AwakeLevel = 1, .FightVal = 2100}},
       .ResonanceList = {}});
  // Pages count from 1 here, which leaves 0 free to mean "data only". The data above has been
  // loaded by then, so the caller can open another window on it.
  if (page == 0) return;
  mgr.ShowWindowAsync<WenZhangUI>([page](WenZhangUI* window) {
    // The callback allows for a null window and then leaves the page alone.
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

// The five tokens of a level-20 role with stones and shards; page -1 opens nothing.
void OpenTokens(UIManager& mgr, int32_t page) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 8000}, false);
  // Item 9702, of which the bag holds seven, is the one the "wuxingling-compose" row hands to
  // InitGoods; keep the two ids the same.
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 9701, 12), lumo::test::Goods(2, 9702, 7)}});
  // The token data belongs to the player object, while the seals sit in a manager of their own, so
  // this has to come after CreateCurPlayerData. ResonanceLevel and FightVal are given as they are,
  // not worked out from the token levels.
  player.WuXingLingData().UpdateData({.IsAll = 1,
                                      .ResonanceLevel = 1,
                                      .FightVal = 960,
                                      .TokenList = {{.Type = 1, .Level = 6},
                                                    {.Type = 2, .Level = 5},
                                                    {.Type = 3, .Level = 5},
                                                    {.Type = 4, .Level = 9},
                                                    {.Type = 5, .Level = 5}}});
  // Pages count from 0 here, so "no window" needs a negative number. Passing 0, as is done for
  // OpenSeals, would open the first page.
  if (page < 0) return;
  mgr.ShowWindowAsync<WuXingLingUI>([page](WuXingLingUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

// A role with the first meridian complete at its first extra level and the second at level 2.
void OpenMeridians(UIManager& mgr, const std::string& window) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 9801, 2)}});
  // Meridian 1 has an extra level on top of level 5, and meridian 2 stands at level 2 with 40
  // experience, so a finished and an unfinished one are seen together.
  JingMaiSys::Instance().HandJingMaiData({.Score = 150,
                                          .Total = 1,
                                          .JingMaiList = {{.JingMaiID = 1, .JingMaiLv = 5, .JingMaiExtraLv = 1},
                                                          {.JingMaiID = 2, .JingMaiLv = 2, .JingMaiExp = 40}}});
  // This amount comes in a message of its own, sent before a window opens so that the window
  // starts with it.
  JingMaiSys::Instance().HandNotifyMaiLuo({.MaiLuo = 80});
  // The window is chosen by comparing names. An unknown name still loads the data but opens
  // nothing and gives no error, so a misspelt row ends up without its window.
  if (window == "JingMaiUI") mgr.ShowWindowAsync<JingMaiUI>();
  if (window == "JingMaiRuleUI") mgr.ShowWindowAsync<JingMaiRuleUI>();
  if (window == "JingMaiTipsUI") {
    mgr.ShowWindowAsync<JingMaiTipsUI>([](JingMaiTipsUI* tips) {
      // Shows meridian 1, the one with the extra level.
      if (tips != nullptr) tips->Init(1);
    });
  }
}

void OpenShenJi(UIManager& mgr, ShenJiTabType tab) {
  testing::FillShenJiSamples();
  mgr.ShowWindowAsync<ShenJiMainUI>([tab](ShenJiMainUI* window) {
    // The enum value is used directly as the page number, so the order of ShenJiTabType and the
    // order of the window's pages must stay in step.
    if (window != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
  });
}

// A role at the third stage of Qi Refining holding breakthrough items; `section` 1 shows the tribulation and 2
// its result lines, 3 the pill tab.
void OpenRealm(UIManager& mgr, uint32_t exp, int section) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  player.roleName = "Lin";
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 13301, 10), lumo::test::Goods(2, 13302, 4)}});
  // The logout comes before the new list, so that the list is the last thing the manager is told
  // and belongs to this role.
  FuncOpenMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {203, 211}});
  // Stage and level are the same in all four realm rows; only exp varies. The refining and pill
  // rows pass 120, the tribulation and result rows 200.
  RefineSoulDataMgr::Instance().UpdateRefineSoulData({.XiuWei = 350, .Exp = exp, .State = 3, .Level = 3});
  // Section 3 gives tab 1, and sections 0, 1 and 2 give tab 0, since the tribulation and its
  // result are shown within the first tab.
  const auto tab = static_cast<RefineSuolPageTable>(section == 3 ? 1 : 0);
  mgr.ShowWindowAsync<RefineSoulUI>([tab, section](RefineSoulUI* window) {
    if (window == nullptr) return;
    // The tab is set before the tribulation is shown on top of it.
    window->Init(tab);
    // Sections 1 and 2 both need this step, and it must come before the two lines below, which act
    // on what it shows. For section 2 the path is Init with tab 0, ShowDuJieUI, then ShowResultUI.
    if (section == 1 || section == 2) window->ShowDuJieUI();
    // Calls the auto-add button's handler, so the breakthrough items from the bag above come into
    // play as they would after a press.
    if (section == 1) window->Through()->OnClickAutoAddBtn();
    if (section == 2) window->ShowResultUI(false);
  });
}

std::vector<WindowRow> CultivationRows() {
  // Row names must differ even where the window does not: ChongWuDevelopUI stands in four rows,
  // for level, activation, quality and skins.
  return {
      {"wenzhang-level", "WenZhangUI", [](UIManager& mgr) { OpenSeals(mgr, 1); }},
      {"wenzhang-awaken", "WenZhangUI", [](UIManager& mgr) { OpenSeals(mgr, 2); }},
      {"wenzhang-resonance", "WenZhangUI", [](UIManager& mgr) { OpenSeals(mgr, 3); }},
      {"wenzhang-talent", "WenZhangSkillActiveUI",
       [](UIManager& mgr) {
         // Page 0 loads the seals without opening their window, so the talent window is the only
         // one this lambda asks for.
         OpenSeals(mgr, 0);
         mgr.ShowWindowAsync<WenZhangSkillActiveUI>([](WenZhangSkillActiveUI* window) {
           // Talent 100112 of seal 1001 is asked for because 100111 is already active in the
           // sample, so the window shows one that is not.
           if (window != nullptr) window->RefreshUI(100112, 1001, 1);
         });
       }},
      {"wuxingling-level", "WuXingLingUI", [](UIManager& mgr) { OpenTokens(mgr, 0); }},
      {"wuxingling-bag", "WuXingLingUI", [](UIManager& mgr) { OpenTokens(mgr, 1); }},
      {"wuxingling-resonance", "WuXingLingGongMingInfoUI",
       [](UIManager& mgr) {
         // -1 loads the tokens and opens no window; 0 would put the token window up as well.
         OpenTokens(mgr, -1);
         mgr.ShowWindowAsync<WuXingLingGongMingInfoUI>();
       }},
      {"wuxingling-compose", "WuXingLingStoneComposeUI",
       [](UIManager& mgr) {
         OpenTokens(mgr, -1);
         mgr.ShowWindowAsync<WuXingLingStoneComposeUI>([](WuXingLingStoneComposeUI* window) {
           if (window != nullptr) window->InitGoods(9702);
         });
       }},
      {"jingmai", "JingMaiUI", [](UIManager& mgr) { OpenMeridians(mgr, "JingMaiUI"); }},
      {"jingmai-detail", "JingMaiTipsUI", [](UIManager& mgr) { OpenMeridians(mgr, "JingMaiTipsUI"); }},
      {"jingmai-rules", "JingMaiRuleUI", [](UIManager& mgr) { OpenMeridians(mgr, "JingMaiRuleUI"); }},
      {"pet-fight", "ChongWuPage", [](UIManager& mgr) { OpenPets(mgr, ChongWuPageTapType::Fight); }},
      {"pet-catch", "ChongWuPage", [](UIManager& mgr) { OpenPets(mgr, ChongWuPageTapType::Catch); }},
      {"pet-develop-level", "ChongWuDevelopUI",
       [](UIManager& mgr) { OpenPetDevelop(mgr, 1, DevelopTypePage::LvUpgrade); }},
      {"pet-develop-activate", "ChongWuDevelopUI",
       [](UIManager& mgr) { OpenPetDevelop(mgr, 2, DevelopTypePage::LvUpgrade); }},
      {"pet-develop-quality", "ChongWuDevelopUI",
       [](UIManager& mgr) { OpenPetDevelop(mgr, 1, DevelopTypePage::LvQuality); }},
      {"pet-select-fight", "SelectChongWuFightUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         mgr.ShowWindowAsync<SelectChongWuFightUI>([](SelectChongWuFightUI* window) { window->Init(0); });
       }},
      {"pet-reset", "ResetChongWuLvUI",
       [](UIManager& mgr) {
         // The samples are loaded again although other pet rows do the same, so this row does not
         // depend on which rows ran before it.
         testing::FillPetSamples();
         mgr.ShowWindowAsync<ResetChongWuLvUI>([](ResetChongWuLvUI* window) { window->Init(1); });
       }},
      {"pet-catch-result", "ChongWuCatchResultUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         mgr.ShowWindowAsync<ChongWuCatchResultUI>([](ChongWuCatchResultUI* window) { window->InitByPetID(3); });
       }},
      // The realm window's four sections.
      {"realm-refining", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 120, 0); }},
      {"realm-tribulation", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 200, 1); }},
      {"realm-result", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 200, 2); }, 90},
      {"realm-pills", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 120, 3); }},
      {"pet-develop-skins", "ChongWuDevelopUI",
       [](UIManager& mgr) { OpenPetDevelop(mgr, 1, DevelopTypePage::HuanHua); }},
      {"pet-info-tips", "ChongWuInfoTipsUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         // The callback captures the shared pointer by copy, which keeps the goods alive until the
         // window has been set up.
         auto goods = std::make_shared<GoodsInfo>();
         goods->UpdateData(7221, 0, 0);
         mgr.ShowWindowAsync<ChongWuInfoTipsUI>([goods](ChongWuInfoTipsUI* window) { window->Init(2, goods, true); });
       }},
      {"pet-skill-detail", "ChongWuSkillDetailUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         mgr.ShowWindowAsync<ChongWuSkillDetailUI>([](ChongWuSkillDetailUI* window) { window->Init(7001); });
       }},
      // The compound window's tabs and the gem result; the formation windows.
      {"compound-gems", "StoneCompoundUI", [](UIManager& mgr) { testing::OpenCompound(mgr, 1); }},
      {"compound-pills", "StoneCompoundUI", [](UIManager& mgr) { testing::OpenCompound(mgr, 2); }},
      {"compound-books", "StoneCompoundUI", [](UIManager& mgr) { testing::OpenCompound(mgr, 3); }},
      {"compound-result", "StoneCompoundResultUI", [](UIManager& mgr) { testing::OpenCompoundResult(mgr); }, 40},
      {"formation-select", "ZhenFaSelectUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "select"); }},
      {"formation-enhance", "ZhenFaEnhanceUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "enhance"); }},
      {"formation-wakeup", "ZhenFaEnhanceUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "wakeup"); }},
      {"formation-tip", "ZhenFaEnhanceTipUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "tip"); }},
      {"formation-inlay", "ZhenFaInlayAndComposeUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "inlay"); }},
      {"formation-compose", "ZhenFaInlayAndComposeUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "compose"); }},
      {"formation-decompose", "ZhenFaVolumeDecomposeUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "decompose"); }},
      {"formation-property", "ZhenFaPropertyDetailUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "property"); }},
      {"formation-rule", "ZhenFaRuleUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "rule"); }},
      // The ShenJi windows over the sample collection.
      {"shenji-main-base", "ShenJiMainUI", [](UIManager& mgr) { OpenShenJi(mgr, ShenJiTabType::Base); }},
      {"shenji-main-stage", "ShenJiMainUI", [](UIManager& mgr) { OpenShenJi(mgr, ShenJiTabType::Stage); }},
      {"shenji-main-refit", "ShenJiMainUI", [](UIManager& mgr) { OpenShenJi(mgr, ShenJiTabType::Refit); }},
      {"shenji-up-star", "ShenJiUpStarUI",
       [](UIManager& mgr) {
         testing::FillShenJiSamples();
         mgr.ShowWindowAsync<ShenJiUpStarUI>([](ShenJiUpStarUI* window) { window->Init(101); });
       }},
      // The Thunder Frame at its top star, which costs nothing more.
      {"shenji-up-star-top", "ShenJiUpStarUI",
       [](UIManager& mgr) {
         testing::FillShenJiSamples();
         // push is a local copy, so raising the star below leaves the shared sample unchanged for
         // other rows.
         net::CSNotifyShenJiData push = testing::SampleShenJiPush();
         // Changes the first refit entry, which has to be the one for 101, the id given to Init
         // below. If the order of the sample list changes, this index must follow.
         push.RefitList[0].StarLevel = 3;
         // Sent after FillShenJiSamples, so the raised star replaces the sample's value, and
         // before the window opens, so the window starts from it.
         ShenJiDataMgr::Instance().HandelShenJiData(push);
         mgr.ShowWindowAsync<ShenJiUpStarUI>([](ShenJiUpStarUI* window) { window->Init(101); });
       }},
      {"shenji-fetters", "ShenJiJiBanUI",
       [](UIManager& mgr) {
         testing::FillShenJiSamples();
         // No callback is given: the window gets no id or page from here and has to draw on the
         // collection loaded above.
         mgr.ShowWindowAsync<ShenJiJiBanUI>();
       }},
      {"shenji-active", "ShenJiActiveUI",
       [](UIManager& mgr) {
         testing::FillShenJiSamples();
         mgr.ShowWindowAsync<ShenJiActiveUI>([](ShenJiActiveUI* window) { window->InitUI(102, 1); });
       }},
      {"shenji-item-tips", "ShenJiItemTipsUI",
       [](UIManager&) {
         testing::FillShenJiSamples();
         auto goods = std::make_shared<GoodsInfo>();
         goods->UpdateData(9163, 0, 1);
         // Opens through the window's own static function, so the UIManager argument goes unused.
         // The goods are made from an item id alone and are not placed in a bag.
         ShenJiItemTipsUI::Open(goods, 1, true);
       }},
  };
}

// Constructed with the program's statics, like its counterpart for the common rows. The name
// "cultivation" sets this group apart from "common", so a further group needs a name of its own.
const WindowRowFile kCultivationRowsFile("cultivation", &CultivationRows);

}  // namespace
}  // namespace LumoGame::window_table
