#pragma once

// The tips of an item that names a ShenJi refit: the item's kind, quality and count, the refit's model or icon,
// its first-star attributes, how to obtain it and its skill.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/martial/shenji/ShenJiModelView.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class EquipDesItem;
class GoodsInfo;
class RewardItemEquip;

// A skill's title, the level it unlocks at and its description: the form tips' skill row on its own template.
class ShenJiSkillDescWidget : public FashionSkillDescItem {
 public:
  static constexpr const char* kName = "ShenJiSkillDescWidget";
};

class ShenJiItemTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShenJiItemTipsUI";
  static constexpr uint32_t ACTIVE_LEVEL = 1;

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(std::shared_ptr<GoodsInfo> goods, uint32_t count, bool fromBag);
  // The opener of the item tips of goods function 14, and whether an item is of that function.
  static void Open(std::shared_ptr<GoodsInfo> goods, uint32_t count, bool fromBag);
  static bool IsShenJiItem(const GoodsInfo* goods);
  // "+120", "-5%": the sign, then the value floored or as a percentage.
  static std::string AttrValueText(const ResDef::ResAttrImpactData& attr);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  void ShowAttrs(const ResDef::ResAttrImpactData* attrs, size_t count);
  void ShowItemInfo();
  void ShowModel(uint32_t modelId, const std::string& icon);

  std::shared_ptr<GoodsInfo> m_goodsInfo;
  uint32_t m_goodNum = 0;
  bool m_isFromBagClick = false;
  int32_t m_curGoodsFuncType = 0;
  ShenJiModelView m_mainActorModel{ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_SCALE,
                                   ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_X_OFFSET,
                                   ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_Y_OFFSET};
  RewardItemEquip* m_selectEquipItem = nullptr;
  ShenJiSkillDescWidget* m_skillDescWidget = nullptr;
  std::vector<EquipDesItem*> m_proList;

  engine::Node* m_tfMiddleNode = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textGoodName = nullptr;
  engine::ui::Outline* m_otlGoodName = nullptr;
  engine::ui::Image* m_imgMiddleBg = nullptr;
  engine::ui::Text* m_textGoodType = nullptr;
  engine::ui::Text* m_textGoodQuality = nullptr;
  engine::ui::Text* m_textGoodUse = nullptr;
  engine::ui::Text* m_textGoodNum = nullptr;
  engine::ui::Text* m_textActiveWay = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_goSkillDesc = nullptr;
  engine::Node* m_goGetWay = nullptr;
  engine::ui::Text* m_textGetWay = nullptr;
  engine::Node* m_btnUseJump = nullptr;
  engine::Node* m_btnUse = nullptr;
  engine::Node* m_goYuanFen = nullptr;
  engine::ui::Text* m_textYuanFen = nullptr;
  engine::Node* m_goTxtPro = nullptr;
  engine::Node* m_imgHasEquip = nullptr;
  engine::Node* m_goEffect = nullptr;
};

}  // namespace LumoGame
