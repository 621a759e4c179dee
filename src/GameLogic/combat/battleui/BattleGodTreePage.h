#pragma once

// The god-tree battle's page: the panel over a build slot that the player tapped. An empty slot shows what can be
// built there (the run's own ShenJi and the activity library's); a slot with a building shows its level-up and
// destroy buttons. Each choice becomes an operate order of the battle.

#include <cstdint>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class LevelItemVisual;

// One ShenJi the empty slot can take.
class BattleShenJiInfoItem : public UIEventItem<BattleShenJiInfoItem> {
 public:
  static constexpr const char* kName = "BattleShenJiInfoItem";

  void Init(uint32_t shenJiId, uint32_t cost, bool own);
  uint32_t ShenJiId() const { return m_shenJiId; }
  // The price in spirit energy; 0 for the run's own ShenJi.
  uint32_t Cost() const { return m_cost; }

 protected:
  void ScriptGenerator() override;

 private:
  uint32_t m_shenJiId = 0;
  uint32_t m_cost = 0;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

class BattleShenJiOperateWidget : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleShenJiOperateWidget";

  void ShowCreateShenJiInfoWidget(const LevelItemVisual& itemVisual);
  void ResetUI();
  // The reset catcher stays over the whole screen wherever the widget is placed: a tap anywhere beside the panels
  // closes them.
  void CoverTheScreen();
  void OnClickResetBtn();
  void OnClickLvUpBtn();
  void OnClickDestroyBtn();
  void SetShenJiDescWidgetState(bool show);
  void UpdateShenJiDesc();
  void HandelAdaptionShenJiDesc();

  bool InfoShown() const;
  bool OperateShown() const;
  uint32_t CurOperateId() const { return m_curOperateId; }
  const std::vector<BattleShenJiInfoItem*>& InfoItems() const { return m_shenJiInfoList; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void ListBuildable();
  void ShowOperateCosts(int32_t slot);
  void OnClickInfoItem(BattleShenJiInfoItem& item);

  uint32_t m_curOperateId = 0;
  uint32_t m_curSelectShenJi = 0;
  bool m_isOperate = false;
  engine::Vec3 m_slotPos{0, 0, 0};
  float m_shenJiInfoWidgetHalfHeight = 0;
  float m_uiMinYVal = 0;
  float m_minLimitYVal = 10;
  float m_shenJiDescPosOffsetY = 15;
  std::vector<BattleShenJiInfoItem*> m_shenJiInfoList;
  engine::Node* m_btnReset = nullptr;
  engine::Node* m_rectTaInfo = nullptr;
  engine::Node* m_itemTa = nullptr;
  engine::Node* m_rectTaOperate = nullptr;
  engine::Node* m_goCostLvUp = nullptr;
  engine::ui::Text* m_textCostLvUp = nullptr;
  engine::Node* m_goCostDestroy = nullptr;
  engine::ui::Text* m_textCostDestroy = nullptr;
  engine::Node* m_rectTaDesc = nullptr;
  engine::Node* m_rectDescBg = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_textNextDesc = nullptr;
  engine::ui::Text* m_textTaName = nullptr;
};

class BattleGodTreePage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleGodTreePage";

  void OnClickBedItem(const LevelItemVisual& itemVisual);
  BattleShenJiOperateWidget* OperateWidget() const { return m_operateWidget; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void PlaceOver(const engine::Vec3& slot);
  void Refresh();
  void OnClickNextWaveBtn();

  engine::Node* m_rectLayout = nullptr;
  engine::Node* m_itemTaOperate = nullptr;
  engine::Node* m_tfStar = nullptr;
  engine::Node* m_itemTaStar = nullptr;
  BattleShenJiOperateWidget* m_operateWidget = nullptr;
  std::vector<engine::Node*> m_allShenJiStarList;
  engine::ui::Text* m_textEnergy = nullptr;
  int64_t m_shownEnergy = -1;  // the energy the readout shows; none yet
  engine::Node* m_btnNextWave = nullptr;
};

}  // namespace LumoGame
