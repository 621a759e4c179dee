/*
 * Builds a panel with the martial-arts page's small widgets, filled from a sample role, so that
 * they can be seen and tested without the page. Opening it registers the template, stores the
 * role's arts and then asks for the window; the rows are added in the window's callback, which
 * reads the current role and the config tables. The lists are rebuilt last, once their rows exist.
 */
#include "WuXueSamples.h"

#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/martialarts/widgets/GongFaPropertyItem.h"
#include "GameLogic/martial/martialarts/widgets/JueJiGroupItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXuePropertyItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueSelectEquipItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueTapItem.h"
#include "GameProto/net/MartialArt.h"

namespace LumoGame::testing {

namespace {

// The node names are the contract with the code below: each m_go list is a parent for widgets, and
// m_textNeiLi is the label that the slotted moves write into.
constexpr const char* kShelf = R"(
template WuXueShelfUI +Canvas
  col at=center,0,0 w=700 h=860 pad=40,96,40,40 gap=20 +Image sprite=dialog_frame
    stack at=top,0,-10 w=320 h=64 +Image sprite=dialog_title
      m_textTitle "Martial arts" h2 center color=ink
    m_goTabs row h=72 gap=0
    m_goSlots row h=170 gap=30
    row h=44 gap=16
      m_textCostTitle "Inner force of the last move" w=360 h=44 color=paper
      m_textNeiLi "" w=120 h=44 h2 color=gold
    m_goGongFa col h=100 gap=6
    m_goJueJi col h=100 gap=6
    m_goLines col h=90 gap=6
)";

// The template library is shared by the whole process, so the flag keeps a second opening from
// adding the same text again.
void AddShelfTemplate() {
  static bool added = false;
  if (added) return;
  added = true;
  engine::tpl::TemplateLibrary::Default().AddText(kShelf, "WuXueShelf.ui");
}

engine::Transform* Slot(WuXueShelfUI& shelf, const char* path) { return &shelf.Require(path).GetTransform(); }

// Each tab is told its own type first and then the type that is chosen. All four get the same
// chosen type, so exactly one of them is drawn as chosen.
void FillTabs(WuXueShelfUI& shelf) {
  for (auto type :
       {WuXueConfigType::GongFa, WuXueConfigType::ZhaoShi, WuXueConfigType::JueXue, WuXueConfigType::DianCang}) {
    auto* tab = shelf.CreateWidgetByType<WuXueTapItem>(Slot(shelf, "m_goTabs"), true);
    tab->ShowTap(type);
    tab->RefreshTap(WuXueConfigType::GongFa);
  }
}

// Both icons write their cost into the one label, so the last one wins: 102 writes 20, then 103
// overwrites it with 40. The infos are dereferenced unchecked, so both ids must be in the sample
// tables.
void FillSlots(WuXueShelfUI& shelf) {
  auto& cost = *shelf.Require("m_textNeiLi").GetComponent<engine::ui::Text>();
  for (uint32_t id : {102u, 103u}) {
    auto* icon = shelf.CreateWidgetByType<WuXueSelectEquipItem>(Slot(shelf, "m_goSlots"), true);
    icon->Init(*CurPlayerData()->WuXueData().GetWuXueInfoByWuXueID(id), cost);
  }
}

// Mixes a bonus from the tables with values written here, such as 120.6, whose fraction shows how
// each line rounds. The row for level 1 of 102 must exist and hold at least one bonus.
void FillLines(WuXueShelfUI& shelf) {
  const auto* level = WuXueConfigMgr::Instance().GetWuXueLevelUpConfigByIdAndLv(102, 1);
  for (const ResDef::ResAttrImpactData& impact : {level->ImpactData[0], ResDef::ResAttrImpactData{31, 1, 120.6f}}) {
    shelf.CreateWidgetByType<GongFaPropertyItem>(Slot(shelf, "m_goGongFa"), true)->Show(impact);
  }
  shelf.CreateWidgetByType<JueJiGroupItem>(Slot(shelf, "m_goJueJi"), true)->RefreshData(31, 250);
  shelf.CreateWidgetByType<JueJiGroupItem>(Slot(shelf, "m_goJueJi"), true)->RefreshData(32, 80.5f);
  shelf.CreateWidgetByType<WuXuePropertyItem>(Slot(shelf, "m_goLines"), true)
      ->ShowProperty("Twin path: both arts of the path are learnt");
}

}  // namespace

// Reuses the current role if there is one, so that a test's own role is filled in and not
// replaced; a role is created only when none is set.
void FillWuXueSamples() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) player = &CreateCurPlayerData();
  player->SetLevel(12);
  net::CSNotifyWuXueData data;
  data.WuXueList = {{.WuXueID = 101, .WuXueLevel = 2}, {.WuXueID = 102, .WuXueLevel = 1}};
  player->WuXueData().UpdateWuXueData(data);
}

// The template and the role must be in place before the window is asked for, since the callback
// reads both. It gets null when the window could not be opened, and then nothing is filled.
void OpenWuXueShelf(UIManager& mgr) {
  AddShelfTemplate();
  FillWuXueSamples();
  mgr.ShowWindowAsync<WuXueShelfUI>([](WuXueShelfUI* shelf) {
    if (shelf == nullptr) return;
    FillTabs(*shelf);
    FillSlots(*shelf);
    FillLines(*shelf);
    // As the page does after filling its lists: added rows alone do not move their neighbours.
    for (const char* list : {"m_goTabs", "m_goSlots", "m_goGongFa", "m_goJueJi", "m_goLines"}) {
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(shelf->Require(list)));
    }
  });
}

}  // namespace LumoGame::testing
