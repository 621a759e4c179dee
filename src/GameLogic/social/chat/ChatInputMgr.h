#pragma once

// The text of the chat input and the links inserted into it. The field shows each link's display text (the
// item's name); the text sent carries the link's markup in its place.

#include <cstddef>
#include <string>

#include "Support/OrderedMap.h"

namespace LumoGame {

class ChatInputMgr {
 public:
  // Characters the field holds at most.
  static constexpr size_t m_inputChatLength = 50;

  const std::string& Text() const { return m_text; }
  // The field's own text as the player typed it; characters outside the basic plane are dropped.
  void SetText(std::string text);
  void Clear();
  // Inserts a link (or, with link equal to the display text, an emoji format); false when nothing was added.
  bool AddInput(const std::string& link, const std::string& showContent);
  // The text to send: each mapped display text replaced by its markup. Display texts no longer in the text are
  // forgotten.
  std::string EncodeShowInfoToSender();
  // Loads a stored text: a text that is one whole link shows its display text and keeps the link mapped.
  void SetInpute(const std::string& stored);
  size_t MappedCount() const { return m_showInfoToSenderDic.Size(); }

 private:
  std::string m_text;
  lumo::OrderedMap<std::string, std::string> m_showInfoToSenderDic;
};

// Characters of a UTF-8 text, counted as code points.
size_t Utf8Length(const std::string& text);

}  // namespace LumoGame
