/*
 * The window keeps the chosen count, the allowance and the unit price as plain numbers, and its
 * methods write the texts from them.
 */
#pragma once

// Buying extra ladder battles for today, each at the same price; plus and minus count on a long press.

#include <cstdint>

#include "GameLogic/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class WuGuanBuyNumUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanBuyNumUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void UpdateUseNum(uint32_t num);
  void SetPiceCost(int64_t pice);
  void OnClickAdd();
  void OnClickSubtract();
  void OnClickMax();
  void OnClickBuy();

  uint32_t UseNum() const { return m_useNum; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // The flag is taken by reference to a member, which the step itself clears when it is refused;
  // the next frame then returns at once.
  void HoldStep(bool& pressed, float& pressTime, void (WuGuanBuyNumUI::*step)());

  uint32_t m_useNum = 1;
  // Read once in OnCreate and not refreshed while the window is open.
  uint32_t m_itemCntMax = 0;
  int32_t m_singlePrice = 0;
  int32_t m_priceType = 0;
  bool m_isPressAdd = false;
  // Seconds the plus button has been held, counted from the latest press; it means something just
  // while m_isPressAdd is set.
  float m_pressAddTime = 0;
  bool m_isPressSubtract = false;
  float m_pressSubtractTime = 0;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_goAdd = nullptr;
  engine::Node* m_goSubtract = nullptr;
  engine::ui::Text* m_textRemain = nullptr;
  engine::ui::Text* m_textBuy = nullptr;
  engine::ui::Text* m_textPrice = nullptr;
  engine::ui::Image* m_imgPrice = nullptr;
  engine::ui::Text* m_textCancel = nullptr;
};

}  // namespace LumoGame
