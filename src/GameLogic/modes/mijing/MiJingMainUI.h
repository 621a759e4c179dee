#pragma once

// The secret realm's main window: the time left of its activity, today's top player with the model, the role's
// best scores of today and of all time, the chapter's rewards, and the ways to the board, the rank awards, the
// exchange shop, the rules and the fight. MiJingAwardUI lists the rank awards with the role's place.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/SecretRealm.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;
class UIActorWidget;

class MiJingMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "MiJingMainUI";

  const std::vector<RewardItemEquip*>& RewardItems() const { return m_rewardItems; }
  bool ModelShown() const { return m_bShowModel; }
  bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }
  void OnTodayTop(const net::CSPlayerRankData& data);
  void CheckShowModel();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void RefreshPoints();
  void RefreshRewards();
  void RefreshTime();
  void StartTimer();
  void ShowTimeText();
  void OnTick();
  void ShowModel(bool show);
  void HideModel() { ShowModel(false); }
  void ShowModelAgain() { ShowModel(true); }
  void OnClickFight();

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::Text* m_textLastTime = nullptr;
  engine::Node* m_goModel = nullptr;
  engine::Node* m_goTodayTopNode = nullptr;
  engine::ui::Image* m_imgTopSex = nullptr;
  engine::ui::Text* m_textTopName = nullptr;
  engine::ui::Text* m_textTodayTop = nullptr;
  engine::ui::Text* m_textMyTop = nullptr;
  engine::ui::Text* m_textMyTodayTop = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemReward = nullptr;

  std::vector<RewardItemEquip*> m_rewardItems;
  UIActorWidget* m_topPlayerModel = nullptr;
  bool m_bShowModel = true;
  float m_recoverTime = 0;
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
};

// One band of places and its rewards: a badge for a single place, the range otherwise.
class MiJingAwartItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MiJingAwartItem";

  void Init(const net::CSMiJingRankAwardEntry& entry);
  bool BadgeShown() const;
  std::string RangeText() const;
  size_t ItemCount() const { return m_items.size(); }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgTop = nullptr;
  engine::Node* m_goNormal = nullptr;
  engine::ui::Text* m_textNormal = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEquip*> m_items;
  net::CSBootyAwardList m_awards;
};

class MiJingAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "MiJingAwardUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<MiJingAwartItem*>& Items() const { return m_items; }
  std::string RankText() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshRank();

  engine::ui::Text* m_textRank = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemAward = nullptr;
  std::vector<MiJingAwartItem*> m_items;
};

}  // namespace LumoGame
