#pragma once

// The two whole-set bonuses of the worn equipment: the quality suit (all six slots, by the lowest grade and
// quality) and the wake-up suit (all six slots, by the lowest star level). It shows the bonus in force and the
// next one with the gain per attribute, or a note when the top one is reached.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
enum class TextDefine : int32_t;
}  // namespace ResDef

namespace LumoGame {

class EquipProTipItem;
class GoodsInfo;

enum class EnumSuitUITabType : int32_t { TYPE_NONE = 0, TYPE_PINZHI = 1, TYPE_CUILIAN = 2 };

class EquipQualitySuitUI : public UIWindowTpl<EquipQualitySuitUI> {
 public:
  static constexpr const char* kName = "EquipQualitySuitUI";
  using ImpactList = std::vector<const ResDef::ResAttrImpactData*>;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Opens the window on one suit kind.
  static void Open(EnumSuitUITabType type);
  void SetType(int32_t type) { SwitchTab(type); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override { SwitchTab(static_cast<int32_t>(EnumSuitUITabType::TYPE_PINZHI)); }

 private:
  void SwitchTab(int32_t type);
  void ShowQualitySuit();
  void ShowNextQualitySuit(int32_t pinJie, int32_t quality, const ImpactList* cur);
  void ShowWakeUpSuit();
  void ShowNextWakeUpSuit(GoodsInfo* piece, const ImpactList* cur);
  void ShowMax(ResDef::TextDefine text);
  void ShowCurRows(const ImpactList& list);
  void ShowNextRows(const ImpactList& list, const ImpactList* cur);

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Image* m_imgCurStar = nullptr;
  engine::ui::Text* m_textCurStar = nullptr;
  engine::ui::Text* m_textCurStarSuit = nullptr;
  engine::ui::Text* m_textCurSuit = nullptr;
  engine::Node* m_rectCurSuit = nullptr;
  engine::Node* m_itemCurProperty = nullptr;
  engine::ui::Text* m_textCondition = nullptr;
  engine::Node* m_goNext = nullptr;
  engine::ui::Image* m_imgNextStar = nullptr;
  engine::ui::Text* m_textNextStar = nullptr;
  engine::ui::Text* m_textNextSuit = nullptr;
  engine::ui::Text* m_textNextStarSuit = nullptr;
  engine::Node* m_rectNextSuit = nullptr;
  engine::Node* m_itemNextProperty = nullptr;
  engine::Node* m_goMax = nullptr;
  engine::ui::Text* m_textMax = nullptr;
  std::vector<EquipProTipItem*> m_curProList;
  std::vector<EquipProTipItem*> m_nextProList;
};

}  // namespace LumoGame
