/*
 * Fills and animates the window shown after a battle from the finish message. InitUI arms the
 * close button, checks for the player and the player's own entry, then fills the title, stage,
 * time, experience bar, rewards and kill list. The title and reward pops and the buttons wait on
 * unscaled one-shot timers, which OnDestroy ends. ScriptGenerator must have bound the nodes before
 * BindMemberProperty and OnCreate use them, and OnCreate must have filled m_effectLayers before an
 * effect is created. PlanExpBar, PaidGold and SortPlayerKillInfo work out their figures without
 * touching a node.
 */
#include "GameLogic/combat/battleresult/BattleResultUI.h"

#include <optional>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleui/pages/PlayerKillInfoItem.h"
#include "GameLogic/commerce/wxsubscribe/WXSubscribeDataMgr.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianTipsUI.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Effect.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A reward's tips belong to the report: they do not stay over the screen that follows it.
void CloseRewardTips() {
  // Called from OnDestroy rather than from the close button, so the tips go whichever way the
  // window is closed.
  UIManager& ui = UISys::Mgr();
  ui.CloseWindow<EquipPropertyTipsUI>();
  ui.CloseWindow<ChongWuInfoTipsUI>();
  ui.CloseWindow<FaBaoNewSuiPianTipsUI>();
  ui.CloseWindow<FashionItemTipsUI>();
}

constexpr const char* kWinTitle = "zd_board_jiesuan_tittle_gxtg";
constexpr const char* kLoseTitle = "zd_board_jiesuan_tittle_tzjs";
constexpr int32_t kWenZiEffect = 62;
constexpr int32_t kTongGuan1Effect = 60;
constexpr int32_t kTongGuan2Effect = 61;
constexpr int32_t kLiShiZuiGaoEffect = 63;
constexpr int32_t kJieSuanEffect = 64;
constexpr int32_t kAdNormalSettlement = 10;
constexpr int32_t kAdEliteSettlement = 11;
// Where the bar stops once the experience table has no further level, just short of a full bar.
constexpr float kTopLevelFraction = 0.999f;
constexpr size_t kPaddedRewardCount = 6;
constexpr int kRewardTopPadding = 60;
// Under the kill list of up to three players, above the buttons.
constexpr engine::Vec2 kRewardWithKills{0, -277};
constexpr engine::Vec2 kRewardAlone{0, -104};
constexpr float kStatePopSeconds = 0.3f;

// Compared directly with the config's ChapterType, so the numbers have to match the table. A type
// without a case in FillStageText, kNormal among them, takes the default branch there.
enum ChapterTypes : int32_t { kNormal = 1, kTeamBoss = 4, kGrotto = 6, kXianDao = 7, kGodTree = 8 };

const ResDef::PlayerExpConfig* ExpRow(uint32_t level) {
  return PlayerExpConfigMgr::Instance().GetPlayerExpConfig(level);
}

}  // namespace

// ---- binding

