#pragma once

// The celebration's sign page: seven day cells against the server's current sign day. Today's cell claims,
// a missed day opens the retroactive sign, a future day waits; the grand days 6 and 7 show all their awards.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/celebration/ImmortalCelebrationPage.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class RewardItem;

// One award of a day or a task: its icon opens the item's tips.
class SevenSignRewardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SevenSignRewardItem";
  void Display(const net::CSBootyAwardItem& item);
  void ClickAward();

 protected:
  void BindMemberProperty() override;

 private:
  RewardItem* m_rewardItem = nullptr;
  net::CSBootyAwardItem m_curAwardItem;
};

class SevenSignItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SevenSignItem";
  enum class State { Claimed, Today, Missed, Future };

  void UpdateSignItem(const net::CSXianJieActSignCfgEntry* entry);
  void OnClickAwardBtn();
  static State StateOf(uint32_t day);
  const std::vector<SevenSignRewardItem*>& RewardItems() const { return m_rewardItems; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowState(uint32_t day);
  void ShowAwards(uint32_t day);

  engine::ui::Text* m_textDay = nullptr;
  engine::Node* m_goBuQian = nullptr;
  engine::Node* m_tfRewardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_btnAward = nullptr;
  engine::Node* m_goMask = nullptr;
  engine::Node* m_goNotCanGetMask = nullptr;
  engine::Node* m_goHadGet = nullptr;
  engine::Node* m_goCanGet = nullptr;
  net::CSXianJieActSignCfgEntry m_entry;
  bool m_hasEntry = false;
  std::vector<SevenSignRewardItem*> m_rewardItems;
};

class SevenSignPage : public ImmortalCelebrationPage {
 public:
  static constexpr const char* kName = "SevenSignPage";
  static constexpr int kDays = 7;

  SevenSignPage() : ImmortalCelebrationPage("ImmortalSign") {}
  void Refresh() override;
  const std::vector<SevenSignItem*>& SignItems() const { return m_signItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textCurrentDay = nullptr;
  engine::Node* m_tfSignItemNode = nullptr;
  std::vector<SevenSignItem*> m_signItems;
};

}  // namespace LumoGame
