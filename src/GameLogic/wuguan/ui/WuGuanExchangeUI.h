/*
 * Two windows and their row widgets. The shop window owns the cached goods list and hands entries
 * to its rows, which keep copies; the award window hands a config row to each of its own, which
 * looks up the rewards for that band. The row vectors hold raw pointers to widgets that FillList
 * fills from a template node.
 */
#pragma once

// The martial hall's exchange shop: the ladder score buys goods, each with its own limit; and the season
// rewards by rank band with the role's place on the ladder.

#include <cstdint>
#include <vector>

#include "GameLogic/ui/UIEventItem.h"
#include "GameLogic/ui/UIWindow.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct BootyConfig;
struct WuGuanRankBootyConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

// One goods row. Until UpdateUI has received an entry, m_hasData stays false and both RefreshCost
// and the exchange button do nothing.
class WuGuanExchangeUIItem : public UIEventItem<WuGuanExchangeUIItem> {
 public:
  void UpdateUI(int32_t shopType, const net::CSExchangeShopItemData* data);
  void RefreshCost();
  void OnClickExchangeBtn();
  bool HaveCnt() const { return m_bHaveCnt; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  // The row's own copy of the entry, from which the click works out the remaining purchases. The
  // three currency and number fields below repeat parts of it and are set together with it in
  // UpdateUI.
  net::CSExchangeShopItemData m_csExchangeShopItemData;
  bool m_hasData = false;
  uint32_t m_shopItemNO = 0;
  int32_t m_currencyType = 0;
  uint32_t m_currencyVal = 0;
  // False once the bought count reaches the limit. The click then shows a tip but still goes on to
  // the currency check.
  bool m_bHaveCnt = false;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Image* m_imgExchange = nullptr;
  engine::ui::Text* m_textLeftTimes = nullptr;
  engine::Node* m_textLimitType = nullptr;
};

// Init has to be called after the window is created: it supplies the shop type, without which
// replies are dropped.
class WuGuanExchangeUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanExchangeUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t type);
  void RefreshGongXian();
  // Also records the currency as the one the goods list is filtered by, so a call changes more
  // than the header. The rows on screen are not rebuilt until the next reply.
  void SetGongXianDisplay(int32_t currencyType);
  void OnExchangeShopChange(const net::CSQueryExchangeShopRes& resData);
  void OnExchangeShopBuySucc(const net::CSExchangeShopBuyRes& resData);

  int32_t CurCurrencyType() const { return m_curCurrencyType; }
  const std::vector<WuGuanExchangeUIItem*>& Items() const { return m_items; }

  // The goods order of shop types 11 and 4: a stable ascending order by number, and in shop 11 those with
  // purchases left first.
  struct ArrayComparer {
    int32_t m_shopType = 0;
    bool operator()(const net::CSExchangeShopItemData& a, const net::CSExchangeShopItemData& b) const;
  };
  // The currency a shop type trades in; 0 for a type without one.
  static int32_t CurrencyOfShop(int32_t shopType);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void RefreshList();
  static void OnClickItem(uint32_t itemId, uint32_t count);

  // 0 until Init; no accepted reply type is 0, so nothing is listed before then.
  int32_t m_curShopType = 0;
  int32_t m_curCurrencyType = 0;
  // The latest accepted reply, after sorting where the shop type asks for it; RefreshList reads
  // the goods from here.
  net::CSExchangeShopAllItemData m_dataCahce;
  std::vector<WuGuanExchangeUIItem*> m_items;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemNode = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgGongXian = nullptr;
  engine::ui::Text* m_textGongXian = nullptr;
};

// One rank band with its reward icons.
class WuGuanAwardItem : public UIWindowWidget {
 public:
  void Init(const ResDef::WuGuanRankBootyConfig& xyRankBootyConfig);

 protected:
  void ScriptGenerator() override;

 private:
  // Pointers to config rows this widget does not own; the vector is replaced on each Init, before
  // the icons are filled from it.
  std::vector<const ResDef::BootyConfig*> m_rows;
  std::vector<RewardItemEx*> m_rewards;
  engine::ui::Image* m_imgRank = nullptr;
  engine::ui::Text* m_textRange = nullptr;
  engine::Node* m_tfRewardRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
};

class WuGuanAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanAwardUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Reads the rank from the rank data manager and takes no arguments, so it can be called again at
  // will.
  void HandleRankData();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<WuGuanAwardItem*> m_items;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::ui::Text* m_textMyRank = nullptr;
  engine::ui::Text* m_textInfo = nullptr;
};

}  // namespace LumoGame
