#pragma once

// The link window over the chat input: an emoji tab with every chat emoji format, and a goods tab with the
// player's equipment, which the cross-server channels leave out. A tap inserts the emoji or the item's link.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

enum class EChatLinkTabType : int32_t { Emoji = 1, Goods = 2 };

class ChatLinkUI : public UIWindow {
 public:
  static constexpr const char* kName = "ChatLinkUI";

  class Cell : public UIEventItem<Cell> {};

  ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
  void Init(int32_t channel);
  const std::vector<EChatLinkTabType>& Tabs() const { return m_tabs; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowTab(EChatLinkTabType tab);
  void FillEmoji();
  void FillGoods();

  std::vector<EChatLinkTabType> m_tabs;
  std::vector<Cell*> m_tabItems, m_emojiItems, m_goodsItems;
  EChatLinkTabType m_curTab = EChatLinkTabType::Emoji;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_itemEmojiPage = nullptr;
  engine::Node* m_itemGoodsPage = nullptr;
  engine::Node* m_itemEmoji = nullptr;
  engine::Node* m_itemGoods = nullptr;
};

}  // namespace LumoGame
