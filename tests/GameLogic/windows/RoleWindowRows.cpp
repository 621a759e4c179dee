// The all-windows test's rows for the role's costumes, heads, details and home (the windows of
// src/GameLogic/growth/costume/, social/head/, social/playerinfo/, homeroad/home/). A window of one of these folders
// adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "../FeatureTables.h"
#include "../framework/player/PlayerTables.h"
#include "../growth/costume/CostumeSamples.h"
#include "../social/head/HeadSamples.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Layout.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenUI.h"
#include "GameLogic/framework/events/ILevelUpUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/costume/FashionActiveUI.h"
#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/costume/FashionUI.h"
#include "GameLogic/growth/costume/FashionUIController.h"
#include "GameLogic/growth/costume/FashionYuanFenUI.h"
#include "GameLogic/growth/costume/UpStarUI.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/homeroad/home/unlock/FuncOpenUI.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/homeroad/home/unlock/UnlockNewChapterUI.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadItemTips.h"
#include "GameLogic/social/head/HeadSettingUI.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/playerinfo/JiangHuSignUI.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameLogic/social/playerinfo/PlayerChooseLocalPhotoUI.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Costume.h"

namespace LumoGame::window_table {
namespace {

// A level-3 role past the Bamboo road, as its login brings it home: its wallet, its power and the features the
// server has opened for it (the level page and the role page).
void SampleHomeRole() {
  // The chapter sample runs before the player pointer is fetched, so the values below land on
  // whatever player that call leaves current and are not overwritten by it.
  SampleRoleInChapter102();
  PlayerData* player = CurPlayerData();
  player->SetLevel(3);
  player->Exp = 120;
  player->Stma = 18;
  player->Gold = 1250;
  player->SetDiamond(60);
  player->FightVal = 860;
  // The open features go in as a server-style reply through FuncOpenMgr instead of being set one
  // by one. SampleEliteHomeRole sends the list again with 302 added.
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {2, 3}});
}

// The sample home role on the elite road: the Mountain gate's two stages won and the River fort open, with the
// Mountain gate chosen, whose stage circles stand over its picture above the co-op team's seats.
void SampleEliteHomeRole() {
  // Level, wallet and power are kept from the home role. The lines below change only the chapter
  // progress, the feature list and the chosen stage.
  SampleHomeRole();
  net::CSLevelData levels;
  // Appends one chapter to the message from pairs of stage id and win count. For example,
  // chapter(102, {{1021, 1}, {1022, 0}}) adds chapter 102 with stage 1021 won once and stage 1022
  // listed but not yet won.
  auto chapter = [&levels](int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> stages) {
    net::CSUnLockChapterInfo info{.ChapterID = id};
    for (auto [level, wins] : stages) info.UnlockLevelList.push_back({.LevelID = level, .FinLevelCnt = wins});
    levels.UnlockList.push_back(info);
  };
  chapter(101, {{1011, 1}, {1012, 1}, {1013, 1}, {1031, 1}});
  chapter(102, {{1021, 1}, {1022, 0}});
  // Chapter 901 is the Mountain gate with both stages won, and 902 is the River fort, whose one
  // listed stage has zero wins and so counts as open but unfinished.
  chapter(901, {{9011, 1}, {9012, 1}});
  chapter(902, {{9021, 0}});
  // The progress is handed over in one message, so this call has to follow the last chapter()
  // line; a chapter added after it would not reach the player.
  CurPlayerData()->LevelData().InitData(levels);
  // The reply repeats 2 and 3 from SampleHomeRole beside the new 302, so the outcome is the same
  // whether the manager merges the list or replaces it.
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {2, 3, 302}});
  // 9012 is the second stage of chapter 901, which is how the Mountain gate becomes the chosen
  // chapter.
  SelectChapterDataMgr::Instance().CurSelectLevelId = 9012;
}

// A panel of widgets that live inside other windows, shown with sample values.
class WidgetShelfUI : public UIWindow {
 public:
  // The same text heads the template in OpenWidgetShelf and stands as the window name in the
  // costume-star-rows row, so a rename has to touch all three.
  static constexpr const char* kName = "WidgetShelfUI";
};

