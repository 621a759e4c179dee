#pragma once

// The generic up-star pop-up: an icon, a title and its star row, the attributes now and after the next star, up to
// two cost items with held and needed counts, an optional description and the button, or at the last star a text
// in its place. Everything it shows, and what the button does, comes from an `UpStarParam`; given a data handle it
// asks for a fresh one whenever the handle's event, or a bag change, arrives.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/costume/UpStarParam.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class EquipProTipItem;
class FashionStarNode;

// One cost cell: the item and "held/needed", red while short.
class UpStarUICostItem : public UIWindowWidget {
 public:
  void SetIcon(int32_t bootyItemType, uint32_t itemId, uint32_t needCount);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textMaterialNum = nullptr;
  EquipItem* m_equipItem = nullptr;
  uint32_t m_itemId = 0;
};

class UpStarUI : public UIWindowTpl<UpStarUI> {
 public:
  static constexpr const char* kName = "UpStarUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Fixed mode: shows the set once; no set closes the window.
  void Init(const UpStarParam* param);
  // Live mode: binds the handle and shows what its function gives now and after every refresh event.
  void Init(const UpStarDataHanlde& dataHanlde);
  void OnUpdateEvent();
  void UpdataUI(const UpStarParam& param);
  const UpStarParam& StarParam() const { return m_starParam; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshFashionItem();
  void RefreshTitle();
  void RefreshStar();
  void RefreshAttr();
  void RefreshMaterial();
  void RefreshDes();
  void RefreshBtnState();
  void OnClickUpStar();
  void OnUpQualityResult(uint32_t fashionId, bool success);

  UpStarParam m_starParam;
  std::optional<UpStarDataHanlde> m_dataHanlde;
  UpStarUICostItem* m_costItem1 = nullptr;
  UpStarUICostItem* m_costItem2 = nullptr;
  EquipItem* m_fashionItem = nullptr;
  FashionStarNode* m_fashionStarNode = nullptr;
  std::vector<EquipProTipItem*> m_proItems;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textMaxStar = nullptr;
  engine::ui::Text* m_textProTitle = nullptr;
  engine::ui::Text* m_textDesTitle = nullptr;
  engine::ui::Text* m_textDes = nullptr;
  engine::ui::Text* m_textMaterialTitle = nullptr;
  engine::Node* m_goPro = nullptr;
  engine::Node* m_vlayPro = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_goDes = nullptr;
  engine::Node* m_goMaterial = nullptr;
  engine::Node* m_goOtherCost = nullptr;
  engine::Node* m_btnUpStar = nullptr;
};

}  // namespace LumoGame
