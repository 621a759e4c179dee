/*
 * The classes nest by plain pointer: the page holds the day rows and the tip, and a row holds its
 * reward items and a pointer to that same tip. Data flows down from Refresh through the SetValue
 * methods, and rows and items keep their own copies of it. The node pointers stay null until
 * ScriptGenerator binds them, so filling has to come after binding.
 */
#pragma once

// The merge-server celebration page: one row per day with its normal and lucky-bag rewards and a claim button,
// the lucky bag's unlock tip with its price and what unlocking would add, and the time left.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/ActivityLuckyBag.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// The lucky bag's unlock tip.
class MergeServerUIBoxTip : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MergeServerUIBoxTip";
  // Fills the tip but leaves its visibility alone; the caller shows it.
  void Init();

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickUnlock();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemRewardItem = nullptr;
  engine::ui::Text* m_textGetFuDai = nullptr;
  engine::ui::Image* m_imgGetFuDai = nullptr;
  std::vector<RewardItem*> m_items;
};

class MergeServerAwardItem : public RewardItem {
 public:
  static constexpr const char* kName = "MergeServerAwardItem";
  // bForward is true for normal rewards and false for lucky-bag ones. isLock shows the lock on
  // either kind, but holds back the claimable mark only for the lucky-bag kind.
  void SetValue(bool bForward, bool isLock, uint8_t state, const net::CSBootyAwardItem& award);
  bool GotShown() const;
  bool CanGetShown() const;
  bool LockShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  // Empty until the first SetValue; a copy, since a click needs it long after that call returned.
  std::optional<net::CSBootyAwardItem> m_award;
  engine::Node* m_goGot = nullptr;
  engine::Node* m_goCanGet = nullptr;
  engine::Node* m_goLock = nullptr;
};

// One day's row, with two reward lists built from one template under two parents.
class MergeServerUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MergeServerUIItem";
  void SetValue(const net::CSFuDaiActCfgEntry& entry, MergeServerUIBoxTip* tip);
  void OnClickGetBtn();
  uint8_t CurState() const { return m_curState; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowTip();

  std::optional<net::CSFuDaiActCfgEntry> m_entry;
  // The page's tip, shared by the rows; may be null.
  MergeServerUIBoxTip* m_fudaiTip = nullptr;
  uint8_t m_curDay = 0;
  uint8_t m_curState = 0;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_tfFuDaiAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::Node* m_btnGot = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Text* m_textDay = nullptr;
  std::vector<MergeServerAwardItem*> m_mergeServerUINeedItems;
  std::vector<MergeServerAwardItem*> m_fudaiAwardItems;
};

class MergeServerUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "MergeServerUI";
  void Refresh();
  const std::vector<MergeServerUIItem*>& Items() const { return m_mergeServerUIItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnHidden() override;

 private:
  // Refreshes first, so the locks are gone from the rows, then closes the tip.
  void UnLockMergeServerData();
  void OnClickFudai();
  void OnRule();

  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  engine::Node* m_goFuDaiInfo = nullptr;
  engine::Node* m_btnFudai = nullptr;
  engine::Node* m_goUnlock = nullptr;
  MergeServerUIBoxTip* m_boxTip = nullptr;
  std::vector<MergeServerUIItem*> m_mergeServerUIItems;
};

}  // namespace LumoGame