void BattleResultUI::ScriptGenerator() {
  Bind(m_imgResult, "m_imgResult");
  Bind(m_textStage, "m_textStage");
  Bind(m_textChapter, "m_textChapter");
  Bind(m_labChapterEn, "LabChapter1");
  Bind(m_textTime, "m_textTime");
  Bind(m_goTextKill, "m_goTextKill");
  Bind(m_textKillNum, "m_textKillNum");
  Bind(m_textChallengeWave, "m_textChallengeWave");
  Bind(m_imgBar, "m_imgBar");
  Bind(m_textHeroLevel, "m_textHeroLevel");
  Bind(m_textExp, "m_textExp");
  Bind(m_textTitle, "m_textTitle");
  Bind(m_btnClose, "m_btnClose");
  Bind(m_btnInjuryStatistics, "m_btnInjuryStatistics");
  Bind(m_btnPlayAd, "m_btnPlayAd");
  Bind(m_rectRewardNode, "m_rectRewardNode");
  Bind(m_textGoldSource, "m_textGoldSource");
  Bind(m_textNoReward, "m_textNoReward");
  Bind(m_rectItemRoot, "m_rectItemRoot");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_rectKillInfo, "m_rectKillInfo");
  Bind(m_rectKillRoot, "m_rectKillRoot");
  Bind(m_itemPlayer, "m_itemPlayer");
  Bind(m_tfWenZiEffectNode, "m_tfWenZiEffectNode");
  Bind(m_tfTongGuan1EffectNode, "m_tfTongGuan1EffectNode");
  Bind(m_tfTongGuan2EffectNode, "m_tfTongGuan2EffectNode");
  Bind(m_tfLiShiZuiGaoEffectNode, "m_tfLiShiZuiGaoEffectNode");
  Bind(m_tfJieShuEffectNode, "m_tfJieShuEffectNode");
  Bind(m_tongGuanAni, "m_tongGuanAni");
  // The same node as m_rectRewardNode, so PlayRewardState scales the whole reward frame that
  // RefreshKillInfo positions.
  Bind(m_rewardAni, "m_rectRewardNode");
  m_normalHideList.push_back(&Require("newCanvas/sortingLayer/XYNode"));
  m_normalHideList.push_back(&Require("m_textXYChapter"));
  OnClick("m_btnClose", &BattleResultUI::OnClickCloseBtn);
  OnClick("m_btnInjuryStatistics", &BattleResultUI::OnClickInjuryStatisticsBtn);
}

void BattleResultUI::BindMemberProperty() {
  m_expBar.Bind(*m_imgBar, *m_textExp, *m_textHeroLevel);
  // The reward icon and the player row serve as templates for the lists and stay hidden
  // themselves. The two buttons stay hidden until the timer started in InitUI shows them.
  m_itemReward->SetActive(false);
  m_itemPlayer->SetActive(false);
  m_btnClose->SetActive(false);
  m_btnInjuryStatistics->SetActive(false);
}

void BattleResultUI::RegisterEvent() { AddUIEvent(IADLogic_Event::AdWatchNotify, &BattleResultUI::OnAdWatchNotify); }

void BattleResultUI::OnCreate() {
  BattleResultWindow::OnCreate();
  SilenceMusic();
  // IsInBattle is asked first, so the mode is looked up only while a battle runs. In this mode the
  // kill count is hidden; the challenge wave stays hidden too until FillStageText has a number for
  // it.
  const bool xianDao = BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsXianDaoXunDan();
  m_goTextKill->SetActive(!xianDao);
  m_textKillNum->GetNode().SetActive(!xianDao);
  m_textChallengeWave->GetNode().SetActive(false);
  // The order matters: ShowSucessfulEffect takes layers 0 to 3 and ShowFailEffect takes layer 4 by
  // index, so a new anchor belongs at the end of this list.
  for (engine::Node* anchor : {m_tfWenZiEffectNode, m_tfTongGuan1EffectNode, m_tfTongGuan2EffectNode,
                               m_tfLiShiZuiGaoEffectNode, m_tfJieShuEffectNode}) {
    m_effectLayers.push_back(&anchor->GetOrAddComponent<UIEffectSortingLayer>());
  }
}

// ---- filling

GameTimerPtr BattleResultUI::UnscaledOnce(const char* source, float seconds, lumo::Callback<void()> action) {
  // Unscaled, so the delays of this window do not depend on the time scale of the battle behind
  // it.
  return GameTimerMgr::Instance().CreateUnscaleOnceTimer(source, seconds, std::move(action));
}

