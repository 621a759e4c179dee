/*
 * Shows the repair of the shared picture together with the role's own part in it, and holds the
 * window of personal milestones. Refresh does the central work: it refills the stage boxes, turns
 * to the current stage, sets the red points and puts off the total bar to a later frame, as the
 * bar is measured from the boxes' positions. Thresholds are cumulative, so a stage's own span is
 * its threshold less the one before. Progress and claims are read from QYSHDataMgr on each redraw,
 * while the contributor rows come from the rank data and have their own event.
 */
#include "GameLogic/activities/gathering/QYSHPicturePage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ShotArrowBoxItem.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IQYSHUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Size of the cover over an unrepaired picture; its width shrinks with progress while its height
// stays.
constexpr float kMaskWidth = 608;
constexpr float kMaskHeight = 318;
// Width of the total bar once every threshold is passed, in the same units as the boxes' anchored
// positions.
constexpr float kTotalBarEnd = 580;
constexpr float kTotalBarHeight = 12;
// As many ranks as the page has contributor rows.
constexpr int32_t kTopRanks = 3;
// The board requested after a hand-in and the only one RefreshRankInfo draws.
constexpr auto kContributionRank = net::CSRankIDCommonList::RANKID_PLAYER_DRAW_FRAGMENT_CNT;

// Hangs the effect under the node and hides the node, so callers show or hide the red point by
// switching the node alone. The owner registers the effect only if it came up.
void AddRedPoint(UIWindowBase& owner, engine::Node& node) {
  UIEffectGo* red = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &node.GetTransform());
  if (UIEffectHelper::IsAlive(red)) owner.AddUIEffect(red);
  node.SetActive(false);
}

// A stage without a predecessor starts from 0, which is how stage 1 gets its full threshold as its
// span.
int32_t PreviousThreshold(int32_t stage) {
  const net::CSRepairStageCfgEntry* before = QYSHData().GetAllSvrQYSHPicStageCfgByRepairStage(stage - 1);
  return before != nullptr ? before->DrawFragment : 0;
}

// A box without a rect counts as standing at 0.
float AnchoredX(const UIWindowWidget& box) {
  const auto* rect = box.gameObject()->GetComponent<engine::ui::RectTransform>();
  return rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
}

}  // namespace

// Share of one stage done, from 0 to 1. With 100 before it and a threshold of 300, progress 150
// gives 50 / 200 = 0.25; progress below 100 gives 0 and above 300 gives 1.
float QYSHStageRatio(int64_t p, int64_t previous, int64_t threshold) {
  const int64_t span = threshold - previous;
  // A stage with no span counts as done, which also keeps the division below from a zero divisor.
  if (span <= 0) return 1.0f;
  return std::clamp(static_cast<float>(p - previous) / static_cast<float>(span), 0.0f, 1.0f);
}

// ---- a stage box

void QYSHTotalStateBoxItem::ScriptGenerator() {
  Bind(m_btnTotalStageBox, "m_btnTotalStageBox");
  Bind(m_goHasGet, "m_btnTotalStageBox/m_goHasGet");
  Bind(m_textName, "m_textName");
  Bind(m_tfRedNote, "m_tfRedNote");
  AddRedPoint(*this, *m_tfRedNote);
  OnClick("m_btnTotalStageBox", &QYSHTotalStateBoxItem::OnClickBox);
}

void QYSHTotalStateBoxItem::UpdateBoxItemInfo(const net::CSRepairStageCfgEntry& entry) {
  // Kept for the click, which needs the stage, threshold and reward list.
  m_entry = entry;
  m_textName->SetText(entry.Title);
  // True means the box was already drawn, whatever the name suggests; OnClickBox sends no claim in
  // that case.
  const bool claimed = QYSHData().IsAllSvrBoxCanHaveDrawn(entry.RepairStage);
  m_goHasGet->SetActive(claimed);
  UISpriteHelper::SetGray(*m_btnTotalStageBox, claimed);
  m_tfRedNote->SetActive(QYSHData().IsCanGetGlobalAward(entry.RepairStage));
}

