#pragma once

// Confirms a paid god-tree action with its price and what is left today: one award ticket, or a skill selection.
// It stays open until the server's answer to the request closes it.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class GodTreeBuyTipEnum : int32_t;

class GodTreeBuyTipUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreeBuyTipUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(GodTreeBuyTipEnum tipType, uint32_t skillId);
  int32_t Surplus() const { return m_surplus; }
  std::string Content() const;
  void OnClickConfirmBtn();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  GodTreeBuyTipEnum m_buyTipEnum{};
  int32_t m_surplus = 0;
  uint32_t m_skillId = 0;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textContent = nullptr;
  engine::ui::Text* m_textCancel = nullptr;
  engine::ui::Text* m_textConfirm = nullptr;
};

}  // namespace LumoGame
