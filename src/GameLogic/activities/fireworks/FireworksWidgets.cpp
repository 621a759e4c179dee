/*
 * Turns board cells, stage data and reward lists into what the pieces of the fireworks window
 * show. Nodes are bound first and the content then comes through SetValue, which can run again
 * because the reward icon is created once and reused. Eggs and tip rows show just what they are
 * handed, while a stage box keeps its stage index and reads the rest from FireworksDataMgr, again
 * on each data change event. The selection is not stored here: it comes in through RefreshChoose,
 * and a click goes out through the stored action.
 */
#include "GameLogic/activities/fireworks/FireworksWidgets.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IFireworksUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"

namespace LumoGame {

namespace {

constexpr float kEggFadeSeconds = 0.2f;
constexpr float kEggIconScale = 0.7f;
constexpr float kTipIconScale = 0.6f;

// Stage 1 shares the default, so a stage outside 2 to 6 gets the first box's picture rather than
// none.
const char* BoxSprite(uint32_t stage) {
  switch (stage) {
    case 2:
      return "qr_icon_baoxiang_02";
    case 3:
      return "qr_icon_baoxiang_03";
    case 4:
      return "qr_icon_baoxiang_04";
    case 5:
      return "qr_icon_baoxiang_05";
    case 6:
      return "qr_icon_baoxiang_06";
    default:
      return "qr_icon_baoxiang_01";
  }
}

}  // namespace

// ---- FireworksEggItem ----

void FireworksEggItem::ScriptGenerator() {
  Bind(m_itemReward, "m_tfAward/m_itemReward");
  Bind(m_imgSelect, "m_imgSelect");
  // The highlight stays active but fully transparent, so a step only has to animate its alpha.
  m_imgSelect->SetColor({1, 1, 1, 0});
}

// A cell without a reward shows an empty egg.
void FireworksEggItem::SetValue(const net::CSYanHuaActCellEntry& cell) {
  if (m_itemEx == nullptr) m_itemEx = CreateWidget<RewardItemEx>(m_itemReward, true);
  // Cleared before the early return, so a cell that lost its reward reports id 0 and not the
  // previous one.
  m_awardId = 0;
  const bool hasAward = !cell.BootyList.AwardItem.empty();
  m_itemReward->SetActive(hasAward);
  if (!hasAward || m_itemEx == nullptr) return;
  const net::CSBootyAwardItem award = cell.BootyList.AwardItem.front();
  m_awardId = award.AwardItemID;
  m_itemEx->InitItem(&award, false);
  m_itemEx->ActiveName(false);
  m_itemEx->SetItemScale(RewardItemScaleType::Other, kEggIconScale);
  // The click handler captures its own copy of the award, because the local one is gone by the
  // time the player clicks.
  m_itemEx->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      m_itemEx, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award, 0); }));
}

// Each call starts again at full alpha and fades to 0 over 0.2 s. The running fade is cancelled
// first; otherwise, when the highlight returns to an egg within that time, two tweens would write
// the same colour.
void FireworksEggItem::SetSelectAlpha() {
  engine::Tween::Cancel(m_tween);
  m_tween = KeepTween(engine::Tween::Value(this, 1, 0, kEggFadeSeconds,
                                           {this,
                                            [this](float alpha) {
                                              if (m_imgSelect != nullptr) m_imgSelect->SetColor({1, 1, 1, alpha});
                                            }})
                          .Id());
}

// ---- StageBoxItem ----

void StageBoxItem::ScriptGenerator() {
  Bind(m_textBoxNum, "m_btnBoxk/m_textBoxNum");
  Bind(m_imgBox, "m_btnBoxk/m_imgBox");
  Bind(m_imgDefaultStage, "m_btnBoxk/info/m_imgDefaultStage");
  Bind(m_imgActivetStage, "m_btnBoxk/info/m_imgActivetStage");
  Bind(m_goCanGet, "m_btnBoxk/m_goCanGet");
  Bind(m_goAwarded, "m_btnBoxk/m_goAwarded");
  Bind(m_goRedNoteOne, "m_btnBoxk/m_goRedNoteOne");
  OnClick("m_btnBoxk", &StageBoxItem::OnClickBox);
}

