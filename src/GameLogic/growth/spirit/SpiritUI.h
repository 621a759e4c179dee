#pragma once

// The spirit window: the row of every spirit, four a page with arrows, the role's model with the chosen spirit
// beside it, the spirit's name, level, star name and fight value, and the tabbed pages. The selection is shared
// with the pages through the page group's first parameter and the SetCurSelectSpirit event.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorModelEffects.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
struct PointerEventData;
class Scrollbar;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class SpiritInfo;
class UIActorWidget;

// One cell of the spirit row: the spirit's item icon, the fighting mark, the selection and the red point.
class SpiritItem : public UIEventItem<SpiritItem> {
 public:
  static constexpr const char* kName = "SpiritItem";

  void Init(const SpiritInfo* info);
  void Refresh(uint32_t selectedId);
  bool GetRedState() const;
  void RefreshRed();
  uint32_t SpiritId() const { return m_spiritID; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnGoldChange(uint32_t oldValue, uint32_t newValue) { RefreshRed(); }

  uint32_t m_spiritID = 0;
  engine::Node* m_tfItem = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goFighting = nullptr;
  engine::Node* m_itemRed = nullptr;
  EquipItem* m_equipItem = nullptr;
};

class SpiritTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "SpiritTabItem";
};

class SpiritUI : public UIWindow {
 public:
  static constexpr const char* kName = "SpiritUI";
  static constexpr int32_t kItemsPerPage = 4;

  bool IsFullScreen() const override { return true; }

  uint32_t CurSelectSpiritId() const { return m_curSelectSpiritId; }
  int32_t CurPageIdx() const { return m_curPageIdx; }
  int32_t MaxPageIdx() const { return m_maxPageIdx; }
  bool GetItemRedState(int32_t index) const;
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  UIActorWidget* ModelWidget() const { return m_modelWidget; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void CreatePages();
  void CreateModelWidget();
  void TriggerOnDrag(engine::ui::PointerEventData& data);
  void ShowItem();
  void Select(uint32_t spiritId);
  void OnClickItem(SpiritItem& item);
  void RefreshModel(uint32_t spiritId);
  void RefreshClickItem(uint32_t spiritId);
  void RefreshNameInfo();
  void RefreshRed();
  void RefreshBtnRed();
  void RefreshSliderVal(bool movingLeft);
  void OnBarValueChanged(float value);
  bool AnyRed(int32_t from, int32_t to) const;
  void CreateEffect();
  void DestroyEffect();
  void OnSpiritDataChange();
  void OnRoleDataChange();
  void OnGoldChange(uint32_t oldValue, uint32_t newValue) { RefreshRed(); }
  void OnLeft();
  void OnRight();
  void OnTip();
  void OnDetail();

  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::ui::Scrollbar* m_btnScrollbar = nullptr;
  UIActorWidget* m_modelWidget = nullptr;
  int32_t m_curPageIdx = 1;
  int32_t m_maxPageIdx = 1;
  int32_t m_allSpiritNum = 0;
  std::vector<SpiritItem*> m_spiritItems;
  uint32_t m_firstSpiritId = 0;
  uint32_t m_curSelectSpiritId = 0;
  ModelEffectList m_goEffList;
  bool m_showEffect = true;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfScrollViewRoot = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_rectModelNode = nullptr;
  engine::Node* m_hlayItem = nullptr;
  engine::Node* m_itemSpirit = nullptr;
  engine::Node* m_btnLeft = nullptr;
  engine::Node* m_btnRight = nullptr;
  engine::Node* m_imgLeftRed = nullptr;
  engine::Node* m_imgRightRed = nullptr;
  engine::Node* m_rectFightLayout = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_rectName = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::ui::Text* m_textStep = nullptr;
  engine::Node* m_goNotchTop = nullptr;
};

// Opens the spirit window on its event.
class SpiritUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowSpiritUI();
  template <class Window>
  void ShowSkillWindow(int32_t skillSlot);
};

}  // namespace LumoGame
