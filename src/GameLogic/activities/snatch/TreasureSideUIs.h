/*
 * Keeps the state behind the snatch side windows and splits the work between windows and the
 * smaller items they are filled with. The entry window holds its own copy of a cell together with
 * a ticket range. The result and numbers windows share one number item, and the record window owns
 * a page switcher whose page holds rows that can open the numbers window. Node pointers start as
 * null and are set in ScriptGenerator, so Init, the row setters and the text getters are of use
 * only after it.
 */
#pragma once

// Snatch treasure's side windows: the entry window that chooses how many tickets to put into a cell, the result of
// a put with its points and lucky numbers, the record window with the player's rounds and the server's draws, and
// the numbers of one of the player's rounds.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ActivitySnatchTreasure.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItem;
class RewardItemEx;

// RefreshInfo derives the allowed range from the configuration, the round and the player's
// balance; the count buttons then move within it, and the enter button checks it once more before
// sending.
class TreasureEnterUI : public UIWindow {
 public:
  static constexpr const char* kName = "TreasureEnterUI";
  void Init(const net::CSDuoBaoActCellDataEntry* entry);
  uint32_t BuyNum() const { return m_buyNum; }
  void SetBuyNum(uint32_t value);
  // At the upper end the step is cut back: with a range of 1 to 5, 5 + 1 gives 5.
  void OnClickAddBtn() { SetBuyNum(m_buyNum + 1); }
  // At the lower end the step is raised back: with a range of 1 to 5, 1 - 1 is 0 and gives 1.
  void OnClickSubtractBtn() { SetBuyNum(m_buyNum - 1); }
  void OnClickMaxBtn();
  void OnClickEnterBtn();
  // The range for a single put, 1 to 10 until a refresh finds the cell's configuration. A MaxNum
  // of 0 means that nothing more can be put in, and MaxNum may also lie below MinNum.
  uint32_t MinNum = 1;
  uint32_t MaxNum = 10;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void RefreshInfo();
  void OnDataChange();
  void OnClickItem();
  void ShowCount();
  static uint32_t Balance();

  // Empty before Init and again once the cell is gone; RefreshInfo reads it without a check.
  std::optional<net::CSDuoBaoActCellDataEntry> m_actDataEntry;
  // RefreshInfo looks for this 2 and puts the configured least in its place.
  uint32_t m_buyNum = 2;
  // 0 means there is no item to open, and a click on the prize does nothing.
  uint32_t m_itemId = 0;
  RewardItem* m_rewardItem = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textRemainRound = nullptr;
  engine::ui::Slider* m_sliderValue = nullptr;
  engine::ui::Text* m_textSlider = nullptr;
  engine::ui::Text* m_textBuyNum = nullptr;
  engine::Node* m_goHasBuyNum = nullptr;
  engine::ui::Text* m_textHasBuyNum = nullptr;
};

// One number with a prize mark that can be switched on, used by both TreasureResultUI and
// MyTreasureNumUI.
class TreasureNumItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TreasureNumItem";
  void Init(int32_t num, bool isPrizeNum);
  std::string NumText() const;
  bool PrizeShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_imgPrizeNum = nullptr;
};

class TreasureResultUI : public UIWindow {
 public:
  static constexpr const char* kName = "TreasureResultUI";
  void Init(const net::CSDuoBaoActInputRes& res);
  const std::vector<TreasureNumItem*>& NumItems() const { return m_treasureNumItems; }
  engine::ui::Text* ScoreText() const { return m_textGetScore; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowNumItems();

  net::CSDuoBaoActInputRes m_actInputRes;
  std::vector<TreasureNumItem*> m_treasureNumItems;
  engine::ui::Text* m_textGetScore = nullptr;
  engine::Node* m_gridItem = nullptr;
  engine::Node* m_itemNum = nullptr;
};

// Marks the number that equals the entry's AwardNum. A TreasureRecordPageItem opens it with a copy
// of its own record.
class MyTreasureNumUI : public UIWindow {
 public:
  static constexpr const char* kName = "MyTreasureNumUI";
  void Init(const net::CsDuoBaoPlayerRecordEntry* entry);
  const std::vector<TreasureNumItem*>& NumItems() const { return m_treasureNumItems; }

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<TreasureNumItem*> m_treasureNumItems;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_gridItem = nullptr;
  engine::Node* m_itemNum = nullptr;
};

// One row for both record lists: SetMyValue and SetSvrValue each set the shared parts anew, so a
// row can change from one kind to the other.
class TreasureRecordPageItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TreasureRecordPageItem";
  void SetMyValue(const net::CsDuoBaoPlayerRecordEntry* entry);
  void SetSvrValue(const net::CsDuoBaoRecordEntry* entry);
  engine::ui::Text* RoundText() const { return m_textRound; }
  engine::ui::Text* RoundNumText() const { return m_textRoundNum; }
  engine::Node* MyNumButton() const { return m_btnMyNum; }

 protected:
  void ScriptGenerator() override;

 private:
  void SetRoundInfo(uint32_t round, uint32_t cellId);
  void ShowRewards(uint32_t cellId);
  void OnClickMyNum();

  // Set only while the row shows one of the player's records; when it is empty, OnClickMyNum
  // returns at once.
  std::optional<net::CsDuoBaoPlayerRecordEntry> m_myEntry;
  std::vector<RewardItemEx*> m_rewardItems;
  engine::ui::Text* m_textRound = nullptr;
  engine::ui::Text* m_textRoundNum = nullptr;
  engine::Node* m_btnMyNum = nullptr;
  engine::Node* m_tfPrize = nullptr;
  engine::ui::Text* m_textPrizeNum = nullptr;
  engine::ui::Text* m_textPrizeName = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
};

// Serves both tabs of the record window; the show type passed to OnPageShowed picks the list.
class TreasureRecordPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "TreasureRecordPageUI";
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  const std::vector<TreasureRecordPageItem*>& Items() const { return m_treasureRecordPageItems; }

 protected:
  void ScriptGenerator() override;

 private:
  void SetValue();

  int32_t m_treasureRecordType = 0;
  std::vector<TreasureRecordPageItem*> m_treasureRecordPageItems;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemTreasureRecord = nullptr;
};

// Adds nothing but its name to SwitchTabItem; TreasureRecordUI passes it on as the type of its
// tabs.
class TreasureRecordTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "TreasureRecordTabItem";
};

class TreasureRecordUI : public UIWindow {
 public:
  static constexpr const char* kName = "TreasureRecordUI";
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  // Created in BindMemberProperty, so PageMgr returns null before that.
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::Node* m_tfActivityPanel = nullptr;
  engine::Node* m_tfTabNode = nullptr;
};

}  // namespace LumoGame
