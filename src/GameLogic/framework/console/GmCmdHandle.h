#pragma once

// The words of the console's client commands: those the client carries out itself, and the battle words that
// become battle GM lines. None exists in SDK builds.

#include <string>
#include <string_view>
#include <vector>

#include "Support/Format.h"

namespace net {
struct CSGmTestBattleRes;
}  // namespace net

namespace LumoGame {

using GmParams = std::vector<std::string>;

class GmCmdHandle {
 public:
  void Init();

  // Shown in the console while it is open, dropped otherwise. A text without arguments is shown as it is.
  static void ShowText(const std::string& text);
  template <class... A>
  static void ShowText(std::string_view format, A&&... args) {
    ShowText(lumo::Format(format, std::forward<A>(args)...));
  }

  // The round trip of the running battle's recorded input, then the server's replay of it.
  static void TestBattle();

 private:
  void RegGmCmd(const std::string& word, void (*handler)(const GmParams&));
  void RegClientWords();
  void RegDebugWords();
  void RegBattleWords();
};

}  // namespace LumoGame
