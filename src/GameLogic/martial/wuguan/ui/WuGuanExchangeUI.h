#pragma once

// The martial hall's exchange shop: the ladder score buys goods, each with its own limit; and the season
// rewards by rank band with the role's place on the ladder.

#include <cstdint>
#include <vector>

#include "GameLogic/commerce/shop/ui/ExchangeShopUIBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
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

class MenPaiExchangeUIItem;
class RewardItemEx;

// The ladder score's exchange shop (shop 15) on a plain list of the shared exchange rows.
class WuGuanExchangeUI : public ExchangeShopUIBase {
 public:
  static constexpr const char* kName = "WuGuanExchangeUI";

  // The rewards of a purchase; nothing raises this, since the shop's buy reply shows them itself.
  void OnExchangeShopBuySucc(const net::CSExchangeShopBuyRes& resData);
  const std::vector<MenPaiExchangeUIItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RefreshList() override;

 private:
  std::vector<MenPaiExchangeUIItem*> m_items;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemNode = nullptr;
};

class WuGuanAwardItem : public UIWindowWidget {
 public:
  void Init(const ResDef::WuGuanRankBootyConfig& xyRankBootyConfig);

 protected:
  void ScriptGenerator() override;

 private:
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
