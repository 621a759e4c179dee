#pragma once

// One gem hole of a worn piece: a gem with its attributes and a remove button, an open empty hole with an add
// button, or a closed hole with its opening level. The gem chooser uses the same row for each held gem, with an
// inlay button.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class EquipItem;
class EquipProperty;

struct EquipStoneItemParam {
  uint32_t m_stoneId = 0;  // 0 for a hole without gem
  bool m_isInlay = false;  // the gem sits in the hole, rather than being held and offered for it
  bool m_unLock = false;
  int32_t m_openLv = 0;
  int32_t m_stoneType = 4;  // StoneTypeCommon
  uint32_t m_holeId = 0;    // holes count from 1
};

class EquipStoneItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EquipStoneItem";

  void Init(const EquipStoneItemParam& param);
  void SetInlayItemGID(uint32_t itemGid) { m_itemGid = itemGid; }
  void SetRedState(bool show);
  void SetBgParam();
  void SetNodeState(bool hasStone, bool showLock);
  void ShowProperty(uint32_t stoneId);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void OnClickUnInlay();
  void OnClickInlay();
  void OnClickAdd();

  engine::Node* m_imgBg = nullptr;
  engine::Node* m_goHasStone = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_textProVal = nullptr;
  engine::ui::Text* m_textProName = nullptr;
  engine::Node* m_goStoneNode = nullptr;
  engine::Node* m_btnUnInlay = nullptr;
  engine::Node* m_btnInlay = nullptr;
  engine::Node* m_goUnLock = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::ui::Text* m_textOpenLv = nullptr;
  EquipItem* m_equipItem = nullptr;
  std::vector<EquipProperty*> m_proList;
  int32_t m_stoneType = 4;
  uint32_t m_stoneId = 0;
  uint32_t m_holeId = 0;
  uint32_t m_itemGid = 0;
};

}  // namespace LumoGame