// The close button is armed before anything can stop the filling: a result whose rows are missing must still let
// the player leave the battle. Its buttons come up under the skill buttons of the battle, so a player still tapping
// a skill when they show does not leave the result unread.
void BattleResultUI::InitUI(const net::CSFinLevelRes& resData) {
  m_closeTimer =
      UnscaledOnce("BattleResultUICloseBtn", kCloseBtnDelay, {this, [this] {
                                                                engine::ui::ShowShielded(*m_btnClose);
                                                                engine::ui::ShowShielded(*m_btnInjuryStatistics);
                                                              }});
  const PlayerData* player = CurPlayerData();
  if (!player) return;
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  const ResDef::LevelBaseConfig* level = levels.GetLevelCfg(resData.LevelID);
  // The chapter is looked up only through a level, so a chapter that is not null proves the level
  // is not null either; the call to FillStageText below dereferences both on that ground.
  const ResDef::ChapterConfig* chapter = level ? levels.GetChapterCfg(level->ChapterID) : nullptr;
  if (resData.PlayerCount() <= 0) return;
  if (!FillOwnEntries(resData)) return;
  // A level of no chapter has no stage to name; its time, kills and rewards show all the same.
  m_textStage->GetNode().SetActive(chapter != nullptr);
  if (chapter) FillStageText(resData, *chapter, *level);
  HideGoList(m_normalHideList);
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_NORMAL_TITLE));
  m_textTime->SetText(TimeUtil::GetFormatTimeAuto(BattleSys::Instance().GetShownBattleTime(), " : "));
  m_textChapter->SetText(chapter ? chapter->Name : std::string());
  // The bar starts from the level and experience that PlayerData keeps as the last ones and adds
  // the gain found in the booty list. The player's current level and experience are not read here.
  m_expBar.Start(*this, player->LastLevel, player->LastExp, ResultExpBar::ExpGainOf(resData.BootyList));
  RefreshRewards(resData);
  m_textChapter->GetNode().SetActive(false);
  // OnInit runs after the common filling, so what it sets on these nodes stands, except for the
  // place of the reward frame and the kill list, which RefreshKillInfo sets next.
  OnInit(resData);
  RefreshKillInfo(resData);
  ResumeMusicAfter(kBgmDelay);
}

bool BattleResultUI::FillOwnEntries(const net::CSFinLevelRes& resData) {
  // Does more than search: the player's own entry sets the title picture, the kill count and
  // m_isWin, creates the effects, plays the sound and schedules both pops. Without such an entry
  // the result is false and InitUI stops there.
  bool found = false;
  for (const net::CSFinLevelStatDataEntry& entry : resData.PlayerStatDataList) {
    if (!ActorHelper::IsSelfRoleId(entry.RoleID)) continue;
    found = true;
    const bool win = resData.IsWin == 1;
    UICommonCfg::SetSprite(*m_imgResult, win ? kWinTitle : kLoseTitle);
    m_textKillNum->SetText(std::to_string(entry.KillMonsterNum));
    m_isWin = win ? 1 : 0;
    // An earlier timer is ended before the handle is reused, so that a repeated call or a second
    // own entry does not leave two pops pending.
    GameTimerMgr::Instance().DestroyTimer(m_tongGuanTimer);
    m_tongGuanTimer =
        UnscaledOnce("BattleResultTongGuan", kTitleDelay, {this, [this, win] { PlayTongGuanState(win); }});
    if (win) {
      ShowSucessfulEffect();
    } else {
      ShowFailEffect();
    }
    PlayResultSound(win ? SysSoundBattleResultWin : SysSoundBattleResultFail);
    GameTimerMgr::Instance().DestroyTimer(m_rewardTimer);
    // Uses the same delay as the title timer, so the reward frame unfolds together with the
    // title's pop.
    m_rewardTimer = UnscaledOnce("BattleResultTongGuanReward", kTitleDelay, {this, [this] { PlayRewardState(); }});
  }
  return found;
}

