#pragma once

// Renaming the role: free while free renames are left, otherwise for one rename card.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace net {
struct CSRoleRenameRes;
}  // namespace net

namespace engine::ui {
class InputField;
}  // namespace engine::ui

namespace LumoGame {

class ChangeNameUI : public UIWindow {
 public:
  static constexpr const char* kName = "ChangeNameUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // The card cost as shown: "1/1" when held, the count in red when none is.
  static std::string CardCostText(uint32_t count);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void OnClickCommit();
  void OnRenamed(const net::CSRoleRenameRes& res);

  engine::ui::InputField* m_inputField = nullptr;
  engine::Node* m_imgProp = nullptr;
  engine::ui::Text* m_textInfo = nullptr;
  engine::Node* m_goSure = nullptr;
  uint32_t m_itemId = 0;
  uint32_t m_itemCount = 0;
};

}  // namespace LumoGame
