/*
 * Collects assets into a batch, runs the batch as a task and returns an operation whose `fin` flag
 * tells the caller that it ended. A batch goes through BeginPreload, then AddPreloadAsset for its
 * items, then EndPreload, which passes a copy of the list to a singleton behaviour. One helper
 * lets the bundle loader do the loading, while the other waits a moment and records the items in
 * two dictionaries. Those dictionaries track which groups want an item, and an item leaves once no
 * group holds it. The desktop variant can also fill them from a start-up list on disk.
 */
#include "GameLogic/framework/resources/WebGLHelperImp.h"

#include <nlohmann/json.hpp>

#include "Engine/tasks/TaskHost.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"

namespace LumoGame {

namespace {

using Json = nlohmann::json;
using ZavGame::AssetBundleLoader;
using ZavGame::AssetBundleLoadFromType;

AssetPreloadResWebGLItem MakeItem(const std::string& groupKey, AssetBundleLoadFromType sourceType,
                                  const std::string& fromSource, int useCount, bool needLoadObject) {
  return AssetPreloadResWebGLItem(groupKey, fromSource, useCount, sourceType, needLoadObject);
}

engine::TaskHost& HostOf(engine::Component& component) {
  return component.GetNode().GetOrAddComponent<engine::TaskHost>();
}

}  // namespace

// Accepts one answer only. The status changes before the callback runs, so a second call, even one
// made from inside the callback, returns false and has no effect.
bool WebGLPreloadFailOper::ConfirmRetry(bool retry) {
  if (m_status != WebGLPreloadFailOperStatus::StatusWaitConfirm) return false;
  m_status = retry ? WebGLPreloadFailOperStatus::StatusConfirmOK : WebGLPreloadFailOperStatus::StatusConfirmCancel;
  if (m_onAction) m_onAction(retry);
  return true;
}

void WebGLHelperImp::AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType,
                                     const std::string& fromSource, int useCount, bool needLoadObject) {
  m_listAssetList.push_back(MakeItem(groupKey, sourceType, fromSource, useCount, needLoadObject));
}

// Returns null both for an empty batch and when the behaviour has no instance, so callers must
// check before waiting on `fin`. The list is copied and not cleared here: without a new
// BeginPreload, the next EndPreload submits the same items again.
WebGLPreloadOperPtr WebGLHelperImp::EndPreload(int maxCountOnce, OnPreloadFail onLoadFail) {
  if (m_listAssetList.empty()) return nullptr;
  WebGLHelperImpCaller* caller = WebGLHelperImpCaller::Instance();
  return caller ? caller->StartPreload(m_listAssetList, maxCountOnce, std::move(onLoadFail)) : nullptr;
}

void WebGLHelperImp::ClearPreloadAsset(const std::string& groupKey) {
  if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) loader->ClearWebGLPreload(groupKey);
}

bool WebGLHelperImp::IsCurrInPreload(const std::string& resPath) {
  AssetBundleLoader* loader = AssetBundleLoader::Instance();
  return loader && loader->IsCurrInPreload(resPath);
}

int WebGLHelperImp::GetPreloadResourceCount() {
  AssetBundleLoader* loader = AssetBundleLoader::Instance();
  return loader ? loader->GetPreloadResourceCount() : 0;
}

// The operation is shared between the task and the caller, so either may let go of it first.
WebGLPreloadOperPtr WebGLHelperImpCaller::StartPreload(std::vector<AssetPreloadResWebGLItem> listItem, int maxCountOnce,
                                                       OnPreloadFail onLoadFailed) {
  auto oper = std::make_shared<WebGLHelperPreloadAsyncOper>();
  HostOf(*this).StartTask("WebGLPreload",
                          CortPreload(oper, std::move(listItem), maxCountOnce, std::move(onLoadFailed)));
  return oper;
}