void BattleResultUI::FillStageText(const net::CSFinLevelRes& resData, const ResDef::ChapterConfig& chapter,
                                   const ResDef::LevelBaseConfig& level) {
  switch (chapter.ChapterType) {
    case kXianDao:
      // Any level type other than XIANDAO_TYPE_NORMAL takes the hard text.
      m_textStage->SetText(G::R(XDXDDataMgr::Instance().XianDaoLevelType() ==
                                        static_cast<int32_t>(ResDef::XianDaoLevelType::XIANDAO_TYPE_NORMAL)
                                    ? TextDefine::ID_LABEL_RANK_EASY_AND_LEVEL
                                    : TextDefine::ID_LABEL_RANK_HARD_AND_LEVEL,
                                chapter.Name));
      m_textChallengeWave->SetText(G::R(TextDefine::LabelId21180358, resData.XianDaoResult.StageID));
      m_textChallengeWave->GetNode().SetActive(true);
      break;
    case kGrotto:
      m_textStage->SetText(G::R(TextDefine::LabelId21180220));
      break;
    case kTeamBoss:
    case kGodTree:  // a mode's single level has no chapter and stage numbers worth showing
      m_textStage->SetText(chapter.Name);
      break;
    default: {
      // A mode's own closed chapter (the custom boss, the element towers, the cellar's boss) is named, as a mode's
      // single level above: its number only keeps it apart from the road's chapters.
      if (chapter.IsLocked != 0) {
        m_textStage->SetText(chapter.Name);
        break;
      }
      m_textStage->SetText(RoadStageName(chapter, level));
    }
  }
  // Placed after the switch, so the label is hidden in English whatever the chapter type.
  if (LocalizationManager::Instance().IsEnglish()) m_labChapterEn->SetActive(false);
}

std::string BattleResultUI::RoadStageName(const ResDef::ChapterConfig& chapter, const ResDef::LevelBaseConfig& level) {
  // The pause window names its stages through this function as well, so a change here shows in
  // both places. Chapter types other than kNormal pass an empty difficulty to the text.
  const std::string difficulty =
      chapter.ChapterType == kNormal ? UICommonCfg::GetLevelDifficultName(chapter.Difficult) : std::string();
  return G::R(TextDefine::LabelId21180066, difficulty, chapter.ChapterNum, level.Sort);
}

// ---- the experience bar

BattleResultUI::ExpBarPlan BattleResultUI::PlanExpBar(uint32_t lastLevel, uint32_t lastExp, int64_t gain) {
  // Walks the experience table from the starting level, subtracting each level's need from the
  // total and counting one wrap per level gained. Say levels 5, 6 and 7 need 100, 120 and 150:
  // level 5 with 80 experience and a gain of 150 begins at 0.8 with a total of 230, which falls to
  // 130 and then to 10. The plan is 2 wraps, the text 10/150 and a target of about 0.067.
  ExpBarPlan plan;
  const ResDef::PlayerExpConfig* row = ExpRow(lastLevel);
  // A starting level without a row is reported as full, with the other fields left at their
  // defaults.
  if (!row) {
    plan.full = true;
    return plan;
  }
  // A row that needs 0 experience would divide by zero, so its bar begins empty.
  plan.beginFraction = row->Exp > 0 ? static_cast<float>(lastExp) / static_cast<float>(row->Exp) : 0;
  int64_t value = static_cast<int64_t>(lastExp) + gain;
  int32_t wraps = 0;
  while (true) {
    // Strictly less: a total equal to the need moves on to the next level with 0 experience.
    if (value < static_cast<int64_t>(row->Exp)) {
      plan.expText = lumo::Format("{0}/{1}", value, row->Exp);
      plan.targetFraction = static_cast<float>(value) / static_cast<float>(row->Exp);
      plan.wraps = wraps;
      return plan;
    }
    value -= row->Exp;
    // wraps still holds the count before this gain, hence the 1 added: from level 5 the first pass
    // asks for level 6, the second for level 7.
    row = ExpRow(lastLevel + static_cast<uint32_t>(wraps) + 1);
    ++wraps;
    if (!row) {
      plan.targetFraction = kTopLevelFraction;
      // The last wrap counted led to a level without a row, so it is taken back. In the example
      // above, without a row for level 7, the plan has 1 wrap and stops at kTopLevelFraction with
      // no new text.
      plan.wraps = wraps - 1;
      return plan;
    }
  }
}

