/*
 * Runs the two windows in which a player picks the ShenJi and the skill for the god tree. Both
 * work alike: OnCreate reads the current choice, fills a list of cells, marks the one in use and
 * shows its details, and a click then moves the highlight and refreshes the details. The selection
 * is kept as an index that equals the cell's position in the list. Confirming differs: the ShenJi
 * window sends its request at once, while the skill window opens a purchase tip. Neither closes
 * itself on confirming; that happens when the reply arrives.
 */
#include "GameLogic/modes/godtree/GodTreeSelectUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/uimodel/UIActorSkeletonWidget.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeNetMgr.h"
#include "GameProto/res/GodTree.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

namespace {

constexpr float kStarSpacing = -5;
constexpr float kStarScale = 0.8f;

// An id without a row gives an empty text, so the description is cleared and does not keep that of
// the ShenJi shown before.
std::string SkillDescOf(uint32_t skillId) {
  const ResDef::SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  return row ? row->SkillDesc : std::string();
}

}  // namespace

// ---- cells

void SelectShenJiItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goBattle, "m_goBattle");
  Bind(m_goHeight, "m_goHeight");
}

// The marks are reset and the data stored before the null check, so a cell given null drops its
// earlier state. Selected() relies on that null to tell an unfilled cell from a real one.
void SelectShenJiItem::Init(const ShenJiData* shenJiData, int32_t index) {
  SetBattleNow(false);
  SetHeight(false);
  m_data = shenJiData;
  m_index = index;
  if (shenJiData == nullptr) return;
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(shenJiData->Quality()));
  UICommonCfg::SetSprite(*m_imgIcon, shenJiData->UiIcon());
}

// m_goHeight is the selection highlight, as Highlighted() shows, and m_goBattle marks the choice
// currently in use. The two are independent, so one cell can show both.
void SelectShenJiItem::SetHeight(bool show) { m_goHeight->SetActive(show); }
void SelectShenJiItem::SetBattleNow(bool show) { m_goBattle->SetActive(show); }
bool SelectShenJiItem::Highlighted() const { return m_goHeight->ActiveSelf(); }
bool SelectShenJiItem::InBattle() const { return m_goBattle->ActiveSelf(); }

void SelectSkillItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goBattle, "m_goBattle");
  Bind(m_goHeight, "m_goHeight");
}

// The icon stays hidden until a config row is found. Id 0 or an unknown id therefore leaves an
// empty cell with a null row, which RefreshInfo and OnClickBattleBtn both test for.
void SelectSkillItem::Init(uint32_t skillId, int32_t index) {
  SetBattleNow(false);
  SetHeight(false);
  m_index = index;
  m_skillcfg = nullptr;
  m_imgIcon->GetNode().SetActive(false);
  if (skillId == 0) return;
  m_skillcfg = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  if (m_skillcfg == nullptr) return;
  m_imgIcon->GetNode().SetActive(true);
  UICommonCfg::SetSprite(*m_imgIcon, m_skillcfg->SkillIcon);
}

void SelectSkillItem::SetHeight(bool show) { m_goHeight->SetActive(show); }
void SelectSkillItem::SetBattleNow(bool show) { m_goBattle->SetActive(show); }
bool SelectSkillItem::Highlighted() const { return m_goHeight->ActiveSelf(); }
bool SelectSkillItem::InBattle() const { return m_goBattle->ActiveSelf(); }

// ---- the ShenJi window

void GodTreeShenJiSelectUI::ScriptGenerator() {
  Bind(m_tfRoot, "bg/list/m_tfRoot");
  Bind(m_itemCell, "bg/list/m_itemCell");
  Bind(m_rectModel, "bg/detail/m_rectModel");
  Bind(m_imgIcon, "bg/detail/m_imgIcon");
  Bind(m_tfStar, "bg/detail/m_tfStar");
  Bind(m_textName, "bg/detail/m_textName");
  Bind(m_textDesc, "bg/detail/m_textDesc");
  Bind(m_goBattle, "bg/m_goBattle");
  OnClick("bg/m_btnClose", &GodTreeShenJiSelectUI::Close);
  OnClick("bg/m_goBattle/m_btnBattle", &GodTreeShenJiSelectUI::OnClickBattleBtn);
}

