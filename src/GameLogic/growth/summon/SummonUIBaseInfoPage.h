#pragma once

// The summon window's base page (level attributes, role bonuses, the cost of the next step, activate, level up
// and go to battle), its skill page, and the skill level-up pop-up.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/summon/SummonUIPageBase.h"

namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
struct SummonSkillConfig;
enum class CurrencyType : int32_t;
}  // namespace ResDef

namespace LumoGame {

class EquipItem;
class EquipProTipItem;
class SummonInfo;

class SummonUIBaseInfoPage : public SummonUIPageBase {
 public:
  // The cost line of activation or of the next level.
  class BaseInfoPropItem : public UIWindowWidget {
   public:
    void Refresh(uint32_t summonID, bool isActive);

   protected:
    void ScriptGenerator() override;

   private:
    engine::ui::Text* m_textItemName = nullptr;
    engine::ui::Text* m_textItemNum = nullptr;
    engine::ui::Image* m_imgCost = nullptr;
    engine::ui::Text* m_textCost = nullptr;
    EquipItem* m_materialItem = nullptr;
    uint32_t m_itemId = 0;
  };

  void RefreshAll();
  void RefreshLayout() override;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void ShowAttrInfo();
  void ShowAddInfo();
  void ShowAttrRows(std::vector<EquipProTipItem*>& rows, engine::Node* group, bool summonList);
  void RefreshState();
  void RefreshRedDot();
  void OnActivate();
  void OnGoToBattle();
  void OnStrengthen();
  void OnCurrencyChange(ResDef::CurrencyType type, uint32_t oldValue, uint32_t newValue);
  void RebuildLayout();

  SummonInfo* m_summonInfo = nullptr;
  std::vector<EquipProTipItem*> m_attrItems;
  std::vector<EquipProTipItem*> m_addItems;
  BaseInfoPropItem* m_lvUpItem = nullptr;
  BaseInfoPropItem* m_activeItem = nullptr;
  GameTimerPtr m_onceTimer;

  engine::ui::ScrollRect* m_uiLayout = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_vlayAttr = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_vlayAdd = nullptr;
  engine::Node* m_itemCostNode = nullptr;
  engine::Node* m_itemNotActiveNode = nullptr;
  engine::Node* m_btnGoToBattle = nullptr;
  engine::Node* m_btnStrenthen = nullptr;
  engine::Node* m_btnActivate = nullptr;
  engine::Node* m_itemGoToBattleRedPoint = nullptr;
  engine::Node* m_itemStrenthenRedPoint = nullptr;
  engine::Node* m_itemActivateRedPoint = nullptr;
};

class SummonUISkillPage : public SummonUIPageBase {
 public:
  // One skill type of the summon with its level and the button to level it.
  class SkillItem : public UIEventItem<SkillItem> {
   public:
    void Init(uint32_t summonID, uint32_t skillType, uint32_t level);
    bool CheckRedDot(uint32_t summonId, uint32_t skillType) const;

   protected:
    void ScriptGenerator() override;

   private:
    void OnActive();

    uint32_t m_summonID = 0;
    uint32_t m_skillType = 0;
    uint32_t m_level = 0;
    engine::ui::Text* m_textName = nullptr;
    engine::ui::Text* m_textSkillDec = nullptr;
    engine::Node* m_btnActive = nullptr;
    engine::ui::Text* m_textBtnName = nullptr;
    engine::Node* m_itemActiveRed = nullptr;
    engine::ui::Text* m_textUnlock = nullptr;
  };

  void RefreshAll();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  std::vector<SkillItem*> m_skillItems;
  engine::Node* m_tfSkillItemParent = nullptr;
  engine::Node* m_itemSkillItem = nullptr;
};

class SummonSkillUpLvUI : public UIWindow {
 public:
  static constexpr const char* kName = "SummonSkillUpLvUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t summonID, uint32_t skillType, uint32_t level);
  void ShowInfo();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ShowCost(const ResDef::SummonSkillConfig& row);
  void OnUpLv();

  uint32_t m_summonID = 0;
  uint32_t m_skillType = 0;
  uint32_t m_needItemID = 0;
  uint32_t m_needItemCnt = 0;
  engine::ui::Text* m_textCur = nullptr;
  engine::ui::Text* m_textNext = nullptr;
  engine::Node* m_goMaterialNode = nullptr;
  engine::ui::Text* m_textMaterialName = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  EquipItem* m_materialItem = nullptr;
  engine::ui::Button* m_btnUpLv = nullptr;
  engine::ui::Text* m_textBtnName = nullptr;
};

// Text 20230006 or 20230007 with the held and the needed count of the item.
std::string SummonCostText(uint32_t itemId, uint32_t need);

// The row of a level, awake or furnace attribute list entry, or hidden for a blank entry.
struct SummonAttrRow {
  // The text id formats the attribute's name; 0 shows the name alone.
  static void Show(EquipProTipItem& row, const ResDef::ResAttrImpactData& entry, const ResDef::ResAttrImpactData* next,
                   bool hasNext, int32_t nameTextId);
};

}  // namespace LumoGame