// ---- rewards and kills

void BattleResultUI::RefreshRewards(const net::CSFinLevelRes& resData) {
  const std::unique_ptr<BootyBaseShowDataList> shown = BootyHelper::GetBootyBaseShowDataList(&resData.BootyList, true);
  // A null result from the helper counts as an empty list, which leads to the no-reward text
  // below.
  const std::vector<BootyBaseShowData> records = shown ? shown->List : std::vector<BootyBaseShowData>{};
  if (auto* grid = m_rectItemRoot->GetComponent<engine::ui::LayoutGroup>()) {
    engine::ui::RectOffset padding = grid->Padding();
    // Fewer than 6 records get the extra space at the top: 5 records are pushed down by 60, 6
    // start at the edge.
    padding.top = records.size() < kPaddedRewardCount ? kRewardTopPadding : 0;
    grid->SetPadding(padding);
  }
  // Has to come before the loop, which walks the icons and reads records by the same index: there
  // must be no more icons than records.
  AdjustIconNum(m_rewardItemList, records.size(), &m_rectItemRoot->GetTransform(), m_itemReward);
  const auto& awards = resData.BootyList.AwardItem;
  bool anyShown = false;
  for (size_t i = 0; i < m_rewardItemList.size(); ++i) {
    RewardItemEquip* icon = m_rewardItemList[i];
    icon->RefreshData(i < awards.size() ? &awards[i] : nullptr);
    // Copied for the click handler below, which runs long after the local records list is gone.
    const BootyBaseShowData record = records[i];
    icon->SetCallBack(
        {icon, [record](RewardItemEquip*) { RewardItemEquip::SimpleClickBootyFunc(record, 0, false, true, false); }});
    // An experience reward of 0 keeps its icon, so that icons and records stay in step, but the
    // icon is hidden. A list holding nothing else therefore counts as no reward.
    const bool emptyExp =
        record.type == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP) && record.Num == 0;
    icon->gameObject()->SetActive(!emptyExp);
    anyShown = anyShown || !emptyExp;
  }
  // A battle that earned nothing (a loss that gathered no gold) says so in its reward frame, as the endless result
  // does, rather than leaving an empty frame or a gap where the frame stands.
  m_textNoReward->SetActive(!anyShown);
  RefreshGoldSource(resData);
  // Comes last, since the padding and the number of visible icons have changed by now and the grid
  // must be laid out with both.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectItemRoot));
}

namespace {

// Sums over the whole list, because gold may come in more than one entry.
int64_t PaidGold(const net::CSBootyAwardList& list) {
  int64_t gold = 0;
  for (const net::CSBootyAwardItem& item : list.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) gold += item.AwardItemCnt;
  }
  return gold;
}

// The gold the hero gathered in this battle, the figure its HUD counted and its report sent; none without a hero.
std::optional<int64_t> GatheredGold() {
  // No hero or no booty component gives nullopt, which is not the same as 0: a hero who gathered 0
  // gold can still get the source line, while without a hero it stays hidden.
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  const BattleCore::ActorBootyCmpt* booty = hero ? hero->GetBootyMgr() : nullptr;
  if (booty == nullptr) return std::nullopt;
  return booty->Gold;
}

}  // namespace

// The gold icon adds what the stage pays (for finishing it, for a win, for teaching) to the gold gathered: when it
// does, a line under the title says how much is which, so that the report agrees with the HUD's counter.
void BattleResultUI::RefreshGoldSource(const net::CSFinLevelRes& resData) {
  const int64_t paid = PaidGold(resData.BootyList);
  const std::optional<int64_t> gathered = GatheredGold();
  // Strictly more: with 500 gold in the list and 320 gathered, the line reads 320 and 180. Equal
  // or smaller figures hide it, so the second number is positive whenever it is shown.
  const bool added = gathered && paid > *gathered;
  m_textGoldSource->GetNode().SetActive(added);
  if (added) m_textGoldSource->SetText(G::R(TextDefine::ID_LABEL_RESULT_GOLD_SOURCE, *gathered, paid - *gathered));
}