// Opens the shelf and lets fill place widgets in its rows once the window exists. The function is
// captured by value because the callback may run after this call has returned.
void OpenWidgetShelf(UIManager& mgr, std::function<void(WidgetShelfUI&)> fill) {
  // The template goes into the process-wide default library, so the flag makes sure its text is
  // added once however often a shelf is opened.
  static bool added = false;
  if (!added) {
    added = true;
    // The names m_goRow0 to m_goRow3 are what FillStarRows looks up, and the labels beside them
    // describe its samples in the same order. The title and labels are fixed text, so another fill
    // function would show under the same words.
    engine::tpl::TemplateLibrary::Default().AddText(R"(
template WidgetShelfUI +Canvas
  col at=center,0,0 w=640 h=420 pad=40,90,40,40 gap=24 +Image sprite=dialog_frame
    stack at=top,0,-10 w=320 h=64 +Image sprite=dialog_title
      m_textTitle "Costume stars" h2 center color=ink
    row gap=24 h=40
      m_textLabel0 "New" w=200 h=40
      m_goRow0 w=220 h=40
    row gap=24 h=40
      m_textLabel1 "Three stars" w=200 h=40
      m_goRow1 w=220 h=40
    row gap=24 h=40
      m_textLabel2 "Full" w=200 h=40
      m_goRow2 w=220 h=40
    row gap=24 h=40
      m_textLabel3 "Seven stars" w=200 h=40
      m_goRow3 w=220 h=40
)",
                                                    "WidgetShelf.ui");
  }
  mgr.ShowWindowAsync<WidgetShelfUI>([fill](WidgetShelfUI* shelf) { fill(*shelf); });
}

// Puts one star widget in each of the four shelf rows and sets its count through UICommonCfg, the
// path this row is meant to show.
void FillStarRows(WidgetShelfUI& shelf) {
  // The pairs follow the template's labels: 0 of 5 is New, 3 of 5 is Three stars, 5 of 5 is Full.
  // The last has 7 stars against a maximum of 5, which covers a count above the maximum.
  const struct {
    int32_t star, max;
  } samples[] = {{0, 5}, {3, 5}, {5, 5}, {7, 5}};
  int row = 0;
  for (const auto& sample : samples) {
    // The index rises after use, so the first sample goes to m_goRow0 and the fourth to m_goRow3.
    // A fifth sample would need a fifth row in the template, because Require looks the slot up by
    // name.
    engine::Transform* slot = &shelf.Require("m_goRow" + std::to_string(row++)).GetTransform();
    auto* stars = shelf.CreateWidgetByType<FashionStarNode>(slot, true);
    UICommonCfg::SetFashionStar(sample.star, sample.max, *stars, 4);
  }
}

// The head widgets: a table head at level 12, the signed-in player's default head, a chat bubble and a title.
void FillHeads(ItemShelfUI& shelf) {
  auto slot = [&](int i) { return &shelf.Require("m_goSlot" + std::to_string(i)).GetTransform(); };
  // A chat bubble is 130 wide and a title 200: their slots widen to hold them.
  for (auto [i, width] : {std::pair{2, 130.0f}, std::pair{3, 200.0f}}) {
    auto& element = slot(i)->GetNode().GetOrAddComponent<engine::ui::LayoutElement>();
    // The preferred width asks for the room and the minimum keeps a tight row from squeezing it
    // again. Slot 2 gets 130 and slot 3 gets 200, while slots 0 and 1 keep the shelf's own size.
    element.SetPreferredWidth(width);
    element.SetMinWidth(width);
  }
  auto* head = shelf.CreateWidgetByType<PlayerHeadItem>(slot(0), true);
  // The table key packs two numbers into 64 bits: 2 in the upper half and 1 in the lower, which
  // gives 8589934593. The ull suffix is needed because a 32-bit value cannot be shifted by 32. If
  // the table has no such row, the widget stays without a value.
  if (const ResDef::HeadConfig* row = HeadConfigMgr::Instance().GetHeadCfg((2ull << 32) | 1)) head->SetValue(*row, 12);
  head->SetFrame(11);
  head->SetRedPoint(true);
  auto* self = shelf.CreateWidgetByType<PlayerHeadItem>(slot(1), true);
  // HeadID uses the same packing, with 1001 in the upper half and 1 in the lower. This overload
  // takes no level, so SetLV adds it afterwards, whereas the first head got its 12 together with
  // the table row.
  self->SetValue(PlayerHeadInfo{.HeadID = (1001ull << 32) | 1, .HeadFrameiD = 2001});
  self->SetLV(30);
  // The chat item is given the address of this parameter, so it is static: a local would be gone
  // once FillHeads returns, while the widget stays on the shelf. The fields are assigned again on
  // every run.
  static PlayerHeadItemParam bubble;
  bubble.m_headImgSelectPageType = HeadUIType::Chat_IconPage;
  bubble.m_id = 22;
  // The lookup uses the same number as m_id, so the id and the config row in the parameter
  // describe one bubble; change both together.
  bubble.m_chatFrameConfig = HeadConfigMgr::Instance().GetChatFrameCfg(22);
  auto* chat = shelf.CreateWidgetByType<PlayerChatItem>(slot(2), true);
  chat->SetChatFrame(&bubble);
  chat->SetActiveLock(true);
  static PlayerHeadItemParam title;
  title.m_headImgSelectPageType = HeadUIType::Title_IconPage;
  title.m_id = 35;
  title.m_titleConfig = HeadConfigMgr::Instance().GetTitleFrameCfg(35);
  auto* titleItem = shelf.CreateWidgetByType<PlayerTitleItem>(slot(3), true);
  titleItem->SetTitleFrame(&title);
  // The title is shown unlocked and the bubble above it locked, so the shelf has both states of
  // the lock.
  titleItem->SetActiveLock(false);
  titleItem->SetRedPoint(false);
}

