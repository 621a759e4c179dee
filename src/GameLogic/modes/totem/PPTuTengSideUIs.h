/*
 * Declares the award, rule and purchase windows with their row and tab types, plus the three
 * functions that tell the day's allowances and the next price. Both kinds of award row share the
 * layout and the icon filling of PPTuTengAwardItemBase and differ in their data and in the claim
 * button. The award window keeps its rows in one list per tab and refreshes them from the data
 * manager, whereas the rule window only switches between two texts. The three free functions are
 * defined beside the main totem window, so that window and the purchase window work with the same
 * limits and price.
 */
#pragma once

// The totem challenge's side windows: the award window with a tab of daily-score awards and a tab of chapter
// rewards, the rule window with its two text tabs, and the purchase window of one more challenge.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Totem.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ResDef {
struct LadderPriceConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

// The day's free and buyable challenges, and the price of the next purchase (null without a price row).
int32_t PPTuTengFreeBattles();
int32_t PPTuTengBuyableBattles();
const ResDef::LadderPriceConfig* PPTuTengNextPrice();

// The rows of both award tabs: a title, the award icons and a claim button.
class PPTuTengAwardItemBase : public UIEventItem<PPTuTengAwardItemBase> {
 public:
  // Reports the last state given to SetButtonGray, and false before that.
  bool GetButtonGray() const { return m_gray; }
  engine::ui::Text* TitleText() const { return m_textTitle; }
  // The caption of the claim button, not the row's title.
  engine::ui::Text* GetText() const { return m_textGet; }
  engine::Node* GetButton() const { return m_btnGet; }

 protected:
  void ScriptGenerator() override;
  void ShowAwards(const net::CSBootyAwardList& awards);
  // Empty by default, so a row type without a claim needs no handler of its own.
  virtual void OnClickGet() {}
  void SetButtonGray(bool gray);

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAward = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  std::vector<RewardItemEx*> m_rewards;
  bool m_gray = false;
};

class PPTuTengAwardItemOne : public PPTuTengAwardItemBase {
 public:
  static constexpr const char* kName = "PPTuTengAwardItemOne";
  void Init(const net::CSPPTTScoreAwardEntry& row);

 protected:
  void OnClickGet() override;

 private:
  // A copy of the row, empty until Init, so a click does not depend on the manager's list staying
  // unchanged.
  std::optional<net::CSPPTTScoreAwardEntry> m_data;
};

class PPTuTengAwardItemTwo : public PPTuTengAwardItemBase {
 public:
  static constexpr const char* kName = "PPTuTengAwardItemTwo";
  void Init(const net::CSPPTTFinChapterAwardEntry& row);

 private:
  std::optional<net::CSPPTTFinChapterAwardEntry> m_data;
};

class PPTuTengAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "PPTuTengAwardUI";
  // Takes the tab number counted from 1, not the list index.
  void RefreshUI(int32_t selected);
  void RefreshAward();
  void RefreshAwardOne();
  const std::vector<PPTuTengAwardItemOne*>& OneItems() const { return m_oneItems; }
  const std::vector<PPTuTengAwardItemTwo*>& TwoItems() const { return m_twoItems; }
  SwitchTabItem* TabOf(int32_t tab) const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_tfTabLayout = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_tfScoreAward = nullptr;
  engine::Node* m_tfScoreContent = nullptr;
  engine::Node* m_itemAwardOne = nullptr;
  engine::Node* m_tfChapterAward = nullptr;
  engine::Node* m_tfChapterContent = nullptr;
  engine::Node* m_itemAwardTwo = nullptr;
  engine::Node* m_btnGetAll = nullptr;
  engine::ui::Text* m_textDice = nullptr;
  // Kept in tab order: the tab with number n is at index n - 1.
  std::vector<SwitchTabItem*> m_switchTabList;
  std::vector<PPTuTengAwardItemOne*> m_oneItems;
  std::vector<PPTuTengAwardItemTwo*> m_twoItems;
};

// Also serves as the key of the tab map; None has no tab.
enum class PPTuTengRuleUIType : int32_t { None = 0, TypeIndroduce = 1, TypeMonster = 2 };

// Adds only its own name to SwitchTabItem. The rule window creates it by type, while the award
// window clones a tab node of its prefab.
class PPTuTengTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "PPTuTengTabItem";
};

class PPTuTengRuleUI : public UIWindow {
 public:
  static constexpr const char* kName = "PPTuTengRuleUI";
  void SwitchTab(PPTuTengRuleUIType id);
  engine::Node* IntroduceScroll() const { return m_scrollInfroduce; }
  engine::Node* MonsterScroll() const { return m_scrollMonster; }

 protected:
  void ScriptGenerator() override;
  // Opens on the introduction. SwitchTab needs the bound nodes and the tabs, so ScriptGenerator
  // has to run before this.
  void OnCreate() override { SwitchTab(PPTuTengRuleUIType::TypeIndroduce); }

 private:
  engine::Node* m_scrollInfroduce = nullptr;
  engine::ui::Text* m_textContentTip = nullptr;
  engine::Node* m_scrollMonster = nullptr;
  engine::ui::Text* m_textMonster = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  // A tab that could not be created gets no entry, so loops over the map need no null check.
  std::map<PPTuTengRuleUIType, PPTuTengTabItem*> m_tabDic;
};

class PPTuTengBuyUI : public UIWindow {
 public:
  static constexpr const char* kName = "PPTuTengBuyUI";
  // Sends a purchase of one challenge and closes the window; without a price or with the day's
  // purchases used up it does neither.
  void OnClickBuyBtn();
  engine::ui::Text* ButtonText() const { return m_richTextBtn; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_richTextBtn = nullptr;
};

}  // namespace LumoGame
