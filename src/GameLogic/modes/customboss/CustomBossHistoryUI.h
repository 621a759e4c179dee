#pragma once

// The custom boss's global defeat record, one line per record, asked for each time the window opens. The main
// window's boss model hides while it is open.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace net {
struct CsCustomBossGlobalRecord;
}  // namespace net

namespace LumoGame {

class CustomBossHistoryUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CustomBossHistoryUIItem";

  // A record of a boss the table does not know keeps the line's text.
  void Init(const net::CsCustomBossGlobalRecord& record);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textContent = nullptr;
};

class CustomBossHistoryUI : public UIWindow {
 public:
  static constexpr const char* kName = "CustomBossHistoryUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  const std::vector<CustomBossHistoryUIItem*>& Lines() const { return m_bossHistoryUiItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemHis = nullptr;
  std::vector<CustomBossHistoryUIItem*> m_bossHistoryUiItems;
};

}  // namespace LumoGame