void StageBoxItem::RegisterEvent() { AddUIEvent(IFireworksUI_Event::FireworksDataChange, &StageBoxItem::Refresh); }

// The index has to be stored before Refresh, which looks up both the stage's state and its target
// by it.
void StageBoxItem::SetValue(uint32_t stageIdx, ClickAction clickAction) {
  m_stageIdx = stageIdx;
  m_clickAction = std::move(clickAction);
  Refresh();
}

void StageBoxItem::Refresh() {
  const auto& data = FireworksDataMgr::Instance();
  const FireworksRewardState state = data.GetStageRewardState(m_stageIdx);
  // Without a config entry for the stage the number keeps its last text; the marks below are still
  // updated.
  if (const auto* stage = data.GetActStageBootyCfgEntry(m_stageIdx)) {
    m_textBoxNum->SetText(TextConfigMgr::Instance().GetThousandFormatStr(stage->PersonalTarget));
  }
  const bool taken = state == FireworksRewardState::HasGet;
  UISpriteHelper::Instance().SetSprite(*m_imgBox, BoxSprite(m_stageIdx));
  UISpriteHelper::SetGray(*m_imgBox, taken);
  m_goAwarded->SetActive(taken);
  // These two marks exclude each other: the first shows in every state but NotReached, the second
  // in that state alone.
  m_imgDefaultStage->SetActive(state != FireworksRewardState::NotReached);
  m_imgActivetStage->SetActive(state == FireworksRewardState::NotReached);
  m_goRedNoteOne->SetActive(state == FireworksRewardState::NotGet);
}

void StageBoxItem::RefreshChoose(uint32_t selected) { m_goCanGet->SetActive(selected == m_stageIdx); }
bool StageBoxItem::ChosenShown() const { return m_goCanGet->ActiveSelf(); }
bool StageBoxItem::RedShown() const { return m_goRedNoteOne->ActiveSelf(); }
bool StageBoxItem::AwardedShown() const { return m_goAwarded->ActiveSelf(); }

void StageBoxItem::OnClickBox() {
  // The test matters because calling an empty std::function throws. The true tells the receiver
  // that the selection came from a click on a box.
  if (m_clickAction) m_clickAction(m_stageIdx, true);
}

// ---- FireWorksBoxTipItem ----

void FireWorksBoxTipItem::ScriptGenerator() {
  Bind(m_goRewardItem, "m_tfIcon/m_goRewardItem");
  Bind(m_textAwardName, "m_textAwardName");
  Bind(m_textAwardNum, "m_textAwardNum");
}

void FireWorksBoxTipItem::SetValue(const net::CSBootyAwardItem& award) {
  if (m_rewardItem == nullptr) m_rewardItem = CreateWidget<RewardItemEx>(m_goRewardItem, true);
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(award);
  if (show.Icon.empty() || m_rewardItem == nullptr) return;
  m_rewardItem->InitItem(&show, false);
  m_rewardItem->ActiveName(false);
  m_rewardItem->SetItemScale(RewardItemScaleType::Other, kTipIconScale);
  // The award is captured by value, so the handler does not depend on the list that the row was
  // filled from.
  m_rewardItem->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      m_rewardItem, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award, -600); }));
  m_textAwardName->SetText(show.ItemName);
  // A count of 5 reads X5.
  m_textAwardNum->SetText(lumo::Format("X{0}", award.AwardItemCnt));
}

// ---- FireWorksBoxTip ----

void FireWorksBoxTip::ScriptGenerator() {
  Bind(m_tfContent, "m_goPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "m_goPanel/ScrollView/Viewport/m_tfContent/m_goItem");
  // The bound row serves as the template for FillList and must not show as a row itself.
  m_goItem->SetActive(false);
}

// Row i shows award i, so the rows follow the order of the list.
void FireWorksBoxTip::SetValue(const net::CSBootyAwardList& list) {
  FillList(luckWheelBoxTipItems, list.AwardItem.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](FireWorksBoxTipItem& item, size_t i) { item.SetValue(list.AwardItem[i]); });
}

}  // namespace LumoGame
