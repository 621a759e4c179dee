#pragma once

// The pop-up that celebrates a treasure just activated: its name, icon and effect and the attributes it starts
// with, over a blurred background with a looping sound. Dismissing it shows the next treasure of the queue.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/costume/FashionActiveUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// One row: an attribute, or a text.
struct FaBaoNewActiveResAttrImpactData {
  ResDef::ResAttrImpactData ImpactData;
  bool IsStringAttr = false;
  std::string AttrStr;
};

// One row of the window: the costume activation window's row.
using FaBaoNewActiveProperty = FashionActiveProperty;

class FaBaoNewActiveUI : public UIWindowTpl<FaBaoNewActiveUI> {
 public:
  static constexpr const char* kName = "FaBaoNewActiveUI";

  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

  void Init(uint32_t faBaoId);
  void UpdateUI();
  uint32_t CurFaBaoId() const { return m_curFaBaoId; }
  uint32_t LoopSoundId() const { return m_loopSoundId; }
  std::vector<std::string> Rows() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowRangeItem();
  void ShowProperty();
  void ShowEffect();
  void OnClickMaskBtn();

  uint32_t m_curFaBaoId = 0;
  uint32_t m_loopSoundId = 0;
  FaBaoEffectSlot m_effect;
  std::vector<FaBaoNewActiveResAttrImpactData> m_impactDataList;
  std::vector<FaBaoNewActiveProperty*> m_itemList;
  engine::Node* m_goEffect = nullptr;
  engine::ui::Text* m_textActiveName = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_itemProVal = nullptr;
};

}  // namespace LumoGame