// Claims a box that is reached and unclaimed; for any other box it shows the rewards in the popup.
void QYSHTotalStateBoxItem::OnClickBox() {
  const auto& progress = QYSHData().GlobalProgress();
  // Without progress from the server the click does nothing, not even show the rewards.
  if (!progress) return;
  // Reaching the threshold exactly is enough: at a threshold of 300, progress 300 claims and 299
  // opens the popup.
  if (!QYSHData().IsAllSvrBoxCanHaveDrawn(m_entry.RepairStage) && progress->CurProgress >= m_entry.DrawFragment) {
    QYSHNetMgr::Instance().GetGlobalDrawFragmentAwardReq(m_entry.RepairStage);
    return;
  }
  if (m_popup == nullptr) return;
  engine::Transform& popup = m_popup->gameObject()->GetTransform();
  // The boxes share one popup, so it is moved to the clicked box first: x comes from the box in
  // world space and y is kept.
  popup.SetPosition({gameObject()->GetTransform().Position().x, popup.Position().y, 0});
  // Sets the height relative to the parent. The local x is read after the move above, so it
  // already holds the new place.
  popup.SetLocalPosition({popup.LocalPosition().x, 20, 0});
  m_popup->ShowBootyList(m_entry.BootyList);
}

// ---- a contributor

void QYSHRankItem::ScriptGenerator() {
  Bind(m_textPlayerName, "m_textPlayerName");
  Bind(m_textRankScore, "m_textRankScore");
}

void QYSHRankItem::ClearInfo() {
  // An empty row shows a placeholder name and no score.
  m_textPlayerName->SetText(G::R(TextDefine::LabelId21180308));
  m_textRankScore->SetText("");
}

void QYSHRankItem::UpdateRankItemInfo(const net::CSPlayerRankData& data) {
  m_textPlayerName->SetText(data.BaseData.RoleName);
  // The first parameter is the contribution. Without it the score text is left alone, so the row
  // should be cleared beforehand, as RefreshRankInfo does.
  if (!data.SpecParam.empty()) m_textRankScore->SetText(std::to_string(data.SpecParam[0]));
}

// ---- the page

void QYSHPicturePage::ScriptGenerator() {
  Bind(m_imgPicture, "bg/m_imgPicture");
  Bind(m_imgMask, "bg/m_imgPicture/m_imgMask");
  Bind(m_btnLeftArr, "bg/m_btnLeftArr");
  Bind(m_btnRightArr, "bg/m_btnRightArr");
  Bind(m_textTitle, "title/m_textTitle");
  Bind(m_imgFixProFill, "AwardProcess/jindu/m_imgFixProFill");
  Bind(m_textFixPro, "AwardProcess/jindu/m_textFixPro");
  Bind(m_rectTotalFill, "AwardProcess/AwardBoxRoot/bg/m_rectTotalFill");
  Bind(m_tfAwardBoxRoot, "AwardProcess/AwardBoxRoot/m_tfAwardBoxRoot");
  Bind(m_itemAwardBox, "AwardProcess/AwardBoxRoot/m_tfAwardBoxRoot/m_itemAwardBox");
  Bind(m_textMineScore, "PersonalContribution/m_textMineScore");
  Bind(m_tfContributeRedNode, "PersonalContribution/m_tfContributeRedNode");
  Bind(m_goGou, "m_btnTenCommit/m_goGou");
  Bind(m_imgGoodsIcon, "m_imgGoodsIcon");
  Bind(m_textMineGoodsCnt, "m_textMineGoodsCnt");
  Bind(m_tfFixRedNode, "FixButton/m_tfFixRedNode");
  // Template for the stage boxes, hidden itself.
  m_itemAwardBox->SetActive(false);
  // May ask for stage 0, and the right arrow for one past the last; RefreshPictureInfoByStage
  // brings both back into range.
  OnClick("bg/m_btnLeftArr", [this] { RefreshPictureInfoByStage(m_repairStage - 1); });
  OnClick("bg/m_btnRightArr", [this] { RefreshPictureInfoByStage(m_repairStage + 1); });
  OnClick("PersonalContribution/m_btnPersonalReward", [] {
    if (auto* ui = GameEvent::Get<IQYSHUI>()) ui->ShowIndividualContributionUI();
  });
  OnClick("m_btnTenCommit", &QYSHPicturePage::OnTenCommit);
  OnClick("FixButton/m_btnFix", &QYSHPicturePage::OnFix);
  OnClick("m_imgGoodsIcon", &QYSHPicturePage::OnGoodsIcon);
}

