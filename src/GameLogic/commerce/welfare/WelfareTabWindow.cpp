#include "GameLogic/commerce/welfare/WelfareTabWindow.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

constexpr int32_t kWelfareNotchOffset = 50;
constexpr size_t kWelfareFewTabs = 4;
// Less than this past an edge is the layout's rounding, not a tab.
constexpr float kOverhangSlack = 2.0f;
// Below this speed (units a second) a flicked strip counts as coming to rest and settles on a whole tab.
constexpr float kRestSpeed = 60.0f;
// The share of the way to the nearest whole tab that a settling strip moves each frame.
constexpr float kSettleStep = 0.35f;

}  // namespace

void WelfareTabWindow::ScriptGenerator() {
  Bind(m_tfActivityPanel, "m_rectContainer/m_tfActivityPanel");
  Bind(m_tfTabNode, "m_rectContainer/tabScrollView/Viewport/m_tfTabNode");
  Bind(m_btnClose, "m_rectContainer/m_btnClose");
  OnClick("m_rectContainer/m_btnClose", &WelfareTabWindow::Close);
  // Not every tab window has the strip's arrows.
  if (gameObject()->Find("m_rectContainer/m_goTabsLeft") != nullptr) {
    OnClick("m_rectContainer/m_goTabsLeft", [this] { ScrollTabs(-1); });
    OnClick("m_rectContainer/m_goTabsRight", [this] { ScrollTabs(1); });
  }
}

void WelfareTabWindow::BindMemberProperty() {
  const int32_t offset = ZavPlatform::IsMiniGameScreen() ? UISys::MiniGameScreenOffset()
                         : ZavPlatform::IsNotchScreen()  ? kWelfareNotchOffset
                                                         : 0;
  if (offset != 0) {
    auto& close = m_btnClose->GetTransform();
    const engine::Vec3 at = close.LocalPosition();
    close.SetLocalPosition({at.x, at.y - static_cast<float>(offset), 0});
  }
  m_hlgTabNode = m_tfTabNode->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>();
  m_goTabsLeft = gameObject()->Find("m_rectContainer/m_goTabsLeft");
  m_goTabsRight = gameObject()->Find("m_rectContainer/m_goTabsRight");
}

void WelfareTabWindow::MakeSwitch() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfActivityPanel->GetTransform(), this);
  m_switchPageMgr->AddSwitchAction([this](int32_t, int32_t tabId) { KeepTabInView(tabId); });
}

engine::ui::ScrollRect* WelfareTabWindow::StripScroll() const {
  engine::Node* viewport = m_tfTabNode->Parent();
  engine::Node* strip = viewport == nullptr ? nullptr : viewport->Parent();
  return strip == nullptr ? nullptr : strip->GetComponent<engine::ui::ScrollRect>();
}

// Scrolls the strip so that its left edge stands `offset` units into the tab row.
void WelfareTabWindow::ScrollStripTo(float offset) {
  auto* scroll = StripScroll();
  using engine::ui::RectTransform;
  const float room =
      RectTransform::Of(*m_tfTabNode).WorldRect().w - RectTransform::Of(*m_tfTabNode->Parent()).WorldRect().w;
  if (scroll == nullptr || room <= 0) return;
  scroll->SetHorizontalNormalizedPosition(std::clamp(offset / room, 0.0f, 1.0f));
}

// The strip scrolls so that a tab chosen at its edge stands whole in view, its label uncut.
void WelfareTabWindow::KeepTabInView(int32_t tabId) {
  SwitchTabItem* tab = m_switchPageMgr->GetSwitchTabItem(tabId);
  engine::Node* viewport = m_tfTabNode->Parent();
  if (tab == nullptr || viewport == nullptr) return;
  using engine::ui::RectTransform;
  const engine::Rect view = RectTransform::Of(*viewport).WorldRect();
  const engine::Rect content = RectTransform::Of(*m_tfTabNode).WorldRect();
  const engine::Rect item = RectTransform::Of(*tab->gameObject()).WorldRect();
  float offset = view.x - content.x;
  offset += std::max(0.0f, item.x + item.w - (view.x + view.w));
  offset -= std::max(0.0f, view.x - item.x);
  ScrollStripTo(offset);
}

