/*
 * Runs the wheel page: prizes in their slots, milestone boxes, ticket texts and the draw buttons.
 * Showing the page and a change of the lottery data both rebuild the same three parts from the
 * data manager, so the widgets hold no totals of their own. A draw only sends a request; its
 * result arrives as TurnWheelSucc, which shows the rewards and works out the winning slot and
 * target angle. Milestone boxes either claim their award or open one tip panel that they all
 * share.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalLotteryPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalTaskUI.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kTipYOffset = -600;
// Three turns of 360 degrees, added to the angle of the winning slot.
constexpr float kFullTurn = 1080;

// The caller chooses the tip, since a refused draw and a refused milestone award use different
// texts.
bool CarnivalOpen(TextDefine closedTip) {
  if (ActivityDataMgr::Instance().IsActivtyOpen(TribalCarnivalDataMgr::kActivityType)) return true;
  UIManager::ShowTipMsg(closedTip);
  return false;
}

// Moves a made widget under the slot `index` of `slots`, when there is one.
void PlaceInSlot(UIWindowBase& widget, engine::Node& slots, size_t index) {
  // A widget without a slot stays under the parent it was made in.
  if (index >= slots.ChildCount()) return;
  engine::Transform& tf = *widget.transform();
  tf.SetParent(&slots.Child(index)->GetTransform(), false);
  // Puts the widget on the slot's own origin, whatever position it had under its former parent.
  tf.SetLocalPosition({0, 0, 0});
}

}  // namespace

// ---- TribalCarnivalLotteryItem ----

void TribalCarnivalLotteryItem::ScriptGenerator() {
  RewardItem::ScriptGenerator();
  Bind(m_imgSelect, "animeNode/m_imgSelect");
  // Alpha 0 makes the selection image fully transparent from the start.
  m_imgSelect->SetColor({1, 1, 1, 0});
  OnClick("animeNode", &TribalCarnivalLotteryItem::ClickAward);
}

void TribalCarnivalLotteryItem::SetValue(const net::CSTCLotteryCfgEntry& entry, int32_t /*index*/) {
  m_imgSelect->GetNode().SetActive(false);
  m_curEntry = entry;
  // Set before the check for an empty list, so a slot without a prize can still be found by its
  // grid id.
  m_CellId = entry.GridID;
  if (entry.BootyList.AwardItem.empty()) return;
  // Only the first award of a slot is shown, and ClickAward opens the same one.
  const BootyBaseShowData data = BootyHelper::GetBaseShowData(entry.BootyList.AwardItem.front());
  InitItem(&data, false, true);
}

void TribalCarnivalLotteryItem::ClickAward() {
  if (!m_curEntry || m_curEntry->BootyList.AwardItem.empty()) return;
  RewardItemEquip::ClickItemFunc(nullptr, &m_curEntry->BootyList.AwardItem.front(), 0, true, false);
}

// ---- TribalCarnivalLotteryBoxTipItem ----

void TribalCarnivalLotteryBoxTipItem::ScriptGenerator() {
  Bind(m_tfIcon, "m_tfIcon");
  Bind(m_itemRewardItem, "m_tfIcon/m_itemRewardItem");
  Bind(m_textName, "infoNode/m_textName");
  Bind(m_textNum, "infoNode/m_textNum");
  m_itemRewardItem->SetActive(false);
}