void QYSHPicturePage::BindMemberProperty() {
  for (const char* row : {"m_itemFirstRankInfo", "m_itemSecondRankInfo", "m_itemThirdRankInfo"}) {
    if (auto* item = CreateWidget<QYSHRankItem>(std::string("ContributionRank/m_tfRankRoot/") + row)) {
      // Shows the placeholder until rank data arrives.
      item->ClearInfo();
      m_rankItems.push_back(item);
    }
  }
  // The one popup that Refresh hands to all stage boxes.
  m_boxDisplayPage = CreateWidget<ShotArrowBoxDisplayPage>("AwardProcess/AwardBoxRoot/m_itemShowPage", false);
}

void QYSHPicturePage::RegisterEvent() {
  AddUIEvent(IQYSHUI_Event::OnQYSHPictureDataChanged, &QYSHPicturePage::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &QYSHPicturePage::Refresh);
  // This event passes a rank id, by which the handler ignores other boards.
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &QYSHPicturePage::RefreshRankInfo);
}

void QYSHPicturePage::OnCreate() {
  // Has to precede Refresh, which shows how many of this item the bag holds.
  m_itemID = QYSHData().FragmentItemId();
  if (const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(m_itemID)) {
    UISpriteHelper::Instance().SetSprite(*m_imgGoodsIcon, goods->IconName_Man);
  }
  AddRedPoint(*this, *m_tfContributeRedNode);
  AddRedPoint(*this, *m_tfFixRedNode);
  // The switch lives in the data manager, so a page created later shows it as it was left.
  m_goGou->SetActive(QYSHData().IsTenCommit());
  // Refresh sets the arrow again, but returns early without a current stage; then this line
  // decides.
  m_btnLeftArr->SetActive(m_repairStage != 1);
  Refresh();
  // Draws the ranks already stored, as the event only reports later changes.
  RefreshRankInfo(kContributionRank);
}

// The pending callback reads the page's boxes and bar, so it must not run once the page is gone.
void QYSHPicturePage::OnDestroy() { KillTimer(m_timer); }

void QYSHPicturePage::Refresh() {
  const net::CSRepairStageCfgEntry* current = QYSHData().GetCurAllSvrRepairStageCfg();
  // Without a current stage nothing is redrawn, the item count and red points included.
  if (current == nullptr) return;
  const auto& stages = QYSHData().AllSvrRepairProgressCfg().RepairStageCfgData;
  // Box i shows stage i; RefreshTotalBoxProcess relies on this pairing.
  FillList(m_totalStateBoxItems, stages.size(), &m_tfAwardBoxRoot->GetTransform(), m_itemAwardBox,
           [&](QYSHTotalStateBoxItem& box, size_t i) {
             box.SetPopup(m_boxDisplayPage);
             box.UpdateBoxItemInfo(stages[i]);
           });
  m_textMineGoodsCnt->SetText(std::to_string(QYSHDataMgr::HeldCount(m_itemID)));
  RefreshMineContribute();
  // Turns back to the current stage, so a refresh ends any browsing with the arrows.
  RefreshPictureInfoByStage(current->RepairStage);
  m_tfFixRedNode->SetActive(QYSHData().CheckCanFixRedPoint());
  m_tfContributeRedNode->SetActive(QYSHData().CheckCanGetContributeRewardRedPoint());
  // Drops a redraw still pending, so several refreshes in a row lead to one.
  KillTimer(m_timer);
  // Once, when the boxes have their size; the bars do not change until the next refresh.
  m_timer =
      GameTimerMgr::Instance().CreateOnceFrameTimer("QYSHPicturePage", {this, [this] { RefreshTotalBoxProcess(); }});
}

