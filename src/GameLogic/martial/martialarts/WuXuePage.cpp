/*
 * Shows the player's arts of one kind at a time as a scrolling list, with tabs above and a panel
 * below that depends on the kind. Every path, whether a tab press, an outside tab change or a data
 * event, ends in `ShowChooseWuXueType`, which remembers the kind, queries and sorts the arts and
 * rebuilds the rows. Later events redraw the remembered kind, so a push does not throw the player
 * back to the first tab. The rows get raw pointers into the player's data, and the two move slots
 * are drawn separately by `ShowSlot`.
 */
#include "GameLogic/martial/martialarts/WuXuePage.h"

#include <array>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/martial/martialarts/DianCangItem.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameLogic/martial/martialarts/WuXueItem.h"
#include "GameLogic/martial/martialarts/widgets/GongFaPropertyItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueEquipItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueSelectEquipItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueTapItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using Kind = ResDef::WuXueConfigType;

namespace {

// Order of the tabs on screen, also the index used by `ShowTap`. `GongFa` has to stay first,
// because `OnCreate` presses the front tab as that kind.
constexpr std::array<Kind, 4> kTabOrder{Kind::GongFa, Kind::JueXue, Kind::ZhaoShi, Kind::DianCang};
constexpr uint32_t kFuncMoves = 311;
constexpr uint32_t kFuncCollection = 321;
// Insets from the lower edge, so the larger number makes the shorter list.
constexpr float kShortListBottom = 158.5f;
constexpr float kLongListBottom = 290.0f;
constexpr float kListTop = 290.0f;
constexpr float kListSide = 10.0f;
constexpr float kSlotScale = 0.75f;  // the slot icon in the panel under the list

// Looked up afresh for each use and null without a player, so callers test the result before
// reading from it.
PlayerWuXueData* PageWuXueData() {
  PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->WuXueData();
}

}  // namespace

