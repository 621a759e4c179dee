#pragma once

// The window that closes a finished battle of a normal, team-boss, grotto or rotating-level chapter: the outcome,
// the stage, the battle time and kills, the experience bar climbing through the levels gained, the rewards and,
// after a multi-player level, every player's kills. Closing it leaves the battle.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/combat/battleresult/BattleResultWindow.h"
#include "GameLogic/combat/battleresult/ResultExpBar.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameProto/net/LevelFlow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ChapterConfig;
struct LevelBaseConfig;
}  // namespace ResDef

namespace LumoGame {

enum class AdType : int32_t;
class PlayerKillInfoItem;
class RewardItemEquip;
class UIEffectGo;
class UIEffectSortingLayer;

class BattleResultUI : public BattleResultWindow {
 public:
  static constexpr const char* kName = "BattleResultUI";
  static constexpr float kTitleDelay = 0.8f;
  static constexpr float kCloseBtnDelay = 2.0f;
  static constexpr float kExpDelay = 0.1f;
  static constexpr float kBgmDelay = 3.0f;

  bool IsSpecialAlphaUI() const override { return true; }
  bool IsFixedUI() const override { return true; }
  // The back key leaves as the close button does, once that shows; before, it is held.
  bool CloseTopPart() override;

  void InitUI(const net::CSFinLevelRes& resData);
  void OnClickCloseBtn();
  void OnClickInjuryStatisticsBtn();
  void OnAdWatchNotify(AdType adType, int32_t par);

  // The kill rows: the first own entry, then every other entry in message order.
  static std::vector<net::CSFinLevelStatDataEntry> SortPlayerKillInfo(const net::CSFinLevelRes& resData);
  static int32_t GetMaxKillNum(const std::vector<net::CSFinLevelStatDataEntry>& list);
  // A road stage's name as the report shows it: the difficulty of a normal chapter, the chapter's number and the
  // stage's place in it ("Normal 3-1"); the pause window names the battle so too.
  static std::string RoadStageName(const ResDef::ChapterConfig& chapter, const ResDef::LevelBaseConfig& level);
  // What the experience bar does: the end fraction, the wraps passed on and the experience text.
  struct ExpBarPlan {
    float beginFraction = 0;
    float targetFraction = 0;
    int32_t wraps = 0;
    std::string expText;
    bool full = false;  // no row for the starting level: the bar is shown full at once
  };
  static ExpBarPlan PlanExpBar(uint32_t lastLevel, uint32_t lastExp, int64_t gain);

  const std::vector<RewardItemEquip*>& RewardItems() const { return m_rewardItemList; }
  const std::vector<PlayerKillInfoItem*>& KillRows() const { return m_playerKillInfoList; }
  uint32_t ShownLevel() const { return m_expBar.ShownLevel(); }
  bool IsWin() const { return m_isWin == 1; }

 protected:
  virtual void OnInit(const net::CSFinLevelRes& resData) {}
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool FillOwnEntries(const net::CSFinLevelRes& resData);
  void FillStageText(const net::CSFinLevelRes& resData, const ResDef::ChapterConfig& chapter,
                     const ResDef::LevelBaseConfig& level);
  void RefreshRewards(const net::CSFinLevelRes& resData);
  void RefreshGoldSource(const net::CSFinLevelRes& resData);
  void RefreshKillInfo(const net::CSFinLevelRes& resData);
  void PlayTongGuanState(bool win);
  void PlayRewardState();
  void ShowSucessfulEffect();
  void ShowFailEffect();
  UIEffectGo* CreateEffect(int32_t effectId, engine::Node* anchor, UIEffectSortingLayer* layer);
  static void HideGoList(const std::vector<engine::Node*>& list);
  void DestoryTimer();
  void DestroyAllEffect();
  GameTimerPtr UnscaledOnce(const char* source, float seconds, lumo::Callback<void()> action);

  ResultExpBar m_expBar;
  GameTimerPtr m_tongGuanTimer;
  GameTimerPtr m_rewardTimer;
  GameTimerPtr m_closeTimer;
  UIEffectGo* m_wenZiEffectGO = nullptr;
  UIEffectGo* m_tongGuan1EffectGO = nullptr;
  UIEffectGo* m_tongGuan2EffectGO = nullptr;
  UIEffectGo* m_liShiZuiGaoEffectGO = nullptr;
  UIEffectGo* m_jieSuanEffectGO = nullptr;
  std::vector<RewardItemEquip*> m_rewardItemList;
  std::vector<PlayerKillInfoItem*> m_playerKillInfoList;
  std::vector<engine::Node*> m_normalHideList;

  engine::ui::Image* m_imgResult = nullptr;
  engine::ui::Text* m_textStage = nullptr;
  engine::ui::Text* m_textChapter = nullptr;
  engine::Node* m_labChapterEn = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_goTextKill = nullptr;
  engine::ui::Text* m_textKillNum = nullptr;
  engine::ui::Text* m_textChallengeWave = nullptr;
  engine::ui::Image* m_imgBar = nullptr;
  engine::ui::Text* m_textHeroLevel = nullptr;
  engine::ui::Text* m_textExp = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_btnInjuryStatistics = nullptr;
  engine::Node* m_btnPlayAd = nullptr;
  engine::Node* m_rectRewardNode = nullptr;
  engine::ui::Text* m_textGoldSource = nullptr;
  engine::Node* m_textNoReward = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_rectKillInfo = nullptr;
  engine::Node* m_rectKillRoot = nullptr;
  engine::Node* m_itemPlayer = nullptr;
  engine::Node* m_tfWenZiEffectNode = nullptr;
  engine::Node* m_tfTongGuan1EffectNode = nullptr;
  engine::Node* m_tfTongGuan2EffectNode = nullptr;
  engine::Node* m_tfLiShiZuiGaoEffectNode = nullptr;
  engine::Node* m_tfJieShuEffectNode = nullptr;
  std::vector<UIEffectSortingLayer*> m_effectLayers;
  // The two animated parts: the centre container (states "tongguan" and "shibai") and the reward node.
  engine::Node* m_tongGuanAni = nullptr;
  engine::Node* m_rewardAni = nullptr;
  int32_t m_isWin = 0;
};

}  // namespace LumoGame
