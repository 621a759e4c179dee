#pragma once

// Ticks among six quality grades; the choice is remembered on the device for the next time.

#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/CommonChooseParam.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class ChooseItem;

class CommonChooseUI : public UIWindow {
 public:
  static constexpr const char* kName = "CommonChooseUI";
  static constexpr int32_t kGradeCount = 6;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // A null request closes the window.
  void Init(std::shared_ptr<const CommonChooseParam> param);
  void AddChooseItem(int32_t index);
  void RmvChooseItem(int32_t index);
  const std::vector<int32_t>& Chosen() const { return m_chooseList; }
  const std::vector<ChooseItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FillItems();
  void OnClickOk();
  void OnClickClose();
  void Save();

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemGou = nullptr;
  std::vector<ChooseItem*> m_items;
  std::vector<int32_t> m_chooseList;
  std::shared_ptr<const CommonChooseParam> m_param;
};

}  // namespace LumoGame
