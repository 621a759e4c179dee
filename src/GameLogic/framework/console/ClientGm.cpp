/*
 * Splits a typed line into words, looks up the first in a map of handlers and calls the match with
 * the rest. Beside this dispatch it keeps a newest-first history that callers walk with their own
 * index, and forwards text and close requests to whichever callbacks were last set.
 */
#include "GameLogic/framework/console/ClientGm.h"

#include <cctype>

#include "GameLogic/framework/console/GmCmdHandle.h"

namespace LumoGame {

ClientGm::ClientGm() = default;
// Defined here, where GmCmdHandle is complete, because the unique_ptr member needs the full type
// to delete it.
ClientGm::~ClientGm() = default;

void ClientGm::Init() {
  // A repeated call keeps the existing handle and does not initialise it again, but still hides
  // the GM buttons.
  if (!m_cmdHandle) {
    m_cmdHandle = std::make_unique<GmCmdHandle>();
    m_cmdHandle->Init();
  }
  HideBattleGm = true;
}

void ClientGm::RegGmCmd(const std::string& word, HandleGM handler) { m_dictCmd.try_emplace(word, std::move(handler)); }

std::vector<std::string> ClientGm::SplitWords(std::string_view text) {
  std::vector<std::string> words;
  size_t start = 0;
  // At the last piece end equals the text size, so start moves one past it and the loop ends. Only
  // a space separates words; other white space is merely trimmed from a piece's ends.
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
    if (!piece.empty()) words.emplace_back(piece);
    start = end + 1;
  }
  return words;
}

void ClientGm::HandleClientGM(std::string_view text) {
  std::vector<std::string> words = SplitWords(text);
  if (words.empty()) return;
  auto it = m_dictCmd.find(words.front());
  if (it == m_dictCmd.end()) return;
  words.erase(words.begin());
  // A copy, so that a handler may register words while it runs.
  HandleGM handler = it->second;
  handler(words);
}

void ClientGm::AddCommend(const std::string& text) { m_commendList.insert(m_commendList.begin(), text); }

bool ClientGm::GetCommendByIndex(int32_t& index, std::string& text) const {
  if (m_commendList.empty()) {
    index = 0;
    text.clear();
    return false;
  }
  // With two entries, calls starting from index 0 return the newest, then the oldest, leaving
  // index at 2. The next call returns the newest again with false and sets index to 1, so the walk
  // continues from the second entry.
  if (index >= 0 && static_cast<size_t>(index) < m_commendList.size()) {
    text = m_commendList[static_cast<size_t>(index)];
    ++index;
    return true;
  }
  text = m_commendList.front();
  index = 1;
  return false;
}

}  // namespace LumoGame

namespace LumoGame {

void ClientGm::SetOutput(lumo::Callback<void(const std::string&)> output, lumo::Callback<void()> close) {
  m_output = std::move(output);
  m_close = std::move(close);
}

void ClientGm::ShowText(const std::string& text) const {
  // Both callbacks may be empty, so each is tested before it is called.
  if (m_output) m_output(text);
}

void ClientGm::CloseConsole() const {
  if (m_close) m_close();
}

}  // namespace LumoGame
