/*
 * Follows a typed interface call to its listener: the manager hands out the proxy registered for
 * an interface, the proxy sends the event id of the called method, and the listeners added under
 * that id are called. Registration must come before lookup, which gives null until then.
 */
#include "GameLogic/framework/core/GameEvent.h"

#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace LumoGame {
namespace {

// A hand-written interface and proxy of the shape the generated ones have.
class ITestUI : public ZEventInterface {
 public:
  ITestUI() : ZEventInterface(ZEventGroup::GroupUI) {}
  virtual void ShowWaitUI(bool show) = 0;
  virtual void HideAll() = 0;
};
// One id per method, made from the interface and method names. The proxy and its listeners must
// use the same constant, or the call reaches nobody.
struct ITestUI_Event {
  static inline const int32_t ShowWaitUI = StringId::StringToHash("ITestUI.ShowWaitUI");
  static inline const int32_t HideAll = StringId::StringToHash("ITestUI.HideAll");
};
class ITestUI_Gen : public ITestUI {
 public:
  void ShowWaitUI(bool show) override { ZEventDispatcher::Send(ITestUI_Event::ShowWaitUI, show); }
  void HideAll() override { ZEventDispatcher::Send(ITestUI_Event::HideAll); }
};
class IOtherLogic : public ZEventInterface {
 public:
  IOtherLogic() : ZEventInterface(ZEventGroup::GroupLogic) {}
};

struct Window : lumo::Tracked {
  void OnShowWait(bool show) { shown.push_back(show); }
  std::vector<bool> shown;
};

TEST(GameEventTest, ProxiesSendToListenersOfTheirEventsOnly) {
  auto log = testing::InstallRecordingLog();
  ZEventMgr mgr;
  EXPECT_EQ(mgr.GetInterface<ITestUI>(), nullptr);
  mgr.RegWrapInterface<ITestUI>(std::make_shared<ITestUI_Gen>());
  ITestUI* proxy = mgr.GetInterface<ITestUI>();
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(mgr.GetInterface<ITestUI>(), proxy);
  // One registered interface does not answer for another: the lookup goes by type.
  EXPECT_EQ(mgr.GetInterface<IOtherLogic>(), nullptr);

  Window window;
  EXPECT_TRUE(GameEvent::AddListener(ITestUI_Event::ShowWaitUI, &window, &Window::OnShowWait));
  // The same object and method under the same id is refused. Were it added twice, the single
  // `true` expected below would be two.
  EXPECT_FALSE(GameEvent::AddListener(ITestUI_Event::ShowWaitUI, &window, &Window::OnShowWait));
  proxy->ShowWaitUI(true);
  proxy->HideAll();
  EXPECT_EQ(window.shown, (std::vector<bool>{true}));
  GameEvent::RemoveListener(ITestUI_Event::ShowWaitUI, &window, &Window::OnShowWait);
  proxy->ShowWaitUI(false);
  // Still the one entry from before the removal, so the second ShowWaitUI did not arrive.
  EXPECT_EQ(window.shown.size(), 1u);
}

TEST(GameEventTest, ASecondProxyIsRefusedAndTheFirstStays) {
  testing::InstallRecordingLog();
  ZEventMgr mgr;
  auto first = std::make_shared<ITestUI_Gen>();
  mgr.RegWrapInterface<ITestUI>(first);
  // Editor mode is off here, and a second registration is still fatal, unlike a repeated listener,
  // which is then only refused.
  EXPECT_THROW(mgr.RegWrapInterface<ITestUI>(std::make_shared<ITestUI_Gen>()), ZFatalError);
  EXPECT_EQ(mgr.GetInterface<ITestUI>(), first.get());
  EXPECT_EQ(mgr.EntryCount(), 1u);
}

}  // namespace
}  // namespace LumoGame
