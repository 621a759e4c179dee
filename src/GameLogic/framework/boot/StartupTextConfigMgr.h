#pragma once

// The start-up texts, read from the package before any content is mounted, and the boot texts with their colour
// mark-up.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Support/Format.h"

namespace LumoGame {

struct TextConfigItem {
  int16_t ArgNum = 0;
  std::string Text;
};

class StartupTextConfigMgr {
 public:
  static StartupTextConfigMgr& Instance();
  // Reads the table again (after the package folder changed, and in tests).
  void Reload();

  std::string GetText(uint32_t textId) const;
  // Empty unless the row takes exactly this many arguments; "\n" written as two characters becomes a line break.
  std::string GetText(uint32_t textId, const std::vector<lumo::FormatArg>& args) const;
  template <class... Args>
  std::string Get(uint32_t textId, Args&&... args) const {
    return GetText(textId, std::vector<lumo::FormatArg>{lumo::FormatArg(std::forward<Args>(args))...});
  }
  const TextConfigItem* GetTextConfigs(uint32_t strID) const;

 private:
  StartupTextConfigMgr() { Reload(); }
  std::map<uint32_t, TextConfigItem> m_texts;
};

class BootTextConfigMgr {
 public:
  static BootTextConfigMgr& Instance();
  void Reload();
  // The row's text with its colour mark-up applied, or none.
  std::optional<std::string> GetText(int32_t textId) const;
  bool GetTextDefineString(const std::string&, std::string& output) const {
    output.clear();
    return false;
  }
  // "<cid=N>x</cid>" becomes "<color=#RRGGBB>x</color>" for a known colour, else "x".
  std::string ApplyColor(const std::string& text) const;
  static constexpr const char* TextColorRegex = "<cid=([0-9]*)>(.*?)</cid>";

 private:
  BootTextConfigMgr() { Reload(); }
  std::map<int32_t, TextConfigItem> m_texts;
  std::map<uint32_t, std::string> m_colors;
};

// "\n" written as a backslash and an n becomes a line break.
std::string ReplaceNewlineEscapes(std::string text);

}  // namespace LumoGame
