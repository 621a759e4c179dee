// The login windows with sample directory, notice and privacy answers, driven by real taps.

#include <gtest/gtest.h>

#include "Engine/platform/Platform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/LoginSamples.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/NotifyWidget.h"
#include "GameLogic/framework/login/PingNodeUI.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/login/UserPrivacyUI.h"
#include "GameLogic/framework/login/WaitOtherUI.h"
#include "GameLogic/framework/login/WaitingUI.h"
#include "GameLogic/framework/platform/WebViewComponent.h"
#include "GameLogic/framework/platform/ZWebView.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

constexpr int kFps = 60;

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? "\n" : "") + std::to_string(i);
  return text;
}

TEST(RoleNameTest, CountsNonAsciiAsTwoAndRefusesEmptyLongAndHiddenCharacterNames) {
  struct Case {
    const char* name;
    int32_t length;
    bool accepted;
  };
  const Case cases[] = {
      {"Abcdefghijkl", 12, true},
      {"林林林林林林", 12, true},
      {"林林林林林林林", 14, false},
      {"Lin?", 5, true},
      {"Abcdefghijk?", 13, false},
      {"", 0, false},
      {"\xF0\x9F\x90\x89Lin", 5, true},  // a character outside the basic plane counts once, as 2
      // Characters that do not show as themselves are refused as the server refuses them.
      {"Kai\nLee", 7, false},
      {"Kai\u202eeeL", 8, false},  // the right-to-left override
      {"Kai\u200bLee", 8, false},
      {"\u3164", 2, false},  // the zero-width space, a Hangul filler
      // A name counts as it reads, composed, and a reserved one is refused in look-alike letters too.
      {"\u0391\u03bb\u03b5\u0301\u03be\u03b7\u03c2", 12, true},  // six Greek letters, an accent typed apart
      {"\u0410dmin", 6, false},                                  // a Cyrillic capital A
      {"\u3010GM\u3011\u5c0f\u660e", 10, false},                 // set apart by CJK brackets
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InputRoleNameUI::GetStringLength(c.name), c.length) << c.name;
    EXPECT_EQ(InputRoleNameUI::CheckRoleName(c.name, false), c.accepted) << c.name;
  }
}

TEST(UserPrivacyTest, GroupsLinesInBlocksOfFifteen) {
  EXPECT_EQ(UserPrivacyUI::SplitBlocks(Lines(1)).size(), 1u);
  EXPECT_EQ(UserPrivacyUI::SplitBlocks(Lines(30)).size(), 2u);
  EXPECT_EQ(UserPrivacyUI::SplitBlocks(Lines(31)).size(), 3u);
  auto blocks = UserPrivacyUI::SplitBlocks(Lines(16));
  EXPECT_EQ(blocks[1], "16\n");
  EXPECT_TRUE(blocks[0].starts_with("1\n2\n") && blocks[0].ends_with("15\n"));
}

TEST(NotifyTest, ReadsTheListAndRefusesOtherReplies) {
  testing::LoadSampleDirectory(1);
  auto notices = NotifyWidget::ParseNotices(testing::SampleNotices());
  ASSERT_TRUE(notices.has_value());
  ASSERT_EQ(notices->size(), 3u);
  EXPECT_EQ((*notices)[0].title, "Spring festival");
  EXPECT_FALSE(NotifyWidget::ParseNotices("not json").has_value());
  EXPECT_FALSE(NotifyWidget::ParseNotices(R"({"items":[]})").has_value());
}

// A platform web view that shows nothing: with it installed, notices and agreements are pages.
class PageViews : public IWebViewFactory {
 public:
  PageViews() {
    WebViewHosts::RegistImp(std::shared_ptr<IWebViewFactory>(this, [](IWebViewFactory*) {}));
  }
  ~PageViews() override { WebViewHosts::RegistImp(nullptr); }
  std::unique_ptr<IWebViewHost> Create(std::function<void(const std::string&)>) override {
    return std::make_unique<Host>();
  }

 private:
  struct Host : IWebViewHost {
    void SetMargins(int, int, int, int) override {}
    void Load(const std::string&, bool) override {}
    void SetVisibility(bool) override {}
    void Close() override {}
  };
};

class LoginWindowsTest : public testing::UITest {
 protected:
  LoginWindowsTest() {
    GameTime::StartFrame();  // the clocks of this test's world, before anything reads them
    testing::UseDesktopPlatform();
    testing::LoadSampleDirectory(1);  // the JSON reader and the world list, whichever tests ran before
    auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
    flags.Login_IsFirstOpenUserPrivacy = 0;
    flags.Login_SetAgreeUserPrivacy = 0;
  }

