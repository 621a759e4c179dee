/*
 * Declares two pages built on SummonUIPageBase, whose hooks bind nodes, register events and set up
 * content. The wake-up page keeps a small shared state (selected type, shown level, cost item)
 * that its refresh methods write and its click handlers read. The furnace page keeps only its row
 * widgets and one timer, and takes its values from the stove data at each refresh.
 */
#pragma once

// The summon window's wake-up page (a carousel of the summon's awake types with the centred type's attributes,
// cost and buttons) and the furnace page shared by every summon.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/growth/summon/SummonUIPageBase.h"
#include "GameProto/res/SpiritSummon.h"

namespace engine::ui {
class Button;
class Image;
class Text;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace LumoGame {

class EquipProTipItem;
class UICenterOnChild;
class UIScrollScale;

class SummonUIWakeUpPage : public SummonUIPageBase {
 public:
  // One carousel entry. It remembers the type it was filled with, so the page can send the
  // selected type to every entry and let each decide whether to show its frame.
  class WakeUpItem : public UIEventItem<WakeUpItem> {
   public:
    void Init(uint32_t summonID, uint32_t awakeType, uint32_t awakeLevel);
    void RefreshSelectFrame(int32_t type);
    static const char* GetQualityIconName(uint32_t quality);

   protected:
    void ScriptGenerator() override;

   private:
    uint32_t m_awakeType = 0;
    engine::ui::Image* m_imgQualitIcon = nullptr;
    engine::ui::Image* m_imgIcon = nullptr;
    engine::ui::Text* m_textName = nullptr;
    engine::Node* m_goSelect = nullptr;
  };

  SummonUIWakeUpPage();
  ~SummonUIWakeUpPage() override;

  void RefreshAll();
  // Takes a child index from the carousel, which equals the awake type; 0 is the template and is
  // ignored.
  void CenterOnChild(int32_t type);
  void RefreshModel();
  void RefreshState(int32_t awakeType);
  void RefreshSummonAttr(uint32_t summonId, uint32_t awakeType, uint32_t level);
  void RefreshInheritAttr(uint32_t summonId, uint32_t awakeType, uint32_t level);
  void RefreshRoleAttr(uint32_t summonId, uint32_t awakeType, uint32_t level);
  void RefreshCurrSeleItem(int32_t awakeType);
  void RefreshRedDot(uint32_t summonId, int32_t awakeType);
  void OnScrollScale(engine::ui::RectTransform& child, float scale);
  int32_t CurSelectType() const { return m_curSelectType; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  using ListOf = std::array<ResDef::ResAttrImpactData, 2> ResDef::SummonAwakeConfig::*;
  // Common drawing routine behind the summon, inherit and role lists; the ListOf argument selects
  // the array inside the config row.
  void RefreshAttrList(std::vector<EquipProTipItem*>& rows, uint32_t summonId, uint32_t awakeType, uint32_t level,
                       ListOf list, int32_t nameTextId);
  void RefreshAttrLists();
  // Owned level of a type, raised to 1 when it is 0 or the summon is not owned.
  uint32_t ShownLevel(int32_t awakeType) const;
  void OnChange();
  void OnUpLv();
  void OnCostItem();
  void OnLeft();
  void OnRight();

  std::vector<WakeUpItem*> m_awakeUpItems;
  // Signed because it doubles as a carousel index. It starts at 2, so that type is centred on the
  // first refresh.
  int32_t m_curSelectType = 2;
  // Follows m_curSelectType and must be recomputed with ShownLevel whenever the type or the data
  // changes, before the lists are drawn.
  uint32_t m_curSelectLevel = 1;
  // Item behind the displayed cost; 0 until RefreshState has found a row.
  uint32_t m_needItemId = 0;
  // The three lists keep separate widgets although they share one parent and template, so each can
  // be refilled without disturbing the others.
  std::vector<EquipProTipItem*> m_summonAttrListtems;
  std::vector<EquipProTipItem*> m_inheritAttrListtems;
  std::vector<EquipProTipItem*> m_roleAttrListtems;
  // Created in OnCreate, and called without a null check by RefreshAll and the arrow handlers, so
  // those must not run earlier.
  std::unique_ptr<UICenterOnChild> m_centerOnChild;
  std::unique_ptr<UIScrollScale> m_scrollScale;

  // The pointers below are filled by name in ScriptGenerator and are null until then.
  engine::ui::ScrollRect* m_scrollGo = nullptr;
  engine::Node* m_tfItemParent = nullptr;
  engine::Node* m_itemWakeUp = nullptr;
  engine::Node* m_btnChange = nullptr;
  engine::ui::Text* m_textChangeBtnName = nullptr;
  engine::Node* m_btnActivate = nullptr;
  engine::Node* m_itemActivateRedPoint = nullptr;
  engine::ui::Image* m_imgActivateItemIcon = nullptr;
  engine::ui::Text* m_textActivate = nullptr;
  engine::Node* m_btnUpLv = nullptr;
  engine::Node* m_itemUpLvRedPoint = nullptr;
  engine::ui::Image* m_imgUpLvItemIcon = nullptr;
  engine::ui::Text* m_textUpLv = nullptr;
  engine::Node* m_tfAttrParent = nullptr;
  engine::Node* m_itemProTipItem = nullptr;
};

class SummonUIFairyFurnacePage : public SummonUIPageBase {
 public:
  void RefreshStoveAttr();
  void RefreshRedDot();
  void RefreshLayout() override;
  // Left empty, as the page listens to the data events through RefreshStoveAttr instead.
  void RefreshAll() {}

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetButtonGrey(bool grey);
  // Shows the collect amount for the current fight value and what the next band would bring;
  // moneyType only selects the icon.
  void RefreshCollect(uint32_t moneyType);
  void RebuildLayout();
  void OnWakeUp();

  std::vector<EquipProTipItem*> m_attrItems;
  // Pending one-shot layout rebuild, replaced by each RefreshLayout and stopped in OnDestroy.
  GameTimerPtr m_onceTimer;

  engine::ui::Text* m_textSummonTime = nullptr;
  engine::ui::Text* m_textSummonCount = nullptr;
  engine::Node* m_rectAttrContent = nullptr;
  engine::Node* m_tfAttrParent = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Button* m_btnWakeUp = nullptr;
  engine::ui::Image* m_imgBtn = nullptr;
  engine::ui::Text* m_textBtnName = nullptr;
  engine::ui::Image* m_imgCurrencyIcon = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_tfWakeUpRed = nullptr;
  engine::ui::Text* m_textCollect = nullptr;
  engine::ui::Image* m_imgCollectIcon = nullptr;
  engine::ui::Text* m_textPromote = nullptr;
  engine::ui::Image* m_imgPromoteIcon = nullptr;
};

}  // namespace LumoGame
