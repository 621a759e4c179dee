#pragma once

// A fresh UI per test: a world on the stepped clock, the server's clock running on it, the UI system with its
// root and controllers, the game timers driven each frame, and the test driver's real pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "Engine/EngineTest.h"
#include "Engine/core/Time.h"
#include "Engine/platform/TempFolder.h"
#include "Engine/render/Color.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ServerClock.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"

namespace LumoGame::testing {

// Windows drawn in a local area as that area's client draws them (its language, its prices); the area before
// comes back at the end of the scope.
class AreaScope {
 public:
  explicit AreaScope(LocalAreaType area) : before_(BaseConfigInfo::localAreaType) { Use(area); }
  ~AreaScope() { Use(before_); }
  AreaScope(const AreaScope&) = delete;
  AreaScope& operator=(const AreaScope&) = delete;

 private:
  static void Use(LocalAreaType area) {
    BaseConfigInfo::localAreaType = area;
    LocalizationManager::InitInstance();
  }
  LocalAreaType before_;
};

// A desktop build for the scope, where the back key closes windows; the platform before comes back at its end.
class DesktopScope {
 public:
  DesktopScope() {
    ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
    ZavPlatform::Init();
  }
  ~DesktopScope() {
    ZPlatform::RegistImp(nullptr);
    ZavPlatform::Init();
  }
  DesktopScope(const DesktopScope&) = delete;
  DesktopScope& operator=(const DesktopScope&) = delete;
};

// The contrast ratio of two colours (1 to 21) by their relative luminance: text reads at 3 and above.
inline float Contrast(const engine::Color& a, const engine::Color& b) {
  auto luminance = [](const engine::Color& c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Whether two screen rectangles share more than an edge.
inline bool RectsOverlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A caption reads at `minSize` or above: every letter of it inside its box, on at most `maxLines` lines broken
// between words (after a space or a hyphen), never shrunk by its best fit to a size that cannot be read.
inline void ExpectReadableCaption(const engine::ui::Text& caption, int minSize, size_t maxLines) {
  const std::string& name = caption.GetText();
  const engine::ui::TextLayout& layout = caption.Layout();
  EXPECT_GE(layout.fontSize, minSize) << name;
  EXPECT_LE(layout.lines.size(), maxLines) << name;
  std::string laid;
  for (const auto& glyph : layout.glyphs) {
    if (glyph.c != U' ') laid += static_cast<char>(glyph.c);
  }
  std::string letters = name;
  std::erase(letters, ' ');
  EXPECT_EQ(laid, letters) << name << " loses letters in its box";
  for (size_t line = 1; line < layout.lines.size(); ++line) {
    const size_t first = layout.glyphs[layout.lines[line].firstGlyph].source;
    ASSERT_GT(first, 0u) << name;
    const char before = name[first - 1];
    EXPECT_TRUE(before == ' ' || before == '-') << name << " breaks inside a word";
  }
}

// For the life of a window test, the server's clock runs on the frames the test steps, not on the wall clock: a
// countdown a window starts reads what the test set, however long the machine took to open the window, and it
// moves only as the test steps frames, a second in sixty. The server's time stands where it was at each change.
class SteppedServerClock : public ServerClockInPlace {
 public:
  SteppedServerClock() : ServerClockInPlace(&engine::Time::UnclampedTime) {}
};

class UITest : public engine::testing::EngineTest {
 protected:
  UITest() : saveFolder(engine::testing::MakeTempFolder("lumo-ui")) {
    // The game's clocks start with this test's world: a timer armed before the first frame must not count from
    // where the last test's world stopped.
    GameTime::StartFrame();
    // Windows save their choices; each test keeps its own store, away from the player's.
    ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(saveFolder / "prefs.sqlite"));
    engine::ui::UiScreen::SetSize({750, 1334});
    engine::ui::EventSystem::Current().Reset();
    if (GameEvent::Mgr().EntryCount() == 0) {
      GameEvent::Init();
    }
    UIWindow::ResetWindowIdsForTest();
    // A sprite set still loading when the last test's world ended would never answer this one's requests.
    UISpriteHelper::Instance().ForgetPendingLoads();
    // Gains held back for a reward window that another test left open would play in this test's reward window.
    CurrencyDiplayBlockMgr::Instance().OnRoleLogout();
    // A stage that another test chose, by a tap on its circle, would be this test's choice.
    SelectChapterDataMgr::Instance().OnRoleLogout();
    // The windows come from the built templates; a resource layer left by another test would look elsewhere.
    ZResources::RegistImp(nullptr);
    world.AddHook(engine::Phase::Update, [] {
      GameTime::StartFrame();
      GameTimerMgr::Instance().Update();
      UISys::Instance().OnUpdate();
      // Models in windows are actors: their components start as the actor manager starts them in the game.
      ActorCmptPool::Instance().Update();
    });
    world.AddHook(engine::Phase::LateUpdate, [] {
      GameTimerMgr::Instance().LateUpdate();
      UISys::Instance().OnLateUpdate();
    });
    UISys::Instance().OnInit();
  }
  ~UITest() override {
    UISys::Instance().OnDestroy();
    ClientSaveData::SetStore(nullptr);
    std::filesystem::remove_all(saveFolder);
  }

  static UIManager& mgr() { return UISys::Mgr(); }
  static engine::tpl::TemplateLibrary& library() { return engine::tpl::TemplateLibrary::Default(); }
  // Adds test templates to the library once per process.
  static void AddTemplatesOnce(const std::string& text, const std::string& file) {
    static std::vector<std::string> added;
    if (std::find(added.begin(), added.end(), file) == added.end()) {
      added.push_back(file);
      library().AddText(text, file + ".ui");
    }
  }
  // Opens window T as its controller does and lets it settle a few frames.
  template <class T>
  T* Open() {
    mgr().ShowWindowAsync<T>();
    driver.Step(3);
    T* window = mgr().GetWindow<T>();
    EXPECT_NE(window, nullptr);
    return window;
  }
  // A window's path for the driver: under the UI root's canvas.
  static std::string PathOf(const std::string& window, const std::string& node = {}) {
    return "UIRoot/Canvas/" + window + (node.empty() ? "" : "/" + node);
  }
  // The tip on screen; then it is let go, so that the next one shows at once.
  std::string LastTip() {
    driver.Step(2);
    auto* tip = mgr().GetWindow<TipUI>();
    if (tip == nullptr) return "";
    auto texts = tip->gameObject()->GetComponentsInChildren<engine::ui::Text>(true);
    std::string shown = texts.empty() ? "" : texts.front()->GetText();
    driver.Step(static_cast<int>((TipUI::kShowSeconds + TipUI::kGapSeconds) * 60) + 10);
    return shown;
  }
  // A real tap at a window point (pixels, y down), where no node needs to be.
  void TapAt(glm::vec2 point) {
    auto& events = engine::ui::EventSystem::Current();
    events.Pointer(0, engine::ui::PointerPhase::Down, point);
    driver.Step();
    events.Pointer(0, engine::ui::PointerPhase::Up, point);
    driver.Step();
  }
  // A press held at a window point while `change` runs (a list sorting its rows again), then lifted there; then
  // time passes beyond its burst of taps, so that a later tap is a tap of its own.
  void HoldAcross(glm::vec2 point, const std::function<void()>& change) {
    auto& events = engine::ui::EventSystem::Current();
    events.Pointer(0, engine::ui::PointerPhase::Down, point);
    driver.Step();
    change();
    driver.Step();
    events.Pointer(0, engine::ui::PointerPhase::Up, point);
    driver.Step(30);
  }

  SteppedServerClock serverClock;
  std::filesystem::path saveFolder;
  engine::testing::UiDriver driver{world};
};

}  // namespace LumoGame::testing
