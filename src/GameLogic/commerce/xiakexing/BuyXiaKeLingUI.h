#pragma once

// The hero-token window: the season pass's privileges, one row each, and the token's price from the goods list;
// buying starts the charge flow. Once the token is bought the button greys and says so, without reopening.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/XianDao.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BuyXiaKeLingUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BuyXiaKeLingUIItem";
  void SetData(const ResDef::XiaKeXingPrivilegeConfig& row);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
};

class BuyXiaKeLingUI : public UIWindow {
 public:
  static constexpr const char* kName = "BuyXiaKeLingUI";

  bool NeedBlur() const override { return true; }
  bool IsSpecialAlphaUI() const override { return true; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  const std::vector<BuyXiaKeLingUIItem*>& Items() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshCost(bool askWhenMissing);
  void RefreshBtn();
  void OnShopDataChange() { RefreshCost(false); }
  void OnClickBuy();

  engine::Node* m_btnBuy = nullptr;
  engine::ui::Image* m_imgBuy = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textHadBuy = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemPrivilege = nullptr;
  std::vector<BuyXiaKeLingUIItem*> m_itemList;
};

}  // namespace LumoGame