// The tips of an item that unlocks a look, as a reward icon opens them.
template <class Tips>
void OpenLookTips(UIManager& mgr, uint32_t itemId) {
  // The samples are in place before the goods are built from itemId and before the window opens.
  // The false argument leaves out the weapon tabs.
  testing::FillCostumeSamples(false);
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(itemId, 1, 1);
  // Tips can be any window type whose Init takes the goods, a number and a flag. The lambda holds
  // its own shared pointer, so the goods outlive this function until the window has received them.
  mgr.ShowWindowAsync<Tips>([goods](Tips* window) { window->Init(goods, 1, true); });
}

// The up-star window bound to a costume of the samples, as its cell's star button opens it.
void OpenCostumeUpStar(UIManager& mgr, uint32_t fashionId, uint8_t star) {
  testing::FillCostumeSamples(false);
  // The star level is pushed after the samples so that it has the last word. The two rows that use
  // this give costume 805 seven stars and costume 801 three.
  CurPlayerData()->FashionData().UpdateFashionData(
      {.FashionList = {{.FashionID = static_cast<int32_t>(fashionId), .StarLevel = star}}});
  mgr.ShowWindowAsync<UpStarUI>([fashionId](UpStarUI* window) {
    UpStarDataHanlde handle;
    // The window receives a function and not a finished parameter, so every call works the data
    // out anew. The id is captured by value because the function is called after this scope has
    // ended.
    handle.GetDataFunc = [fashionId] { return FashionUIController::FashionUpStarParam(fashionId); };
    window->Init(handle);
  });
}

// Opens the head window on one of its pages. The HeadUIType value is passed on as the page number,
// so the order of that enum and the order of the window's pages have to match.
void OpenHeadSetting(UIManager& mgr, HeadUIType tab) {
  testing::FillHeadSamples();
  mgr.ShowWindowAsync<HeadSettingUI>([tab](HeadSettingUI* window) {
    // The page is switched in the callback because the tabs belong to the opened window; a null
    // window leaves nothing to switch.
    if (window != nullptr) window->Tabs()->SwichPage(static_cast<int32_t>(tab));
  });
}

// Another player in the detail window: a sect swordswoman with six worn pieces, a signature and a title.
void OpenPlayerDetail(UIManager& mgr) {
  // This sets up the signed-in player. The other player is built separately below and never
  // written into CurPlayerData.
  SampleRole();
  testing::FillHeadSamples();
  net::CSPublicRoleData role;
  role.BaseData = {.RoleID = 900002,
                   .RoleNO = 20417,
                   .WorldID = 1,
                   .RoleName = "Jade Lotus",
                   .Head = 1001,
                   .BodyType = 2,
                   .Level = 24,
                   .FightVal = 18250,
                   .Sign = "Wind over the bamboo.",
                   .HeadSex = 2,
                   .HeadFrame = 11,
                   .TitleID = 35};
  // Each piece needs its own gid, so the counter rises with every item: 5201 gets 61, 5301 gets
  // 62, and so on up to 66 for 5701.
  uint32_t gid = 61;
  for (uint32_t item : {5201u, 5301u, 5401u, 5501u, 5601u, 5701u}) {
    role.EquipData.EquipList.push_back(lumo::test::Equip(gid++, item, {.Level = 3, .Quality = 3, .Prefix = 1}));
  }
  role.AttrData = {.MaxHP = 5200, .Damage = 420.7f};
  role.FaBaoData.FaBaoList.push_back({.FaBaoType = 9001, .IsWear = 1, .Level = 1});  // floats beside the model
  role.PetData.PetList = {{.PetID = 1, .Quality = 1, .Level = 30}, {.PetID = 2, .Quality = 2, .Level = 12}};
  // The whole role message is converted before the window is asked for. The lambda shares
  // ownership of the result, which keeps it alive until Init takes it.
  auto other = std::make_shared<OtherPlayerData>();
  other->ProcessRoleData(role);
  mgr.ShowWindowAsync<PlayerDetailUI>([other](PlayerDetailUI* window) {
    if (window != nullptr) window->Init(other);
  });
}

