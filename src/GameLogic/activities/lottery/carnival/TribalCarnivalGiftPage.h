/*
 * Declares three nested levels of widget: a page holds pack rows, and a row holds its boxes. Data
 * goes down through Refresh, UpdateGiftItem and Init, with row and box each keeping a copy of the
 * entry shown; clicks travel as UI events and not as calls to the parent. A single pick takes its
 * own way down, through the two UpdateSingleGiftItem methods to RefreshItem, so that only one box
 * is redrawn.
 */
#pragma once

// The carnival's gift page: the packs with their name, purchases left, price and prize boxes. A choice box holds
// a prize the player picks in the prize choice window before the pack can be bought.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/carnival/TribalCarnivalTimedPage.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// One box of a pack.
class TribalCarnivalGiftDisplayItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TribalCarnivalGiftDisplayItem";
  // The BootyBoxType value of a box whose prize the player picks; any other value is treated as a
  // plain box.
  static constexpr int32_t kChoiceBox = 1;

  void Init(const net::CSTCGiftBootyCfgEntry* entry, int32_t giftId, int32_t displayIndex);
  void RefreshItem(const net::CSBootyAwardItem& award);
  void OnClickExchangeBtn();
  // Points into the box's own copy, so the pointer must not be kept across the next Init; null
  // when the box has no configuration.
  const net::CSTCGiftBootyCfgEntry* Entry() const { return m_diyEntry ? &*m_diyEntry : nullptr; }
  bool IsSelected() const { return m_isSelected; }
  engine::Node* GetAddBtn() const { return m_btnAdd; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowAward(const net::CSBootyAwardItem& award);

  std::optional<net::CSTCGiftBootyCfgEntry> m_diyEntry;
  int32_t m_giftId = 0;
  // True only after a pick through RefreshItem; a prize taken from the server's state does not set
  // it.
  bool m_isSelected = false;
  // Kept as a member because the prize's click handler reads it later.
  std::optional<net::CSBootyAwardItem> m_curAwardItem;
  RewardItemEx* m_rewardItem = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnAdd = nullptr;
  engine::Node* m_btnExchange = nullptr;
};

// One pack.
class TribalCarnivalGiftItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TribalCarnivalGiftItem";

  void UpdateGiftItem(const net::CSTCGiftCfgEntry* entry);
  void UpdateSingleGiftItem(uint32_t bootyId, int32_t index);
  // The ids of the choice boxes not picked yet on this page, in box order; none without boxes.
  std::optional<std::vector<uint32_t>> GetCanSelectItemBootyIds() const;
  void SwitchGoSelectBtn();
  void OnClickAwardBtn();
  void OnClickSelectBtn();
  void OnClickFreeBtn() {}
  const net::CSTCGiftCfgEntry& Entry() const { return m_entry; }
  int32_t TotalCanSelectCnt() const { return m_totalCanSelectCnt; }
  int32_t SelectItemCnt() const { return m_selectItemCnt; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowLimit(const net::CSTCGiftEntry* state);

  net::CSTCGiftCfgEntry m_entry;
  // Choice boxes in the pack, counted anew by each UpdateGiftItem.
  int32_t m_totalCanSelectCnt = 0;
  // Choices made so far; the pack can be bought when this equals m_totalCanSelectCnt.
  int32_t m_selectItemCnt = 0;
  std::vector<TribalCarnivalGiftDisplayItem*> m_displayGiftItems;
  engine::ui::Outline* m_outLineTxtAward = nullptr;
  engine::ui::Text* m_textGiftDesc = nullptr;
  engine::ui::Text* m_textLimit = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_btnAward = nullptr;
  engine::ui::Text* m_textAward = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::Node* m_btnSelect = nullptr;
};

class TribalCarnivalGiftPage : public TribalCarnivalTimedPage {
 public:
  static constexpr const char* kName = "TribalCarnivalGiftPage";

  void Refresh();
  void ShowSelectPage(uint32_t giftId, uint32_t bootyId);
  void ShowSelectPages(uint32_t giftId, const std::vector<uint32_t>& bootyIds);
  void UpdateSingleGiftItem(uint32_t giftId, uint32_t bootyId, int32_t index);
  const std::vector<TribalCarnivalGiftItem*>& GiftItems() const { return m_giftItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickRuleBtn();

  // In the order of the configured packs, which can differ from the order on screen once a
  // sold-out row has moved to the end.
  std::vector<TribalCarnivalGiftItem*> m_giftItems;
  uint32_t m_lastGiftId = 0;
  engine::Node* m_tfGiftItemNode = nullptr;
  engine::Node* m_itemGift = nullptr;
};

}  // namespace LumoGame
