/*
 * Fills the lap award window with one row per configured award and sends a claim when a row's
 * button is clicked. GreatAdventureRoundUI::ShowUI reads the configuration and calls Init on the
 * rows; each row copies its entry, then derives its state from the data manager's lap count and
 * claim record. A claim changes nothing on screen by itself: the rows are redrawn when the
 * RefreshRoundAwardShow event runs ShowUI again.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureRoundUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- GreatAdventureRoundItem ----

void GreatAdventureRoundItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &GreatAdventureRoundItem::OnClickGetBtn);
}

void GreatAdventureRoundItem::Init(const net::CSJHEachBootyEntry& row) {
  // The copy comes first, since both calls below, GetState and the claim read it.
  m_cfgData = row;
  ShowUI();
  ShowAward();
}

GreatAdventureRoundItem::ItemState GreatAdventureRoundItem::GetState() const {
  const GreatAdventureDataMgr& data = GreatAdventureDataMgr::Instance();
  // The claim is tested first, because a claimed award would otherwise read as AVAILABLE once the
  // laps reach its target. For a target of 5, 4 laps are UNFINISHED, 5 are AVAILABLE, and a
  // claimed one is COMPLETED. The int64_t cast lets the unsigned laps compare with the target
  // without wrapping.
  if (data.GetGreatAdventureIsGetRoundAwardByCompleteCnt(m_cfgData.CompleteCnt)) return ItemState::COMPLETED;
  return static_cast<int64_t>(data.GetCurrTotalRound()) < m_cfgData.CompleteCnt ? ItemState::UNFINISHED
                                                                                : ItemState::AVAILABLE;
}

void GreatAdventureRoundItem::ShowUI() {
  const uint32_t laps = GreatAdventureDataMgr::Instance().GetCurrTotalRound();
  m_textTitle->SetText(G::R(TextDefine::LabelId21180282, m_cfgData.CompleteCnt));
  const ItemState state = GetState();
  const bool done = state == ItemState::COMPLETED;
  m_sliderProgress->GetNode().SetActive(!done);
  m_btnGet->SetActive(!done);
  m_goAwarded->SetActive(done);
  if (!done) {
    const bool ready = state == ItemState::AVAILABLE;
    m_textGet->SetText(
        G::R(ready ? TextDefine::ID_LABEL_GREAT_ADVENTURE_GET : TextDefine::ID_LABEL_GREAT_ADVENTURE_NOT_REACH));
    if (auto* image = m_btnGet->GetComponent<engine::ui::Image>()) UISpriteHelper::SetGray(*image, !ready);
  }
  const float target = static_cast<float>(m_cfgData.CompleteCnt);
  // 3 laps of 5 give 0.6. A target of 0 gives 0 instead of a division by zero, and laps beyond the
  // target give more than 1.
  m_sliderProgress->SetValueWithoutNotify(target > 0 ? static_cast<float>(laps) / target : 0.0f);
  m_textProgress->SetText(std::to_string(laps) + "/" + std::to_string(m_cfgData.CompleteCnt));
}

bool GreatAdventureRoundItem::ButtonShown() const { return m_btnGet->ActiveSelf(); }

// Also true for a claimed award, whose button is hidden, so read it together with ButtonShown.
bool GreatAdventureRoundItem::Grey() const { return GetState() != ItemState::AVAILABLE; }

void GreatAdventureRoundItem::ShowAward() {
  const auto& items = m_cfgData.BootyList.AwardItem;
  // The icons get pointers into m_cfgData, the row's own copy, which the next Init overwrites.
  FillList(m_items, items.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEquip& icon, size_t i) { icon.RefreshData(&items[i]); });
}

// Sent in any state; the server refuses a claim that is not allowed.
void GreatAdventureRoundItem::OnClickGetBtn() {
  // The lap target, not the row's index, names the award to the server.
  GreatAdventureNetMgr::Instance().GetRoundAwardReq(m_cfgData.CompleteCnt);
}

// ---- GreatAdventureRoundUI ----

void GreatAdventureRoundUI::ScriptGenerator() {
  Bind(m_textTitle, "RoundContent/title/m_textTitle");
  Bind(m_rectTaskRoot, "m_rectTaskRoot");
  Bind(m_itemTask, "m_itemTask");
  m_itemTask->SetActive(false);
  OnClick("RoundContent/m_btnClose", &GreatAdventureRoundUI::Close);
}

void GreatAdventureRoundUI::RegisterEvent() {
  AddUIEvent(IGreatAdventureUI_Event::RefreshRoundAwardShow, &GreatAdventureRoundUI::ShowUI);
}

void GreatAdventureRoundUI::ShowUI() {
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_TITLE_ROUND_AWARD));
  const auto& cfg = GreatAdventureConfigMgr::Instance().GetJHEachBootyCfg();
  // Without a configuration the count is 0, so the callback has no row to read through cfg.
  const size_t count = cfg ? cfg->EachBootyData.size() : 0;
  FillList(m_roundItems, count, &m_rectTaskRoot->GetTransform(), m_itemTask,
           [&](GreatAdventureRoundItem& row, size_t i) { row.Init(cfg->EachBootyData[i]); });
}

}  // namespace LumoGame