// The parameters are taken by value because the coroutine outlives the call that started it.
// References to the caller's variables would dangle after the first suspension.
engine::Task WebGLHelperImpCaller::CortPreload(WebGLPreloadOperPtr oper, std::vector<AssetPreloadResWebGLItem> listItem,
                                               int maxCountOnce, OnPreloadFail onLoadFailed) {
  ZavGame::OnAssetBundleLoadFailed onBundleFailed;
  // With no failure handler the loader is given an empty function, not a wrapper around nothing.
  if (onLoadFailed) {
    onBundleFailed = [onLoadFailed](const ZavGame::AssetBundleFailOperPtr& failOper, const std::string& path) {
      // The question is held weakly, so a dialog that stays open does not keep the loader's
      // operation alive. An answer that comes after the operation is gone is not passed on.
      std::weak_ptr<ZavGame::AssetBunderLoaderFailOper> question = failOper;
      auto ask = std::make_shared<WebGLPreloadFailOper>([question](bool retry) {
        if (auto open = question.lock()) open->ConfirmRetry(retry);
      });
      // The path is set before the handler sees the question, so it can name the asset that
      // failed.
      ask->m_path = path;
      onLoadFailed(ask);
    };
  }
  if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
    co_await loader->PreloadWebGLResList(std::move(listItem), maxCountOnce, nullptr, std::move(onBundleFailed));
  }
  // Reached with or without a loader, so a caller waiting on `fin` is released in both cases. The
  // flag says that the batch has ended and carries no result for single assets.
  oper->fin = true;
}

// The request to load the object is ignored and stored as false, since this variant only keeps
// records.
void EngineResourceWebGLHelpSimImp::AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType,
                                                    const std::string& fromSource, int useCount, bool) {
  m_listWaitPreloadList.push_back(MakeItem(groupKey, sourceType, fromSource, useCount, false));
}

// The batch limit and the failure handler are unused: the whole list is registered together after
// one second. shared_from_this needs the helper to be owned by a shared_ptr already, and throws
// otherwise.
WebGLPreloadOperPtr EngineResourceWebGLHelpSimImp::EndPreload(int, OnPreloadFail) {
  if (m_listWaitPreloadList.empty()) return nullptr;
  EngineResourceWebGLHelpSimCaller* caller = EngineResourceWebGLHelpSimCaller::Instance();
  return caller ? caller->StartPreload(shared_from_this(), m_listWaitPreloadList, 1.0f) : nullptr;
}

// Works in two passes because erasing inside the range loop would invalidate its iterator. An item
// held by groups A and B survives clearing A and is erased when B is cleared as well.
void EngineResourceWebGLHelpSimImp::ClearGroup(std::map<std::string, AssetPreloadResWebGLItem>& dict,
                                               const std::string& groupKey) {
  m_listTempToDel.clear();
  for (auto& [path, item] : dict) {
    item.RmvFromGroup(groupKey);
    if (!item.IsInAnyGroup()) m_listTempToDel.push_back(path);
  }
  for (const std::string& path : m_listTempToDel) dict.erase(path);
  m_listTempToDel.clear();
}

void EngineResourceWebGLHelpSimImp::ClearPreloadAsset(const std::string& groupKey) {
  ClearGroup(m_dictCurrPreloadResource, groupKey);
  ClearGroup(m_dictCurrPreloadScene, groupKey);
}

// The folder name may stand anywhere in the path. Otherwise the path must match a resource key
// exactly; the scene dictionary is not consulted.
bool EngineResourceWebGLHelpSimImp::IsCurrInPreload(const std::string& resPath) {
  return resPath.find(kAlwaysLoaded) != std::string::npos || m_dictCurrPreloadResource.contains(resPath);
}

std::map<std::string, AssetPreloadResWebGLItem>* EngineResourceWebGLHelpSimImp::GetCurrPreloadDict(
    AssetBundleLoadFromType fromType) {
  switch (fromType) {
    case AssetBundleLoadFromType::FromResource:
      return &m_dictCurrPreloadResource;
    case AssetBundleLoadFromType::FromScene:
      return &m_dictCurrPreloadScene;
  }
  // Reached only for a value outside the two enumerators; AddLoadedPreloadResource turns this null
  // into an exception.
  return nullptr;
}