void QYSHPicturePage::RefreshPictureInfoByStage(int32_t stage) {
  const auto count = static_cast<int32_t>(QYSHData().AllSvrRepairProgressCfg().RepairStageCfgData.size());
  if (count == 0) return;
  // Holds the stage between 1 and the count: with five stages, 0 becomes 1 and 6 becomes 5. This
  // takes stage numbers to run from 1 without gaps.
  m_repairStage = stage < 2 ? 1 : std::min(stage, count);
  m_btnLeftArr->SetActive(m_repairStage != 1);
  m_btnRightArr->SetActive(m_repairStage != count);
  const net::CSRepairStageCfgEntry* shown = QYSHData().GetAllSvrQYSHPicStageCfgByRepairStage(m_repairStage);
  if (shown == nullptr) return;
  m_textTitle->SetText(shown->Title);
  UISpriteHelper::Instance().SetSprite(*m_imgPicture, shown->Icon);
  const auto& progress = QYSHData().GlobalProgress();
  const net::CSRepairStageCfgEntry* current = QYSHData().GetCurAllSvrRepairStageCfg();
  // The title and picture are already set at this point; only the progress text, fill and cover
  // are left as they were.
  if (!progress || current == nullptr) return;
  // Thresholds add up over the stages, so the text and fill count from the end of the stage
  // before. With thresholds 100 and 300, stage 2 spans 200.
  const int64_t previous = PreviousThreshold(m_repairStage);
  const int64_t span = int64_t{shown->DrawFragment} - previous;
  float ratio = 0;
  // Only the current stage is partly done: later ones show nothing repaired and earlier ones are
  // complete. At progress 150 in a stage from 100 to 300, the text is 50/200 and the ratio 0.25.
  if (m_repairStage == current->RepairStage) {
    const int64_t p = progress->CurProgress;
    // Clamped so that progress beyond either end of the stage still reads between 0 and the span.
    m_textFixPro->SetText(lumo::Format("{0}/{1}", std::clamp<int64_t>(p - previous, 0, span), span));
    ratio = QYSHStageRatio(p, previous, shown->DrawFragment);
  } else if (m_repairStage > current->RepairStage) {
    m_textFixPro->SetText(lumo::Format("0/{0}", span));
  } else {
    // Uses the one argument twice, giving for example 200/200.
    m_textFixPro->SetText(lumo::Format("{0}/{0}", span));
    ratio = 1;
  }
  m_imgFixProFill->SetFillAmount(ratio);
  if (auto* rect = m_imgMask->GetComponent<engine::ui::RectTransform>()) {
    // Covers what is not yet repaired: a ratio of 0.25 leaves a cover 456 wide out of 608.
    rect->SetSizeDelta({(1 - ratio) * kMaskWidth, kMaskHeight});
  }
}

// Reads the width back from the node, so it reports what the last redraw set.
float QYSHPicturePage::TotalBarWidth() const {
  const auto* rect = m_rectTotalFill->GetComponent<engine::ui::RectTransform>();
  return rect != nullptr ? rect->SizeDelta().x : 0.0f;
}

