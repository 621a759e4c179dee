#pragma once

// The five-element cellar's screen: the floor and its countdown, the floor boss with its model and rewards, the
// grid of cards, the explore items with their purchase, the start button that shuffles and starts a floor, the
// active buff line, the players on the floor, the news banner and the way to the gift window.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine {
class Animator;
struct AnimationEvent;
}  // namespace engine

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace net {
struct CSWuXingDungeonEventData;
}  // namespace net

namespace LumoGame {

class ActorAttrImpactMgr;
class FiveElemBroadLED;
class FiveElemCellarCardItem;
class RewardItemEx;
class UIActorWidget;

class FiveElementCellarUI : public UIWindow {
 public:
  static constexpr const char* kName = "FiveElementCellarUI";
  static constexpr int32_t kShuffleHide = 1;
  static constexpr int32_t kShuffleShow = 2;
  // The face-down backs of the shuffle by floor; floors past the art take the last.
  static constexpr std::array<std::string_view, 5> kCardBackColorMap{"dk_icon_003", "dk_icon_005", "dk_icon_007",
                                                                     "dk_icon_009", "dk_icon_011"};

  // The first impact of a collection as a line: "name+value", or "name+value%" for a share; empty otherwise.
  static std::string ImpactLine(const ActorAttrImpactMgr& impacts, const std::string& prefix);
  // The question whether to buy explore items, whose confirm sends the purchase; for a fight of the guardian it says
  // first what the fight takes.
  static void OfferExploreItems(bool forBossFight = false);
  // The explore items that a fight of the floor's guardian takes.
  static int32_t BossFightCost();

  const std::vector<FiveElemCellarCardItem*>& Cards() const { return m_cardItemList; }
  FiveElemBroadLED* Banner() const { return m_broadLEDItem; }

  void OnClickFightBtn();
  void OnClickBuyChallengeCntBtn();
  void OnClickBackBtn();
  void OnClickBossFigure();
  void AnimEvent(int32_t id);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void SetBoss();
  void SetAward();
  void RefreshAllCard();
  void RefreshInfo();
  void RefreshBuffLine();
  void RefreshCardBack();
  void RefreshOneCard(int32_t index, const net::CSWuXingDungeonEventData& event);
  void RefreshBroadLED();
  void RefreshDetail();
  void OnShuffleEvent(const engine::AnimationEvent& event);
  void StartTimer();
  void UpdateTime();
  void ShowLeftTime();
  void SetTimeText();
  void StopTimer();

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textBossName = nullptr;
  engine::Node* m_textRecTips = nullptr;
  engine::Node* m_goModel = nullptr;
  UIActorWidget* m_topPlayerModel = nullptr;
  engine::Node* m_goNoModel = nullptr;
  engine::Node* m_btnFight = nullptr;
  engine::Node* m_goCntInfo = nullptr;
  engine::ui::Text* m_textLeftCnt = nullptr;
  engine::ui::Text* m_textFightCost = nullptr;
  engine::Node* m_rectTransformCost = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemAward = nullptr;
  std::vector<RewardItemEx*> m_awardItems;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemCard = nullptr;
  std::vector<FiveElemCellarCardItem*> m_cardItemList;
  engine::Node* m_itemContentAni = nullptr;
  engine::Animator* m_animator = nullptr;
  engine::Node* m_itemBroadLED = nullptr;
  FiveElemBroadLED* m_broadLEDItem = nullptr;
  engine::ui::Text* m_textPeople = nullptr;
  engine::Node* m_goBuffDescPanel = nullptr;
  engine::ui::Text* m_textBuffDetail = nullptr;
  int64_t m_recoverTime = 0;  // whole seconds to the activity's end
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
};

}  // namespace LumoGame
