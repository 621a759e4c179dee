#pragma once

// The festival window: a frame in the theme's art, a row of tabs, one for each festival strand open when the
// window is made, each with its red point, over the strand's page. Its controller opens it on ShowHolidayActUI.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/activities/holiday/HolidayActTypes.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A tab of the festival window; the outline pieces shown depend on the tab's place in the row.
class HolidayActTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "HolidayActTabItem";
  void SetAsHead() { ShowPieces(true, false, false); }
  void SetAsMid() { ShowPieces(false, true, false); }
  void SetAsRear() { ShowPieces(false, true, true); }
  void SetAsHeadAndRead() { ShowPieces(true, false, true); }
  bool HeadShown() const;
  bool MidShown() const;
  bool RearShown() const;
  bool RedShown() const;

 protected:
  void BindMemberProperty() override;

 private:
  void ShowPieces(bool head, bool mid, bool rear);

  engine::Node* m_imgHead = nullptr;
  engine::Node* m_imgMid = nullptr;
  engine::Node* m_imgRear = nullptr;
};

class HolidayActUI : public UIWindow {
 public:
  static constexpr const char* kName = "HolidayActUI";

  void Init(HolidayActType type);
  bool CheckIsOpen(HolidayActType type) const;
  const std::vector<HolidayActType>& HolidayActTypes() const { return m_HolidayActTypes; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  HolidayActTabItem* Tab(HolidayActType type) const;
  bool TabRowScrolls() const;

  void RefreshLimiteRed();
  void RefreshTotalChargeRed();
  void RefreshSuperGiftRed();
  void RefreshCollectWordRed();
  void RefreshLianXusRed();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override { CreateSwitch(); }
  void RegisterEvent() override;
  void OnDestroy() override { m_HolidayActTypes.clear(); }

 private:
  void CreateSwitch();
  template <class Page>
  void BindTab(HolidayActivity activity, HolidayActType type, ResDef::TextDefine title);
  void ShapeTab(int32_t index, SwitchTabItem& tab) const;
  void SetTabRed(HolidayActType type, bool show);
  void SetFrame();

  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::ScrollRect* m_scrollTab = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfActivityPanel = nullptr;
  engine::ui::Image* m_imgBannelBottom = nullptr;
  engine::ui::Image* m_imgClose = nullptr;
  engine::ui::Image* m_imgBGLow = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::vector<HolidayActType> m_HolidayActTypes;
};

class HolidayActUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowHolidayActUI(HolidayActType type);
};

}  // namespace LumoGame
