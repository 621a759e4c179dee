#pragma once

// The totem challenge's main window: today's challenges with their purchase, the best scores, the current chapter
// reward, the rank leader as a turnable model, and the rank, award and rule buttons. The mode's battle is not run
// by this client, so the battle button only leads to buying challenges. Its controller opens the main, award,
// rule and purchase windows on their events.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
struct PointerEventData;
class Text;
}  // namespace engine::ui

namespace net {
enum class CSRankIDCommonList : int32_t;
}  // namespace net

namespace LumoGame {

class OtherPlayerData;
class RewardItemEx;
class UIActorWidget;
class UIEffectGo;

class PPTuTengUI : public UIWindow {
 public:
  static constexpr const char* kName = "PPTuTengUI";

  void RefreshChallengeInfo();
  void RefreshAward();
  void RefreshKingInfo(net::CSRankIDCommonList rankId);
  void RefreshModel(const OtherPlayerData& player);
  void OnClickAddBtn();
  void OnClickBattleBtn();

  bool IsLimitMax() const { return m_isLimitMax; }
  int32_t ChallengeCnt() const { return m_challengeCnt; }
  int32_t LimitCnt() const { return m_limitCnt; }
  engine::Node* AddButton() const { return m_btnAdd; }
  engine::Node* BattleButton() const { return m_btnBattle; }
  engine::Node* ModelNode() const { return m_tfModelNode; }
  engine::Node* AwardRedNode() const { return m_tfAwardRedNode; }
  engine::ui::Text* ChallengeText() const { return m_textChallengeCnt; }
  engine::ui::Text* KingNameText() const { return m_textKingName; }
  engine::ui::Text* TopHistoryText() const { return m_textTopHistory; }
  size_t RewardCount() const { return m_rewards.size(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void RefreshUI();
  void RefreshTime();
  void UpdateTime();
  void TriggerOnDrag(engine::ui::PointerEventData& data);
  void OnRankClick();

  engine::Node* m_tfModelNode = nullptr;
  engine::ui::Text* m_textPlayName = nullptr;
  engine::ui::Text* m_textRemainTime = nullptr;
  engine::ui::Text* m_textDice = nullptr;
  engine::ui::Text* m_textKingName = nullptr;
  engine::Node* m_tfAward = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textChallengeCnt = nullptr;
  engine::Node* m_btnAdd = nullptr;
  engine::ui::Text* m_textTopHistory = nullptr;
  engine::ui::Text* m_textTopToday = nullptr;
  engine::Node* m_btnRank = nullptr;
  engine::Node* m_tfAwardRedNode = nullptr;
  engine::Node* m_btnBattle = nullptr;
  engine::Node* m_richTextBuy = nullptr;
  UIActorWidget* m_mainActorModel = nullptr;
  UIEffectGo* m_redPoint = nullptr;
  std::vector<RewardItemEx*> m_rewards;
  bool m_isLimitMax = false;
  int32_t m_challengeCnt = 0;
  int32_t m_limitCnt = 0;
  int64_t m_recoverTime = 0;  // whole seconds to the next 05:00 of the server's day
  GameTimerPtr m_gameTimer;
};

class PPTuTengUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowPPTuTengUI();
  void ShowPPTuTengAwardUI();
  void ShowPPTuTengRuleUI();
  void ShowPPTuTengBuyUI();
};

}  // namespace LumoGame
