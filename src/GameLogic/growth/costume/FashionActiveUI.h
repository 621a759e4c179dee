#pragma once

// The window that celebrates a newly activated costume: the player dressed in it (or, for an equipment look, the
// worn piece wearing it), its name and its attributes, with a sound and a loop that ends when a tap closes it.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class FashionInfo;
class UIActorWidget;

class FashionActiveProperty : public UIEventItem<FashionActiveProperty> {
 public:
  void ShowProperty(const std::string& str);
  std::string Shown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textProVal = nullptr;
};

class FashionActiveUI : public UIWindowTpl<FashionActiveUI> {
 public:
  static constexpr const char* kName = "FashionActiveUI";

  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

  void Init(uint32_t fashionId);
  void UpdateUI();
  uint32_t LoopSoundId() const { return m_loopSoundId; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowRangeItem();
  void ShowModel();
  void ShowProperty();
  void PlaceShownModel();

  uint32_t m_curFashionID = 0;
  const FashionInfo* m_fashionInfo = nullptr;
  UIActorWidget* m_mainActorModel = nullptr;
  EquipItem* m_equipItem = nullptr;
  std::vector<FashionActiveProperty*> m_proList;
  uint32_t m_loopSoundId = 0;
  engine::Node* m_modelNode = nullptr;
  engine::Node* m_iconNode = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_itemProVal = nullptr;
  engine::ui::Text* m_textActiveName = nullptr;
};

}  // namespace LumoGame