void WuXuePage::ScriptGenerator() {
  Bind(m_hlayTap, "m_hlayTap");
  Bind(m_itemTap, "m_itemTap");
  Bind(m_scrollViewItem, "m_scrollViewItem");
  Bind(m_rectContent, "m_rectContent");
  // Bound to the same node as the scroll view. It is switched with `SetEnabled`, which leaves the
  // node active; deactivating the node would take the list away with the background.
  Bind(m_imgDianCangBg, "m_scrollViewItem");
  Bind(m_goGongFa, "m_goGongFa");
  Bind(m_gridGongFaPro, "m_goGongFa/m_gridGongFaPro");
  Bind(m_itemGongFa, "m_goGongFa/m_gridGongFaPro/m_itemGongFa");
  Bind(m_goZhaoShi, "m_goZhaoShi");
  Bind(m_left.num, "m_goZhaoShi/leftSide/m_goLeftNum");
  Bind(m_left.neiLi, "m_goZhaoShi/leftSide/m_goLeftNum/m_textLeftNeiLiNum");
  Bind(m_left.select, "m_goZhaoShi/leftSide/m_btnLeftSelect");
  Bind(m_left.red, "m_goZhaoShi/leftSide/m_btnLeftSelect/m_goLeftRedNode");
  Bind(m_right.num, "m_goZhaoShi/rightSide/m_goRightNum");
  Bind(m_right.neiLi, "m_goZhaoShi/rightSide/m_goRightNum/m_textRightNeiLiNum");
  Bind(m_right.select, "m_goZhaoShi/rightSide/m_btnRightSelect");
  Bind(m_right.red, "m_goZhaoShi/rightSide/m_btnRightSelect/m_goRightRedNode");
  Bind(m_goNoWuxue, "m_goNoWuxue");
  Bind(m_textMenPaiTips, "m_goNoWuxue/m_textMenPaiTips");
  Bind(m_textNoSuiPian, "m_goNoWuxue/m_textNoSuiPian");
  Bind(m_goDiancang, "m_goDiancang");
  Bind(m_goNormalTip, "m_goNormalTip");
  OnClick("m_goZhaoShi/leftSide/m_btnLeftSelect", [] {
    if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueZhaoShiUseUI(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
  });
  OnClick("m_goZhaoShi/rightSide/m_btnRightSelect", [] {
    if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueZhaoShiUseUI(net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT);
  });
  OnClick("m_btnDiancangTip", &WuXuePage::ShowRule);
  OnClick("m_btnNormalTip", &WuXuePage::ShowRule);
}

void WuXuePage::ShowRule() {
  if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowRuleUI(G::R(TextDefine::ID_LABEL_HELP_WUXUE_COMMON_CONTENT));
}

void WuXuePage::BindMemberProperty() {
  m_itemTap->SetActive(false);
  m_itemGongFa->SetActive(false);
  const std::pair<Slot*, const char*> sides[] = {{&m_left, "m_goZhaoShi/leftSide/m_tfImgLeftBgNode"},
                                                 {&m_right, "m_goZhaoShi/rightSide/m_tfImgRigthBgNode"}};
  for (const auto& [slot, path] : sides) {
    slot->item =
        CreateWidgetByPrefab<WuXueSelectEquipItem>(Require("m_itemWuXueTemplate"), &Require(path).GetTransform());
    // A side whose widget could not be made is skipped; `ShowSlot` then falls back to the select
    // button for it.
    if (slot->item == nullptr) continue;
    slot->item->gameObject()->GetTransform().SetLocalPosition({5, 0, 0});
    slot->item->gameObject()->GetTransform().SetLocalScale({kSlotScale, kSlotScale, 1});
  }
  // Hidden only after both sides have made their copy from it.
  Require("m_itemWuXueTemplate").SetActive(false);
}

void WuXuePage::RegisterEvent() {
  AddUIEvent(IWuXueUI_Event::UpdateWuXueData, &WuXuePage::Show);
  AddUIEvent(IWuXueUI_Event::InstallZhaoShiSuccess, &WuXuePage::Show);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WuXuePage::Show);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &WuXuePage::Show);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &WuXuePage::OnGoldChange);
}

void WuXuePage::OnCreate() {
  // The tabs must exist before the list is shown, because `RefreshTapState` marks the chosen one
  // by walking them.
  ShowTap();
  ShowChooseWuXueType(m_curChooseConfigType);
  if (m_curChooseConfigType == Kind::GongFa && !m_wuxueTapList.empty()) m_wuxueTapList.front()->OnClick(Kind::GongFa);
}

void WuXuePage::Show() {
  ShowTap();
  ShowChooseWuXueType(m_curChooseConfigType);
}

void WuXuePage::OnCenterOn(bool isSelf) {
  if (!isSelf) return;
  for (WuXueItem* row : m_chooseWuXueItems) {
    if (row->EquipItem() != nullptr) row->EquipItem()->DestroyLvUpEffect();
  }
}

// `index` is the value of the kind, not the place in the tab row, and a value that matches no tab
// changes nothing. The feature checks and the tab sound belong to `OnClickTap` and do not run
// here.
void WuXuePage::OnChangeViewTab(int32_t index) {
  for (WuXueTapItem* tap : m_wuxueTapList) {
    if (static_cast<int32_t>(tap->GeType()) != index) continue;
    m_curChooseConfigType = static_cast<Kind>(index);
    ShowChooseWuXueType(m_curChooseConfigType);
    tap->OnClick(m_curChooseConfigType);
  }
}

void WuXuePage::ShowTap() {
  FillList(m_wuxueTapList, kTabOrder.size(), &m_hlayTap->GetTransform(), m_itemTap,
           [this](WuXueTapItem& tap, size_t i) {
             tap.ShowTap(kTabOrder[i]);
             tap.BindClickEvent([this](WuXueTapItem& item) { OnClickTap(item); }, kTabOrder[i]);
           });
}