// The model is scaled and placed once here; RefreshInfo later only swaps what it displays. Either
// widget may fail to be created, hence the null checks wherever they are used.
void GodTreeShenJiSelectUI::BindMemberProperty() {
  m_mainActorModel = CreateWidgetByType<UIActorSkeletonWidget>(&m_rectModel->GetTransform(), true);
  if (m_mainActorModel != nullptr) {
    engine::Transform& model = m_mainActorModel->gameObject()->GetTransform();
    model.SetLocalScale({1, 1, 1});
    model.SetLocalPosition({0, 250, 0});
  }
  m_fashionStarNode = CreateWidgetByType<FashionStarNode>(&m_tfStar->GetTransform(), true);
  if (m_fashionStarNode != nullptr) m_fashionStarNode->SetScale(kStarScale);
}

void GodTreeShenJiSelectUI::OnCreate() {
  m_selectIndex = 0;
  m_battleShenJiId = GodTreeDataMgr::Instance().GetCurWarShenJiId();
  m_itemCell->SetActive(false);
  const ShenJiDataMgr& shenJi = ShenJiDataMgr::Instance();
  // A negative count is raised to 0 first, since casting -1 to size_t would ask for an enormous
  // number of cells.
  AdjustIconNum(m_selectShenJiItemList, static_cast<size_t>(std::max(0, shenJi.ShenJiCnt())), &m_tfRoot->GetTransform(),
                m_itemCell);
  // Counts filled cells, not entries visited. Locked entries are skipped without advancing it, so
  // unlocked, locked, unlocked fills cells 0 and 1 and leaves no gap.
  size_t next = 0;
  for (const ShenJiDataPtr& data : shenJi.GetAllShenJiData()) {
    if (next >= m_selectShenJiItemList.size()) break;
    if (data->IsLock()) continue;
    SelectShenJiItem* cell = m_selectShenJiItemList[next];
    cell->gameObject()->SetActive(true);
    cell->Init(data.get(), static_cast<int32_t>(next));
    cell->BindClickEvent([this](SelectShenJiItem& item) { OnClickItem(item); });
    // If no entry matches the current ShenJi, m_selectIndex keeps its 0 and the first filled cell
    // is selected without a battle mark.
    if (data->ID() == m_battleShenJiId) {
      cell->SetBattleNow(true);
      m_selectIndex = static_cast<int32_t>(next);
    }
    ++next;
  }
  // OnClickItem only sets the highlight here, because the cell's index already equals
  // m_selectIndex and it returns early. The details therefore need the separate RefreshInfo call.
  if (SelectShenJiItem* selected = Selected()) {
    OnClickItem(*selected);
    RefreshInfo(*selected);
  } else {
    // With no unlocked ShenJi there is nothing to confirm, so the button area is hidden.
    m_goBattle->SetActive(false);
  }
}

// Checks the range and also that the cell was filled, so callers can use the ShenJi data of a
// non-null result without another test.
SelectShenJiItem* GodTreeShenJiSelectUI::Selected() const {
  if (m_selectIndex < 0 || m_selectIndex >= static_cast<int32_t>(m_selectShenJiItemList.size())) return nullptr;
  SelectShenJiItem* cell = m_selectShenJiItemList[static_cast<size_t>(m_selectIndex)];
  return cell->GetShenJiData() != nullptr ? cell : nullptr;
}