// The bar runs to the box of the first stage not yet passed, in proportion inside it, and to its end once every
// threshold is passed; no boxes leave it empty.
void QYSHPicturePage::RefreshTotalBoxProcess() {
  const auto& progress = QYSHData().GlobalProgress();
  const auto& stages = QYSHData().AllSvrRepairProgressCfg().RepairStageCfgData;
  // End of the filled part so far; it moves from box to box as stages prove passed.
  float x = 0;
  if (progress && !stages.empty()) {
    const int64_t p = progress->CurProgress;
    // Bounded by both lists, as the boxes come from an earlier refresh and may be fewer than the
    // stages.
    for (size_t i = 0; i < stages.size() && i < m_totalStateBoxItems.size(); ++i) {
      const float b = AnchoredX(*m_totalStateBoxItems[i]);
      const int64_t d = stages[i].DrawFragment;
      // A threshold met exactly stops here with ratio 1, which puts the end of the bar right on
      // the box.
      if (d >= p) {
        const int64_t previous = i == 0 ? 0 : stages[i - 1].DrawFragment;
        // With boxes at 120 and 320 and thresholds 100 and 300, progress 150 has passed the first
        // box and gets 120 + 200 * 0.25 = 170.
        x = x + (b - x) * QYSHStageRatio(p, previous, d);
        break;
      }
      // Reached only when progress exceeds the last threshold; the bar then runs past the last
      // box's position to its fixed end.
      if (i + 1 == stages.size()) {
        x = kTotalBarEnd;
        break;
      }
      x = b;
    }
  }
  // Also runs with x still 0, which empties a bar filled before.
  if (auto* rect = m_rectTotalFill->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({x, kTotalBarHeight});
}

void QYSHPicturePage::RefreshMineContribute() {
  const net::CSDrawOfHeroesStageAwardEntry* open = QYSHData().GetIsNotGetRewardEntry();
  const net::CSSelfRepairCfgEntry* milestone =
      QYSHData().GetSelfRepairStageCfgByRepairStage(open != nullptr ? open->Stage : 1);
  if (milestone != nullptr)
    m_textMineScore->SetText(lumo::Format("{0}/{1}", QYSHData().MineCommitCnt(), milestone->DrawFragment));
}

// Only the contribution board's rows, in the server's order, up to the first without a contribution.
void QYSHPicturePage::RefreshRankInfo(net::CSRankIDCommonList rankId) {
  if (rankId != kContributionRank) return;
  // Cleared first, so that rows beyond a shorter list do not keep names from the last one.
  for (QYSHRankItem* row : m_rankItems) row->ClearInfo();
  const auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(static_cast<int32_t>(rankId));
  if (!list) return;
  for (size_t i = 0; i < list->size() && i < m_rankItems.size(); ++i) {
    const net::CSPlayerRankData& entry = (*list)[i];
    // The empty test must come first, as the second reads element 0. Contributions of 40, 12 and 0
    // fill two rows and leave the third with its placeholder.
    if (entry.SpecParam.empty() || entry.SpecParam[0] == 0) break;
    m_rankItems[i]->UpdateRankItemInfo(entry);
  }
}

// The server decides what a hand-in takes, whatever the bag holds.
void QYSHPicturePage::OnFix() {
  QYSHNetMgr::Instance().CommitDrawFragmentReq();
  // Asked for after the hand-in has been sent, to bring the board up to date with it.
  PlayerRankNetMgr::Instance().PlayerRankReq(static_cast<int32_t>(kContributionRank), kTopRanks);
}

void QYSHPicturePage::OnTenCommit() {
  const net::CSGatheringOfHeroesParamCfg* condition = QYSHData().GetTenLianCommitCondition();
  // Without the parameter the button does nothing.
  if (condition == nullptr) return;
  // The role must have handed in at least the configured number: with 50 asked for, 50 flips the
  // switch and 49 brings up the tip. Turning it off passes the same test.
  if (condition->FuncVal <= static_cast<float>(QYSHData().MineCommitCnt())) {
    // Stored in the data manager, where CommitDrawFragmentReq reads it to choose between ten
    // fragments and one.
    QYSHData().SetIsTenCommit(!QYSHData().IsTenCommit());
    m_goGou->SetActive(QYSHData().IsTenCommit());
    return;
  }
  UIManager::ShowTipMsg(TextConfigMgr::Instance().GetText(TextDefine::LabelId21180307, {condition->FuncVal}));
}

void QYSHPicturePage::OnGoodsIcon() {
  // An item without a configuration opens no details.
  if (ItemConfigMgr::Instance().GetGoodsConfig(m_itemID) != nullptr) {
    RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(m_itemID), 0, true, 0);
  }
}