void WuXuePage::OnClickTap(WuXueTapItem& tap) {
  const Kind kind = tap.GeType();
  // A closed feature returns before anything is changed, so the old tab stays marked and its list
  // stays in place.
  if (kind == Kind::ZhaoShi && !FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncMoves, true)) return;
  if (kind == Kind::DianCang && !FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncCollection, true)) return;
  ShowChooseWuXueType(kind);
  tap.OnClick(kind);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
}

void WuXuePage::RefreshTapState(Kind wType) {
  for (WuXueTapItem* tap : m_wuxueTapList) tap->RefreshTap(wType);
}

// The three row lists share one content node, so all are emptied before one is filled; otherwise
// rows of the previous kind would remain among the new ones.
void WuXuePage::ClearRows() {
  AdjustIconNum(m_chooseWuXueItems, 0, &m_rectContent->GetTransform());
  AdjustIconNum(m_jueJiWuXueItems, 0, &m_rectContent->GetTransform());
  AdjustIconNum(m_dianCangItems, 0, &m_rectContent->GetTransform());
}

void WuXuePage::ShowChooseWuXueType(Kind wType) {
  const bool collection = wType == Kind::DianCang;
  m_goDiancang->SetActive(collection);
  m_goNormalTip->SetActive(!collection);
  m_imgDianCangBg->SetEnabled(collection);
  // The list runs from under the tabs down to the panel below it, or further where no panel shows.
  auto& rect = engine::ui::RectTransform::Of(*m_scrollViewItem);
  const bool shortPanel = collection || wType == Kind::JueXue;
  rect.SetAnchors({0, 0}, {1, 1});
  // With the anchors stretched over the parent, the offsets act as margins, and the upper pair is
  // negative to point inwards. In a parent of 720 by 1280 the list is 700 wide; its height is 1280
  // - 290 - 290 = 700 with the tall panel and 1280 - 158.5 - 290 = 831.5 with the short one.
  rect.SetOffsetMin({kListSide, shortPanel ? kShortListBottom : kLongListBottom});
  rect.SetOffsetMax({-kListSide, -kListTop});
  PlayerWuXueData* data = PageWuXueData();
  WuXueInfoList* found = data == nullptr ? nullptr : data->GetWuXueShowInfos(wType);
  RefreshTapState(wType);
  // Stored before the empty case returns, so a tab without arts is still the one that `Show`
  // redraws when its first art arrives.
  m_curChooseConfigType = wType;
  if (found == nullptr || found->empty()) {
    ClearRows();
    m_goNoWuxue->SetActive(true);
    m_textMenPaiTips->SetActive(wType != Kind::ZhaoShi);
    m_textNoSuiPian->SetActive(wType == Kind::ZhaoShi);
    m_goGongFa->SetActive(false);
    m_goZhaoShi->SetActive(false);
    return;
  }
  const WuXueInfoList list = *found;  // the shared result list, copied before the next query
  m_goNoWuxue->SetActive(false);
  WuXueInfoList sorted = list;
  // Sorts the page's own copy, which leaves the order of the shared result list alone. The copy
  // ends with this function, so what the rows point at must be kept alive by the player's data.
  data->SortWuXueList(sorted, wType);
  ClearRows();
  auto* content = &m_rectContent->GetTransform();
  if (wType == Kind::ZhaoShi) {
    FillList(m_jueJiWuXueItems, sorted.size(), content, nullptr,
             [&](WuXueItemJueJi& row, size_t i) { row.RefreshData(sorted[i].get(), false, false); });
  } else if (collection) {
    FillList(m_dianCangItems, sorted.size(), content, nullptr,
             [&](DianCangItem& row, size_t i) { row.RefreshData(sorted[i].get()); });
  } else {
    FillList(m_chooseWuXueItems, sorted.size(), content, nullptr,
             [&](WuXueItem& row, size_t i) { row.RefreshData(sorted[i].get(), false, false); });
  }
  m_goGongFa->SetActive(wType == Kind::GongFa);
  m_goZhaoShi->SetActive(wType == Kind::ZhaoShi);
  if (wType == Kind::GongFa) ShowGongFaTotalAttr();
  if (wType == Kind::ZhaoShi) ShowZhaoShiInfo();
  // Runs last, once all rows are in, so the content has its new size at once rather than after the
  // next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectContent));
}