// Clicking the selected cell again repeats the highlight but skips RefreshInfo, which avoids
// reloading the same model.
void GodTreeShenJiSelectUI::OnClickItem(SelectShenJiItem& item) {
  for (SelectShenJiItem* cell : m_selectShenJiItemList) cell->SetHeight(cell == &item);
  if (item.GetIndex() == m_selectIndex) return;
  m_selectIndex = item.GetIndex();
  RefreshInfo(item);
}

void GodTreeShenJiSelectUI::RefreshInfo(const SelectShenJiItem& item) {
  const ShenJiData* data = item.GetShenJiData();
  if (data == nullptr) return;
  // The button is offered only for a ShenJi other than the one in use. The comparison uses the id
  // read in OnCreate.
  m_goBattle->SetActive(data->ID() != m_battleShenJiId);
  const uint32_t model = data->ModelID();
  // The flat icon stands in for a ShenJi without a model. The model area is hidden in either case
  // and comes back only when the load reports back, so the previous model does not show under the
  // new name.
  m_imgIcon->GetNode().SetActive(model == 0);
  m_rectModel->SetActive(false);
  if (model != 0 && m_mainActorModel != nullptr) {
    // The load may finish after the window is gone; the captured reference is tested before the
    // node is touched.
    lumo::Ref<engine::Node> area(m_rectModel);
    m_mainActorModel->UpdateDisPlayInfoAsync(model, [area] {
      if (!area) return;
      area->SetActive(true);
      // The holder draws nothing of its own, so nothing else asks where its rectangle lies: ask, to place it.
      engine::ui::RectTransform::Of(*area).GetRect();
    });
  } else {
    UICommonCfg::SetSprite(*m_imgIcon, data->UiIcon());
  }
  if (m_fashionStarNode != nullptr) {
    UICommonCfg::SetFashionStar(static_cast<int32_t>(data->StarNum()), UICommonCfg::kMaxShowFashionStarCount,
                                *m_fashionStarNode, kStarSpacing);
  }
  m_textName->SetText(data->ShowName());
  m_textDesc->SetText(SkillDescOf(data->CurSkillId()));
}

bool GodTreeShenJiSelectUI::BattleButtonShown() const { return m_goBattle->ActiveSelf(); }

// Only the id is sent. The window stays open until GodTreeNetMgr handles the reply, so a refused
// choice leaves the player in the list.
void GodTreeShenJiSelectUI::OnClickBattleBtn() {
  const SelectShenJiItem* selected = Selected();
  if (selected == nullptr) return;
  GodTreeNetMgr::Instance().GodTreeSelectShenJiReq(selected->GetShenJiData()->ID());
}

// ---- the skill window

void GodTreeSkillSelectUI::ScriptGenerator() {
  Bind(m_tfRoot, "bg/list/m_tfRoot");
  Bind(m_itemCell, "bg/list/m_itemCell");
  Bind(m_imgIcon, "bg/detail/m_imgIcon");
  Bind(m_textName, "bg/detail/m_textName");
  Bind(m_textDesc, "bg/detail/m_textDesc");
  Bind(m_imgCost, "bg/m_goBattle/cost/m_imgCost");
  Bind(m_textCost, "bg/m_goBattle/cost/m_textCost");
  OnClick("bg/m_btnClose", &GodTreeSkillSelectUI::Close);
  OnClick("bg/m_goBattle/m_btnBattle", &GodTreeSkillSelectUI::OnClickBattleBtn);
}

