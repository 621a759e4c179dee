#pragma once

// The tips of one talent piece: its item, fight value, kind, level and level cost, its attributes with the next
// level's gain, a QiHun's bonuses or a QiYuan's top-level attributes, and what refining returns or the next level
// costs; its buttons wear, take off, level up or refine the piece.

#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/growth/tianfu/TianFuInfo.h"

#include "Engine/render/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipDesItem;
class EquipItem;
class EquipProTipItem;

// One text line of the tips.
class TianFuTipsDesItem : public UIWindowWidget {
 public:
  void Init(const std::string& des);
  void SetColor(const engine::Color& colour);

 protected:
  void ScriptGenerator() override;

 private:
  static constexpr float kLineHeight = 30;  // the template's one-line height
  engine::ui::Text* m_textDes = nullptr;
};

class TianFuTipsWidget : public UIWindowWidget {
 public:
  // The piece is looked up again on each refresh: a push replaces the model's pieces.
  void Init(const TianFuInfo& info);
  void RefreshAllInfo();
  const TianFuInfo* Piece() const { return m_tianFuInfo ? &*m_tianFuInfo : nullptr; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void ResolvePiece();
  void RefreshHeader(const TianFuInfo& p);
  void RefreshCurPro(const TianFuInfo& p);
  void RefreshAddPro(const TianFuInfo& p);
  void RefreshMaxLvPro(const TianFuInfo& p);
  void RefreshRemain(const TianFuInfo& p);
  void OnWear();
  void OnUnWear();
  void OnLevelUp();
  void OnTiLian();

  engine::ui::Image* m_imgTopBg = nullptr;
  engine::Node* m_itemEquipTemp = nullptr;
  engine::ui::Text* m_textEquipName = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textType = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Image* m_imgNeed = nullptr;
  engine::ui::Text* m_textNeedNum = nullptr;
  engine::Node* m_goDes = nullptr;
  engine::Node* m_goCurPro = nullptr;
  engine::Node* m_goAddPro = nullptr;
  engine::Node* m_goMaxLvPro = nullptr;
  engine::Node* m_rectRemain = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textValue = nullptr;
  engine::Node* m_btnWear = nullptr;
  engine::Node* m_btnTiLian = nullptr;
  engine::Node* m_btnUnWear = nullptr;
  engine::Node* m_btnLevelUp = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_textDes = nullptr;
  std::vector<EquipProTipItem*> m_curProList;
  std::vector<EquipDesItem*> m_maxLvProList;
  std::vector<TianFuTipsDesItem*> m_addProList;
  EquipItem* m_equipItem = nullptr;
  TianFuTipsDesItem* m_desItem = nullptr;
  std::optional<TianFuInfo> m_tianFuInfo;
  std::string m_itemName;
};

class TianFuTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "TianFuTipsUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  void Init(const TianFuInfo& info);
  TianFuTipsWidget* Widget() const { return m_curTipsWidget; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  TianFuTipsWidget* m_curTipsWidget = nullptr;
};

}  // namespace LumoGame