void TribalCarnivalLotteryBoxTipItem::SetValue(const net::CSBootyAwardItem& award, bool bSetColor) {
  m_textNum->SetText(G::R("X{0}", award.AwardItemCnt));
  // The icon is made on the first call and reused afterwards, as the panel may fill the same row
  // many times.
  if (m_RewardItem == nullptr) {
    m_RewardItem = CreateWidgetByPrefab<RewardItemEx>(*m_itemRewardItem, &m_tfIcon->GetTransform(), true);
  }
  // Creation can fail; the row then shows the amount but gets no name or colour.
  if (m_RewardItem == nullptr) return;
  const BootyBaseShowData data = BootyHelper::GetBaseShowData(award);
  m_RewardItem->InitItem(&data, false, true);
  m_textName->SetText(data.ItemName);
  const engine::Color colour = UICommonCfg::GetQualityColor(data.Quality);
  m_textName->SetColor(colour);
  if (bSetColor) m_textNum->SetColor(colour);
  if (engine::ui::Button* icon = m_RewardItem->DefaultButton()) {
    // Drops the handler of the award shown before, which would otherwise open along with the new
    // one.
    icon->OnClick().RemoveAllListeners();
    // The data is captured by value because the local is gone when the click comes.
    OnClick(*icon, {this, [data] { RewardItemEquip::SimpleClickBootyFunc(data, kTipYOffset); }});
  }
}

// ---- TribalCarnivalLotteryBoxTip ----

