#pragma once

// The hero road window: the levels that earn hero value with what each has earned of its cap, today's value
// against the daily cap, the way to the hero-road exchange shop, and the switch of the role's hero state. It
// follows every push while open. Its controller opens it on IXiaKeRoadUI.OnShowXiaKeRoadUI.

#include <vector>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/HeroRoad.h"
#include "Support/Ref.h"

namespace engine::ui {
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class XiaKeRoadItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XiaKeRoadItem";

  void Init(const net::CSXiaKeRoadValueConfigEntry* cfg);
  std::string DescText() const;
  std::string ProgressText() const;
  float SliderValue() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Slider* m_sliderVal = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
};

class XiaKeRoadUI : public UIWindow {
 public:
  static constexpr const char* kName = "XiaKeRoadUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  const std::vector<XiaKeRoadItem*>& RoadItems() const { return m_roadItems; }
  bool ToggleOn() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();
  void OnToggleTeamChange(bool isOn);

  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemXiaYiRoad = nullptr;
  engine::ui::Text* m_textTodayVal = nullptr;
  engine::ui::Toggle* m_toggleTeam = nullptr;
  std::vector<XiaKeRoadItem*> m_roadItems;
};

class XiaKeRoadControll : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