std::vector<net::CSFinLevelStatDataEntry> BattleResultUI::SortPlayerKillInfo(const net::CSFinLevelRes& resData) {
  std::vector<net::CSFinLevelStatDataEntry> rows;
  // Puts the player's own row first and keeps the others in the order of the message: A, self, B
  // becomes self, A, B. The break keeps one own row even if the message holds several, since the
  // second loop skips them.
  for (const auto& entry : resData.PlayerStatDataList) {
    if (ActorHelper::IsSelfRoleId(entry.RoleID)) {
      rows.push_back(entry);
      break;
    }
  }
  for (const auto& entry : resData.PlayerStatDataList) {
    if (!ActorHelper::IsSelfRoleId(entry.RoleID)) rows.push_back(entry);
  }
  return rows;
}

int32_t BattleResultUI::GetMaxKillNum(const std::vector<net::CSFinLevelStatDataEntry>& list) {
  // Starting from 0 makes an empty list give 0.
  int32_t best = 0;
  for (const auto& entry : list) best = std::max(best, entry.KillMonsterNum);
  return best;
}

void BattleResultUI::RefreshKillInfo(const net::CSFinLevelRes& resData) {
  auto& reward = engine::ui::RectTransform::Of(*m_rectRewardNode);
  // A battle that is not multi-player has no kill list, so the reward frame takes the place meant
  // for it alone.
  if (!BattleSys::Instance().IsMulti()) {
    reward.SetAnchoredPosition(kRewardAlone);
    m_rectKillInfo->SetActive(false);
    return;
  }
  reward.SetAnchoredPosition(kRewardWithKills);
  m_rectKillInfo->SetActive(true);
  const std::vector<net::CSFinLevelStatDataEntry> rows = SortPlayerKillInfo(resData);
  const int32_t maxKill = GetMaxKillNum(rows);
  FillList(m_playerKillInfoList, rows.size(), &m_rectKillRoot->GetTransform(), m_itemPlayer,
           [&](PlayerKillInfoItem& row, size_t i) {
             // The template was switched off in BindMemberProperty, so each row is switched on
             // explicitly.
             row.gameObject()->SetActive(true);
             row.SetData(rows[i], maxKill);
           });
}

// ---- states and effects

void BattleResultUI::PlayTongGuanState(bool win) {
  engine::Node& centre = *m_tongGuanAni;
  if (win) {
    // A win grows the centre from 0.6 to full size, and OutBack carries it a little past that
    // before it settles. A loss nudges it sideways by 12 instead, at 0.075 seconds a stroke. Both
    // run unscaled.
    centre.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    KeepTween(
        engine::Tween::Scale(centre, {1, 1, 1}, kStatePopSeconds).SetEase(engine::Ease::OutBack).SetUnscaled().Id());
  } else {
    KeepTween(engine::Tween::MoveLocalX(centre, centre.GetTransform().LocalPosition().x + 12, kStatePopSeconds / 4)
                  .SetPingPong(2)
                  .SetUnscaled()
                  .Id());
  }
}

void BattleResultUI::PlayRewardState() {
  m_rectItemRoot->SetActive(true);
  engine::Node& node = *m_rewardAni;
  // Squashed to a fifth of its height first, so that the tween unfolds the frame downwards and
  // upwards at full width.
  node.GetTransform().SetLocalScale({1, 0.2f, 1});
  KeepTween(engine::Tween::Scale(node, {1, 1, 1}, kStatePopSeconds).SetEase(engine::Ease::OutQuad).SetUnscaled().Id());
}

UIEffectGo* BattleResultUI::CreateEffect(int32_t effectId, engine::Node* anchor, UIEffectSortingLayer* layer) {
  const ResDef::CommonEffectConfig* row =
      CommonEffectConfigMgr::Instance().GetCommonEffectConfig(static_cast<uint32_t>(effectId));
  // An effect id without a config row is skipped and its handle stays null, so a later call tries
  // again.
  if (!row) return nullptr;
  return UIEffectHelper::CreateUIEffectGo(row->EffectPath, &anchor->GetTransform(), layer);
}

