#pragma once

// The cells of the pet windows: a pet's cell (picture, level or fragment progress, marks), a skill with its name,
// a skill icon with its lock, and one attribute row with its gain at the next level.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
struct SkillBaseConfg;
}  // namespace ResDef

namespace LumoGame {

class ChongWuInfo;

// Type 1 shows the fragment bar in place of the level. A develop cell stands in a development page for the item
// that the next step costs; a bag cell stands for the pet and opens its development window.
class ChongWuInfoItem : public UIEventItem<ChongWuInfoItem> {
 public:
  static constexpr const char* kName = "ChongWuInfoItem";

  void Init(const ChongWuInfo* info, int32_t type, bool isDevelop, bool showArrow, bool showBg, bool showSlider);
  void SetState(bool showArrow, bool showBg, bool showSlider);
  void SetInfo();
  void RefreshData() { SetInfo(); }
  void SetFightState();
  void RefreshDevelopArrState();
  const ChongWuInfo* Info() const { return m_info; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickFrame();

  const ChongWuInfo* m_info = nullptr;
  int32_t m_type = 0;
  bool m_isDevelop = false;
  engine::Node* m_goBg = nullptr;
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goCanLvUp = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::Node* m_goSliderBar = nullptr;
  engine::ui::Slider* m_sliderProcess = nullptr;
  engine::ui::Text* m_textSuiPian = nullptr;
  engine::Node* m_goFight = nullptr;
  engine::Node* m_goCanActive = nullptr;
};

class ChongWuSkillItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ChongWuSkillItem";

  void SetData(const ResDef::SkillBaseConfg* row, bool reward, const std::string& extra);
  uint32_t SkillId() const { return m_skillId; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textSkillName = nullptr;
  uint32_t m_skillId = 0;
};

class ChongWuDevelopSkillItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ChongWuDevelopSkillItem";

  void SetData(const ResDef::SkillBaseConfg* row, bool isActive);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgSkill = nullptr;
  engine::Node* m_goSuo = nullptr;
  uint32_t m_skillId = 0;
};

class ChongWuPropertyValueItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ChongWuPropertyValueItem";

  void ShowString(const std::string& cur, const std::string& next);
  // A pet attribute adds the role's damage times the level's and the step's attack shares.
  void Init(const ChongWuInfo& info, const ResDef::ResAttrImpactData* cur, const ResDef::ResAttrImpactData* next,
            float coefficient, bool isPetAttr);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textCurValue = nullptr;
  engine::ui::Text* m_textNextValue = nullptr;
};

// The nearest integer, a half going to the even neighbour, as the pet attribute rows show their values.
int32_t ChongWuRoundToEven(double value);

// Opens the item tips of an item id, with the close button and the count.
void ChongWuItemTips(uint32_t itemId);

class UIActorWidget;
// Shows a pet model in a window's model view, at its window size times `scale`.
void ChongWuShowModel(UIActorWidget* widget, uint32_t modelId, float scale);

}  // namespace LumoGame
