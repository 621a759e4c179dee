/*
 * Declares the result window of a card draw and the item it shows for each card. Init must run
 * before OnClickAgainBtn can do anything, as it stores the reply, draw type and card list that the
 * repeat draw is built from.
 */
#pragma once

// A draw's result: the cards drawn (on a pentagon when five), the chips gained, the draw sounds and the same draw
// again.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/HeroCard.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CardEntry;
class CardItem;
class UIEffectGo;

class QunYingAwardUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingAwardUIItem";
  void SetValue(const CardEntry* card, size_t index, bool five);
  static void SetPos(engine::Node& node, size_t index, bool five);
  static int32_t GetCardEffectId(int32_t quality);
  bool HasEffect() const { return m_goEffectRed != nullptr; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfEffectNode = nullptr;
  CardItem* m_cardItem = nullptr;
  // Null when the last card set had no effect; HasEffect reads just this.
  UIEffectGo* m_goEffectRed = nullptr;
};

class QunYingAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "QunYingAwardUI";
  ModalType GetModalType() const override { return ModalType::TransparentType; }

  void Init(const net::CSTakeCardTakeRes& res);
  void OnClickAgainBtn();
  const std::vector<QunYingAwardUIItem*>& Items() const { return qunYingAwardUIItems; }
  int32_t Chips() const { return m_spnum; }
  int32_t AgainPrice() const { return m_CostNum; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void SetAgainCost();
  void PlaySounds();

  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goAwardItem = nullptr;
  engine::Node* m_tfSuipian = nullptr;
  engine::ui::Image* m_imgSuipian = nullptr;
  engine::ui::Text* m_textSPNum = nullptr;
  engine::ui::Image* m_imgCostQuan = nullptr;
  engine::ui::Text* m_textCostNumQuan = nullptr;
  engine::ui::Image* m_imgCostIcon = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  // Empty until the first Init, and OnClickAgainBtn does nothing while it is.
  std::optional<net::CSTakeCardBaseData> m_cruCSTakeCardBaseData;
  uint8_t m_curTakeCardType = 0;
  // In award order: the index picks both the item and its pentagon corner, and the size is the
  // number of cards to draw again.
  std::vector<const CardEntry*> m_cardEntries;
  int32_t m_spnum = 0;
  uint32_t m_itemCount = 0;
  bool m_isUseItem = false;
  int32_t m_CostType = 0;
  // Currency left to pay after items, so 0 when they cover the whole draw.
  int32_t m_CostNum = 0;
  // Id of the reward sound; 0 means there is nothing to stop.
  uint32_t m_soundId = 0;
  std::vector<QunYingAwardUIItem*> qunYingAwardUIItems;
};

}  // namespace LumoGame
