#pragma once

// The pill page of the realm window: the player's model, the sum of what the eaten pills give, and a row per pill
// with its eaten count against the limit, its gains and its same-pill rate. A row eats the pill's whole stack.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class LoopListView;
class Slider;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct DanYaoConfig;
}

namespace LumoGame {

class EquipDesItem;
class EquipProperty;
class RewardItemNew;
class UIActorWidget;

class HuntDanYaoItem : public UILoopItemWidget {
 public:
  void Init(const ResDef::DanYaoConfig* config);
  // The rate of the last same-pill step reached, 0 before the first.
  static float SameDanYaoRate(uint32_t danyaoItemId, uint32_t eaten);

 protected:
  void ScriptGenerator() override;

 private:
  const ResDef::DanYaoConfig* m_config = nullptr;
  RewardItemNew* m_danYaoItem = nullptr;
  std::vector<EquipProperty*> m_proList;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_tfattrcontent = nullptr;
  engine::Node* m_textAttrVal = nullptr;
  engine::ui::Slider* m_sliderProgressBar = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
};

class HuntDanYaoList : public UILoopListViewWidget<HuntDanYaoItem> {};

class HuntDanYaoPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "HuntDanYaoPage";

  void Refresh();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnVisible() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnClickItem(uint32_t danyaoItemId);
  void OnClickUseAll();
  void ShowModel();

  std::vector<const ResDef::DanYaoConfig*> danYaoCfgList;
  std::vector<EquipDesItem*> m_attrlist;
  HuntDanYaoList* m_loopListViewWidget = nullptr;
  UIActorWidget* m_mainActorModel = nullptr;
  engine::Node* m_tfattrcontent = nullptr;
  engine::Node* m_itemattrtemp = nullptr;
  engine::Node* m_itemDanYao = nullptr;
  engine::Node* m_goBreakTip = nullptr;
};

}  // namespace LumoGame
