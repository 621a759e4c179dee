#pragma once

// The fixture of the tests that try one battle page or widget on its own: a bare host window with an anchor for
// each such page, and the page made by type under its anchor, as the battle HUD makes it.

#include <memory>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/testing/BuiltTables.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame::testing {

inline constexpr const char* kBattlePageHostTemplates = R"(
template BattlePageHostUI +Canvas
  m_goBianShenNode at=0,0 w=300 h=260
  m_goEmojiNode at=0,0 w=120 h=400
  m_goPvpNode at=top,0,-170 w=700 h=120
)";

class BattlePageHostUI : public UIWindow {
 public:
  static constexpr const char* kName = "BattlePageHostUI";
};

template <class Page>
class BattlePageHostTest : public UITest {
 protected:
  BattlePageHostTest() { AddTemplatesOnce(kBattlePageHostTemplates, "BattlePageHostTest"); }
  ~BattlePageHostTest() override {
    if (m_builtTables) ResBinUtil::SetSource(nullptr);
  }

  // The built sample tables answer the page's look-ups until the test ends.
  void UseBuiltTables() {
    ResBinUtil::SetSource(std::make_shared<BuiltGameTables>());
    m_builtTables = true;
  }

  // Opens the host and makes the page under the host's node `anchor`.
  void MakePage(const char* anchor) {
    host = mgr().ShowWindow<BattlePageHostUI>();
    page = host->CreateWidgetByType<Page>(&host->Require(anchor).GetTransform(), true);
  }

  BattlePageHostUI* host = nullptr;
  Page* page = nullptr;

 private:
  bool m_builtTables = false;
};

}  // namespace LumoGame::testing
