/*
 * Gives labels their text from a table keyed by id, and finds ids by text in a second table. Both
 * tables are static, shared by all labels and read on first use. Their loaded flags are set before
 * reading, so a resource that fails to load is not asked for again on each use, only after
 * ResetTables or an explicit load. Enabling a label binds it unless a text was already assigned,
 * and the link label passes its clicks on to its parameter.
 */
#include "GameLogic/framework/ui/text/ZavText.h"

#include <charconv>
#include <functional>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"

namespace LumoGame {

namespace {

// Lines separated by carriage returns (a line feed after one is dropped), each "id|text".
void ForEachBindLine(std::string_view resource, const std::function<void(int32_t, std::string)>& take) {
  size_t start = 0;
  // A start equal to the size gives one last empty line, which has no bar and is skipped; the next
  // start lies past the size and ends the loop.
  while (start <= resource.size()) {
    size_t end = resource.find('\r', start);
    if (end == std::string_view::npos) end = resource.size();
    std::string_view line = resource.substr(start, end - start);
    if (!line.empty() && line.front() == '\n') line.remove_prefix(1);
    size_t bar = line.find('|');
    if (bar != std::string_view::npos) {
      std::string_view idText = line.substr(0, bar);
      std::string_view rest = line.substr(bar + 1);
      // The text stops at a second bar: "12|Shop|note" gives id 12 and "Shop".
      rest = rest.substr(0, rest.find('|'));
      int32_t id = 0;
      auto [ptr, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
      // The whole field must be a number, so "12a", " 12" and an empty field drop their line.
      if (ec == std::errc() && ptr == idText.data() + idText.size()) take(id, std::string(rest));
    }
    start = end + 1;
  }
}

}  // namespace

void ZavText::SetText(std::string value) {
  m_assTextValue = true;
  if (value == GetText()) return;
  Text::SetText(std::move(value));
}

void ZavText::SetActive(bool value) { GetNode().SetActive(value); }

void ZavText::OnEnable() {
  Text::OnEnable();
  BindText();
}

void ZavText::BindText() {
  if (!m_dicTextLoaded) LoadConfig();
  if (TextId <= 0 || m_assTextValue) return;
  auto it = m_dicText.find(TextId);
  // SetText marks the label as assigned here too, so it takes its bound text once and later
  // enables leave it alone.
  if (it != m_dicText.end()) SetText(it->second);
}

void ZavText::LoadConfig() {
  m_dicTextLoaded = true;
  auto resource = ZResources::LoadTextResource("Config/BindText");
  if (!resource) {
    ZLogger::Warning("load BindText failed, read Config/BindText asset failed!!");
    return;
  }
  // For a repeated id the first line wins, as emplace does not replace an entry.
  ForEachBindLine(*resource, [](int32_t id, std::string text) { m_dicText.emplace(id, std::move(text)); });
}

void ZavText::ForceLoadTextContains() {
  m_textContainsLoaded = true;
  m_textContains.clear();
  auto resource = ZResources::LoadTextResource("Config/BindTextCn");
  if (!resource) {
    ZLogger::Warning("load BindTextCn failed, read Config/BindTextCn asset failed!!");
    return;
  }
  // For a repeated text the last id wins.
  ForEachBindLine(*resource, [](int32_t id, std::string text) { m_textContains[std::move(text)] = id; });
}

void ZavText::LoadTextContains() {
  if (!m_textContainsLoaded) ForceLoadTextContains();
}

const std::map<std::string, int32_t, std::less<>>& ZavText::GetAllTextData() {
  LoadTextContains();
  return m_textContains;
}

bool ZavText::TryGetDefineId(std::string_view str, int32_t& id) {
  LoadTextContains();
  auto it = m_textContains.find(str);
  if (it == m_textContains.end()) return false;
  id = it->second;
  return true;
}

void ZavText::ResetTables() {
  m_dicText.clear();
  m_dicTextLoaded = false;
  m_textContains.clear();
  m_textContainsLoaded = false;
}

void ZavLinkText::SetLinkInfo(std::string linkText, std::shared_ptr<IZavLinkParam> linkParam) {
  m_param = std::move(linkParam);
  SetText(std::move(linkText));
}

void ZavLinkText::OnPointerClick(engine::ui::PointerEventData&) {
  if (m_param) m_param->LinkOnClick();
}

}  // namespace LumoGame
