#pragma once

// Steps of the developer console as a developer takes them: a line typed and entered, its answer awaited; and the
// announcements that what a line opened brings, each closed by its own button.

#include <cstdint>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

#include "Engine/ui/EventSystem.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/unlock/UnlockNewChapterUI.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {

// Opens the console and enters `line`, which leaves the console open over what the line brings.
inline void EnterConsoleLine(Game& game, std::string_view line) {
  constexpr const char* kConsoleInput = "GMPanel/center/InputText";
  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.WaitForNode(kConsoleInput);
  game.Type(kConsoleInput, line);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, true);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, false);
}

// Opens the console, enters `line` and waits until its answer holds `answer`; then closes the console.
inline void ConsoleLine(Game& game, std::string_view line, const std::string& answer) {
  constexpr const char* kConsoleResult = "GMPanel/center/Panel/TextDisplay";
  EnterConsoleLine(game, line);
  game.WaitFor([&] { return game.Text(kConsoleResult).find(answer) != std::string::npos; }, answer);
  UISys::Mgr().CloseWindow<GMPanel>();
  game.WaitForAnswers();
  game.Step(30);
}

// The console's "settime yyyy-MM-dd HH:mm:ss", in the machine's local time as the console reads it.
inline std::string SetTimeLine(uint32_t seconds) {
  const std::time_t at = seconds;
  std::tm local{};
  localtime_r(&at, &local);
  std::ostringstream line;
  line << "settime " << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  return line.str();
}

// Closes, one after the other, the windows that announce new skills, new chapters, opened functions, a level
// gained and the level gift it offers, as a player takes each one's button, until none is left.
inline void CloseTheAnnouncements(Game& game) {
  for (int shown = 0; shown < 40; ++shown) {
    if (UISys::Mgr().CheckWindowValid<UnlockSkillUI>()) {
      game.Tap("UnlockSkillUI/m_btnClose");
    } else if (UISys::Mgr().CheckWindowValid<UnlockNewChapterUI>()) {
      game.Tap("UnlockNewChapterUI/m_btnClose");
    } else if (UISys::Mgr().GetUIWindowByType("FuncOpenUI") != nullptr) {
      game.TapUnlessGone("FuncOpenUI/m_btnBkg");  // it flies off by itself in time
    } else if (UISys::Mgr().GetUIWindowByType("LevelUpUI") != nullptr) {
      game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
    } else if (UISys::Mgr().GetUIWindowByType("TargetGiftUI") != nullptr) {
      game.Tap("TargetGiftUI/Content/m_btnClose");
    } else {
      return;
    }
    game.Step(40);
  }
}

// Raises the logged-in role's level in the server's store, as a feature that opens at a level asks (world chat at
// level 5); the client learns of it with the answer to its next request.
inline void RaiseStoredLevel(Game& game, uint32_t level) {
  const uint32_t uin = DataCenterSys::Instance().CurrAccount().m_uin;
  auto role = game.Server().Accounts().RoleOf(uin, 1);
  ASSERT_TRUE(role.has_value());
  role->level = level;
  game.Server().Accounts().UpdateRole(uin, *role);
}

// A level raised behind the client's back (in the server's store) reaches it with the answer to its next request,
// which greets it with the level-up window and the functions it opens: the player closes them before going on.
inline void CloseTheAnnouncementsOfAStoredLevel(Game& game) {
  // The level gift a level brings may show before the level-up window, which then waits behind it.
  game.WaitFor(
      [] {
        return UISys::Mgr().GetUIWindowByType("LevelUpUI") != nullptr ||
               UISys::Mgr().GetUIWindowByType("TargetGiftUI") != nullptr;
      },
      "the level-up window");
  CloseTheAnnouncements(game);
}

}  // namespace LumoGame::testing
