#pragma once

// The enhance dialog: the formation's attributes now and at the next step, the material and money the step costs,
// and the enhance button (or the quick-buy window when the material is short).

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// One attribute compared between two states.
struct ZhenFaAttrTextData {
  int16_t DataType = 0;
  std::optional<ResDef::ResAttrImpactData> Cur;
  std::optional<ResDef::ResAttrImpactData> Next;
};

// One compared attribute: its name, the current value, and the arrow with the next value when there is one.
class ZhenFaAttrTextContent : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhenFaAttrTextContent";
  void Init(const ZhenFaAttrTextData* attr);
  std::string CurText() const;
  bool NextShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textCur = nullptr;
  engine::ui::Text* m_textNext = nullptr;
  engine::Node* m_goArrow = nullptr;
};

class ZhenFaEnhanceTipUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhenFaEnhanceTipUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(uint32_t zhenFaId);
  // The rows: the current attributes in order, then those only the next step has.
  static std::vector<ZhenFaAttrTextData> GetAttrStrList(const std::vector<ResDef::ResAttrImpactData>& cur,
                                                        const std::vector<ResDef::ResAttrImpactData>& next);
  const std::vector<ZhenFaAttrTextContent*>& Rows() const { return m_contentList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void RefreshView();
  void ShowCost();
  void OnClickEnhance();

  uint32_t m_zhenFaId = 0;
  uint32_t m_materialId = 0;
  uint32_t m_moneyItemId = 0;
  std::vector<ZhenFaAttrTextContent*> m_contentList;
  engine::Node* m_goTips = nullptr;
  engine::ui::Text* m_textInfoName = nullptr;
  engine::ui::Text* m_textInfoCur = nullptr;
  engine::ui::Text* m_textInfoNext = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_rectMaterial = nullptr;
  engine::ui::Image* m_imgMaterialIcon = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  engine::ui::Image* m_imgMoneyIcon = nullptr;
  engine::ui::Text* m_textMoneyNum = nullptr;
  engine::Node* m_btnEnhance = nullptr;
  engine::Node* m_tfBtnRedNode = nullptr;
  engine::Node* m_goMaxLevel = nullptr;
};

}  // namespace LumoGame