void WuXuePage::ShowGongFaTotalAttr() {
  PlayerWuXueData* data = PageWuXueData();
  if (data == nullptr) return;
  // `effects` refers into this local object, so it must stay alive until the lines are filled;
  // taking the list straight from the returned temporary would leave a dangling reference.
  const ActorAttrImpactMgr totals = data->GetAllGongFaAttrs();
  const auto& effects = totals.listEffect();
  FillList(m_proList, effects.size(), &m_gridGongFaPro->GetTransform(), m_itemGongFa,
           [&](GongFaPropertyItem& line, size_t i) {
             const ActorAttrImpactData& e = *effects[i];
             ResDef::ResAttrImpactData impact{};
             impact.DataType = static_cast<decltype(impact.DataType)>(e.m_dataType);
             impact.AddType = static_cast<decltype(impact.AddType)>(e.m_addType);
             impact.Value = e.m_value;
             line.Show(impact);
           });
}

void WuXuePage::ShowZhaoShiInfo() {
  PlayerWuXueData* data = PageWuXueData();
  if (data == nullptr) return;
  const WuXueInfoList* learnt = data->GetWuXueInfosByWuXueType(Kind::ZhaoShi, false);
  // Only the number is carried on, so no list pointer is held while `ShowSlot` makes further
  // queries.
  const size_t count = learnt == nullptr ? 0 : learnt->size();
  ShowSlot(m_left, 1, count);
  ShowSlot(m_right, 2, count);
}

// Draws a slot in one of two states. With a move in it, the icon and its number show and pressing
// the icon opens the chooser for that side; when it is empty, or its widget is missing, the select
// button takes over. Positions 1 and 2 are cast directly to the install position, so they must
// keep matching the enum's left and right.
void WuXuePage::ShowSlot(Slot& slot, int32_t position, size_t learnt) {
  PlayerWuXueData* data = PageWuXueData();
  const auto pos = static_cast<net::WuXueInstallPos>(position);
  WuXueInfo* info = data == nullptr ? nullptr : data->GetCurEquipZhaoShiWuXueInfo(pos);
  if (info != nullptr && slot.item != nullptr) {
    slot.item->Init(*info, *slot.neiLi);
    slot.item->gameObject()->SetActive(true);
    slot.item->BindClickEvent([pos](WuXueSelectEquipItem&) {
      if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueZhaoShiUseUI(pos);
    });
    slot.select->SetActive(false);
    slot.num->SetActive(true);
    if (position == 2) slot.item->gameObject()->GetTransform().SetLocalScale({-kSlotScale, kSlotScale, 1});  // mirrored
    return;
  }
  // The red mark is worked out only for an empty slot; a filled one keeps its old mark under the
  // hidden button.
  slot.red->SetActive(data != nullptr && data->CheckCanEquipSkill(Kind::ZhaoShi, learnt));
  if (slot.item != nullptr) slot.item->gameObject()->SetActive(false);
  slot.select->SetActive(true);
  slot.num->SetActive(false);
}

bool WuXuePage::SelectRed(bool left) const {
  const Slot& slot = left ? m_left : m_right;
  // Both must be on, because the mark's own flag can be left over from when the slot was empty; a
  // filled slot has its button off and so reports false.
  return slot.select->ActiveSelf() && slot.red->ActiveSelf();
}

}  // namespace LumoGame