// Registers an item under its path. A repeated path gains the new group, and its use count is
// replaced, not added: 2 followed by 5 leaves 5.
void EngineResourceWebGLHelpSimImp::AddLoadedPreloadResource(const AssetPreloadResWebGLItem& item) {
  std::map<std::string, AssetPreloadResWebGLItem>* dict = GetCurrPreloadDict(item.m_fromType);
  if (dict == nullptr) throw std::invalid_argument("unknown preload origin of " + item.m_path);
  auto found = dict->find(item.m_path);
  if (found == dict->end()) {
    dict->emplace(item.m_path, item);
    return;
  }
  found->second.AddToGroup(item.m_ownGroupKey);
  found->second.m_useCount = item.m_useCount;
}

WebGLPreloadOperPtr EngineResourceWebGLHelpSimCaller::StartPreload(
    std::shared_ptr<EngineResourceWebGLHelpSimImp> helper, std::vector<AssetPreloadResWebGLItem> list, float waitTime) {
  auto oper = std::make_shared<WebGLHelperPreloadAsyncOper>();
  HostOf(*this).StartTask("WebGLPreloadSim", CortPreload(std::move(helper), oper, std::move(list), waitTime));
  return oper;
}

// Holding the helper by shared_ptr keeps its dictionaries alive during the wait, even if its other
// owners release it. Until the wait is over, IsCurrInPreload does not yet see the items of this
// batch.
engine::Task EngineResourceWebGLHelpSimCaller::CortPreload(std::shared_ptr<EngineResourceWebGLHelpSimImp> helper,
                                                           WebGLPreloadOperPtr oper,
                                                           std::vector<AssetPreloadResWebGLItem> list, float waitTime) {
  co_await engine::WaitRealSeconds(waitTime);
  for (const AssetPreloadResWebGLItem& item : list) helper->AddLoadedPreloadResource(item);
  oper->fin = true;
}

std::optional<std::vector<AssetPreloadResWebGLItem>> EngineResourceWebGLHelpSimCaller::ParseStartupList(
    const std::string& text) {
  if (text.empty()) return std::nullopt;
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so fails the next test.
  Json root = Json::parse(text, nullptr, false);
  if (!root.is_object() || !root.contains("list") || !root["list"].is_array()) return std::nullopt;
  std::vector<AssetPreloadResWebGLItem> items;
  for (const Json& element : root["list"]) {
    if (!element.is_object()) return std::nullopt;
    // A missing key becomes a null value, which fails the string test and rejects the whole list.
    Json asset = element.value("asset", Json());
    if (!asset.is_string() || asset.get<std::string>().empty()) return std::nullopt;
    // The count and the origin are optional, unlike the asset. An entry with only an asset and
    // "from": 1 becomes a scene item with count 0; a missing or non-integer origin means a
    // resource.
    Json useCount = element.value("use_count", Json(0));
    Json from = element.value("from", Json(0));
    auto fromType = from.is_number_integer() && from.get<int>() == 1 ? AssetBundleLoadFromType::FromScene
                                                                     : AssetBundleLoadFromType::FromResource;
    items.push_back(MakeItem(ZavGame::AssetBundleUtil::GetStartupPreloadWebGLGroupName(), fromType,
                             asset.get<std::string>(), useCount.is_number_integer() ? useCount.get<int>() : 0, false));
  }
  return items;
}

// Registers into this behaviour's own helper at once, without a task or a wait. Parsing finishes
// before the first item is added, so a bad entry leaves nothing half registered. A valid but empty
// list counts as success.
bool EngineResourceWebGLHelpSimCaller::PreloadStartupWebGLResList(const std::string& dataFolder) {
  std::optional<std::string> text = ZavGame::AssetBundleUtil::ReadTextFile(dataFolder + kEditorStartupList);
  std::optional<std::vector<AssetPreloadResWebGLItem>> items = text ? ParseStartupList(*text) : std::nullopt;
  if (!items) return false;
  for (const AssetPreloadResWebGLItem& item : *items) m_imp->AddLoadedPreloadResource(item);
  return true;
}

}  // namespace LumoGame
