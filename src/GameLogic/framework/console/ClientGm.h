#pragma once

// The registry of the console's client commands: a `$` line's first word picks a handler, the rest are its
// parameters. Also keeps the console's history, where its texts go, and the debug flags that the words switch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "Support/Callback.h"

namespace LumoGame {

class GmCmdHandle;

using HandleGM = std::function<void(const std::vector<std::string>&)>;

class ClientGm : public Singleton<ClientGm> {
 public:
  ClientGm();
  ~ClientGm();

  void Init();
  // The first registration of a word stays.
  void RegGmCmd(const std::string& word, HandleGM handler);
  // Runs one client command; an unknown word is ignored.
  void HandleClientGM(std::string_view text);
  bool HasCmd(const std::string& word) const { return m_dictCmd.contains(word); }

  void AddCommend(const std::string& text);
  // The history entry at `index`, or the newest one (and false) once the walk has passed the oldest.
  bool GetCommendByIndex(int32_t& index, std::string& text) const;

  // The open console takes the texts of commands; with none open they are dropped.
  void SetOutput(lumo::Callback<void(const std::string&)> output, lumo::Callback<void()> close);
  void ShowText(const std::string& text) const;
  void CloseConsole() const;

  // The pieces of a command line: split on blanks, empty pieces dropped.
  static std::vector<std::string> SplitWords(std::string_view text);

  bool SaveBattleRecord = false;
  bool HideBattleGm = true;
  // Whether screens show their developer figures and buttons: only once a developer has switched the console's
  // GM buttons on (ShowHideBattleGm), which every start switches off, so that a player never meets them.
  bool ShowDeveloperTools() const { return !HideBattleGm; }

 private:
  std::unordered_map<std::string, HandleGM> m_dictCmd;
  std::vector<std::string> m_commendList;  // newest first
  std::unique_ptr<GmCmdHandle> m_cmdHandle;
  lumo::Callback<void(const std::string&)> m_output;
  lumo::Callback<void()> m_close;
};

}  // namespace LumoGame
