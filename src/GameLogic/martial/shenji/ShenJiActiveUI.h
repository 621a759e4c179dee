/*
 * Declares a window that InitUI fills from a refit id and a star, and the one-line text widget it
 * uses for the skill description. The window keeps pointers to the table rows it drew from and to
 * the nodes bound at creation.
 */
#pragma once

// The window that celebrates a newly activated refit: its name, model and the skill it brings at its star.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/martial/shenji/ShenJiModelView.h"

namespace engine::ui {
class Text;
}
namespace ResDef {
struct ShenJiRefitConfig;
struct ShenJiRefitUpStarConfig;
}  // namespace ResDef

namespace LumoGame {

class ShenJiActiveDescItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ShenJiActiveDescItem";

  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textProVal = nullptr;
};

class ShenJiActiveUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShenJiActiveUI";

  void InitUI(uint32_t refitId, uint32_t star);
  size_t DescCount() const { return m_items.size(); }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  // Both rows belong to ShenJiCfgMgr and are not freed here. Each InitUI call replaces them, with
  // null when the lookup finds nothing.
  const ResDef::ShenJiRefitConfig* m_refitCfg = nullptr;
  const ResDef::ShenJiRefitUpStarConfig* m_refitStarUpCfg = nullptr;
  // Takes only parameter ids here; its parent node comes later, in OnCreate, before InitUI asks it
  // to show a model.
  ShenJiModelView m_mainModel{ResDef::ShenJiFuncID::SHENJI_FUNC_ACTIVE_UI_MODEL_SCALE,
                              ResDef::ShenJiFuncID::SHENJI_FUNC_ACTIVE_UI_MODEL_X_OFFSET,
                              ResDef::ShenJiFuncID::SHENJI_FUNC_ACTIVE_UI_MODEL_Y_OFFSET};
  std::vector<ShenJiActiveDescItem*> m_items;
  engine::Node* m_tfModel = nullptr;
  engine::Node* m_tfVlayProperty = nullptr;
  engine::Node* m_itemProVal = nullptr;
  engine::ui::Text* m_textActiveName = nullptr;
};

}  // namespace LumoGame