  std::string TextAt(const std::string& window, const std::string& node) {
    return driver.Find(PathOf(window, node)).GetComponent<engine::ui::Text>()->GetText();
  }
  static std::string TextIn(engine::Node& node) {
    return node.GetComponentsInChildren<engine::ui::Text>(true).front()->GetText();
  }
  void TapNode(engine::Node& node) { TapAt(driver.WindowPoint(node)); }
  template <class Item>
  static std::vector<int32_t> Ids(const std::vector<Item*>& items) {
    std::vector<int32_t> ids;
    for (Item* item : items) ids.push_back(item->WorldId());
    return ids;
  }
};

TEST_F(LoginWindowsTest, TheWorldListOpensOnTheOfferedWorldsAreaAndATapOffersAnother) {
  testing::LoadSampleDirectory(15);
  ServerSelectorUI* list = Open<ServerSelectorUI>();
  ASSERT_EQ(list->Tabs().size(), 3u);
  EXPECT_EQ(TextIn(*list->Tabs()[2]->gameObject()), "Worlds 21-30");
  EXPECT_TRUE(list->Tabs()[1]->Selected());
  EXPECT_EQ(Ids(list->AllItems()), (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));

  TapNode(*list->Tabs()[2]->gameObject());
  EXPECT_EQ(Ids(list->AllItems()), (std::vector<int32_t>{21, 22, 23, 24, 25}));
  EXPECT_TRUE(list->Tabs()[2]->Selected() && !list->Tabs()[1]->Selected());

  driver.Tap(PathOf("ServerSelectorUI", "m_btnRecommendSvr"));
  EXPECT_EQ(Ids(list->RecommendItems()), (std::vector<int32_t>{15, 3}));  // only the worlds with roles
  TapNode(*list->RecommendItems()[1]->gameObject());
  driver.Step(2);
  EXPECT_EQ(DataCenterSys::Instance().DirMgr().SelectWorldId(), 3);
  EXPECT_EQ(mgr().GetWindow<ServerSelectorUI>(), nullptr);
}

TEST_F(LoginWindowsTest, AnAccountWithoutRolesIsRecommendedTheNewWorlds) {
  testing::LoadSampleDirectory(24, false);
  ServerSelectorUI* list = Open<ServerSelectorUI>();
  driver.Tap(PathOf("ServerSelectorUI", "m_btnRecommendSvr"));
  EXPECT_EQ(Ids(list->RecommendItems()), (std::vector<int32_t>{25, 24}));
}

// The account panel's title, labels, fields and button each keep a space of their own inside the panel, apart
// from the others.
TEST_F(LoginWindowsTest, TheAccountPanelsPartsLieInsideItAndClearOfEachOther) {
  testing::LoadSampleDirectory(15);
  Open<MainLoginUI>();
  driver.Step(kFps / 2);                     // the auto login finds no stored account and shows the account panel
  driver.Screenshot("login-account-panel");  // drawn, so laid out
  const std::string panel = "m_rectContainer/m_itemSwitchActFrame";
  auto rect = [&](const std::string& path) {
    return engine::ui::RectTransform::Of(driver.Find(PathOf("MainLoginUI", path))).WorldRect();
  };
  const engine::Rect frame = rect(panel);
  std::vector<std::pair<std::string, engine::Rect>> parts;
  for (const char* name : {"m_goTitle", "m_textUserLabel", "m_inputUser", "m_textPwdLabel", "m_inputPwd", "m_btnLogin"})
    parts.emplace_back(name, rect(panel + "/" + name));
  for (size_t i = 0; i < parts.size(); ++i) {
    const engine::Rect& a = parts[i].second;
    EXPECT_TRUE(a.x >= frame.x && a.y >= frame.y && a.x + a.w <= frame.x + frame.w && a.y + a.h <= frame.y + frame.h)
        << parts[i].first;
    for (size_t j = i + 1; j < parts.size(); ++j) {
      // Parts that touch look as cramped as parts that overlap: each keeps a margin of a few points.
      constexpr float kMargin = 4;
      const engine::Rect& b = parts[j].second;
      EXPECT_FALSE(a.x - kMargin < b.x + b.w && b.x < a.x + a.w + kMargin && a.y - kMargin < b.y + b.h &&
                   b.y < a.y + a.h + kMargin)
          << parts[i].first << " touches " << parts[j].first;
    }
  }
}