void TribalCarnivalLotteryBoxTip::ScriptGenerator() {
  Bind(m_goPanel, "m_goPanel");
  Bind(m_tfContent, "m_goPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_itemBoxAward, "m_goPanel/ScrollView/Viewport/m_tfContent/m_itemBoxAward");
  m_itemBoxAward->SetActive(false);
  OnClick("m_btnClosePanel", &TribalCarnivalLotteryBoxTip::OnClickClosePanelBtn);
}

// Places the panel near box `index`, in steps of 100 from -160. From box 4 on it shifts 60 to the
// left, and 320 is the limit: box 0 gives -160, box 3 gives 140, box 4 gives 180, and box 6 would
// give 380 but gets 320.
float TribalCarnivalLotteryBoxTip::PanelX(int32_t index) {
  const int32_t x = index * 100 - 160 - (index >= 4 ? 60 : 0);
  return static_cast<float>(std::min(x, 320));
}

void TribalCarnivalLotteryBoxTip::SetValue(const net::CSTCMilestoneCfgEntry& data, int32_t index) {
  const auto& awards = data.BootyList.AwardItem;
  FillList(m_TribalCarnivalLotteryBoxTipItems, awards.size(), &m_tfContent->GetTransform(), m_itemBoxAward,
           [&](TribalCarnivalLotteryBoxTipItem& item, size_t i) { item.SetValue(awards[i], true); });
  engine::Transform& panel = m_goPanel->GetTransform();
  // Only x follows the box; y keeps the panel's current height.
  panel.SetLocalPosition({PanelX(index), panel.LocalPosition().y, 0});
  gameObject()->SetActive(true);
}

void TribalCarnivalLotteryBoxTip::OnClickClosePanelBtn() {
  // Asks for 0 rows on closing; the next SetValue fills the list again for whichever box was
  // clicked.
  AdjustIconNum(m_TribalCarnivalLotteryBoxTipItems, 0, &m_tfContent->GetTransform(), m_itemBoxAward);
  gameObject()->SetActive(false);
}

// ---- TribalCarnivalLotteryBox ----

void TribalCarnivalLotteryBox::ScriptGenerator() {
  Bind(m_imgBox, "m_btnClick/m_imgBox");
  Bind(m_textNowNum, "m_btnClick/info/m_textNowNum");
  Bind(m_textNum, "m_btnClick/info/m_textNum");
  OnClick("m_btnClick", &TribalCarnivalLotteryBox::OnClickClickBtn);
}

void TribalCarnivalLotteryBox::SetValue(const net::CSTCMilestoneCfgEntry& data, int32_t index,
                                        TribalCarnivalLotteryBoxTip* tip) {
  m_curBoxData = data;
  m_curIndex = index;
  m_TribalCarnivalLotteryBoxTip = tip;
  const int32_t count = CarnivalData().AllLotteryCnt();
  // The count is capped at the goal, so 12 draws towards a milestone of 10 read 10/10 and not
  // 12/10.
  m_textNowNum->SetText(std::to_string(std::min(count, data.Milestone)));
  m_textNowNum->SetColor(UICommonCfg::ParseColor(count < data.Milestone ? "ffffff" : "57ff67"));
  m_textNum->SetText("/" + std::to_string(data.Milestone));
  const bool got = CarnivalData().IsMilestoneAwardGotten(data.Milestone);
  // An award can be claimed only when it is reached and not yet taken; this flag also decides what
  // a click does.
  isCanGet = !got && count >= data.Milestone;
  if (!data.IconName.empty()) UISpriteHelper::Instance().SetSprite(*m_imgBox, data.IconName);
  // Grey covers both a milestone not reached and one already taken; the darker colour below tells
  // the taken one apart.
  UISpriteHelper::SetGray(*m_imgBox, !isCanGet);
  if (got) m_imgBox->SetColor(UICommonCfg::ParseColor("666666"));
}

// A claimable box sends its request and does not change itself; it is redrawn when the lottery
// data changes. In any other state the click shows what the box contains.
void TribalCarnivalLotteryBox::OnClickClickBtn() {
  if (!CarnivalOpen(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD)) return;
  if (isCanGet) {
    TribalCarnivalNetMgr::Instance().TribalCarnivalMilestoneReq(m_curBoxData.Milestone);
  } else if (m_TribalCarnivalLotteryBoxTip) {
    m_TribalCarnivalLotteryBoxTip->SetValue(m_curBoxData, m_curIndex);
  }
}

// ---- TribalCarnivalLotteryPage ----

void TribalCarnivalLotteryPage::ScriptGenerator() {
  const std::string bottom = "m_rectContainer/BottomNode/";
  const std::string milestones = bottom + "m_goCntAwardPage/";
  const std::string wheel = "m_rectContainer/m_goWheelPanel/WheelPanel/";
  BindLeftTime();
  Bind(m_textSliderTips, bottom + "Image/m_textSliderTips");
  Bind(m_textPlayTenNum, bottom + "m_btnPlayTen/m_textPlayTenNum");
  Bind(m_btnPlayOne, bottom + "m_btnPlayOne");
  Bind(m_btnPlayTen, bottom + "m_btnPlayTen");
  // The images are numbered from 1 in the layout and from 0 in the array.
  for (int i = 0; i < 4; ++i) Bind(m_imgProgess[i], milestones + "m_rectProgess/m_imgProgess" + std::to_string(i + 1));
  Bind(m_rectBoxNode, milestones + "m_rectBoxNode");
  Bind(m_itemCntAward, milestones + "m_rectBoxNode/m_itemCntAward");
  Bind(m_rectCloneBoxNode, milestones + "m_rectCloneBoxNode");
  Bind(m_goRedNote, bottom + "m_btnChange/m_goRedNote");
  Bind(m_textLotteryTimes, bottom + "m_textLotteryTimes");
  Bind(m_tfItemNode, wheel + "m_tfItemNode");
  Bind(m_tfCloneItemNode, wheel + "m_tfCloneItemNode");
  Bind(m_itemReward, wheel + "m_tfCloneItemNode/m_itemReward");
  Bind(m_textCumuTip, "m_rectContainer/m_goWheelPanel/m_textCumuTip");
  Bind(m_itemBoxInfo, "m_rectContainer/m_itemBoxInfo");
  // These three nodes are templates for the widgets made later, so they stay hidden.
  m_itemCntAward->SetActive(false);
  m_itemReward->SetActive(false);
  m_itemBoxInfo->SetActive(false);
  OnClick("TopNode/m_btnRule", &TribalCarnivalLotteryPage::OnClickRuleBtn);
  OnClick(bottom + "m_btnPlayOne", &TribalCarnivalLotteryPage::OnClickPlayOneBtn);
  OnClick(bottom + "m_btnPlayTen", &TribalCarnivalLotteryPage::OnClickPlayTenBtn);
  OnClick(bottom + "m_btnChange", &TribalCarnivalLotteryPage::OnClickChangeBtn);
}

void TribalCarnivalLotteryPage::RegisterEvent() {
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalLotteryDataChanged,
             &TribalCarnivalLotteryPage::OnLotteryDataChanged);
  AddUIEvent(ITribalCarnivalUI_Event::TurnWheelSucc, &TribalCarnivalLotteryPage::OnTurnTableSucc);
}

