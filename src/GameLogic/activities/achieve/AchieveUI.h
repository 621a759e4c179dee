/*
 * A three-level window: AchieveUI owns the SwitchPageMgr that works its tabs, an AchievePageUI
 * holds the rows of one achievement class, and an AchieveUIItem shows one AchieveInfo. Rows and
 * pages keep raw pointers to widgets, nodes and achievement records, while the page manager is the
 * one member held by a unique_ptr. AchieveUIController stands apart from the window and keeps no
 * state of its own.
 */
#pragma once

// The achievements window: a tab per achievement class, each a list of the achievements shown in that class
// with progress, rewards and a claim button, a claim-all button and a red dot per tab.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/Achieve.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class AchieveAwardItem;
class AchieveInfo;

class AchieveUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "AchieveUIItem";

  // Takes a mutable reference that the row can hold in m_info, so the record has to outlive its
  // use by the row.
  void Refresh(AchieveInfo& info);
  // Null until the row has been given an achievement, so callers check it first.
  const AchieveInfo* Info() const { return m_info; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnGetClick();
  void ShowState();

  AchieveInfo* m_info = nullptr;
  bool m_IsDone = false;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_gooLock = nullptr;
  engine::Node* m_goAwarded = nullptr;
  std::vector<AchieveAwardItem*> m_resPanels;
};

class AchievePageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "AchievePageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  // A reference to the page's own vector, not a copy: do not hold it, or iterate over it, across a
  // refresh of the page.
  const std::vector<AchieveUIItem*>& Rows() const { return m_infos; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void Refresh();

  // The class the page stands on before any tab has been chosen.
  ResDef::ResAchieveClassType m_ClassType = ResDef::ResAchieveClassType::ACHIEVE_CLASS_LEVEL;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<AchieveUIItem*> m_infos;
};

class AchieveUI : public UIWindow {
 public:
  static constexpr const char* kName = "AchieveUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  // Lends the manager without giving up ownership; null while none has been created, and dangling
  // once the window is gone.
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void Refresh();
  void OnQuickGetClick();
  void AddSunshineAnchor();

  bool m_isCanGet = false;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::Node* m_tfScrollViewRoot = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_btnQuickGet = nullptr;
};

class AchieveUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowAchieveUI();
};

}  // namespace LumoGame