// ---- the milestone window

void QYSHIndividualContributionItem::ScriptGenerator() {
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textCostValue, "BtnNode/m_btnGet/costNode/m_textCostValue");
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &QYSHIndividualContributionItem::OnGet);
}

void QYSHIndividualContributionItem::ShowUI(const net::CSSelfRepairCfgEntry& entry) {
  // Remembered for OnGet, which claims by stage.
  m_stage = entry.RepairStage;
  // Both counts are taken as int64, so the comparisons below do not mix signed and unsigned
  // values.
  const int64_t c = QYSHData().MineCommitCnt();
  const int64_t d = entry.DrawFragment;
  currNum = static_cast<uint32_t>(c);
  const auto& awards = entry.BootyList.AwardItem;
  FillList(awardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward, [&](RewardItemEx& icon, size_t i) {
    icon.InitItem(&awards[i]);
    // The callback runs long after this fill, so it holds its own copy of the award.
    const net::CSBootyAwardItem award = awards[i];
    icon.SetCallBack({&icon, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award, -600); }});
  });
  // Short of the goal the true count shows in red; from the goal on, the goal itself shows in
  // green. For a goal of 50, a count of 30 reads 30 and a count of 70 reads 50.
  const std::string reached =
      c < d ? lumo::Format("<color=#E13232>{0}</color>", c) : lumo::Format("<color=#258952>{0}</color>", d);
  m_textProgress->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_QYSH_CONTRIBUTION_NUM, {reached, d}));
  const bool claimed = QYSHData().SelfRepairCfgEntryIsGet(entry.RepairStage);
  // The button and the claimed mark test opposite conditions, so one of the two shows. An
  // unreached milestone keeps its button, greyed and with the text for not reached.
  m_btnGet->SetActive(!(claimed && c >= d));
  m_goAwarded->SetActive(claimed && c >= d);
  UISpriteHelper::SetGray(*m_btnGet, c < d);
  m_textCostValue->SetText(G::R(c >= d ? TextDefine::ID_LABEL_QYSH_BTN_GET : TextDefine::ID_LABEL_QYSH_BTN_NOT_REACH));
}

// Sent in every state: the server refuses what cannot be claimed.
void QYSHIndividualContributionItem::OnGet() { QYSHNetMgr::Instance().GetUseDrawFragmentCntAwardReq(m_stage); }

void QYSHIndividualContributionUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "bkg/m_goScrollRect/Viewport/m_tfItemRoot");
  Bind(m_itemHIndividualContribution, "bkg/m_goScrollRect/Viewport/m_tfItemRoot/m_itemHIndividualContribution");
  // Template for the milestone rows, hidden itself.
  m_itemHIndividualContribution->SetActive(false);
  OnClick("bkg/Image/m_btnClose", &QYSHIndividualContributionUI::Close);
}

void QYSHIndividualContributionUI::RegisterEvent() {
  // Follows the same event as the page, so an open window keeps up with hand-ins and claims.
  AddUIEvent(IQYSHUI_Event::OnQYSHPictureDataChanged, &QYSHIndividualContributionUI::Refresh);
}

void QYSHIndividualContributionUI::Refresh() {
  const auto& milestones = QYSHData().SelfRepairProgressCfg().SelfRepairCfgData;
  // Fills all rows again by index; each row rereads the role's count and its claim state.
  FillList(allItmes, milestones.size(), &m_tfItemRoot->GetTransform(), m_itemHIndividualContribution,
           [&](QYSHIndividualContributionItem& row, size_t i) { row.ShowUI(milestones[i]); });
}

}  // namespace LumoGame
