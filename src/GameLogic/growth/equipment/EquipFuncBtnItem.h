#pragma once

// One button of the role page's growth strip: the feature's icon, its caption and a red dot.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipFuncBtnItem : public UIEventItem<EquipFuncBtnItem> {
 public:
  static constexpr const char* kName = "EquipFuncBtnItem";

  // The icon and caption of feature `fType` (the caption is hidden in the English edition); `nType` is unused.
  void Init(int32_t nType, int32_t fType);
  void ShowRed(bool isShow);
  bool RedShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgFunc = nullptr;
  engine::ui::Text* m_textFunc = nullptr;
  engine::Node* m_goFashionRed = nullptr;
};

}  // namespace LumoGame