// Besides the rebuild this starts the countdown, which a mere data change must not do again.
void TribalCarnivalLotteryPage::OnPageShowed(int32_t, int32_t) {
  SetTurnWheelPanel();
  SetBox();
  RefreshOther();
  ShowTime("TribalLotteryShowTime");
}

void TribalCarnivalLotteryPage::OnLotteryDataChanged() {
  SetTurnWheelPanel();
  SetBox();
  RefreshOther();
}

// The countdown stops on hiding and again on destruction; OnPageShowed starts it anew.
void TribalCarnivalLotteryPage::OnHidden() { StopTime(); }

void TribalCarnivalLotteryPage::OnDestroy() { StopTime(); }

void TribalCarnivalLotteryPage::SetTurnWheelPanel() {
  const auto& grids = CarnivalData().LotteryEntry();
  FillList(m_TribalCarnivalLotteryItems, grids.size(), &m_tfCloneItemNode->GetTransform(), m_itemReward,
           [&](TribalCarnivalLotteryItem& item, size_t i) {
             item.SetValue(grids[i], static_cast<int32_t>(i));
             PlaceInSlot(item, *m_tfItemNode, i);
           });
}

void TribalCarnivalLotteryPage::SetBox() {
  const auto& milestones = CarnivalData().LotteryCfg().MilestoneList;
  AdjustIconNum(m_TribalCarnivalLotteryBoxes, milestones.size(), &m_rectBoxNode->GetTransform(), m_itemCntAward);
  // Made once and shared by all boxes. It has to exist before the loop, which hands the pointer to
  // each box.
  if (m_boxTip == nullptr) m_boxTip = CreateWidget<TribalCarnivalLotteryBoxTip>(m_itemBoxInfo, false);
  for (size_t i = 0; i < m_TribalCarnivalLotteryBoxes.size(); ++i) {
    m_TribalCarnivalLotteryBoxes[i]->SetValue(milestones[i], static_cast<int32_t>(i), m_boxTip);
    PlaceInSlot(*m_TribalCarnivalLotteryBoxes[i], *m_rectCloneBoxNode, i);
  }
  SetProgress(CarnivalData().AllLotteryCnt());
}

// Before the first lottery state the page reads 0 tickets, 0 draws and nothing taken.
void TribalCarnivalLotteryPage::RefreshOther() {
  m_textCumuTip->SetText(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOTTERY_LEFT, CarnivalData().LotteryTicket()));
  m_textSliderTips->SetText(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOTTERY_TIPS,
                                 CarnivalData().GetParamCfgByFundID(net::TribalCarnivalParam::DIAMOND_TO_LOTTERY)));
  m_textLotteryTimes->SetText(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOTTERY_TIMES, CarnivalData().AllLotteryCnt()));
  // Shows the number that a click on this button would request, as OnClickPlayTenBtn calls the
  // same method.
  m_textPlayTenNum->SetText(G::R("X{0}", TenDrawCount()));
  const bool hasTicket = CarnivalData().LotteryTicket() > 0;
  // The buttons only look disabled; they still take clicks, which Draw answers with a tip.
  UISpriteHelper::SetGray(*m_btnPlayOne, !hasTicket);
  UISpriteHelper::SetGray(*m_btnPlayTen, !hasTicket);
  // The red point effect is created once. Later refreshes only switch its parent node on or off.
  if (m_taskRedNode == nullptr) {
    m_taskRedNode = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_goRedNote->GetTransform());
    if (UIEffectHelper::IsAlive(m_taskRedNode)) AddUIEffect(m_taskRedNode);
  }
  m_goRedNote->SetActive(CarnivalData().CheckTaskRedPoint());
}

