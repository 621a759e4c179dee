// The all-windows test's rows for the role's growth: summons, spirit, mounts, wings, the spirit root, forms and
// talents (the windows of src/GameLogic/growth/summon/, growth/spirit/, growth/horse/, growth/wing/, growth/linggen/,
// growth/bianshen/, growth/tianfu/, growth/tiangong/). A window of one of these folders adds its row here; see
// WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include "../framework/player/PlayerTables.h"
#include "../growth/bianshen/FormSamples.h"
#include "../growth/horse/GrowthSamples.h"
#include "../growth/spirit/SpiritSamples.h"
#include "../growth/summon/SummonSamples.h"
#include "../growth/tianfu/TianFuSamples.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/growth/bianshen/BianShenFightUI.h"
#include "GameLogic/growth/bianshen/BianShenSkillDetailUI.h"
#include "GameLogic/growth/bianshen/BianShenSkillUpLvUI.h"
#include "GameLogic/growth/bianshen/BianShenUI.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/linggen/LingGenUI.h"
#include "GameLogic/growth/spirit/SpiritAttrDetailUI.h"
#include "GameLogic/growth/spirit/SpiritFormatChoseUI.h"
#include "GameLogic/growth/spirit/SpiritSkillChooseUI.h"
#include "GameLogic/growth/spirit/SpiritSkillUnlockUI.h"
#include "GameLogic/growth/spirit/SpiritSkillUpLvUI.h"
#include "GameLogic/growth/spirit/SpiritUI.h"
#include "GameLogic/growth/summon/SummonAttrDetailUI.h"
#include "GameLogic/growth/summon/SummonFightUI.h"
#include "GameLogic/growth/summon/SummonUI.h"
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuSelectEquipUI.h"
#include "GameLogic/growth/tianfu/TianFuTipsUI.h"
#include "GameLogic/growth/tianfu/TianFuUI.h"
#include "GameLogic/growth/tiangong/TianGongData.h"
#include "GameLogic/growth/tiangong/TianGongUI.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameProto/net/Account.h"

