#pragma once

// The summon window: the row of every summon, the chosen summon's name and fight value, and the base, wake-up,
// skill and furnace pages. It reads the summon state and tables and sends nothing itself.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"

namespace engine::ui {
class Image;
class Outline;
struct PointerEventData;
class Scrollbar;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct SummonBaseConfig;
}

namespace LumoGame {

class SummonUIPageBase;
class UIActorWidget;
class UIEffectGo;

// One entry of the summon row.
class SummonItem : public UIEventItem<SummonItem> {
 public:
  static constexpr const char* kName = "SummonItem";

  void Init(const ResDef::SummonBaseConfig* row);
  void Refresh(uint32_t selectedId);
  void RefreshRedNode();
  bool GetRedState() const;
  uint32_t Id() const { return m_id; }

 protected:
  void ScriptGenerator() override;

 private:
  uint32_t m_id = 0;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_itemRed = nullptr;
};

class SummonUI : public UIWindow {
 public:
  static constexpr const char* kName = "SummonUI";

  bool IsFullScreen() const override { return true; }

  void Init(EnumSummonUITabType tabType);
  void SwitchTab(EnumSummonUITabType tabType);
  void RefreshModel(uint32_t summonId);

  uint32_t CurrSelectSummondId() const { return m_currSelectSummonId; }
  UIActorWidget* SummonModelWidget() const { return m_summonModelWidget; }
  // Shows a monster model in the model view, sized by its model row and raised by the summon's base row.
  void ShowModel(uint32_t summonId, uint32_t modelId, bool showIdle);
  EnumSummonUITabType CurTabType() const { return m_curTabType; }
  // The model shown for the selection: the worn awakening's model, else the base row's; 0 without either.
  static uint32_t ModelIdOf(uint32_t summonId);
  SummonUIPageBase* Page(EnumSummonUITabType tabType) const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FitScreen();
  void BindScrollbar();
  void CreateModelWidget();
  void TriggerOnDrag(engine::ui::PointerEventData& data);
  void BindTab(const char* path, ResDef::TextDefine name, EnumSummonUITabType type);
  template <class Page>
  Page* AddPage(const char* path, EnumSummonUITabType type);
  void RefreshCommInfo();
  void RefreshItem();
  void OnClickItem(SummonItem& item);
  void OnClickTab(SwitchTabItem& tab);
  void RefreshClickItem(uint32_t id);
  void Name();
  void CheckRedPoint();
  void InitPageIndex();
  void OnSwitchLeft();
  void OnSwitchRight();
  void SetBarToPage();
  void OnBarValueChanged(float value);
  bool AnyRed(size_t from, size_t to) const;
  void OnEquipChange();
  void OnSummonChange();
  void OnHelp();
  void OnDetail();

  std::map<EnumSummonUITabType, SwitchTabItem*> m_tabDic;
  std::map<EnumSummonUITabType, SummonUIPageBase*> m_pageDic;
  EnumSummonUITabType m_curTabType = EnumSummonUITabType::TYPE_NONE;
  std::vector<SummonItem*> m_summonItems;
  int32_t m_itemCount = 0;
  uint32_t m_currSelectSummonId = 0;
  uint32_t m_firstSummonId = 0;
  int32_t m_curPageIndex = 0;
  int32_t m_maxPageIndex = 1;
  uint32_t m_modelId = 0;
  UIActorWidget* m_summonModelWidget = nullptr;
  UIEffectGo* m_effectGo = nullptr;  // the bond button's red point

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_tfTopInfo = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Outline* m_outlineName = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_tfModel = nullptr;
  engine::Node* m_rectModelNode = nullptr;
  engine::Node* m_tfSuommonContent = nullptr;
  engine::Node* m_itemSummonIcon = nullptr;
  engine::ui::Scrollbar* m_scrollbar = nullptr;
  engine::Node* m_imgLeftRed = nullptr;
  engine::Node* m_imgRightRed = nullptr;
};

// Opens the summon windows on the summon events.
class SummonUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowSummonUI(EnumSummonUITabType tabType);
  void ShowSummonSkillUpLvUI(uint32_t summonId, uint32_t skillType, uint32_t level);
  void ShowSummonFightUI(uint32_t summonId);
};

}  // namespace LumoGame
