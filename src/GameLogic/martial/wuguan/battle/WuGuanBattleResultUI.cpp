/*
 * Shows the outcome of a ladder battle: win or loss, kills, time fought, the change of rank and
 * the rewards. InitUI drives it all from the level's finish message, taking win state and kills at
 * the role's own entry and the rank and booty from the message as a whole. The win state has to be
 * set before the rank is drawn, since the tips depend on it. Music is silenced on creation and
 * resumed by a delayed call, and destroying the window is what leaves the battle.
 */
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"

#include <algorithm>
#include <memory>

#include "Engine/animation/Animator.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/commerce/wxsubscribe/WXSubscribeDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameProto/res/Level.h"

namespace LumoGame {

namespace {

constexpr int32_t kWinSound = 254;
constexpr int32_t kLoseSound = 253;
constexpr float kRewardDelay = 0.8f;
constexpr float kBgmDelay = 3.0f;
// A reward list shorter than this gets extra padding at the top of the grid.
constexpr size_t kFullRow = 6;
constexpr int kShortListPadding = 60;

// The hall's time limit is extended by the skill choice before the fight, so the battle screen's time left counts
// the fight alone; the result counts the same fight, so that the two add up to the limit.
float FoughtTime() {
  BattleSys& battle = BattleSys::Instance();
  const ResDef::LevelBaseConfig* level = battle.GetCurLevelBaseCfg();
  if (level == nullptr) return battle.GetShownBattleTime();
  // Time left plus time run is the extended limit; what exceeds the configured limit is the skill
  // choice. With a limit of 90, 40 left and 65 run, the choice took 15; a shown time of 65 then
  // gives 50 fought, and 50 + 40 is 90 again.
  const float choice = battle.GetCurBattleLimitTime() + battle.GetBattleTime() - static_cast<float>(level->TimeLimit);
  // The inner bound keeps a sum below the configured limit from adding time; the outer one keeps
  // the result from going negative.
  return std::max(0.0f, battle.GetShownBattleTime() - std::max(0.0f, choice));
}

}  // namespace

void WuGuanBattleResultUI::ScriptGenerator() {
  Bind(m_goWinTitle, "title/m_goWinTitle");
  Bind(m_goLoseTitle, "title/m_goLoseTitle");
  Bind(m_goWinInfo, "info/m_goWinInfo");
  Bind(m_goLoseTips, "info/m_goLoseTips");
  Bind(m_goWinTips, "info/m_goWinTips");
  Bind(m_textKill, "info/kill/m_textKill");
  Bind(m_textTime, "info/time/m_textTime");
  Bind(m_textOldRank, "info/m_goWinInfo/m_textOldRank");
  Bind(m_textNewRank, "info/m_goWinInfo/m_textNewRank");
  Bind(m_goArrow, "info/m_goWinInfo/m_goArrow");
  Bind(m_rectRewardNode, "m_rectRewardNode");
  Bind(m_scrollReward, "m_rectRewardNode/rewardScroll");
  Bind(m_rectItemRoot, "m_rectRewardNode/rewardScroll/m_rectItemRoot");
  Bind(m_itemReward, "m_rectRewardNode/m_itemReward");
  OnClick("m_btnShtj", &WuGuanBattleResultUI::OnClickShtjBtn);
}

void WuGuanBattleResultUI::BindMemberProperty() {
  m_scrollReward->GetOrAddComponent<engine::ui::EventTrigger>();
  // The animator and the grid may both be missing from the layout, so their later uses check for
  // null.
  m_rewardAnimator = m_rectRewardNode->GetComponent<engine::Animator>();
  m_rewardGrid = m_rectItemRoot->GetComponent<engine::ui::GridLayoutGroup>();
  m_itemReward->SetActive(false);
}

void WuGuanBattleResultUI::OnCreate() {
  BattleResultWindow::OnCreate();
  SilenceMusic();
  // A press on the rewards is taken there, so that dragging them does not close the window; a tap there closes it
  // as a tap anywhere else does.
  auto& trigger = m_scrollReward->GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::PointerDown, {this, [](engine::ui::PointerEventData&) {}});
  trigger.Add(engine::ui::EventType::PointerClick, {this, [this](engine::ui::PointerEventData&) { Close(); }});
}

