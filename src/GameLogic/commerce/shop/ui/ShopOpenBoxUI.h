#pragma once

// The rewards of a box just opened, flown out of the box one after another (at once when the box type's skip
// toggle is on), with the buy-again button: by key when the player holds one, else at the next step of the box's
// price ladder, so each paid opening in a row climbs one step.

#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Common.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui
namespace ResDef {
struct BuyBoxConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemNew;

class ShopOpenBoxUIItem : public UIEventItem<ShopOpenBoxUIItem> {
 public:
  static constexpr const char* kName = "ShopOpenBoxUIItem";
  void RefreshUI(const net::CSBootyAwardItem* data);
  // The icon's size within its place, so that the names of a full box's lines stay clear of the next line.
  void SetIconScale(float scale);

 private:
  RewardItemNew* m_rewardItem = nullptr;
};

class ShopOpenBoxUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShopOpenBoxUI";
  static constexpr float BTN_DELAY_TIME1 = 2;
  static constexpr float BTN_DELAY_TIME2 = 4;
  static constexpr float EFFECT_DELAY_TIME = 1.2f;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void RefreshUI(const net::CSBootyAwardList& bootyAwardList, const ResDef::BuyBoxConfig& boxConfig,
                 int32_t alreadyBuyNum);
  void RefreshBtn();
  void OnClickBuyAgainBtn();
  // Where reward i of a box type lies in the row: box type 3 lays five to a line, the others at the centre.
  static std::pair<float, float> TargetPlace(uint8_t boxType, size_t index, size_t count);
  const std::vector<ShopOpenBoxUIItem*>& Items() const { return m_itemList; }
  int32_t AlreadyBuyNum() const { return m_alreadyBuyNum; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void RefreshItemInfoList(const net::CSBootyAwardList& awards, bool needSkipAnim);
  void ShowButtons();
  void OnToggleSkipAnimChange(bool isOn);

  const ResDef::BuyBoxConfig* m_boxCfgCache = nullptr;
  int32_t m_alreadyBuyNum = 0;
  size_t m_awardCount = 0;
  GameTimerPtr m_delayShowTimer;
  std::vector<ShopOpenBoxUIItem*> m_itemList;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_tfBaoxiangguangxiao = nullptr;
  engine::Node* m_rectBottomParentEffect = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textQuality = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goBuyAgain = nullptr;
  engine::ui::Text* m_textAgain = nullptr;
  engine::Node* m_rectItemBuy = nullptr;
  engine::ui::Image* m_imgItemIcon = nullptr;
  engine::ui::Text* m_textItemCost = nullptr;
  engine::Node* m_goUseCurrency = nullptr;
  engine::ui::Image* m_imgDiscount = nullptr;
  engine::ui::Text* m_textDiscount = nullptr;
  engine::Node* m_rectOriginal = nullptr;
  engine::ui::Image* m_imgOriginal = nullptr;
  engine::ui::Text* m_textOriginal = nullptr;
  engine::ui::Toggle* m_toggleSkipAnim = nullptr;
};

}  // namespace LumoGame
