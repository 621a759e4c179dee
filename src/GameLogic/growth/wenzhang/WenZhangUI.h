#pragma once

// The seal window: one seal at a time with its icon, name, level and fight value, arrows to the other seals, and
// the level, awakening and resonance pages; on the resonance tab the header gives way to the four seals with their
// stages. Its controller opens it, the rules and the talent activation window on the seal events.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct SealBaseConfig;
}

namespace LumoGame {

class ActorAttrImpactData;
class EquipItem;
struct WenZhangEntity;

enum class WenZhangPageType : int32_t { None = 0, Base = 1, JueXing = 2, GongMing = 3 };

// Colours a seal's name with its row's name and outline colours, each only when it parses.
void ApplySealNameColours(engine::ui::Text& text, const ResDef::SealBaseConfig& row);

// One seal of the resonance layout: its icon and its shown stage.
class WenZhangGMItem : public UIEventItem<WenZhangGMItem> {
 public:
  void RefreshUI(const ResDef::SealBaseConfig& row);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgShadow = nullptr;
  engine::ui::Image* m_imgGMIcon = nullptr;
  engine::ui::Text* m_textWZName = nullptr;
};

class WenZhangTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "WenZhangTabItem";
};

class WenZhangUI : public UIWindow {
 public:
  static constexpr const char* kName = "WenZhangUI";
  static constexpr uint32_t kCurrencyMask = 24;

  bool IsFullScreen() const override { return true; }
  void RefreshUI();
  int32_t CurWZId() const { return m_curWZId; }
  int32_t CurIndex() const { return m_curIndex; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  void OnClickLeftBtn();
  void OnClickRightBtn();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void InitUI();
  void RefreshZWInfo();
  void RefreshGMUI();
  void RefreshRedPoint();
  void RefreshLRBtnRedPoint();
  void OnMoneyChange(uint32_t, uint32_t) { RefreshUI(); }
  void OnClickRuleBtn();

  engine::Node* m_rectLayout = nullptr;
  engine::Node* m_goBaseBg = nullptr;
  engine::Node* m_goBaseLayout = nullptr;
  engine::Node* m_goWZBg = nullptr;
  engine::Node* m_goGMLayout = nullptr;
  engine::ui::Image* m_imgWZIcon = nullptr;
  engine::ui::Text* m_textZWname = nullptr;
  engine::ui::Text* m_textFightValue = nullptr;
  engine::Node* m_goLeftRed = nullptr;
  engine::Node* m_goRightRed = nullptr;
  engine::Node* m_rectPageRoot = nullptr;
  engine::Node* m_tfTabRoot = nullptr;
  engine::Node* m_tfTopTitle = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  int32_t m_curPageType = static_cast<int32_t>(WenZhangPageType::Base);
  std::vector<int32_t> m_canActiveIdList;
  const WenZhangEntity* m_curWenZhangEntity = nullptr;
  int32_t m_curIndex = 0;
  int32_t m_curWZId = 0;
  int32_t m_shownWZId = 0;  // the seal the header and pages show: the last one the role had
  const ResDef::SealBaseConfig* m_curSealBaseCfg = nullptr;
  std::vector<WenZhangGMItem*> wenZhangGmList;
};

// One attribute row of the level page: the value now and after the next step.
class WenZhangAttrItem : public UIEventItem<WenZhangAttrItem> {
 public:
  void RefreshUI(const ActorAttrImpactData* cur, const ActorAttrImpactData* next);
  void SetMaxLevelState(bool isMax);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAttrName = nullptr;
  engine::ui::Text* m_textAttrValue = nullptr;
  engine::Node* m_goImg = nullptr;
  engine::ui::Text* m_textAttrNextValue = nullptr;
};

// The level and stage page: the attributes now and after the next step, its cost, and the level-up or stage-up.
class WenZhangBasePage : public ChildPageBase {
 public:
  static constexpr const char* kName = "WenZhangBasePage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override { RefreshUI(); }
  void RefreshCurrentChildPage() override { RefreshUI(); }
  void RefreshUI();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void RefreshBaseInfo();
  void RefreshAttrInfo();
  void RefreshItemInfo();
  void RefreshBtn(int32_t sealId);
  void OnClickUpBtn();
  void OnClickStageUpBtn();
  bool CostItemHeld() const;

  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_rectAttrInfo = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_goNeedInfo = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::ui::Text* m_textInfoName = nullptr;
  engine::ui::Text* m_textInfoNeed = nullptr;
  engine::ui::Image* m_imgNeedIcon = nullptr;
  engine::ui::Text* m_textNeedCnt = nullptr;
  engine::Node* m_btnUp = nullptr;
  engine::Node* m_goUpRedPoint = nullptr;
  engine::Node* m_btnStageUp = nullptr;
  engine::ui::Text* m_textStageUp = nullptr;
  engine::Node* m_goStageRedPoint = nullptr;
  engine::Node* m_goMaxLv = nullptr;
  const WenZhangEntity* m_curWZEntity = nullptr;
  int32_t m_curWZId = 0;
  int32_t m_curWZLevel = 0;
  EquipItem* m_equipItem = nullptr;
  uint32_t m_costItemId = 0;
  uint32_t m_costItemCnt = 0;
  std::vector<WenZhangAttrItem*> m_atrrItems;
};

class WenZhangUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowWenZhangUI();
  void ShowWenZhangRuleUI();
  void ShowWenZhangSkillActiveUI(int32_t talentId, int32_t wzId, int32_t curAwakeLevel);
};

}  // namespace LumoGame