void GodTreeSkillSelectUI::OnCreate() {
  m_selectIndex = 0;
  m_battleSkillId = GodTreeDataMgr::Instance().GetCurWarSkillId();
  m_itemCell->SetActive(false);
  // The current skill always takes the first place and is left out of the rest, so it is not
  // listed twice. With current skill 7 and rows 5, 7, 9 the list is 7, 5, 9; with no current skill
  // (0) and rows 5, 9 it is 0, 5, 9, and the first cell is empty.
  std::vector<uint32_t> ids{m_battleSkillId};
  if (const auto* rows = GodTreeConfigMgr::Instance().GetGodTreeSkillConfigs()) {
    for (const ResDef::GodTreeSkillConfig& row : *rows) {
      const auto id = static_cast<uint32_t>(row.SkillID);
      if (id != m_battleSkillId) ids.push_back(id);
    }
  }
  // The filling function reads the local ids by reference and is meant for use during this call
  // only. The click handler inside it lives on with the cell and so captures just the window.
  FillList(m_selectSkillItemList, ids.size(), &m_tfRoot->GetTransform(), m_itemCell,
           [&](SelectSkillItem& cell, size_t i) {
             cell.gameObject()->SetActive(true);
             cell.Init(ids[i], static_cast<int32_t>(i));
             cell.BindClickEvent([this](SelectSkillItem& item) { OnClickItem(item); });
           });
  if (!m_selectSkillItemList.empty()) {
    SelectSkillItem& first = *m_selectSkillItemList.front();
    first.SetBattleNow(true);
    // As in the ShenJi window, index 0 is already selected, so this call only highlights and
    // RefreshInfo has to follow.
    OnClickItem(first);
    RefreshInfo(first);
  }
  ShowPrice();
}

// The price depends on how many selections were already made: after 2 of them, step 3 of the
// ladder is looked up. Without a matching row the cost text and icon stay untouched. It is worked
// out once, when the window is created, and does not depend on the highlighted skill.
void GodTreeSkillSelectUI::ShowPrice() {
  auto& cfg = GodTreeConfigMgr::Instance();
  const int32_t ladder = cfg.GetIntParam(ResDef::GodTreeFuncID::SELECTSKILLPRICEID);
  const ResDef::LadderPriceConfig* price =
      LadderPriceCfgMgr::Instance().GetLadderPriceCfg(ladder, GodTreeDataMgr::Instance().SelectSkillCnt() + 1);
  if (price == nullptr) return;
  m_textCost->SetText(std::to_string(price->CurrencyNum));
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(price->CurrencyType));
}

std::string GodTreeSkillSelectUI::CostText() const { return m_textCost->GetText(); }

// The highlight moves on every click, the details only when the index changes. The cell's index
// must match its place in the list, because OnClickBattleBtn uses it to find the cell again.
void GodTreeSkillSelectUI::OnClickItem(SelectSkillItem& item) {
  for (SelectSkillItem* cell : m_selectSkillItemList) cell->SetHeight(cell == &item);
  if (item.GetIndex() == m_selectIndex) return;
  m_selectIndex = item.GetIndex();
  RefreshInfo(item);
}

// An empty cell has no row to show, so the details stay as they are.
void GodTreeSkillSelectUI::RefreshInfo(const SelectSkillItem& item) {
  const ResDef::SkillBaseConfg* row = item.GetSkillBaseConfg();
  if (row == nullptr) return;
  UICommonCfg::SetSprite(*m_imgIcon, row->SkillIcon);
  m_textName->SetText(row->SkillName);
  m_textDesc->SetText(row->SkillDesc);
}

// A cell without a skill row (no current skill) sends nothing.
void GodTreeSkillSelectUI::OnClickBattleBtn() {
  if (m_selectIndex < 0 || m_selectIndex >= static_cast<int32_t>(m_selectSkillItemList.size())) return;
  const ResDef::SkillBaseConfg* row = m_selectSkillItemList[static_cast<size_t>(m_selectIndex)]->GetSkillBaseConfg();
  if (row == nullptr) return;
  // Nothing is sent to the server at this point. The skill id goes to the purchase tip, and a
  // later successful GodTreeSelectSkillReq closes both the tip and this window.
  GameEvent::Get<IGodTreeUI>()->ShowGodTreeBuyTipUI(GodTreeBuyTipEnum::BuySkillTip,
                                                    static_cast<uint32_t>(row->SkillID));
}

}  // namespace LumoGame
