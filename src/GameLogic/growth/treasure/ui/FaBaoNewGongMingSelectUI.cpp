/*
 * Runs the window in which an active treasure's resonance is rolled again. Init accepts the
 * treasure, builds one row per candidate and picks the first; later picks only change
 * m_selectResonanceConfig and redraw. RefreshView reads the entry and the bag counts afresh each
 * time, so it serves picks and events alike. The re-roll button only sends a request and alters
 * nothing on screen itself: the new state shows when a data-change event calls RefreshView.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewGongMingSelectUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewNetMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"

namespace LumoGame {

using ResDef::FaBaoNewFuncType;
using ResDef::TextDefine;

namespace {

// Six labels at steps of 20 give 0, 20, 40, 60, 80 and 100, so this number and the factor in
// OnCreate have to change together.
constexpr int32_t kScaleLabels = 6;

// Without a current player the count is 0, so the cost line shows nothing held instead of failing.
uint32_t BagCount(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetItemCountByItemId(itemId);
}

// Describes a candidate at the star set in the configuration, not at a star the player has
// reached. A negative setting is raised to 0 before the cast, since -1 would otherwise become
// 4294967295. If that star has no skill text, the fallback label is returned.
std::string DefaultStarDescribe(uint32_t faBaoId) {
  const auto star = FaBaoNewConfigMgr::Instance().GetFaBaoFuncParam(FaBaoNewFuncType::DefaultStar);
  auto text = FaBaoNewDataMgr::StarSkillDescribe(faBaoId, static_cast<uint32_t>(std::max(star, 0)));
  return text ? *text : G::R(TextDefine::LabelId21180231);
}

}  // namespace

// ---- FaBaoNewGongMingSelectItem ----

void FaBaoNewGongMingSelectItem::ScriptGenerator() {
  // The selected name is a child of m_goSelect, so switching that one node shows or hides the
  // highlight and its name together.
  Bind(m_textUnSelectName, "m_textUnSelectName");
  Bind(m_textSelectName, "m_goSelect/m_textSelectName");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goHasGongMing, "m_goHasGongMing");
  OnClick("m_btn", &FaBaoNewGongMingSelectItem::OnClickBtn);
}

// The config is stored before the null test, so a reused row never keeps handing out its previous
// candidate. Both name texts get the same string because SetSelect only decides which look is
// visible.
void FaBaoNewGongMingSelectItem::Init(const ResDef::FaBaoNewBaseConfig* config, bool isShowHasGongMing) {
  m_config = config;
  if (config == nullptr) return;
  m_textUnSelectName->SetText(config->FaBaoName);
  m_textSelectName->SetText(config->FaBaoName);
  m_goHasGongMing->SetActive(isShowHasGongMing);
}

void FaBaoNewGongMingSelectItem::SetSelect(bool isSelect) { m_goSelect->SetActive(isSelect); }
// The node's own active state is the record of the selection; there is no separate flag that could
// disagree with it.
bool FaBaoNewGongMingSelectItem::IsSelected() const { return m_goSelect->ActiveSelf(); }
bool FaBaoNewGongMingSelectItem::HasGongMingMark() const { return m_goHasGongMing->ActiveSelf(); }

// Passes itself, so the window can clear the other rows and read the picked config from this one.
// Without a callback a click does nothing.
void FaBaoNewGongMingSelectItem::OnClickBtn() {
  if (m_callback) m_callback(this);
}

// ---- FaBaoNewGongMingText ----

void FaBaoNewGongMingText::ScriptGenerator() { Bind(m_text, "m_textValue"); }

void FaBaoNewGongMingText::SetText(const std::string& text) {
  if (m_text != nullptr) m_text->SetText(text);
}

// ---- FaBaoNewGongMingSelectUI ----

void FaBaoNewGongMingSelectUI::ScriptGenerator() {
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemFaBao, "m_itemFaBao");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textCurDescribe, "m_textCurDescribe");
  Bind(m_textReBuildDescribe, "m_textReBuildDescribe");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_tfProbabilityTextContent, "m_tfProbabilityTextContent");
  Bind(m_textProgressProbability, "m_textProgressProbability");
  Bind(m_textReBuildItemCnt, "m_textReBuildItemCnt");
  Bind(m_imgReBuildItemIcon, "m_imgReBuildItemIcon");
  OnClick("m_btnClose", &FaBaoNewGongMingSelectUI::Close);
  OnClick("m_btnReBuild", &FaBaoNewGongMingSelectUI::OnClickReBuildBtn);
}

void FaBaoNewGongMingSelectUI::BindMemberProperty() {
  // These two nodes are the patterns from which AdjustIconNum fills the candidate list and the
  // scale. They are hidden so that they don't appear as an extra, unfilled entry.
  m_itemFaBao->SetActive(false);
  m_textProgressProbability->SetActive(false);
  OnClick("m_imgReBuildItemIcon", &FaBaoNewGongMingSelectUI::OnClickReBuildItemIcon);
}

void FaBaoNewGongMingSelectUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewGongMingSelectUI::RefreshView);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FaBaoNewGongMingSelectUI::RefreshView);
}

void FaBaoNewGongMingSelectUI::OnCreate() {
  // The scale is the same for every treasure, so it is built once here and not in Init, which can
  // run again on the same window.
  AdjustIconNum(m_probabilityList, kScaleLabels, &m_tfProbabilityTextContent->GetTransform(),
                m_textProgressProbability);
  for (size_t i = 0; i < m_probabilityList.size(); ++i) m_probabilityList[i]->SetText(std::to_string(i * 20));
}

// A window opened again starts its candidates afresh instead of appending a second copy of them.
void FaBaoNewGongMingSelectUI::Init(uint32_t curFaBaoId) {
  const net::CSFaBaoNewEntry* entry = FaBaoNewDataMgr::Instance().GetFaBaoNewData(curFaBaoId);
  // An unknown or inactive treasure is turned away before anything is changed, so the window keeps
  // what it showed before.
  if (entry == nullptr || entry->IsActive == 0) return;
  m_curFaBaoId = curFaBaoId;
  m_rebuildConfigList.clear();
  FaBaoNewConfigMgr::Instance().GetAllCanRebuildConfigs(m_rebuildConfigList);
  // Makes the number of rows equal to the number of configs. The loop below uses one index for
  // both lists and depends on that.
  AdjustIconNum(m_rebuildList, m_rebuildConfigList.size(), &m_tfContent->GetTransform(), m_itemFaBao);
  for (size_t i = 0; i < m_rebuildList.size(); ++i) {
    // The mark goes on the candidate whose id equals the treasure's present resonance. With
    // ResonanceID 7, only a row for treasure 7 gets it.
    m_rebuildList[i]->Init(m_rebuildConfigList[i], m_rebuildConfigList[i]->FaBaoID == entry->ResonanceID);
    m_rebuildList[i]->ResetCallback([this](FaBaoNewGongMingSelectItem* item) { ClickItemCallback(item); });
  }
  SetSelect(0);
}

// An index outside the list leaves every row unlit and the picked config as it was. This is what
// the call from Init meets when there are no candidates.
void FaBaoNewGongMingSelectUI::SetSelect(int32_t index) {
  for (FaBaoNewGongMingSelectItem* item : m_rebuildList) item->SetSelect(false);
  if (index >= 0 && index < static_cast<int32_t>(m_rebuildList.size())) m_rebuildList[index]->SetSelect(true);
  if (index >= 0 && index < static_cast<int32_t>(m_rebuildConfigList.size())) {
    m_selectResonanceConfig = m_rebuildConfigList[static_cast<size_t>(index)];
  }
  RefreshView();
}

void FaBaoNewGongMingSelectUI::ClickItemCallback(FaBaoNewGongMingSelectItem* item) {
  if (item == nullptr) return;
  // All rows are cleared before the clicked one is lit, so one row at most is highlighted whatever
  // was picked before.
  for (FaBaoNewGongMingSelectItem* other : m_rebuildList) other->SetSelect(false);
  item->SetSelect(true);
  m_selectResonanceConfig = item->GetConfig();
  RefreshView();
}

// The two halves are independent. The first needs the treasure's entry and shows its present
// effect, progress and cost; the second needs a picked candidate. When one source is missing, that
// half keeps its last content.
void FaBaoNewGongMingSelectUI::RefreshView() {
  FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  if (const net::CSFaBaoNewEntry* entry = data.GetFaBaoNewData(m_curFaBaoId)) {
    auto current = data.GetActiveGongMingDescribe(entry->ResonanceID);
    m_textCurDescribe->SetText(current ? *current : G::R(TextDefine::LabelId21180231));
    m_sliderProgress->SetValue(BlessProgress());
    // The blessing value selects the row with chance and cost, so this must be looked up again on
    // each redraw. The row is kept in a member because a click on the cost icon needs its item
    // later.
    m_rebuildConfig = cfg.GetRebuildConfig(entry->Bless);
    if (m_rebuildConfig != nullptr) {
      // The configured chance is a hundred times finer than the one shown: 2500 appears as 25.
      m_textProgress->SetText(G::R(TextDefine::LabelId21180247, m_rebuildConfig->SucceProbable / 100));
      const BootyBaseShowData show = BootyHelper::GetBaseShowData(
          static_cast<int32_t>(m_rebuildConfig->CostItemID), static_cast<int32_t>(m_rebuildConfig->CostItemCnt), 1);
      UICommonCfg::SetSprite(*m_imgReBuildItemIcon, show.Icon);
      m_textReBuildItemCnt->SetText(
          FaBaoNewText::HeldNeeded(BagCount(m_rebuildConfig->CostItemID), m_rebuildConfig->CostItemCnt));
    }
  }
  if (m_selectResonanceConfig != nullptr) {
    UICommonCfg::SetSprite(*m_imgIcon, m_selectResonanceConfig->Icon);
    m_textReBuildDescribe->SetText(DefaultStarDescribe(m_selectResonanceConfig->FaBaoID));
  }
}

// Returns the filled share of the bar, from 0 to 1. With a top blessing of 120, a value of 30
// gives 0.25, and 150 is cut to 120 and gives 1. A missing top row or a top of 0 counts as 100,
// which keeps the division valid; a missing entry counts as no blessing.
float FaBaoNewGongMingSelectUI::BlessProgress() const {
  const net::CSFaBaoNewEntry* entry = FaBaoNewDataMgr::Instance().GetFaBaoNewData(m_curFaBaoId);
  const auto* top = FaBaoNewConfigMgr::Instance().GetRebuildMaxBlessConfig();
  const float max = top == nullptr || top->Bless == 0 ? 100.0f : static_cast<float>(top->Bless);
  const float bless = entry == nullptr ? 0.0f : static_cast<float>(entry->Bless);
  return std::min(bless, max) / max;
}

// The server decides: the roll is sent with the items short too, after offering the quick buy.
void FaBaoNewGongMingSelectUI::OnClickReBuildBtn() {
  if (m_selectResonanceConfig == nullptr) return;
  const net::CSFaBaoNewEntry* entry = FaBaoNewDataMgr::Instance().GetFaBaoNewData(m_curFaBaoId);
  // Looks the cost row up from the entry as it is now, not from the one cached at the last redraw.
  const auto* row = FaBaoNewConfigMgr::Instance().GetRebuildConfig(entry == nullptr ? 0 : entry->Bless);
  if (row != nullptr) FaBaoNewText::OfferQuickBuy(row->CostItemID, BagCount(row->CostItemID), row->CostItemCnt);
  FaBaoNewNetMgr::Instance().FaBaoNewGongMingResetReq(m_curFaBaoId, m_selectResonanceConfig->FaBaoID);
}

void FaBaoNewGongMingSelectUI::OnClickReBuildItemIcon() {
  // Stays without effect until a redraw has found a cost row.
  if (m_rebuildConfig != nullptr) RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(m_rebuildConfig->CostItemID));
}

}  // namespace LumoGame