// The images of the second to fifth milestones; a slot that is not configured reads as milestone 0.
void TribalCarnivalLotteryPage::SetProgress(int32_t count) {
  const auto& milestones = CarnivalData().LotteryCfg().MilestoneList;
  // Image i belongs to milestone i + 1, so the first milestone has no image. With milestones 5,
  // 10, 20, 30 and 50 and a count of 20, the first two images come on.
  for (size_t i = 0; i < 4; ++i) {
    const int32_t milestone = i + 1 < milestones.size() ? milestones[i + 1].Milestone : 0;
    if (count >= milestone) m_imgProgess[i]->SetActive(true);
  }
}

uint32_t TribalCarnivalLotteryPage::TenDrawCount() const {
  const int32_t tickets = CarnivalData().LotteryTicket();
  // With 3 tickets the button draws 3, provided kTenDraws is not smaller. Without tickets it shows
  // the full kTenDraws, and Draw then refuses. The cast is reached only for a positive number.
  return tickets > 0 ? std::min(kTenDraws, static_cast<uint32_t>(tickets)) : kTenDraws;
}

void TribalCarnivalLotteryPage::OnClickPlayOneBtn() { Draw(1); }

void TribalCarnivalLotteryPage::OnClickPlayTenBtn() { Draw(TenDrawCount()); }

// Without a ticket the greyed buttons say how one is earned; otherwise the server checks the tickets and
// pays, and the result comes back through the draw event.
void TribalCarnivalLotteryPage::Draw(uint32_t count) {
  // The closing check comes first, so after the end the player is told that and not how to earn
  // tickets.
  if (!CarnivalOpen(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END)) return;
  if (CarnivalData().LotteryTicket() <= 0) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOTTERY_NO_TICKET,
                               CarnivalData().GetParamCfgByFundID(net::TribalCarnivalParam::DIAMOND_TO_LOTTERY)));
    return;
  }
  TribalCarnivalNetMgr::Instance().TribalCarnivalLotteryReq(count);
}

void TribalCarnivalLotteryPage::OnTurnTableSucc(const net::CSTribalCarnivalLotteryRes& res) {
  // The result has to be stored before GetCurrentAwardIndex runs, since that method reads it from
  // the member.
  m_curTurnResult = res;
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
  m_currentAwardIndex = GetCurrentAwardIndex();
  // Slot 2 gives twice kAngle plus 1080. Without a matching slot the index is -1 and the angle
  // stays 0.
  m_targetAngle = m_currentAwardIndex < 0
                      ? 0
                      : TribalCarnivalLotteryItem::kAngle * static_cast<float>(m_currentAwardIndex) + kFullTurn;
  m_aniTime = 0;
}

// Finds the place of the first hit grid in the item list, or -1 without a result, a hit or a
// match. The place is not the grid id: with ids 4, 7 and 9, a hit on 7 gives 1.
int32_t TribalCarnivalLotteryPage::GetCurrentAwardIndex() const {
  if (!m_curTurnResult || m_curTurnResult->HitGridData.HitGridList.empty()) return -1;
  const auto hit = static_cast<int32_t>(m_curTurnResult->HitGridData.HitGridList.front());
  for (size_t i = 0; i < m_TribalCarnivalLotteryItems.size(); ++i) {
    if (m_TribalCarnivalLotteryItems[i]->CellId() == hit) return static_cast<int32_t>(i);
  }
  return -1;
}

void TribalCarnivalLotteryPage::OnClickChangeBtn() { UISys::Mgr().ShowWindowAsync<TribalCarnivalTaskUI>({}, false); }

void TribalCarnivalLotteryPage::OnClickRuleBtn() {
  // Read before the window opens and captured by value, so the rule text does not depend on the
  // page still being there.
  const int32_t rate = CarnivalData().GetParamCfgByFundID(net::TribalCarnivalParam::DIAMOND_TO_LOTTERY);
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([rate](CommonRuleUI* window) {
    if (window != nullptr) window->InitContent(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOTTERY_TIPS2, rate));
  });
}

}  // namespace LumoGame