void WuGuanBattleResultUI::InitUI(const net::CSFinLevelRes& resData) {
  // Without player statistics nothing is filled in: no titles, no sound, no rewards and no delayed
  // music.
  if (resData.PlayerCount() < 1 || resData.PlayerStatDataList.empty()) return;
  bool own = false;
  for (const net::CSFinLevelStatDataEntry& entry : resData.PlayerStatDataList) {
    // The message may list several players; only the role's own entry decides the titles, the kill
    // count and the sound.
    if (!ActorHelper::IsSelfRoleId(entry.RoleID)) continue;
    own = true;
    m_isWin = resData.IsWin == 1;
    m_goWinTitle->SetActive(m_isWin);
    m_goWinInfo->SetActive(m_isWin);
    m_goLoseTitle->SetActive(!m_isWin);
    m_goLoseTips->SetActive(!m_isWin);
    m_textKill->SetText(std::to_string(entry.KillMonsterNum));
    PlayResultSound(m_isWin ? kWinSound : kLoseSound);
    // The rewards are filled in below without waiting; this timer starts their animation and
    // activates their root afterwards. The callback uses this window, so the timer must not
    // outlive it.
    m_rewardTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("BattleResultTongGuanReward", kRewardDelay,
                                                                    {this, [this] {
                                                                       if (m_rewardAnimator != nullptr)
                                                                         m_rewardAnimator->Play("reward");
                                                                       m_rectItemRoot->SetActive(true);
                                                                     }});
  }
  // A message that does not contain the role leaves the rank, the time and the rewards untouched.
  if (!own) return;
  m_textTime->SetText(TimeUtil::GetFormatTimeAuto(FoughtTime(), " : "));
  ShowRank(resData.WuGuanResult);
  ShowRewards(resData.BootyList);
  ResumeMusicAfter(kBgmDelay);
}

// No gain: the arrow and the new rank go and the tips show. A rival that holds no place (one that lost its place
// to another challenger while this battle ran) gives none either; a won battle says why its place holds.
void WuGuanBattleResultUI::ShowRank(const net::CSWuGuanResultData& result) {
  m_textOldRank->SetText(WuGuanDataMgr::GetRankStr(result.Rank, false));
  m_textNewRank->SetText(std::to_string(result.RivalRank));
  // A rank of 0 or less means the role held no place, so any place of the rival is a gain. Rank 50
  // against 30 is a gain, 0 against 30 is too, 20 against 30 is not, and a rival rank of 0 never
  // is.
  const bool gain = result.RivalRank > 0 && (result.Rank <= 0 || result.RivalRank < result.Rank);
  if (gain) return;
  m_goArrow->SetActive(false);
  m_textNewRank->GetNode().SetActive(false);
  // This overrides the tips InitUI set from the win state alone: a won battle without gain shows
  // the win tips. A lost battle shows the lose tips on either path.
  m_goLoseTips->SetActive(!m_isWin);
  m_goWinTips->SetActive(m_isWin);
}

// With experience kept, show entry i belongs to award entry i.
void WuGuanBattleResultUI::ShowRewards(const net::CSBootyAwardList& booty) {
  const std::unique_ptr<BootyBaseShowDataList> shown = BootyHelper::GetBootyBaseShowDataList(&booty, true);
  // No show data at all is treated as an empty list, which leaves the window without reward icons.
  const std::vector<BootyBaseShowData> list = shown ? shown->List : std::vector<BootyBaseShowData>{};
  if (m_rewardGrid != nullptr) {
    engine::ui::RectOffset padding = m_rewardGrid->Padding();
    // Five rewards get a top padding of 60, six or more get 0. The other sides of the padding are
    // kept as read from the grid.
    padding.top = list.size() < kFullRow ? kShortListPadding : 0;
    m_rewardGrid->SetPadding(padding);
  }
  AdjustIconNum(m_rewardItemList, list.size(), &m_rectItemRoot->GetTransform(), m_itemReward);
  for (size_t i = 0; i < m_rewardItemList.size(); ++i) {
    RewardItemEquip* icon = m_rewardItemList[i];
    // The click callback runs long after this list is gone, so it captures its own copy of the
    // record.
    const BootyBaseShowData record = list[i];
    // The show list may be longer than the award list; the check keeps the index inside the
    // awards, and such an icon gets no RefreshData call.
    if (i < booty.AwardItem.size()) icon->RefreshData(&booty.AwardItem[i]);
    icon->SetCallBack(
        {icon, [record](RewardItemEquip*) { EquipItem::SimpleClickBootyFunc(record, 0, true, false, true, false); }});
    const bool emptyExp =
        record.type == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP) && record.Num == 0;
    // An experience entry of 0 is hidden and not removed, because removing it would shift the
    // later icons away from their award entries. SetActive runs for the others too, as an icon may
    // have been hidden by an earlier fill.
    icon->gameObject()->SetActive(!emptyExp);
  }
  // Runs after the padding, the icon count and the visibility are final, so that the new layout
  // holds at once and covers all three.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectItemRoot));
}

void WuGuanBattleResultUI::OnClickShtjBtn() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowInjuryStatisticsUI();
}

void WuGuanBattleResultUI::DestoryTimer() {
  GameTimerMgr& timers = GameTimerMgr::Instance();
  timers.DestroyTimer(m_rewardTimer);
  timers.DestroyTimer(m_closeTimer);
}

void WuGuanBattleResultUI::OnDestroy() {
  BattleResultWindow::OnDestroy();
  // The reward timer's callback touches this window's nodes, so it has to be stopped here if the
  // window goes before the delay is over.
  DestoryTimer();
  MiniGameLib::OffTouchSubscribe({&WXSubscribeDataMgr::Instance(), &WXSubscribeDataMgr::OnWXTouch});
  // Leaving the battle comes last, after the window's own timers and the touch subscription are
  // released.
  BattleSys::Instance().LeaveBattle(true);
}

}  // namespace LumoGame
