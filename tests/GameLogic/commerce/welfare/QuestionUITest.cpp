// The questionnaire window over a recording web view: its margins, its automatic close, and that the web view goes
// with the window however the window goes.

#include <gtest/gtest.h>

#include <memory>

#include "../../framework/ui/UITestSupport.h"
#include "GameLogic/commerce/welfare/QuestionUI.h"
#include "GameLogic/framework/platform/ZWebView.h"

namespace LumoGame {
namespace {

struct RecordingWebView : IWebView {
  void OpenWebView(int x, int y, int width, int height, const std::string& url) override {
    ++opened;
    margins = {x, y, width, height};
    lastUrl = url;
  }
  void OpenWebView(const std::string&) override {}
  void CloseWebView() override { ++closed; }
  void HideWebView() override {}
  void ShowWebView() override {}
  void UpdateWebViewCanVisible(bool) override {}
  void OpenH5GameWebView(const std::string&, lumo::Callback<void(const std::string&)>) override {}
  int opened = 0;
  int closed = 0;
  std::array<int, 4> margins{};
  std::string lastUrl;
};

class QuestionUITest : public testing::UITest {
 protected:
  void SetUp() override { ZWebView::RegistImp(view); }
  void TearDown() override { ZWebView::RegistImp(nullptr); }
  QuestionUI* Show(float delay) {
    mgr().ShowWindowAsync<QuestionUI>([delay](QuestionUI* window) { window->Init("Survey", "https://q/1;2", delay); });
    driver.Step(6);
    return mgr().GetWindow<QuestionUI>();
  }
  std::shared_ptr<RecordingWebView> view = std::make_shared<RecordingWebView>();
};

TEST_F(QuestionUITest, TheMarginsAreTheContentAreasDistancesToTheScreensEdges) {
  EXPECT_EQ(QuestionUI::Margins(100, 200, 980, 1700, 1080, 1920), (std::array<int, 4>{100, 220, 100, 200}));
  ASSERT_NE(Show(0), nullptr);
  EXPECT_EQ(view->opened, 1);
  EXPECT_EQ(view->lastUrl, "https://q/1;2");
}

TEST_F(QuestionUITest, ADelayClosesWindowAndWebViewAndAnEarlierCloseCancelsIt) {
  ASSERT_NE(Show(6), nullptr);
  driver.Step(7 * 60);
  EXPECT_EQ(mgr().GetWindow<QuestionUI>(), nullptr);
  EXPECT_GE(view->closed, 1);

  ASSERT_NE(Show(6), nullptr);
  const int closedBefore = view->closed;
  driver.Step(2 * 60);
  // Closed another way (a logout closes every window): the web view goes with it, and the timer is gone.
  mgr().CloseWindow<QuestionUI>();
  driver.Step(2);
  EXPECT_EQ(view->closed, closedBefore + 1);
  driver.Step(6 * 60);
  EXPECT_EQ(view->closed, closedBefore + 1);
}

}  // namespace
}  // namespace LumoGame
