/*
 * Loads dependency records and a list of window names, and works out from the records which
 * classes' resources a window needs. Load fills m_dictDepend and m_forceSyncLoadUIList,
 * GetUIDepend walks the records and caches the result, and PreloadUIDepend turns such names into
 * paths for one preload batch. Records must be in place before a class is first asked for, because
 * a cached list is not worked out again.
 */
#include "GameLogic/framework/foundation/ui/UIWidgetDependMgr.h"

#include <algorithm>
#include <sstream>

namespace LumoGame {
namespace {

bool Has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::string Trim(const std::string& line) {
  size_t begin = line.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  size_t end = line.find_last_not_of(" \t\r\n");
  return line.substr(begin, end - begin + 1);
}

}  // namespace

WebGLPreloadOperPtr ZUIDepend::PreloadUIDepend(const std::string& uiWindowName, const std::string& uiResPath,
                                               const std::vector<std::string>* customPreloadList, int maxCountOnce,
                                               OnPreloadFail onLoadFailed) {
  // Checked before BeginPreload, so no batch is opened that EndPreload would not close.
  if (!m_imp) return nullptr;
  ZWebGLHelper::BeginPreload();
  auto add = [&uiWindowName](const std::string& path) { ZWebGLHelper::AddPreloadAsset(uiWindowName, path, -1, false); };
  if (!uiResPath.empty()) add(uiResPath);
  if (customPreloadList) {
    for (const std::string& path : *customPreloadList) add(path);
  }
  for (const std::string& depend : m_imp->GetUIDepend(uiWindowName)) add(lumo::Format("UI/{0}", depend));
  return ZWebGLHelper::EndPreload(maxCountOnce, std::move(onLoadFailed));
}

void UIDependData::AddDepend(const std::string& className) {
  if (!Has(m_dependClassNames, className)) m_dependClassNames.push_back(className);
}

void UIDependData::AddOnlyUseDepend(const std::string& className) {
  // A full dependency already covers the weaker kind, so it is not added twice. The reverse is not
  // checked: AddOnlyUseDepend and then AddDepend with one name leaves it in both lists.
  if (!Has(m_dependClassNames, className) && !Has(m_onlyUseDependClassNames, className)) {
    m_onlyUseDependClassNames.push_back(className);
  }
}

bool UIWidgetDependMgr::Load() {
  if (m_inited) return true;
  // A failure leaves m_inited false, so the next call tries both loads again. That repeats no
  // names, since the list load can only fail before it adds one.
  if (!LoadUIWidgetDepend() || !LoadForceSyncLoadUIList()) return false;
  m_inited = true;
  return true;
}

bool UIWidgetDependMgr::LoadUIWidgetDepend() {
  auto asset = ZResources::LoadResourceAsset<UIDependDataSciptObject>(ConfigPath);
  if (!asset) return false;
  // Of several records with the same class name, the last one wins.
  for (const UIDependData& record : asset->m_allDependData) m_dictDepend[record.m_className] = record;
  return true;
}

bool UIWidgetDependMgr::LoadForceSyncLoadUIList() {
  std::optional<std::string> text = ZResources::LoadTextResource(ForceSyncPath);
  if (!text || text->empty()) return false;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // Trimming also removes the "\r" that getline leaves on lines ending in "\r\n".
    std::string name = Trim(line);
    if (!name.empty()) m_forceSyncLoadUIList.push_back(std::move(name));
  }
  return true;
}

bool UIWidgetDependMgr::IsUIWindowNeedForceSyncLoad(const std::string& wndName) const {
  return Has(m_forceSyncLoadUIList, wndName);
}

const std::vector<std::string>& UIWidgetDependMgr::GetUIDepend(const std::string& clsName) {
  auto& cached = m_depResultCache[clsName];
  // A null pointer means not worked out yet, which keeps it apart from a class whose list is
  // empty.
  if (!cached) {
    cached = std::make_unique<std::vector<std::string>>();
    CollectDependResult(clsName, *cached);
  }
  return *cached;
}

void UIWidgetDependMgr::CollectDependResult(const std::string& clsName, std::vector<std::string>& listDepend) const {
  // Both sets start with the class itself, so a cycle such as A to B to A does not list A.
  std::set<std::string> merge{clsName};
  std::set<std::string> onlyUsedMerge{clsName};
  Collect(clsName, merge, onlyUsedMerge, listDepend);
}

// `merge` holds the names already output, `onlyUsedMerge` those walked only for their
// dependencies. If A depends on B and has parent P, and P depends on C, the result for A is B, C;
// P itself is not listed.
void UIWidgetDependMgr::Collect(const std::string& cls, std::set<std::string>& merge,
                                std::set<std::string>& onlyUsedMerge, std::vector<std::string>& out) const {
  auto found = m_dictDepend.find(cls);
  if (found == m_dictDepend.end()) return;
  const UIDependData& record = found->second;
  for (const std::string& d : record.m_dependClassNames) {
    // Skipping known names keeps the output free of duplicates and ends the recursion on cycles.
    if (!merge.insert(d).second) continue;
    out.push_back(d);
    Collect(d, merge, onlyUsedMerge, out);
  }
  const std::string& parent = record.m_parentName;
  if (!parent.empty() && !merge.contains(parent) && !onlyUsedMerge.contains(parent)) {
    onlyUsedMerge.insert(parent);
    Collect(parent, merge, onlyUsedMerge, out);
  }
  for (const std::string& u : record.m_onlyUseDependClassNames) {
    // A class already in `merge` may be walked again here, but `merge` still stops any name from
    // being output twice.
    if (!onlyUsedMerge.insert(u).second) continue;
    Collect(u, merge, onlyUsedMerge, out);
  }
}

}  // namespace LumoGame
