#pragma once

// The attribute rows of the equipment windows and of many growth pages: a name, a value and an optional change
// with its arrow; a gem row; a suit-bonus line; a plain property line.

#include <cstdint>
#include <string>

#include "Engine/ui/Graphic.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Outline;
class Shadow;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
}
namespace net {
struct CSExtraAttrEntry;
}

namespace LumoGame {

struct EquipProTipItemParam {
  EquipProTipItemParam() = default;
  EquipProTipItemParam(std::string proName, bool change, bool isPercent, bool isShowAdd, bool isShowChangeVal,
                       bool changeArrowAngle, bool autoSetArrowIcon, float val, float changeVal, float arrowAngle,
                       bool autoChangeColor, bool isIntType, bool isShowBracket);
  // The current attribute with the next one's value as the change; the arrow shows when there is a next one.
  EquipProTipItemParam(const ResDef::ResAttrImpactData* cur, const ResDef::ResAttrImpactData* next, bool isShowAdd,
                       float arrowAngle, bool autoSetArrowIcon, bool autoChangeColor, bool isShowBracket);
  // An extra attribute of a piece; an empty name takes the attribute's, a value of 0 the entry's.
  EquipProTipItemParam(const net::CSExtraAttrEntry& entry, std::string proName, bool change, bool autoSetArrowIcon,
                       bool autoChangeColor, bool isShowAdd, bool isShowChangeVal, float val, float arrowAngle,
                       bool changeArrowAngle, bool isShowBracket);

  std::string m_proName;
  float m_val = 0;
  float m_changeVal = 0;
  bool m_change = false;
  bool m_isPercent = false;
  bool m_isShowAdd = true;
  bool m_isShowBracket = false;
  bool m_isShowChangeVal = true;
  float m_arrowAngle = 0;
  bool m_changeArrowAngle = false;
  bool m_autoSetArrowIcon = false;
  bool m_autoChangeColor = false;
  bool m_isIntType = true;
  bool m_isRightArrow = false;
  // The change is the next value rather than a difference: a percent row shows it as it shows its value, so that
  // a rate reads one way on both sides of the arrow ("2.00%" then "3.00%").
  bool m_isChangeNextValue = false;
};

class EquipProTipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EquipProTipItem";

  // Scales a percent row's values, so one parameter serves one Init.
  void Init(EquipProTipItemParam& param);
  void SetValColor(const engine::Color& color);
  void SetNameColor(const engine::Color& color);
  void SetArrowShow(float angle, float x, float y, float z);
  void SetExtraAttr();

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
  engine::ui::Image* m_imgArrow = nullptr;
  engine::ui::Text* m_textChange = nullptr;
};

class EquipProStoneItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EquipProStoneItem";

  // An empty hole.
  void Init();
  void Init(const std::string& proName, float val, const std::string& imgName, uint32_t quality);
  void SetStoneExpand(bool expand);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_imgBottom = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

class EquipProSuitItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EquipProSuitItem";

  void Init(const std::string& str, bool isActive);
  void SetFontSize(int32_t size);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textSuit = nullptr;
};

class EquipProperty : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EquipProperty";

  void ShowProperty(const std::string& str);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textProperty = nullptr;
  engine::ui::Shadow* m_shadow = nullptr;
  engine::ui::Outline* m_outline = nullptr;
};

// value × 100 rounded to four decimals, halves away from zero.
float PercentOf(float value);

}  // namespace LumoGame
