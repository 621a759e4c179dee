/*
 * Loads two text tables into maps keyed by id and serves lookups from them. Each manager is
 * created on first use and its constructor calls Reload, so the first call to Instance reads the
 * files. Start-up texts come only from the package folder, which must therefore be set beforehand;
 * boot texts and colours can fall back to the mounted resources. Boot texts pass through
 * ApplyColor on every read, so the maps keep the raw mark-up.
 */
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"

#include <charconv>
#include <regex>

#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameProto/res/Boot.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/resources/XResource.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
namespace {

// A table without rows counts as a failed read, which lets the caller try its fallback or warn.
template <class T>
std::optional<std::vector<T>> ReadPackagedTable(const std::string& fileName) {
  auto bytes = ZavGame::AssetBundleUtil::ReadFile(ReleaseUtil::GetStreamingAssetsDir() + "ResBin/" + fileName);
  if (!bytes) return std::nullopt;
  auto rows = ResBinUtil::ReadFromBytes<T>(fileName, *bytes);
  if (!rows || rows->empty()) return std::nullopt;
  return rows;
}

// A table of the bundles, once they are mounted.
template <class T>
std::optional<std::vector<T>> ReadResourceTable(const std::string& path) {
  auto bytes = ZavGame::XResource::LoadBin(path, false);
  if (!bytes) return std::nullopt;
  auto rows = ResBinUtil::ReadFromBytes<T>(T::kName, *bytes);
  if (!rows || rows->empty()) return std::nullopt;
  return rows;
}

}  // namespace

std::string ReplaceNewlineEscapes(std::string text) {
  // The search resumes after the inserted line break. A hit at index 1 shrinks two characters to
  // one, and the next search starts at index 2.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

StartupTextConfigMgr& StartupTextConfigMgr::Instance() {
  static StartupTextConfigMgr instance;
  return instance;
}

// The old rows go first, so after a failed read every lookup comes back empty. Of rows with the
// same id, the last one wins.
void StartupTextConfigMgr::Reload() {
  m_texts.clear();
  auto rows = ReadPackagedTable<ResDef::BootTextConfig>("StartupTextConfig.bytes");
  if (!rows) {
    BLogger::Warning("read startup text config failed");
    return;
  }
  for (auto& row : *rows) m_texts[row.ID] = TextConfigItem{row.ArgNum, std::move(row.Content)};
}

// Returns the row as stored, without checking its argument count or converting line breaks; the
// label binder converts them itself when asked to.
std::string StartupTextConfigMgr::GetText(uint32_t textId) const {
  const TextConfigItem* item = GetTextConfigs(textId);
  return item ? item->Text : std::string();
}

std::string StartupTextConfigMgr::GetText(uint32_t textId, const std::vector<lumo::FormatArg>& args) const {
  const TextConfigItem* item = GetTextConfigs(textId);
  // A row with ArgNum 2 given one argument yields an empty string. A negative ArgNum becomes a
  // huge number in the cast and matches nothing.
  if (!item || item->Text.empty() || static_cast<size_t>(item->ArgNum) != args.size()) return {};
  // Without arguments the text bypasses the formatter. Line breaks are converted afterwards, so
  // escapes inside arguments are converted too.
  std::string text = args.empty() ? item->Text : lumo::FormatList(item->Text, args);
  return ReplaceNewlineEscapes(std::move(text));
}

// The pointer leads into the map and is invalid after Reload.
const TextConfigItem* StartupTextConfigMgr::GetTextConfigs(uint32_t strID) const {
  auto found = m_texts.find(strID);
  return found == m_texts.end() ? nullptr : &found->second;
}

BootTextConfigMgr& BootTextConfigMgr::Instance() {
  static BootTextConfigMgr instance;
  return instance;
}

// Texts and colours fall back separately, so one may come from the package and the other from the
// bundles. If this runs before the bundles are mounted, their tables are picked up only by a later
// Reload.
void BootTextConfigMgr::Reload() {
  m_texts.clear();
  m_colors.clear();
  auto rows = ReadPackagedTable<ResDef::BootTextConfig>("BootTextConfig.bytes");
  if (!rows) rows = ReadResourceTable<ResDef::BootTextConfig>("Config/ResBin/BootTextConfig");
  if (rows) {
    for (auto& row : *rows) m_texts[static_cast<int32_t>(row.ID)] = TextConfigItem{row.ArgNum, std::move(row.Content)};
  } else {
    BLogger::Warning("read boot text config failed");
  }
  auto colors = ReadPackagedTable<ResDef::BootColorConfig>("BootColorConfig.bytes");
  if (!colors) colors = ReadResourceTable<ResDef::BootColorConfig>("Config/ResBin/BootColorConfig");
  if (colors) {
    for (auto& row : *colors) m_colors[row.ID] = row.Color;
  } else {
    BLogger::Warning("read boot color config failed");
  }
}

std::optional<std::string> BootTextConfigMgr::GetText(int32_t textId) const {
  auto found = m_texts.find(textId);
  if (found == m_texts.end()) return std::nullopt;
  return ApplyColor(found->second.Text);
}

// Copies the text between matches unchanged and rewrites each match. If id 3 maps to FF0000, a
// span with cid 3 is wrapped in that colour; without a row for 3 only its inner text remains. The
// lazy pattern ends a span at the first closing mark.
std::string BootTextConfigMgr::ApplyColor(const std::string& text) const {
  if (text.find("<cid=") == std::string::npos) return text;
  static const std::regex pattern(TextColorRegex);
  std::string result;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    const std::smatch& match = *it;
    result.append(last, match[0].first);
    std::string digits = match[1].str();
    uint32_t id = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    auto color = m_colors.end();
    // The pattern also accepts an empty number, and digits may overflow: 4294967296 does not fit
    // and sets `ec`. Such ids count as unknown colours, so the words are still shown.
    if (ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty() && id <= INT32_MAX)
      color = m_colors.find(id);
    result += color != m_colors.end() ? "<color=#" + color->second + ">" + match[2].str() + "</color>" : match[2].str();
    last = match[0].second;
  }
  result.append(last, text.cend());
  return result;
}

}  // namespace LumoGame
