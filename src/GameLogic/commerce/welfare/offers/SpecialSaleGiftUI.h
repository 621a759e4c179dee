#pragma once

// The special sale: one bundle at a discount for a limited time, paid with real money through a charge goods or
// with an in-game currency. The window shows the bundle with a model or a large picture, the rewards in a row
// joined by lines, the discount, the price and the time left, and buys it.

#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/net/ActivityFund.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace net {
struct CSGoodsInfoEntry;
}

namespace LumoGame {

class UIActorWidget;
struct BootyBaseShowData;

// A reward icon of the special sale's row, with the line that joins it to its neighbours.
class SpecialSaleUIItem : public RewardItemEx {
 public:
  static constexpr const char* kName = "SpecialSaleUIItem";
  void SetValue(const BootyBaseShowData& showData, size_t index, bool isEnd);
  // The joining line's sprite: "xstm_img_line_0", the index in decimal and the digit 1.
  static std::string LineSprite(size_t index);

 protected:
  void BindMemberProperty() override;

 private:
  engine::ui::Image* m_imgLine = nullptr;
  engine::Node* m_tfStartLine = nullptr;
  engine::Node* m_tfEndLine = nullptr;
};

class SpecialSaleGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "SpecialSaleGiftUI";

  // Copies the current offer and redraws; an offer of sub-id 0 changes nothing.
  void Init();
  void RefreshUI();
  void OnTimer();
  void OnChargeSucc();
  const std::optional<net::CSNotifyResSpecialSaleData>& Entry() const { return m_entry; }
  const std::vector<SpecialSaleUIItem*>& Items() const { return m_items; }
  // The id the model shows for an offer: the costume, else the model; a weapon shown in the player's weapon kind.
  static uint32_t ModelShowId(const net::CSNotifyResSpecialSaleData& entry);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

 private:
  void ShowBought(bool paid);
  void ShowPrice(const net::CSGoodsInfoEntry* goods);
  void ShowRewards(const net::CSGoodsInfoEntry* goods);
  void ShowModel();
  void SaveData();
  void OnClickBuy();

  std::optional<net::CSNotifyResSpecialSaleData> m_entry;
  std::vector<SpecialSaleUIItem*> m_items;
  GameTimerPtr m_timer;
  UIActorWidget* m_mainActorModel = nullptr;
  engine::ui::Image* m_imgBigIcon = nullptr;
  engine::Node* m_rectModel = nullptr;
  engine::Node* m_tfImageDiscount = nullptr;
  engine::ui::Text* m_textDiscount = nullptr;
  engine::Node* m_tfHundredDiscount = nullptr;
  engine::ui::Text* m_textHundredDiscount = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Image* m_imgBtn = nullptr;
  engine::ui::Text* m_textPrice = nullptr;
  engine::Node* m_textHasBuy = nullptr;
  engine::Node* m_rectCostLayout = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textCountTime = nullptr;
  engine::Node* m_tfBottom = nullptr;
};

}  // namespace LumoGame
