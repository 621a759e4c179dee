/*
 * Declares three windows and the row widgets that fill them. The odds and winner rows share one
 * base that owns the background and two texts, and differ only in what their RefreshUI writes
 * there. The windows keep plain pointers to their rows and nodes, which stay null until
 * ScriptGenerator has bound them, so no refresh may run earlier. Two windows build their lists in
 * OnCreate, and the third takes its items from the caller.
 */
#pragma once

// The choose-your-pool lottery's small windows: the rules with an odds row per choice, the winners record newest
// first, and the drawn items with a draw-again button. Each fills itself once, when it is created.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivityTimeLuck.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemNew;
class SwitchTabItem;

// A row of two texts on a striped background, shared by the odds and the winners.
class DiyTreasuryRowItem : public UIEventItem<DiyTreasuryRowItem> {
 public:
  void SetRow(size_t index, const std::string& name, const std::string& value);
  void SetStripe(size_t index);
  void SetValue(const std::string& value);
  void SetName(const std::string& name);
  std::string Name() const;
  std::string Value() const;
  bool Striped() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_imgBg = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

// An odds row: the value text is the grid's rate and the name text is the chosen item with its
// amount. It remembers the grid so that it can be told apart from other rows.
class DiyTreasuryRuleItem : public DiyTreasuryRowItem {
 public:
  static constexpr const char* kName = "DiyTreasuryRuleItem";
  void RefreshUI(uint32_t gridId, uint32_t bootyId, size_t index);
  uint32_t GridId() const { return m_gridId; }

 private:
  uint32_t m_gridId = 0;
};

// A winner row: the name text is the entry's name and the value text is the name of its first
// item.
class DiyTreasuryRecordItem : public DiyTreasuryRowItem {
 public:
  static constexpr const char* kName = "DiyTreasuryRecordItem";
  void RefreshUI(const net::CSGlobalTimeLuckActDataEntry& entry, size_t index);
};

// SelectTab switches between the introduction (1) and the odds (2). It only toggles visibility, so
// the odds rows are not rebuilt on a switch.
class DiyTreasuryRuleUI : public UIWindow {
 public:
  static constexpr const char* kName = "DiyTreasuryRuleUI";
  void SelectTab(int32_t index);
  const std::vector<DiyTreasuryRuleItem*>& Rows() const { return m_ruleItems; }
  int32_t CurIndex() const { return m_curIndex; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  std::vector<SwitchTabItem*> m_tabItems;
  std::vector<DiyTreasuryRuleItem*> m_ruleItems;
  // Counts from 1, like the argument of SelectTab.
  int32_t m_curIndex = 1;
  engine::Node* m_scrollChance = nullptr;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemProperty = nullptr;
  engine::Node* m_scrollInfroduce = nullptr;
  engine::ui::Text* m_textContentTip = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_itemTab = nullptr;
};

class DiyTreasuryRecordUI : public UIWindow {
 public:
  static constexpr const char* kName = "DiyTreasuryRecordUI";
  const std::vector<DiyTreasuryRecordItem*>& Rows() const { return m_winnerItems; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  // In display order, so the first row holds the last entry of the winners list.
  std::vector<DiyTreasuryRecordItem*> m_winnerItems;
  engine::Node* m_tfContentRecord = nullptr;
  engine::Node* m_itemProperty = nullptr;
};

// One drawn item; the reward icon fills the item's own nodes.
class DiyTreasuryGetAwardItem : public UIEventItem<DiyTreasuryGetAwardItem> {
 public:
  static constexpr const char* kName = "DiyTreasuryGetAwardItem";
  void RefreshUI(const net::CSBootyAwardItem& item);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickItem();

  // An own copy, since the reward widget and the press handler are given its address.
  net::CSBootyAwardItem m_awardItem;
  // May be null after creation, so it is tested before each use.
  RewardItemNew* m_reward = nullptr;
};

// Shows the items passed to RefreshUI. The draw-again count does not come from that list but from
// the data manager, so RefreshUI should be called once the draw's answer is stored.
class DiyTreasuryGetAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "DiyTreasuryGetAwardUI";
  void RefreshUI(const std::vector<net::CSBootyAwardItem>& awardList);
  uint32_t CurCnt() const { return m_curCnt; }
  void OnClickAgain();

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<DiyTreasuryGetAwardItem*> m_awardItems;
  // Zero means that no draw is known, and the again button then only closes the window.
  uint32_t m_curCnt = 0;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::ui::Text* m_textAgain = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

}  // namespace LumoGame