namespace LumoGame::window_table {
namespace {

// Builds a table of test rows, each pairing a row name and a window class name with a function
// that brings the window up in a known state. The openers put sample data into the shared player
// and growth managers first and ask for the window afterwards, so that it finds that data when it
// draws. Some go through the UI manager and choose a page or subject in the callback, while others
// raise a UI event or call the window's own static function. Helpers hold the steps for windows
// that several rows show on different pages. The table is handed on by the constant at the end,
// which passes the address of the function that builds it.
void OpenSpiritPage(UIManager& mgr, int32_t page) {
  testing::FillSpiritSkillSamples();
  mgr.ShowWindowAsync<SpiritUI>([page](SpiritUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

// Raises the event the game uses to show the mount window instead of calling the UI manager, which
// is why its rows ignore the manager they are given. The tab travels with the event, so no
// callback is needed to switch pages.
void OpenHorse(EnumHorseMainUITabType tab) {
  testing::FillGrowthSamples();
  GameEvent::Get<IHorseUI>()->ShowHorseMainUI(tab);
}

// Works as OpenHorse does and uses the same sample filler. It fills and shows in one go, so a row
// that has to change the data in between, such as wing-skins-cloud, must spell out both steps
// itself.
void OpenWing(EnumWingMainUITabType tab) {
  testing::FillGrowthSamples();
  GameEvent::Get<IWingUI>()->ShowWingMainUI(tab);
}

// The form window on one of its pages, over the sample forms.
void OpenForms(UIManager& mgr, int32_t page) {
  testing::FillFormSamples();
  // The page is captured by value because the callback may run after this function has returned,
  // when a reference to the parameter would dangle.
  mgr.ShowWindowAsync<BianShenUI>([page](BianShenUI* window) {
    if (window != nullptr) window->ShowPage(page);
  });
}

// A role of level 12 with the Thunder Palm worn at level 3, stage 1, the Frost Sword active and a link to take.
void OpenTianGong(UIManager& mgr, int32_t page) {
  // This window has no shared sample filler here, so the role is set up in place. The steps below
  // all work on this one player, and they come before the window is requested.
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 12, .Gold = 5000}, false);
  // Goods takes the gid, the item id and the count: 12 of item 9510 under gid 1 and 3 of item 9511
  // under gid 2.
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 9510, 12), lumo::test::Goods(2, 9511, 3)}});
  // Fields left out of an entry keep their defaults, so type 2 has a level but is not marked as
  // worn and has no star level. The two links carry different states, which puts both cases on the
  // links page. The fight value of 420 is given outright and not worked out from the entries.
  player.TianGongData().UpdateTianGongData(
      {.IsTotal = 1,
       .TianGongList = {{.TianGongType = 1, .IsWear = 1, .Level = 3, .StarLv = 1}, {.TianGongType = 2, .Level = 1}},
       .LianXieList = {{.LianXieID = 1, .State = 1}, {.LianXieID = 2, .State = 0}},
       .FightVal = 420});
  mgr.ShowWindowAsync<TianGongUI>([page](TianGongUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

// Hands the tab to the window's Init instead of switching pages through a page manager, as the
// spirit and TianGong helpers do.
void OpenSummons(UIManager& mgr, EnumSummonUITabType tab) {
  testing::FillSummonSamples();
  mgr.ShowWindowAsync<SummonUI>([tab](SummonUI* window) { window->Init(tab); });
}

// Several rows name the same window class, so the first string is what tells them apart; five rows
// open SummonUI, for example. The rows here give three fields and leave out the fourth, which the
// equipment table's role page row sets to 40 to give its pages time to slide.
std::vector<WindowRow> GrowthRows() {
  return {
      // The summon windows and the role page's "More" list.
      {"summon-base", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_BASE_INFO); }},
      {"summon-base-unowned", "SummonUI",
       [](UIManager& mgr) {
         OpenSummons(mgr, EnumSummonUITabType::TYPE_BASE_INFO);
         // A full update with no summons in it, which leaves the role owning none. It has to
         // follow OpenSummons, because that helper loads the samples itself and would put them
         // back after an earlier update.
         SummonDataMgr::Instance().UpdateSummonData({.IsAll = 1});
       }},
      {"summon-wake-up", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_WAKE_UP); }},
      {"summon-skill", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_SKILL); }},
      {"summon-furnace", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_FAIRT_FURNACE); }},
      {"summon-skill-up", "SummonSkillUpLvUI",
       [](UIManager& mgr) {
         testing::FillSummonSamples();
         mgr.ShowWindowAsync<SummonSkillUpLvUI>([](SummonSkillUpLvUI* window) { window->Init(1, 2, 1); });
       }},
      {"summon-fight-list", "SummonFightUI",
       [](UIManager& mgr) {
         testing::FillSummonSamples();
         mgr.ShowWindowAsync<SummonFightUI>([](SummonFightUI* window) { window->Init(2); });
       }},
      {"summon-attr-detail", "SummonAttrDetailUI",
       [](UIManager& mgr) {
         testing::FillSummonSamples();
         mgr.ShowWindowAsync<SummonAttrDetailUI>([](SummonAttrDetailUI* window) { window->RefreshCurSummonInfo(1); });
       }},
      {"spirit-attr-detail", "SpiritAttrDetailUI",
       [](UIManager& mgr) {
         testing::FillSpiritSamples();
         mgr.ShowWindowAsync<SpiritAttrDetailUI>([](SpiritAttrDetailUI* window) { window->RefreshCurSpiritInfo(1); });
       }},
      // The mount, the wing and the pill page.
      {"horse-level", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_BASE_INFO); }},
      {"horse-souls", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_SOUL); }},
      {"horse-skills", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_STONE); }},
      {"horse-skins", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_CHANGE); }},
      {"horse-awakening", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_WAKEUP); }},
      {"horse-skill-select", "HorseSkillSelectItemUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<IHorseUI>()->ShowSelectHorseSkillUI(true);
       }},
      {"horse-skill-up", "HorseSkillUpLevelPage",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<IHorseUI>()->ShowHorseSkillUpLevelPage(1);
       }},
      {"horse-skill-compound", "HorseSkillCompoundResultUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         // Asks for the result window directly, without compounding anything first, so the outcome
         // shown rests on these two arguments.
         GameEvent::Get<IHorseUI>()->ShowComposeResultUI(false, 6223);
       }},
      {"wing-base", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_BASE_INFO); }},
      {"wing-souls", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_SOUL); }},
      {"spirit-root", "LingGenUI",
       [](UIManager&) {
         testing::FillSpiritRootSamples();
         LingGenUI::Show();
       }},
      {"wing-skins", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_FASHION); }},
      // The cloud wings worn instead of the down wings: the hero wears wings of their own.
      {"wing-skins-cloud", "WingMainUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         // Must come after the samples, which would otherwise be loaded over it, and before the
         // window is shown. It names both skins, so 821 is taken off in the same update that puts
         // 822 on and the result does not depend on which one the samples had worn.
         CurPlayerData()->FashionData().UpdateFashionData(
             {.FashionList = {{.FashionID = 821, .IsWear = 0}, {.FashionID = 822, .IsWear = 1}}});
         GameEvent::Get<IWingUI>()->ShowWingMainUI(EnumWingMainUITabType::TYPE_FASHION);
       }},
      {"wing-awakening", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_WAKE_UP); }},
      {"pill-page", "PillPageHostUI", [](UIManager& mgr) { testing::OpenPillPage(mgr); }},
      // The form window's three pages and its small windows.
      {"forms-base", "BianShenUI", [](UIManager& mgr) { OpenForms(mgr, 0); }},
      {"forms-skill", "BianShenUI", [](UIManager& mgr) { OpenForms(mgr, 1); }},
      {"forms-star", "BianShenUI", [](UIManager& mgr) { OpenForms(mgr, 2); }},
      {"forms-fight-slots", "BianShenFightUI",
       [](UIManager& mgr) {
         testing::FillFormSamples();
         mgr.ShowWindowAsync<BianShenFightUI>([](BianShenFightUI* window) { window->Init(1, true); });
       }},
      {"forms-skill-up", "BianShenSkillUpLvUI",
       [](UIManager& mgr) {
         testing::FillFormSamples();
         mgr.ShowWindowAsync<BianShenSkillUpLvUI>(
             [](BianShenSkillUpLvUI* window) { window->Init(BianShenSkillParam{1, 1, 1}, 1); });
       }},
      {"forms-skill-detail", "BianShenSkillDetailUI",
       [](UIManager& mgr) {
         testing::FillFormSamples();
         mgr.ShowWindowAsync<BianShenSkillDetailUI>([](BianShenSkillDetailUI* window) {
           // Init takes this parameter by address, unlike the skill-up window above, which is
           // given a temporary. Making it a local of the callback keeps it alive for the whole
           // Init call, even if the callback runs after the row's function has returned; the
           // pointer is good only until the callback ends.
           const BianShenSkillParam param{1, 1, 1};
           window->Init(&param);
         });
       }},
      {"spirit", "SpiritUI",
       [](UIManager& mgr) {
         testing::FillSpiritSamples();
         // No callback is passed, so the window stays on the page it starts with. The rows for its
         // other pages go through OpenSpiritPage, which loads the skill samples instead.
         mgr.ShowWindowAsync<SpiritUI>();
       }},
      // The talent windows.
      {"tianfu-collect", "TianFuUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         // This update is all that sets the row apart from tianfu-collect-empty, which opens the
         // same window on the samples alone.
         TianFuDataMgr::Instance().UpdateQiYuanBagData({.QiYuanList = {testing::QiYuan(41, 104, 1)}});
         mgr.ShowWindowAsync<TianFuUI>();
       }},
      // Before the first collection: the list of what was gained says what fills it.
      {"tianfu-collect-empty", "TianFuUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         mgr.ShowWindowAsync<TianFuUI>();
       }},
      {"tianfu-page", "TianFuUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         mgr.ShowWindowAsync<TianFuUI>([](TianFuUI* window) {
           // The page manager is given a plain number, as in the other helpers, so the enum value
           // is cast explicitly.
           if (window != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(TianFuPageType::TianFuType));
         });
       }},
      {"tianfu-picker", "TianFuSelectEquipUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         mgr.ShowWindowAsync<TianFuSelectEquipUI>([](TianFuSelectEquipUI* window) { window->Init(4); });
       }},
      {"tianfu-tips-qihun", "TianFuTipsUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         // The lookup result is dereferenced at once, so the samples must be loaded first and must
         // hold a piece at position 1. The piece is copied and then captured by value, which
         // leaves the callback independent of the manager's own storage.
         const TianFuInfo piece = *TianFuDataMgr::Instance().GetEquipInfoByPos(1);
         mgr.ShowWindowAsync<TianFuTipsUI>([piece](TianFuTipsUI* window) { window->Init(piece); });
       }},
      {"tianfu-tips-qiyuan", "TianFuTipsUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         // Same pattern as the row above, but the piece is looked up with GetTianFuInfo and the
         // key 16 instead of by its equipped position.
         const TianFuInfo piece = *TianFuDataMgr::Instance().GetTianFuInfo(16);
         mgr.ShowWindowAsync<TianFuTipsUI>([piece](TianFuTipsUI* window) { window->Init(piece); });
       }},
      {"tiangong-base", "TianGongUI", [](UIManager& mgr) { OpenTianGong(mgr, 0); }},
      {"tiangong-advance", "TianGongUI", [](UIManager& mgr) { OpenTianGong(mgr, 1); }},
      {"tiangong-links", "TianGongUI", [](UIManager& mgr) { OpenTianGong(mgr, 2); }},
      // The spirit pages and skill and formation windows, and the pet windows.
      {"spirit-break", "SpiritUI", [](UIManager& mgr) { OpenSpiritPage(mgr, 1); }},
      {"spirit-skills", "SpiritUI", [](UIManager& mgr) { OpenSpiritPage(mgr, 2); }},
      {"spirit-formats", "SpiritUI", [](UIManager& mgr) { OpenSpiritPage(mgr, 3); }},
      {"spirit-skill-choose", "SpiritSkillChooseUI",
       [](UIManager& mgr) {
         testing::FillSpiritSkillSamples();
         mgr.ShowWindowAsync<SpiritSkillChooseUI>([](SpiritSkillChooseUI* window) { window->Init(3); });
       }},
      {"spirit-skill-up", "SpiritSkillUpLvUI",
       [](UIManager& mgr) {
         testing::FillSpiritSkillSamples();
         mgr.ShowWindowAsync<SpiritSkillUpLvUI>([](SpiritSkillUpLvUI* window) { window->Init(1); });
       }},
      {"spirit-skill-unlock", "SpiritSkillUnlockUI",
       [](UIManager& mgr) {
         testing::FillSpiritSkillSamples();
         mgr.ShowWindowAsync<SpiritSkillUnlockUI>([](SpiritSkillUnlockUI* window) { window->Init(2); });
       }},
      {"spirit-format-choose", "SpiritFormatChoseUI",
       [](UIManager& mgr) {
         // Uses the plain spirit samples, as the spirit and spirit-attr-detail rows do, and not
         // the skill samples that the three rows above load.
         testing::FillSpiritSamples();
         mgr.ShowWindowAsync<SpiritFormatChoseUI>([](SpiritFormatChoseUI* window) { window->Init(2, 1); });
       }},
  };
}

// Nothing else here refers to this object; constructing it at namespace scope is what hands over
// the table, under the name "growth". It receives the function and not a finished vector, so the
// rows and their openers are made when that function is called.
const WindowRowFile kGrowthRowsFile("growth", &GrowthRows);

}  // namespace
}  // namespace LumoGame::window_table
