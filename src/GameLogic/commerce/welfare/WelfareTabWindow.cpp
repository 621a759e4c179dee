#include "GameLogic/commerce/welfare/WelfareTabWindow.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

constexpr int32_t kWelfareNotchOffset = 50;
constexpr size_t kWelfareFewTabs = 4;

}  // namespace

void WelfareTabWindow::ScriptGenerator() {
  Bind(m_tfActivityPanel, "m_rectContainer/m_tfActivityPanel");
  Bind(m_tfTabNode, "m_rectContainer/tabScrollView/Viewport/m_tfTabNode");
  Bind(m_btnClose, "m_rectContainer/m_btnClose");
  OnClick("m_rectContainer/m_btnClose", &WelfareTabWindow::Close);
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
}

void WelfareTabWindow::MakeSwitch() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfActivityPanel->GetTransform(), this);
}

void WelfareTabWindow::FitTabPadding(size_t tabCount) {
  if (m_hlgTabNode == nullptr) return;
  engine::ui::RectOffset padding = m_hlgTabNode->Padding();
  padding.left = tabCount < kWelfareFewTabs ? kFewTabsPadding : 0;
  m_hlgTabNode->SetPadding(padding);
}

int32_t WelfareTabWindow::TabPaddingLeft() const { return m_hlgTabNode != nullptr ? m_hlgTabNode->Padding().left : 0; }

}  // namespace LumoGame
