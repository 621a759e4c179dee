/*
 * Keeps two things in step: the text the player sees, and a map from each inserted link's display
 * text to its markup. Inserting a link adds to both, typing changes only the text, and encoding
 * for sending joins them again by searching the text for each mapped display text. The map holds
 * no positions, so the display text alone identifies a link.
 */
#include "GameLogic/social/chat/ChatInputMgr.h"

#include <vector>

#include "GameLogic/social/chat/ChatLinkParam.h"
#include "Support/Utf8.h"

namespace LumoGame {

namespace {

constexpr const char* kSeparator = "\xC2\xB7";  // the middle dot

// The occurrence of `show` to replace: the only one, or else the first not directly followed by the middle dot.
size_t FindShown(const std::string& text, const std::string& show) {
  // With "Sword" mapped and the text "Sword·A Sword", the match at byte 0 is followed by the dot
  // and passed over, and the one at byte 9 is returned. The dot takes two bytes in UTF-8, hence
  // the length 2 in the comparison. If the dot follows every one of several matches, none is
  // returned.
  const size_t first = text.find(show);
  if (first == std::string::npos) return first;
  if (text.find(show, first + 1) == std::string::npos) return first;
  for (size_t at = first; at != std::string::npos; at = text.find(show, at + 1)) {
    if (text.compare(at + show.size(), 2, kSeparator) != 0) return at;
  }
  return std::string::npos;
}

}  // namespace

size_t Utf8Length(const std::string& text) { return lumo::utf8::ToUtf32(text).size(); }

void ChatInputMgr::SetText(std::string text) {
  std::u32string chars = lumo::utf8::ToUtf32(text);
  std::u32string kept;
  for (char32_t c : chars) {
    // Characters above 0xFFFF, which includes many emoji, are left out; when nothing was dropped
    // the original string is moved in without being encoded again.
    if (c <= 0xFFFF) kept += c;
  }
  m_text = kept.size() == chars.size() ? std::move(text) : lumo::utf8::FromUtf32(kept);
}

void ChatInputMgr::Clear() {
  m_text.clear();
  m_showInfoToSenderDic.Clear();
}

bool ChatInputMgr::AddInput(const std::string& link, const std::string& showContent) {
  if (Utf8Length(m_text) + Utf8Length(showContent) > m_inputChatLength) return false;
  if (link != showContent) {
    // Display texts are the map's keys, so a second link with the same one would overwrite the
    // first. It is refused before the text changes.
    if (m_showInfoToSenderDic.Contains(showContent)) return false;
    m_showInfoToSenderDic.Set(showContent, link);
  }
  m_text += showContent;
  return true;
}

std::string ChatInputMgr::EncodeShowInfoToSender() {
  std::string text = m_text;
  std::vector<std::string> missing;
  // Works on a copy, so the field goes on showing names: "buy Sword now" may become "buy
  // [1|Sword|7|3|0|42] now". Unmatched names are collected and erased after the loop, because
  // erasing would disturb the map being walked.
  for (const auto& [show, link] : m_showInfoToSenderDic) {
    const size_t at = FindShown(text, show);
    if (at == std::string::npos) {
      missing.push_back(show);
      continue;
    }
    text.replace(at, show.size(), link);
  }
  for (const std::string& show : missing) m_showInfoToSenderDic.Erase(show);
  return text;
}

void ChatInputMgr::SetInpute(const std::string& stored) {
  std::string text = stored;
  if (IsLinkMarkup(stored)) {
    std::vector<std::string> parts = SplitLinkParts(stored);
    // The pattern lets the display text contain "|", so "[1|a|b|1|2|3|4]" matches yet splits into
    // seven parts; such a text is shown as it stands, with no link mapped.
    if (parts.size() == 6) {
      text = parts[1];
      m_showInfoToSenderDic.Set(parts[1], stored);
    }
  }
  SetText(std::move(text));
}

}  // namespace LumoGame
