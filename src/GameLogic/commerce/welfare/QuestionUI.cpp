/*
 * Shows a web page over the area of a text node inside a game window, with a close and an agree
 * button and an optional timed close. Init places the page and starts the timer. The page belongs
 * to the platform and not to the window, so each way out closes it explicitly.
 */
#include "GameLogic/commerce/welfare/QuestionUI.h"

#include "Engine/platform/Platform.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/platform/ZWebView.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

void QuestionUI::ScriptGenerator() {
  Bind(m_textTitle, "m_rectTitle/m_textTitle");
  Bind(m_textContent, "m_textContent");
  OnClick("m_btnClose", &QuestionUI::OnClickClose);
  OnClick("bottomNode/m_btnAgree", &QuestionUI::OnClickAgree);
}

// Turns screen positions measured from the bottom left into distances from the screen's edges, in
// the order left, top, right, bottom. On a 1080 by 1920 screen, left 100, bottom 200, right 980
// and top 1700 give 100, 220, 100, 200. Fractions are cut off.
std::array<int, 4> QuestionUI::Margins(float left, float bottom, float right, float top, int screenWidth,
                                       int screenHeight) {
  return {static_cast<int>(left), static_cast<int>(static_cast<float>(screenHeight) - top),
          static_cast<int>(static_cast<float>(screenWidth) - right), static_cast<int>(bottom)};
}

void QuestionUI::Init(const std::string& title, const std::string& contentUrl, float delayCloseTime) {
  m_delayCloseTime = delayCloseTime;
  m_textTitle->SetText(title);
  const auto corners = engine::ui::RectTransform::Of(*m_textContent).WorldCorners();
  engine::Camera* camera = UISys::Mgr().Camera();
  const engine::platform::ScreenSize screen = engine::platform::Screen();
  // Without a camera the page is not opened, but the title and the timer still take effect.
  if (camera != nullptr) {
    const engine::Vec3 low = camera->WorldToScreenPoint(corners[0]);
    const engine::Vec3 high = camera->WorldToScreenPoint(corners[2]);
    const auto m = Margins(low.x, low.y, high.x, high.y, screen.width, screen.height);
    ZWebView::OpenWebView(m[0], m[1], m[2], m[3], contentUrl);
  }
  // Stops the timer of an earlier Init, which would otherwise close the window too soon. A delay
  // of zero or less means no timed close.
  KillTimer(m_delyCloseTimer);
  if (m_delayCloseTime > 0) m_delyCloseTimer = AddTimer(m_delayCloseTime, &QuestionUI::CloseByTimer);
}

void QuestionUI::CloseByTimer() {
  ZWebView::CloseWebView();
  Close();
}

void QuestionUI::OnClickClose() {
  ZWebView::CloseWebView();
  Close();
}

// The only way out that records consent; the close button and the timer leave it unrecorded.
void QuestionUI::OnClickAgree() {
  ZWebView::CloseWebView();
  LoginSys::Instance().AgreeUserPrivacy();
  Close();
}

// Covers a window destroyed without a button or the timer, which would leave the page on screen.
void QuestionUI::OnDestroy() {
  KillTimer(m_delyCloseTimer);
  ZWebView::CloseWebView();
}

}  // namespace LumoGame
