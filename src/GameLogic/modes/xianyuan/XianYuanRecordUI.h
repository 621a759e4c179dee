/*
 * Declares two separate windows that share no state. The record window depends on an Init call
 * after it opens and is then filled by an event, while the gift window fills itself in OnCreate
 * from data already received.
 */
#pragma once

// The ranked boss challenge's battle records, newest first; showing them clears the new-records mark.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/XianYuan.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

// Only pointers to the widgets are stored, so these declarations are enough here.
class RecordItem;
class RewardItemEx;

class XianYuanRecordUI : public UIWindow {
 public:
  static constexpr const char* kName = "XianYuanRecordUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // Must be called once the window exists: it sends the request, and without it no records are
  // asked for.
  void Init();
  void Refresh(const net::CSGetXianYuanRecordRes& res);
  const std::vector<RecordItem*>& Rows() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  // Kept between answers and refitted to each one; index i shows the i-th newest record.
  std::vector<RecordItem*> m_itemList;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  engine::Node* m_goEmptyTip = nullptr;
};

// The free and the paid gift of the mode; a bought gift's button turns grey.
class XianYuanBuyGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "XianYuanBuyGiftUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Refresh();
  void RefreshBtn();
  static void SetGray(engine::Node& button, bool gray);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnClickFreeGiftBtn();
  void OnClickBuyGiftBtn();

  // The two kinds need separate lists, because each list is fitted to the reward count of its own
  // offer.
  std::vector<RewardItemEx*> m_freeGiftItemList;
  std::vector<RewardItemEx*> m_buyGiftItemList;
  engine::Node* m_btnFreeGift = nullptr;
  engine::Node* m_goFreeGiftContent = nullptr;
  engine::Node* m_btnBuyGift = nullptr;
  engine::ui::Text* m_textMoneyCount = nullptr;
  engine::Node* m_goBuyGiftContent = nullptr;
  engine::Node* m_itemGift = nullptr;
};

}  // namespace LumoGame