void BattleResultUI::ShowSucessfulEffect() {
  // Each handle is tested before creation, so a second call does not stack a copy on an effect
  // that is already there.
  if (!m_wenZiEffectGO) m_wenZiEffectGO = CreateEffect(kWenZiEffect, m_tfWenZiEffectNode, m_effectLayers[0]);
  if (!m_tongGuan1EffectGO) {
    m_tongGuan1EffectGO = CreateEffect(kTongGuan1Effect, m_tfTongGuan1EffectNode, m_effectLayers[1]);
  }
  if (!m_tongGuan2EffectGO) {
    m_tongGuan2EffectGO = CreateEffect(kTongGuan2Effect, m_tfTongGuan2EffectNode, m_effectLayers[2]);
  }
  if (!m_liShiZuiGaoEffectGO) {
    m_liShiZuiGaoEffectGO = CreateEffect(kLiShiZuiGaoEffect, m_tfLiShiZuiGaoEffectNode, m_effectLayers[3]);
  }
}

void BattleResultUI::ShowFailEffect() {
  if (!m_jieSuanEffectGO) m_jieSuanEffectGO = CreateEffect(kJieSuanEffect, m_tfJieShuEffectNode, m_effectLayers[4]);
}

void BattleResultUI::HideGoList(const std::vector<engine::Node*>& list) {
  for (engine::Node* node : list) node->SetActive(false);
}

// ---- actions

void BattleResultUI::OnAdWatchNotify(AdType adType, int32_t /*par*/) {
  const int32_t type = static_cast<int32_t>(adType);
  // Either settlement ad hides the button once it has been watched; other ad types leave it as it
  // is.
  if (type == kAdNormalSettlement || type == kAdEliteSettlement) m_btnPlayAd->SetActive(false);
}

void BattleResultUI::OnClickInjuryStatisticsBtn() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowInjuryStatisticsUI();
}

bool BattleResultUI::CloseTopPart() {
  // Until the delay has shown the close button this closes nothing, yet it still returns true. The
  // player thus cannot skip the wait by this route.
  if (m_btnClose->ActiveSelf()) OnClickCloseBtn();
  return true;
}

void BattleResultUI::OnClickCloseBtn() {
  // The bar is stopped before the window closes. No member is touched after Close, as LeaveBattle
  // goes through the BattleSys singleton.
  m_expBar.Stop();
  Close();
  BattleSys::Instance().LeaveBattle(true);
}

void BattleResultUI::DestoryTimer() {
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // The callbacks of these timers use this window, so none of the three may outlive it. A new
  // timer of this class belongs in the list.
  for (GameTimerPtr* timer : {&m_tongGuanTimer, &m_rewardTimer, &m_closeTimer}) {
    timers.DestroyTimer(*timer);
  }
}

// The effects go with the window's nodes; only the handles are dropped.
void BattleResultUI::DestroyAllEffect() {
  m_wenZiEffectGO = m_tongGuan1EffectGO = m_tongGuan2EffectGO = nullptr;
  m_liShiZuiGaoEffectGO = m_jieSuanEffectGO = nullptr;
}

void BattleResultUI::OnDestroy() {
  CloseRewardTips();
  DestroyAllEffect();
  DestoryTimer();
  BattleResultWindow::OnDestroy();
  // Repeated here for a window that goes without a click on the close button.
  m_expBar.Stop();
  // The team state kept for this battle is reset with the window, so the next battle does not
  // start from it.
  TeamSys::Instance().InitBattle = false;
  TeamSys::Instance().SetPlayerCountCache(0);
  MiniGameLib::OffTouchSubscribe({&WXSubscribeDataMgr::Instance(), &WXSubscribeDataMgr::OnWXTouch});
}

}  // namespace LumoGame