void OpenChoosePhoto(UIManager& mgr) {
  // Finds the package folder from the running program, through the Linux link /proc/self/exe. For
  // a program at /out/bin/tests the two parent steps give /out, and the result is /out/package.
  // canonical resolves the link first and throws if it cannot.
  const std::filesystem::path package =
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "package";
  // Two places keep this path, and both get the same text with forward slashes before the window
  // opens, so that neither is left pointing at another folder.
  ReleaseUtil::SetStreamingAssetsDir(package.generic_string());
  StreamingAssets::SetPath(package.generic_string());
  mgr.ShowWindowAsync<PlayerChooseLocalPhotoUI>([](PlayerChooseLocalPhotoUI* window) {
    if (window != nullptr) window->OnSelect(1);
  });
}

// Builds the list of rows: a row name, the window it must bring up and the function that opens it,
// with an optional fourth value. Openers work on shared managers, so those that need data fill it
// themselves before opening and do not lean on an earlier row.
std::vector<WindowRow> RoleRows() {
  return {
      {"home-main", "GameMainUI",
       [](UIManager&) {
         SampleHomeRole();
         // The main window is opened through the game's own event and not through the manager, so
         // the role has to be ready before this call.
         GameEvent::Get<ICommUI>()->ShowGameMainUI({});
       }},
      {"home-main-elite", "GameMainUI",
       [](UIManager&) {
         SampleEliteHomeRole();
         GameEvent::Get<ICommUI>()->ShowGameMainUI({});
       }},
      {"costume-star-rows", "WidgetShelfUI", [](UIManager& mgr) { OpenWidgetShelf(mgr, FillStarRows); }},
      {"head-widgets", "ItemShelfUI", [](UIManager& mgr) { OpenItemShelf(mgr, FillHeads); }},
      {"challenge-page", "MainActivityPage", [](UIManager& mgr) { mgr.ShowWindowAsync<MainActivityPage>({}); }},
      {"home-level-up", "LevelUpUI",
       [](UIManager&) {
         // This jump covers several levels, 1 to 5; home-level-up-plain shows the single step from
         // 3 to 4.
         SampleRole();
         GameEvent::Get<ILevelUpUI>()->ShowLevelUpUI(1, 5);
       }},
      {"home-new-chapter", "UnlockNewChapterUI",
       [](UIManager& mgr) {
         // InitUI is given just numbers, chapter 102 among them, so the level tables are loaded
         // before the window opens.
         test::LoadBuiltLevelTables();
         mgr.ShowWindowAsync<UnlockNewChapterUI>([](UnlockNewChapterUI* window) { window->InitUI(102, 1); });
       }},
      // The feature's card shows half a second in, before the pop-up flies off at two.
      {"home-func-open", "FuncOpenUI",
       [](UIManager&) { GameEvent::Get<IFuncOpenUI>()->ShowFuncOpenUI(ResDef::FuncType::FUNC_TYPE_LV_ELITE); }, 60},
      {"playerinfo-settings", "PersonSettingUI",
       [](UIManager& mgr) {
         SampleRoleInChapter102();
         // The id and the signature are written after the sample role, so the sample cannot
         // replace them.
         CurPlayerData()->roleid = 4200017;
         CurPlayerData()->Sign = "Wind over the bamboo, and then the river.";
         mgr.ShowWindowAsync<PersonSettingUI>();
       }},
      {"playerinfo-sign", "JiangHuSignUI", [](UIManager& mgr) { mgr.ShowWindowAsync<JiangHuSignUI>(); }},
      // The wardrobe with and without its weapon tabs, a new costume's window and the up-star window.
      {"costume-wardrobe", "FashionUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(false);
         mgr.ShowWindowAsync<FashionUI>();
       }},
      {"costume-wardrobe-weapons", "FashionUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(true);
         mgr.ShowWindowAsync<FashionUI>([](FashionUI* window) {
           // Choosing the tab needs an open window, hence the callback, and samples filled with
           // true, which bring the weapon tabs. The fans and knives rows below differ from this
           // one in the type alone.
           if (window != nullptr) window->ShowChooseFashion(FashionType::WeaponFashionBowType);
         });
       }},
      {"costume-wardrobe-fans", "FashionUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(true);
         mgr.ShowWindowAsync<FashionUI>([](FashionUI* window) {
           if (window != nullptr) window->ShowChooseFashion(FashionType::WeaponFashionFanType);
         });
       }},
      {"costume-wardrobe-knives", "FashionUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(true);
         mgr.ShowWindowAsync<FashionUI>([](FashionUI* window) {
           if (window != nullptr) window->ShowChooseFashion(FashionType::WeaponFashionFlyCutterType);
         });
       }},
      {"costume-active", "FashionActiveUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(false);
         mgr.ShowWindowAsync<FashionActiveUI>([](FashionActiveUI* window) { window->Init(805); });
       }},
      {"costume-up-star", "UpStarUI", [](UIManager& mgr) { OpenCostumeUpStar(mgr, 805, 7); }},
      {"costume-up-star-last", "UpStarUI", [](UIManager& mgr) { OpenCostumeUpStar(mgr, 801, 3); }},
      {"costume-yuanfen", "FashionYuanFenUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(false);
         mgr.ShowWindowAsync<FashionYuanFenUI>();
       }},
      // The crimson pair raised once: its row shows the next level's bonus beside the Raise button.
      {"costume-yuanfen-raised", "FashionYuanFenUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(false);
         net::CSFashionYuanfenData bonds;
         bonds.YuanfenList = {{.YuanfenID = 33, .Level = 1}};
         // The bond level is pushed after the samples and before the window opens, so the first
         // drawing already has bond 33 at level 1.
         CurPlayerData()->FashionData().UpdateFashionYuanFen(bonds);
         mgr.ShowWindowAsync<FashionYuanFenUI>();
       }},
      {"costume-item-tips", "FashionItemTipsUI", [](UIManager& mgr) { OpenLookTips<FashionItemTipsUI>(mgr, 3005); }},
      {"forms-item-tips", "HuaShenItemTipsUI", [](UIManager& mgr) { OpenLookTips<HuaShenItemTipsUI>(mgr, 40101); }},
      {"home-level-up-plain", "LevelUpUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ILevelUpUI>()->ShowLevelUpUI(3, 4);  // no rewards between these levels
       }},
      // The level's power banner counts up over the window, as after a level gained in battle.
      {"home-level-up-power", "LevelUpUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ILevelUpUI>()->ShowLevelUpUI(1, 5);
         // The power change is sent after the level window has been asked for, so the banner runs
         // from 1890 to 2520, a gain of 630, over that window.
         GameEvent::Get<IBattleUI>()->OnShowFigthChange(1890, 2520);
       },
       40},
      // The player detail and head windows.
      {"player-detail", "PlayerDetailUI", [](UIManager& mgr) { OpenPlayerDetail(mgr); }},
      {"head-setting-heads", "HeadSettingUI", [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::Head_IconPage); }},
      {"head-setting-frames", "HeadSettingUI",
       [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::head_BorderPage); }},
      {"head-setting-bubbles", "HeadSettingUI",
       [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::Chat_IconPage); }},
      {"head-setting-titles", "HeadSettingUI",
       [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::Title_IconPage); }},
      {"head-item-tips", "HeadItemTipsUI",
       [](UIManager&) {
         testing::FillHeadSamples();
         ShowHeadItemTips(2801, 1, true);
       }},
      {"choose-local-photo", "PlayerChooseLocalPhotoUI", [](UIManager& mgr) { OpenChoosePhoto(mgr); }},
  };
}

// Ties the rows to the name "role". It is handed the address of RoleRows and not a finished list,
// and nothing else in this file refers to that function, so without this object the rows would
// drop out of the test.
const WindowRowFile kRoleRowsFile("role", &RoleRows);

}  // namespace
}  // namespace LumoGame::window_table