TEST_F(LoginWindowsTest, StartIsRefusedUntilTheAgreementIsTickedAndTheTickIsStored) {
  testing::LoadSampleDirectory(15);
  Open<MainLoginUI>();
  driver.Step(kFps / 2);  // the auto login finds no stored account and shows the account panel
  driver.Tap(PathOf("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame/m_btnClose"));
  driver.Tap(PathOf("MainLoginUI", "m_rectContainer/m_btnStart"));
  driver.Step(2);
  // Refused before the login: without a stored account it would have shown the account panel again.
  EXPECT_FALSE(driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame")).ActiveSelf());
  EXPECT_FALSE(LoginSys::Instance().IsAgreeUserPrivacy());

  driver.Tap(PathOf("MainLoginUI", "m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy"));
  EXPECT_TRUE(LoginSys::Instance().IsAgreeUserPrivacy());
  EXPECT_TRUE(mgr().GetWindow<MainLoginUI>()->AgreedUserPrivacy());
  driver.Tap(PathOf("MainLoginUI", "m_rectContainer/m_btnStart"));
  driver.Step(2);
  EXPECT_TRUE(driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame")).ActiveSelf());
}

// The agreement's reply carries the page's address and its plain text: a build without a platform web view, as
// this desktop one, shows the text.
TEST_F(LoginWindowsTest, AgreeingInThePrivacyWindowTicksTheLoginToggle) {
  Open<MainLoginUI>();
  driver.Step(kFps / 2);
  driver.Tap(PathOf("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame/m_btnClose"));
  LoginSys::Instance().LoadUserAgreementRes(
      CSMsgResult::NoError, R"({"title":"User Agreement","content":"Play fair.\nKeep your password to yourself.",)"
                            R"("content_url":"https://privacy.example/user"})");
  driver.Step(3);
  auto* privacy = mgr().GetWindow<UserPrivacyUI>();
  ASSERT_NE(privacy, nullptr);
  EXPECT_EQ(TextAt("UserPrivacyUI", "m_rectTitle/m_textTitle"), "User Agreement");
  ASSERT_EQ(privacy->TextItemCount(), 1u);
  EXPECT_TRUE(driver.Find(PathOf("UserPrivacyUI", "m_tfContentScrollView")).ActiveInHierarchy());
  const auto shown = driver.Find(PathOf("UserPrivacyUI", "m_tfContentScrollView/Viewport/m_tfContent"))
                         .GetComponentsInChildren<engine::ui::Text>();  // the active ones: not the prototype
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->GetText(), "Play fair.\nKeep your password to yourself.\n");
  driver.Screenshot("login-privacy-text");
  driver.Tap(PathOf("UserPrivacyUI", "bottomNode/m_btnAgree"));
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<UserPrivacyUI>(), nullptr);
  EXPECT_TRUE(mgr().GetWindow<MainLoginUI>()->AgreedUserPrivacy());
  EXPECT_TRUE(LoginSys::Instance().IsAgreeUserPrivacy());
  EXPECT_FALSE(LoginSys::Instance().IsFirstOpenUserPrivacy());
}

TEST_F(LoginWindowsTest, NoticesMakeATabEachAndMarkOnlyTheExactStatusWords) {
  Open<MainLoginUI>();
  GameEvent::Get<ILoginUI>()->ShowNotifyUI(testing::SampleNotices());
  driver.Step(2);
  const auto& tabs =
      driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify/tabScrollView/Viewport/m_tfTabNode"))
          .GetTransform();
  std::vector<std::pair<bool, bool>> marks;  // hot, new
  for (size_t i = 0; i < tabs.ChildCount(); ++i) {
    engine::Node& tab = tabs.GetChild(i)->GetNode();
    if (!tab.ActiveSelf()) continue;  // the prototype
    marks.emplace_back(tab.GetTransform().Find("m_goHotNote")->GetNode().ActiveSelf(),
                       tab.GetTransform().Find("m_goNewNote")->GetNode().ActiveSelf());
  }
  EXPECT_EQ(marks, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
  driver.Tap(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify/m_btnClose"));
  EXPECT_FALSE(driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify")).ActiveSelf());
}

// Without a platform web view each notice shows its text in the description pane, never an empty page.
TEST_F(LoginWindowsTest, WithoutAWebViewEachNoticeShowsItsTextAndTheNextTabItsOwn) {
  ZWebView::RegistImp(std::make_shared<ZavLibNative>());
  Open<MainLoginUI>();
  GameEvent::Get<ILoginUI>()->ShowNotifyUI(testing::SampleNotices());
  driver.Step(2);
  const std::string desc = "m_rectContainer/m_itemNotify/m_tfContentScrollView/Viewport/m_textDesc";
  EXPECT_TRUE(driver.Find(PathOf("MainLoginUI", desc)).ActiveInHierarchy());
  EXPECT_FALSE(driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify/m_textContent")).ActiveSelf());
  EXPECT_EQ(TextAt("MainLoginUI", desc), "Lanterns over Jade Peak.");
  driver.Screenshot("login-notice-text");
  const auto& tabs =
      driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify/tabScrollView/Viewport/m_tfTabNode"))
          .GetTransform();
  TapNode(tabs.GetChild(2)->GetNode());  // the second notice; the first child is the prototype
  driver.Step(2);
  EXPECT_EQ(TextAt("MainLoginUI", desc), "New sect trials.");
  ZWebView::RegistImp(nullptr);
}

// With a platform web view a notice's page is laid over the page area, whose rectangle gives the web view's
// margins; the next tab replaces the page and the close button takes it away.
TEST_F(LoginWindowsTest, ANoticePageLiesOverThePageAreaAndGoesWithTheNextTabOrTheCloseButton) {
  PageViews pages;
  ZWebView::RegistImp(std::make_shared<ZavLibNative>());
  Open<MainLoginUI>();
  GameEvent::Get<ILoginUI>()->ShowNotifyUI(testing::SampleNotices());
  driver.Step(2);
  WebViewComponent* view = WebViewComponent::Current();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Url(), "https://notice.example/1");
  const engine::Rect area =
      engine::ui::RectTransform::Of(driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify/m_textContent")))
          .WorldRect();
  const engine::platform::ScreenSize screen = engine::platform::Screen();
  const WebViewComponent::Margins margins = view->GetMargins();
  EXPECT_EQ(margins.left, static_cast<int>(area.x));
  EXPECT_EQ(margins.bottom, static_cast<int>(area.y));
  EXPECT_EQ(margins.top, static_cast<int>(static_cast<float>(screen.height) - (area.y + area.h)));
  EXPECT_EQ(margins.right, static_cast<int>(static_cast<float>(screen.width) - (area.x + area.w)));
  EXPECT_GT(area.w, 0);

  const auto& tabs =
      driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify/tabScrollView/Viewport/m_tfTabNode"))
          .GetTransform();
  TapNode(tabs.GetChild(2)->GetNode());  // the second notice; the first child is the prototype
  driver.Step(2);
  ASSERT_NE(WebViewComponent::Current(), nullptr);
  EXPECT_EQ(WebViewComponent::Current()->Url(), "https://notice.example/2");
  driver.Tap(PathOf("MainLoginUI", "m_rectContainer/m_itemNotify/m_btnClose"));
  driver.Step(2);
  EXPECT_EQ(WebViewComponent::Current(), nullptr);
  ZWebView::RegistImp(nullptr);
}

TEST(LoginMusicTest, TheDefaultSettingLeavesTheMusicOn) {
  EXPECT_TRUE(MainLoginUI::IsMusicOn(SystemSaveData().settingParams));
  EXPECT_TRUE(MainLoginUI::IsMusicOn({1, 2, 1}));
  EXPECT_FALSE(MainLoginUI::IsMusicOn({1, 0, 1}));
  EXPECT_FALSE(MainLoginUI::IsMusicOn({1}));
}

TEST_F(LoginWindowsTest, TheWaitWindowBlocksAtOnceShowsItsSpinnerAfterASecondAndEndsAfterTen) {
  auto* comm = GameEvent::Get<ICommUI>();
  comm->ShowWaitUI(7);
  driver.Step(2);
  auto* wait = mgr().GetWindow<WaitingUI>();
  ASSERT_NE(wait, nullptr);
  EXPECT_FALSE(wait->SpinnerShown());
  comm->ShowWaitUI(8);  // a second wait replaces the id
  comm->FinWaitUI(7);
  driver.Step(kFps + 2);
  ASSERT_NE(mgr().GetWindow<WaitingUI>(), nullptr);
  EXPECT_TRUE(wait->SpinnerShown());
  driver.Step(10 * kFps);
  EXPECT_EQ(mgr().GetWindow<WaitingUI>(), nullptr);
}

TEST_F(LoginWindowsTest, TheRelayWaitOutlastsTheTimeLimitAndFinishingWithZeroEndsAnyWait) {
  auto* comm = GameEvent::Get<ICommUI>();
  comm->ShowWaitUI(WaitingUI::kRelayWaitId);
  driver.Step(12 * kFps);
  ASSERT_NE(mgr().GetWindow<WaitingUI>(), nullptr);
  comm->FinWaitUI(0);
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<WaitingUI>(), nullptr);
}

TEST_F(LoginWindowsTest, TheLoadingScreenRunsItsActionThenClosesAfterTheLoadFinishes) {
  int ran = 0;
  lumo::Tracked owner;
  GameEvent::Get<ICommUI>()->ShowLoadingUI({&owner, [&ran] { ++ran; }});
  driver.Step(kFps / 10);
  EXPECT_EQ(ran, 0);  // 0.2 s after it shows
  driver.Step(kFps / 5);
  EXPECT_EQ(ran, 1);
  GameEvent::Get<ICommUI>()->OnLoadFinish();
  driver.Step(kFps / 5);
  EXPECT_EQ(mgr().GetWindow<LoadingUI>(), nullptr);
  GameEvent::Get<ICommUI>()->OnLoadFinish();  // without a loading window: nothing
}

// A load that ends twice, as a battle left while it loads does, and the next load that starts at once: the first
// load's close must not take the next one's screen, and with it the next load, along.
TEST_F(LoginWindowsTest, ALoadThatFinishesTwiceLeavesNoCloseBehindForTheNextLoad) {
  int first = 0;
  int next = 0;
  lumo::Tracked owner;
  GameEvent::Get<ICommUI>()->ShowLoadingUI({&owner, [&first] { ++first; }});
  driver.Step(kFps / 2);
  ASSERT_EQ(first, 1);
  GameEvent::Get<ICommUI>()->OnLoadFinish();
  GameEvent::Get<ICommUI>()->OnLoadFinish();
  GameEvent::Get<ICommUI>()->ShowLoadingUI({&owner, [&next] { ++next; }});
  driver.Step(kFps / 2);
  EXPECT_EQ(next, 1) << "the next load ran";
  EXPECT_NE(mgr().GetWindow<LoadingUI>(), nullptr) << "its screen stays until it finishes";
  GameEvent::Get<ICommUI>()->OnLoadFinish();
  driver.Step(kFps / 5);
  EXPECT_EQ(mgr().GetWindow<LoadingUI>(), nullptr);
}

TEST_F(LoginWindowsTest, WaitingForOthersCountsOneToThreeDotsThenNone) {
  Open<WaitOtherUI>();
  std::vector<std::string> shown;
  for (int tick = 0; tick < 5; ++tick) {
    shown.push_back(TextAt("WaitOtherUI", "panel/m_text"));
    driver.Step(kFps / 2);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Waiting for the others.", "Waiting for the others..",
                                             "Waiting for the others...", "Waiting for the others",
                                             "Waiting for the others."}));
}

constexpr const char* kPingHost = R"(
template PingHostUI +Canvas
  panel at=center,0,0 w=420 h=220 +Image sprite=dialog_frame
    m_goPing at=center,0,0 w=170 h=56
)";

class PingHostUI : public UIWindow {
 public:
  static constexpr const char* kName = "PingHostUI";
};

std::string SpriteOf(const engine::ui::Image& image) {
  return image.GetSprite() ? image.GetSprite()->name : std::string("none");
}

TEST_F(LoginWindowsTest, ThePingBadgeTakesTheIconAndColourOfItsBandAndTheHighestAboveThem) {
  AddTemplatesOnce(kPingHost, "PingHostUI");
  auto* host = mgr().ShowWindow<PingHostUI>();
  auto* ping = host->CreateWidgetByType<PingNodeUI>(&host->Require("m_goPing").GetTransform(), true);
  auto& text = *ping->Require("m_imgBkg/m_textPing").GetComponent<engine::ui::Text>();
  auto& icon = *ping->Require("m_imgBkg/m_imgIcon").GetComponent<engine::ui::Image>();
  ping->SetValue(60, true);
  EXPECT_EQ(text.GetText(), "<color=#6FD0A8>60ms</color>");
  EXPECT_NE(SpriteOf(icon).find("ping_wifi_good"), std::string::npos) << SpriteOf(icon);
  ping->SetValue(5000, false);  // above every band: the highest
  EXPECT_EQ(text.GetText(), "<color=#E8604C>5000ms</color>");
  EXPECT_NE(SpriteOf(icon).find("ping_bars_poor"), std::string::npos) << SpriteOf(icon);
  ping->SetValue(180, true);
  driver.Step(2);
  driver.Screenshot("login-ping-node");
  EXPECT_EQ(text.GetText(), "<color=#F0D58A>180ms</color>");
}

}  // namespace
}  // namespace LumoGame
