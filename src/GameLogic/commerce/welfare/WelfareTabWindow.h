#pragma once

// A welfare window of tabs over one page panel: its close button stays clear of a screen notch, and with fewer than
// four tabs the tabs stand in from the left, a tab chosen at the strip's edge scrolls whole into view, a strip let go
// between tabs settles on a whole one, and arrows at the strip's edges show while tabs lie past them and scroll the
// strip when tapped.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class HorizontalOrVerticalLayoutGroup;
class ScrollRect;
}  // namespace engine::ui

namespace LumoGame {

class WelfareTabWindow : public UIWindow {
 public:
  static constexpr int32_t kFewTabsPadding = 36;

  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  int32_t TabPaddingLeft() const;
  bool MoreTabsLeft() const;
  bool MoreTabsRight() const;

 protected:
  // Binds the panel, the tabs and the close button under `m_rectContainer`.
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void MakeSwitch();
  void FitTabPadding(size_t tabCount);
  void KeepTabInView(int32_t tabId);
  engine::ui::ScrollRect* StripScroll() const;
  void ScrollStripTo(float offset);
  float NearestWholeTabOffset() const;
  void SettleStrip();
  void ScrollTabs(int direction);
  void OnUpdate() override;

  struct Overhang {
    float left = 0;
    float right = 0;
  };
  Overhang TabOverhang() const;

  engine::Node* m_tfActivityPanel = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_goTabsLeft = nullptr;
  engine::Node* m_goTabsRight = nullptr;
  engine::ui::HorizontalOrVerticalLayoutGroup* m_hlgTabNode = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

}  // namespace LumoGame
