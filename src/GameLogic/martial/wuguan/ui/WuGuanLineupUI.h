#pragma once

// A ladder player's hall: rank, idle income an hour, fighting value, name, model and the units of its defence
// line-up. The role's own hall leads to the line-up editor.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/martial/wuguan/WuGuanInfoData.h"
#include "GameProto/net/Common.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class UIActorWidget;

class WuGuanLineupUIItem : public UIWindowWidget {
 public:
  void Init(int32_t unitId);
  void OnClickUnitInfoBtn();

 protected:
  void ScriptGenerator() override;

 private:
  int32_t m_unitId = 0;
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
};

class WuGuanLineupUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanLineupUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void Init(const WuGuanInfoData& wuGuanInfoData);
  void RefreshLineupData(const std::vector<int32_t>& unitIdList);
  void UpdateLineUpData();
  void UpdateRedPoint();
  void OnClickModifyBtn();
  void OnClickPlayInfoBtn();

  const std::vector<WuGuanLineupUIItem*>& Items() const { return m_lineupList; }
  UIActorWidget* ModelWidget() const { return m_mainActorModel; }
  // The default line-up's units: a unit of each default slot's type, taken in order past the last one used.
  static std::vector<int32_t> DefaultUnitIds();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void DrawModel();

  WuGuanInfoData m_guanInfoData;
  std::optional<net::CSRoleBaseShowData> m_infoData;
  bool m_isRobot = false;
  bool m_isSelf = false;
  UIActorWidget* m_mainActorModel = nullptr;
  engine::Node* m_effectRedPoint = nullptr;
  std::vector<WuGuanLineupUIItem*> m_lineupList;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textRank = nullptr;
  engine::ui::Text* m_textIncome = nullptr;
  engine::ui::Image* m_imgIncome = nullptr;
  engine::ui::Image* m_imgBadge = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_tfModel = nullptr;
  engine::Node* m_goNpc = nullptr;
  engine::Node* m_btnModify = nullptr;
  engine::ui::Text* m_textModify = nullptr;
  engine::ui::Text* m_textChallenge = nullptr;
  engine::Node* m_tfUnitRoot = nullptr;
  engine::Node* m_itemUnit = nullptr;
};

}  // namespace LumoGame
