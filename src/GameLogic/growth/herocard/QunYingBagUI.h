/*
 * Declares the bag, its tab, its page type and its card item. The bag owns the page manager and
 * passes it the toggle's value, pages fill and filter their items, and an item answers a click
 * with its card's id.
 */
#pragma once

// The hero cards' bag: every card, sorted (held first), filtered by a quality tab and optionally to the cards held.
// A card opens its tip.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Toggle;
}

namespace LumoGame {

class CardEntry;
class CardItem;

class QunYingBagTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "QunYingBagTabItem";
  void SetTabImage(int32_t tabId) override;
};

class QunYingBagItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingBagItem";
  void SetCard(CardEntry* card, bool heldOnly);
  // Touches the item only when quality is 0 or its card's own, so it can't hide an item by tab.
  void SetActive(int32_t quality, bool heldOnly);
  // Hides an item of another quality; run it after SetCard, whose held filter it keeps.
  void SetColorQualityActive(int32_t quality, bool heldOnly);
  void ClickCard();
  const CardEntry* Card() const { return m_carddata; }

 protected:
  void ScriptGenerator() override;

 private:
  // Not owned; the filters and ClickCard do nothing while it is null.
  CardEntry* m_carddata = nullptr;
  CardItem* m_CardItem = nullptr;
};

class QunYingBagUIPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "QunYingBagUIPage";
  void OnPageShowed(int32_t oldTab, int32_t newTab) override;
  void RefreshCurrentChildPage() override;
  void Refresh();
  const std::vector<QunYingBagItem*>& Items() const { return m_QunYingBagItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  bool HeldOnly() const;

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goBagItem = nullptr;
  // Id of the tab shown, which is also the card quality to keep; 0 keeps all.
  int32_t type = 0;
  std::vector<QunYingBagItem*> m_QunYingBagItems;
};

class QunYingBagUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "QunYingBagUI";
  QunYingBagUI();
  ~QunYingBagUI() override;
  // Null until BindMemberProperty has run.
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  void OnToggleHadCardChange(bool on);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* m_tfBagTabNode = nullptr;
  engine::ui::Toggle* m_toggleHadCard = nullptr;
  engine::Node* m_tfChildPage = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

}  // namespace LumoGame
