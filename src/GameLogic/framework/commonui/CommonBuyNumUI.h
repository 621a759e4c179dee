#pragma once

// Chooses how many of a daily-limited purchase to buy: plus and minus step while held, Max takes all that is
// left today, and the total price turns red when the player cannot pay it. A feature with its own purchase
// derives from it and sends its request in OnClickUse.

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncOpen.h"

namespace engine::ui {
class Image;
struct PointerEventData;
}  // namespace engine::ui

namespace LumoGame {

class CommonBuyNumUI : public UIWindow {
 public:
  static constexpr const char* kName = "CommonBuyNumUI";
  static constexpr float kRepeatAfterSeconds = 1.0f;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void InitCfg(ResDef::FuncType type, uint32_t dailyCanBuyCnt, int32_t singlePrice, ResDef::CurrencyType priceType);
  uint32_t UseNum() const { return m_useNum; }
  void OnClickAdd();
  void OnClickSubtract();
  void OnClickMax();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnUpdate() override;
  // Sends the purchase of UseNum() and closes; the server decides whether the role can pay.
  virtual void OnClickUse();

 private:
  void BindHold(std::string_view path, bool add);
  void SetUseNum(uint32_t n);
  void RefreshPrice();

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textBuyNum = nullptr;
  engine::ui::Text* m_textSurplus = nullptr;
  engine::ui::Text* m_textUse = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCancel = nullptr;

  uint32_t m_useNum = 1;
  uint32_t m_itemCntMax = 0;
  int32_t m_singlePrice = 0;
  ResDef::CurrencyType m_priceType{};
  ResDef::FuncType m_funcType{};
  bool m_isPressAdd = false;
  bool m_isPressSubtract = false;
  float m_pressAddTime = 0;
  float m_pressSubtractTime = 0;
};

}  // namespace LumoGame
