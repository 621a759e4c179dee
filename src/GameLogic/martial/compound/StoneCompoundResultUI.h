#pragma once

// The window at the end of a gem compose: the gem made with its name and quality, the gems that went in, and for
// the new gem's first two attributes the old and new values, or a line naming an attribute newly gained. The close
// button and the attributes appear when the opening animation signals it.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class AnimEventBehaviour;
class EquipItem;

// One attribute line of the result: a changed value (old and new) or a newly gained attribute.
class StoneResultProperty : public UIWindowWidget {
 public:
  static constexpr const char* kName = "StoneResultProperty";

  void ShowProperty(const std::string& name, const std::string& pre, const std::string& cur);
  void ShowNewProperty(const std::string& text);
  bool IsNewShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goNewPro = nullptr;
  engine::ui::Text* m_textNewName = nullptr;
  engine::Node* m_goNotNewPro = nullptr;
  engine::ui::Text* m_textAttribute = nullptr;
  engine::ui::Text* m_textPre = nullptr;
  engine::ui::Text* m_textCur = nullptr;
};

class StoneCompoundResultUI : public UIWindow {
 public:
  static constexpr const char* kName = "StoneCompoundResultUI";
  static constexpr int32_t kShowEvent = 1;

  ModalType GetModalType() const override { return ModalType::NormalType; }
  void Init(uint32_t oldItemId, uint32_t newItemId);
  void AddAnimEvent(int32_t id);

  const std::vector<StoneResultProperty*>& Properties() const { return m_proList; }
  bool CloseShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void ShowStoneIcon();
  void ShowStonePro();
  void RemoveAnimEvent();
  void OnClickCloseBtn() { Close(); }

  GoodsInfoPtr m_oldGoodsInfo;
  GoodsInfoPtr m_newGoodsInfo;
  EquipItem* m_mainEquipItem = nullptr;
  EquipItem* m_curEquipItem = nullptr;
  EquipItem* m_preEquipItem = nullptr;
  EquipItem* m_mainShowEquipItem = nullptr;
  EquipItem* m_curShowEquipItem = nullptr;
  EquipItem* m_preShowEquipItem = nullptr;
  std::vector<StoneResultProperty*> m_proList;
  AnimEventBehaviour* m_animEvent = nullptr;
  int m_animHandle = 0;

  engine::Node* m_btnClose = nullptr;
  engine::Node* m_goBottomNode = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::ui::Text* m_textEquipName = nullptr;
  engine::ui::Text* m_textEquipQuality = nullptr;
};

}  // namespace LumoGame
