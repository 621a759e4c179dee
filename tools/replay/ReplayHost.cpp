/*
 * Serves a battle its files from the content folder and passes its complaints to stderr. A file
 * that cannot be opened gives an empty result without a word, while one that opens but does not
 * parse is printed and counted. One mutex guards the layer numbers and the changes to the error
 * count, and keeps messages from mixing.
 */
#include "ReplayHost.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "BattleCore/levels/config/LevelDataReader.h"
#include "BattleCore/skills/SkillDispReader.h"
#include "BattleCore/skills/SkillJson.h"

namespace lumo::replay {

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> ReplayHost::LoadBinAsset(const std::string& fileName) {
  std::ifstream in(m_dir / "tables" / "ResBin_fp" / (fileName + ".bytes"), std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> ReplayHost::ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The path comes without its extension, unlike the one LoadLevelData gets, which is used as it
// stands.
std::shared_ptr<BattleCore::SkillDispData> ReplayHost::LoadSkillDispData(const std::string& path) {
  auto text = ReadText(m_dir / "battle" / (path + ".json"));
  if (!text) return nullptr;
  std::string error;
  auto data = BattleCore::SkillDispReader::TryRead(*text, error);
  if (!data) {
    std::lock_guard lock(m_mutex);
    ++m_errors;
    std::cerr << "lumo-replay: " << path << ".json: " << error << "\n";
  }
  return data;
}

std::shared_ptr<BattleCore::LevelData> ReplayHost::LoadLevelData(const std::string& path) {
  auto text = ReadText(m_dir / "battle" / path);
  if (!text) return nullptr;
  try {
    return BattleCore::ReadLevelData(*text, path);
  } catch (const BattleCore::SkillDataError& error) {
    std::lock_guard lock(m_mutex);
    ++m_errors;
    std::cerr << "lumo-replay: " << error.what() << "\n";
    return nullptr;
  }
}

int32_t ReplayHost::NameToLayer(const std::string& layerName) {
  std::lock_guard lock(m_mutex);
  // New names are numbered from 8 in the order they are first asked for: the first gets 8, the
  // next 9. emplace leaves a known name alone, so it keeps its number.
  auto [it, added] = m_layers.emplace(layerName, static_cast<int32_t>(m_layers.size()) + 8);
  return it->second;
}

// Prints without counting, unlike OnFatalError, so ErrorCount does not show it.
void ReplayHost::ReportException(const std::string& title, const std::string& text) {
  std::lock_guard lock(m_mutex);
  std::cerr << "lumo-replay: " << title << ": " << text << "\n";
}

void ReplayHost::OnFatalError(const std::string& message) {
  std::lock_guard lock(m_mutex);
  ++m_errors;
  std::cerr << "lumo-replay: fatal: " << message << "\n";
}

fs::path DefaultContentDir() {
  std::error_code error;
  // The link leads to the running program: /a/bin/tool gives /a/content. If it cannot be read,
  // "content" in the working folder is used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return "content";
  return exe.parent_path().parent_path() / "content";
}

}  // namespace lumo::replay