// An arrow's tap brings the tabs past its edge into view, whole: the right arrow starts the view at the first tab
// that the right edge cuts or hides, the left arrow ends it at the last tab the left edge cuts or hides.
void WelfareTabWindow::ScrollTabs(int direction) {
  using engine::ui::RectTransform;
  const engine::Rect view = RectTransform::Of(*m_tfTabNode->Parent()).WorldRect();
  const engine::Rect content = RectTransform::Of(*m_tfTabNode).WorldRect();
  float offset = view.x - content.x;
  for (size_t i = 0; i < m_tfTabNode->ChildCount(); ++i) {
    engine::Node* tab = m_tfTabNode->Child(direction > 0 ? i : m_tfTabNode->ChildCount() - 1 - i);
    if (tab == nullptr || !tab->ActiveSelf()) continue;
    const engine::Rect item = RectTransform::Of(*tab).WorldRect();
    if (direction > 0 && item.x + item.w > view.x + view.w + kOverhangSlack) {
      offset = item.x - content.x;
      break;
    }
    if (direction < 0 && item.x < view.x - kOverhangSlack) {
      offset = item.x + item.w - content.x - view.w;
      break;
    }
  }
  ScrollStripTo(offset);
}

// The offset nearest to the strip's own at which its left edge meets a tab's start, the row's end kept in view.
float WelfareTabWindow::NearestWholeTabOffset() const {
  using engine::ui::RectTransform;
  const engine::Rect view = RectTransform::Of(*m_tfTabNode->Parent()).WorldRect();
  const engine::Rect content = RectTransform::Of(*m_tfTabNode).WorldRect();
  const float now = view.x - content.x;
  const float room = std::max(0.0f, content.w - view.w);
  float best = 0;
  for (size_t i = 0; i < m_tfTabNode->ChildCount(); ++i) {
    engine::Node* tab = m_tfTabNode->Child(i);
    if (!tab->ActiveSelf()) continue;
    const float start = std::min(room, RectTransform::Of(*tab).WorldRect().x - content.x);
    if (std::abs(start - now) < std::abs(best - now)) best = start;
  }
  return best;
}

// A strip let go between two tabs glides on to the nearest whole tab once its flick has slowed, so that at rest no
// label stands cut at an edge.
void WelfareTabWindow::SettleStrip() {
  auto* scroll = StripScroll();
  if (scroll == nullptr || scroll->Dragging() || std::abs(scroll->Velocity().x) > kRestSpeed) return;
  const float now = TabOverhang().left;
  const float target = NearestWholeTabOffset();
  if (std::abs(target - now) <= kOverhangSlack / 4) return;
  scroll->StopMovement();
  const float gap = target - now;
  ScrollStripTo(std::abs(gap) < 1.0f ? target : now + gap * kSettleStep);
}

// How far the tab row runs past the strip's left and right edges, in units.
WelfareTabWindow::Overhang WelfareTabWindow::TabOverhang() const {
  engine::Node* viewport = m_tfTabNode->Parent();
  if (viewport == nullptr) return {};
  using engine::ui::RectTransform;
  const engine::Rect view = RectTransform::Of(*viewport).WorldRect();
  const engine::Rect content = RectTransform::Of(*m_tfTabNode).WorldRect();
  return {view.x - content.x, content.x + content.w - (view.x + view.w)};
}

bool WelfareTabWindow::MoreTabsLeft() const { return TabOverhang().left > kOverhangSlack; }
bool WelfareTabWindow::MoreTabsRight() const { return TabOverhang().right > kOverhangSlack; }

void WelfareTabWindow::OnUpdate() {
  SettleStrip();
  if (m_goTabsLeft != nullptr) m_goTabsLeft->SetActive(MoreTabsLeft());
  if (m_goTabsRight != nullptr) m_goTabsRight->SetActive(MoreTabsRight());
}

void WelfareTabWindow::FitTabPadding(size_t tabCount) {
  if (m_hlgTabNode == nullptr) return;
  engine::ui::RectOffset padding = m_hlgTabNode->Padding();
  padding.left = tabCount < kWelfareFewTabs ? kFewTabsPadding : 0;
  m_hlgTabNode->SetPadding(padding);
}

int32_t WelfareTabWindow::TabPaddingLeft() const { return m_hlgTabNode != nullptr ? m_hlgTabNode->Padding().left : 0; }

}  // namespace LumoGame
