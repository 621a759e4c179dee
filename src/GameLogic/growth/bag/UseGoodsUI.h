#pragma once

// The batch-use window: how many of one stack to use, to compound as costume fragments, or to decompose into
// currency. Nothing is sent before the action button; a decomposition of a high-quality item asks first.

#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/growth/bag/UseGoodsParam.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct GoodsConfig;
}  // namespace ResDef

namespace LumoGame {

class ButtonExtension;
class RewardItemEquip;

// The decomposition's yield: a currency icon and its amount.
class UseGoodsDecomposeItem : public UIWindowWidget {
 public:
  void Show(int32_t currencyType, uint64_t amount);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

class UseGoodsUI : public UIWindow {
 public:
  static constexpr const char* kName = "UseGoodsUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void Init(const UseGoodsParam& param);
  void UpdateUseNum(uint32_t num);
  void AddGoodsNum();
  void SubtractGoodsNum();
  void OnValueChangedNum(const std::string& value);
  void OnClickMaxBtn();
  void OnClickUseBtn();
  uint32_t UseNum() const { return m_useNum; }
  uint32_t MaxNum() const { return m_maxNum; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void InitUiShow();
  void ShowInfo();
  void ShowDecompose();
  void GoodsDecompose();
  void OnClickCloseBtn() { Close(); }
  uint32_t StackCount() const;
  const ResDef::GoodsConfig* GoodsRow() const;
  ButtonExtension* HoldButton(const std::string& path, void (UseGoodsUI::*step)(), bool UseGoodsUI::* held);

  UseGoodsParam m_param;
  std::shared_ptr<GoodsInfo> m_goodsInfo;
  uint32_t m_useNum = 0;
  uint32_t m_maxNum = 0;
  // A hold that reached the end of the range stays ended until the control is let go.
  bool m_addHoldEnded = false;
  bool m_subtractHoldEnded = false;
  ButtonExtension* m_addHold = nullptr;
  ButtonExtension* m_subtractHold = nullptr;
  RewardItemEquip* m_equipItem = nullptr;
  UseGoodsDecomposeItem* m_decomposeItem = nullptr;

  engine::Node* m_imgbkg = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goLeftNum = nullptr;
  engine::ui::Text* m_textLeftNum = nullptr;
  engine::Node* m_goHaveNum = nullptr;
  engine::ui::Text* m_textHaveNum = nullptr;
  engine::Node* m_tfUse = nullptr;
  engine::ui::InputField* m_inputBuyNum = nullptr;
  engine::Node* m_tfBg = nullptr;
  engine::Node* m_hlayContent = nullptr;
  engine::Node* m_itemDecompose = nullptr;
  engine::ui::Text* m_textBtnName = nullptr;
};

}  // namespace LumoGame
