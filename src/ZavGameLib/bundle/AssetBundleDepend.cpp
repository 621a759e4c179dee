/*
 * Fetches the bundle index texts and turns them into lookup maps from resource to bundle, bundle
 * to dependencies and shader to asset. Init fills a file set, either through the bundle file
 * manager or by one HTTP download after another on the web, then Parse clears the maps and
 * rebuilds them from it. The lookups read those maps and find nothing before a parse. Dependency
 * closures are worked out on demand and cached until the next clear.
 */
#include "ZavGameLib/bundle/AssetBundleDepend.h"

#include "Engine/net/HttpClient.h"
#include "ZavGameLib/bundle/VfsSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "ZavGameLib/bundle/AssetBundleJson.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

using Json = nlohmann::ordered_json;  // file order decides which bundle lists an asset first

const char* kResources = "resources.bytes";
const char* kDeps = "deps.bytes";
const char* kResourcesDir = "resources_dir.bytes";
const char* kNeverExpire = "never_expire.bytes";
const char* kShaderPathInfo = "shader_path_info.bytes";

// The file's JSON object, or none: a missing, empty or malformed file contributes nothing.
std::optional<Json> ParseObject(const std::string* text) {
  if (text == nullptr || text->empty()) return std::nullopt;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // tested below.
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

// Bundle keys become file names, so the index only takes plain ones.
bool AcceptBundleKey(const std::string& key, const char* file) {
  if (AssetBundleUtil::IsPlainFileName(key)) return true;
  BLogger::Warning("bundle index {0}: refused bundle key '{1}'", file, key);
  return false;
}

}  // namespace

// Resets only the error: texts of an earlier read stay unless their name is set again. The lists
// are taken by value so that they live in the coroutine across its suspensions.
engine::Task AsyncTextFileSet::StartLoad(std::vector<std::string> fileList, std::vector<std::string> canIgnorFile) {
  m_loadError.clear();
  if (!AssetBundleUtil::IsWebGLPlatform()) {
    // Away from the web everything is read without suspending, and a missing file is stored as
    // none without setting an error.
    for (const std::string& name : fileList) Set(name, ReadEncTextFile(name));
    co_return;
  }
  // What lives across a suspension is declared outside the loop.
  auto download = std::make_shared<std::optional<engine::net::HttpResponse>>();
  std::optional<std::string> url;
  for (size_t at = 0; at < fileList.size(); ++at) {
    const std::string name = fileList[at];
    // Without this the previous file's answer would end the wait below at once and be stored under
    // this name. With no URL it stays empty, which StoreDownload takes as a failure unless the
    // file may be skipped.
    download->reset();
    std::string hash128;
    VfsSystem* vfs = AssetBundleFileMgr::Instance().GetVfsSystem();
    url = vfs ? vfs->GetWWWPath(name, hash128) : std::nullopt;
    if (url) {
      engine::net::HttpRequest request;
      request.url = *url;
      request.timeoutSeconds = GameCoreConfig::WebGLAssetBundleLoadTimeout;
      // The callback owns a share of `download`, so an answer arriving after this coroutine is
      // gone still has valid memory to write to.
      engine::net::SendHttp(std::move(request),
                            engine::net::HttpDone([download](const engine::net::HttpResponse& r) { *download = r; }));
      while (!download->has_value()) co_await engine::NextFrame();
    }
    if (!StoreDownload(fileList[at], *download, canIgnorFile)) {
      // The first such failure ends the read; the files after it are not requested.
      SetLoadError(fileList[at], "download " + fileList[at] + " failed" + (url ? ": " + *url : ""));
      co_return;
    }
  }
}

bool AsyncTextFileSet::StoreDownload(const std::string& name, const std::optional<engine::net::HttpResponse>& download,
                                     const std::vector<std::string>& canIgnorFile) {
  if (download && !download->error && download->status == 200) {
    Set(name, download->body);
    return true;
  }
  Set(name, std::nullopt);
  bool maySkip = std::find(canIgnorFile.begin(), canIgnorFile.end(), name) != canIgnorFile.end();
  // Status 500 for deps.bytes gives false, 404 for it gives true, and 500 for never_expire.bytes
  // gives true because Init lists that file as skippable.
  return maySkip || (download && download->status == 404);
}

std::optional<std::vector<uint8_t>> AsyncTextFileSet::ReadEncFile(const std::string& fileName) {
  std::string errInfo;
  // The reason for a failure is dropped here; callers see only that there are no bytes.
  return AssetBundleFileMgr::Instance().ReadNormalFile(fileName, errInfo);
}

std::optional<std::string> AsyncTextFileSet::ReadEncTextFile(const std::string& fileName) {
  std::optional<std::vector<uint8_t>> bytes = ReadEncFile(fileName);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

AssetBundleRuleMgr& AssetBundleRuleMgr::Instance() {
  static AssetBundleRuleMgr instance;
  return instance;
}

const std::string* AsyncTextFileSet::GetFileContent(const std::string& fileName) const {
  auto it = m_allFileData.find(fileName);
  // Null covers both a name never read and one stored as none. The pointer leads into the map, so
  // it holds only until that name is set again or the set is replaced.
  return it == m_allFileData.end() || !it->second ? nullptr : &*it->second;
}

AssetBundleDepend& AssetBundleDepend::Instance() {
  static AssetBundleDepend instance;
  return instance;
}

const std::vector<std::string>& AssetBundleDepend::IndexFiles() {
  static const std::vector<std::string> files = {kResources, kDeps, kResourcesDir, kNeverExpire, kShaderPathInfo};
  return files;
}

engine::Task AssetBundleDepend::Init() {
  co_await engine::NextFrame();
  // Cleared before the read, so IsInited is false while the files are on their way.
  Clear();
  m_fileSet = AsyncTextFileSet();
  std::vector<std::string> maySkip = {kResourcesDir, kNeverExpire};
  // A copy, because the web edition adds a name that IndexFiles does not list.
  std::vector<std::string> files = IndexFiles();
  if (AssetBundleUtil::IsWebGLPlatform()) files.push_back(AsyncTextFileSet::kPreloadWebGL);
  co_await m_fileSet.StartLoad(std::move(files), std::move(maySkip));
  // On an error the index stays empty and uninitialised, and no partial set of texts is parsed.
  if (!m_fileSet.error().empty()) co_return;
  Parse(m_fileSet);
}

// The cached closures must go together with the direct dependencies they were computed from.
// m_fileSet is left alone because Init passes that very set to Parse, which clears before it
// reads.
void AssetBundleDepend::Clear() {
  m_allDepends.clear();
  m_allNestDeps.clear();
  m_mapAsset2AbHash.clear();
  m_mapResourceDirList.clear();
  m_neverExpireAbSet.clear();
  m_mapShaderNameInfo.clear();
  m_listPreloadWebGLItem.clear();
  m_inited = false;
}

void AssetBundleDepend::Parse(const AsyncTextFileSet& files) {
  Clear();
  ParseResources(files.GetFileContent(kResources));
  ParseDeps(files.GetFileContent(kDeps));
  ParseResourcesDir(files.GetFileContent(kResourcesDir));
  ParseNeverExpire(files.GetFileContent(kNeverExpire));
  ParseShaderPathInfo(files.GetFileContent(kShaderPathInfo));
  if (AssetBundleUtil::IsWebGLPlatform()) ParsePreloadWebGL(files.GetFileContent(AsyncTextFileSet::kPreloadWebGL));
  if (AssetBundleUtil::traceAssetBundleDebug) {
    BLogger::Info("shader map count: {0}", m_mapShaderNameInfo.size());
    PrintShaderDebug();
  }
  // Set even when texts were missing or malformed, so it means that a parse has run, not that the
  // maps hold anything.
  m_inited = true;
}

void AssetBundleDepend::ParseResources(const std::string* text) {
  std::optional<Json> json = ParseObject(text);
  if (!json) return;
  for (const auto& [bundle, assets] : json->items()) {
    // A bad entry costs only its own bundle; the rest of the file is still taken.
    if (!assets.is_array() || !AcceptBundleKey(bundle, kResources)) continue;
    for (const Json& asset : assets) {
      // The strings listed here have to be path hashes, since the owner lookup hashes a resource
      // path before searching this map.
      if (asset.is_string() && !asset.get_ref<const std::string&>().empty()) {
        m_mapAsset2AbHash.emplace(asset.get<std::string>(), bundle);  // the first bundle that lists it wins
      }
    }
  }
}

void AssetBundleDepend::ParseDeps(const std::string* text) {
  std::optional<Json> json = ParseObject(text);
  if (!json) return;
  for (const auto& [bundle, deps] : json->items()) {
    if (!deps.is_array() || !AcceptBundleKey(bundle, kDeps)) continue;
    // The entry is made even for an empty array, so GetAssetDeps can tell a bundle without
    // dependencies (empty list) from an unknown one (null).
    std::vector<std::string>& list = m_allDepends[bundle];
    list.clear();
    for (const Json& dep : deps) {
      // A refused dependency is left out while the bundle keeps its others.
      if (dep.is_string() && AcceptBundleKey(dep.get<std::string>(), kDeps)) list.push_back(dep.get<std::string>());
    }
  }
}

void AssetBundleDepend::ParseResourcesDir(const std::string* text) {
  std::optional<Json> json = ParseObject(text);
  if (!json) return;
  for (const auto& [bundle, names] : json->items()) {
    if (!names.is_array() || !AcceptBundleKey(bundle, kResourcesDir)) continue;
    std::vector<std::string>& list = m_mapResourceDirList[bundle];
    for (const Json& name : names) {
      if (name.is_string() && !name.get_ref<const std::string&>().empty()) list.push_back(name.get<std::string>());
    }
  }
}

void AssetBundleDepend::ParseNeverExpire(const std::string* text) {
  if (text == nullptr) return;
  for (const std::string& key : AssetBundleUtil::ReadTextStringList(*text)) {
    if (AcceptBundleKey(key, kNeverExpire)) m_neverExpireAbSet.insert(key);
  }
}

void AssetBundleDepend::ParseShaderPathInfo(const std::string* text) {
  std::optional<Json> json = ParseObject(text);
  if (!json) return;
  for (const auto& [asset, shader] : json->items()) {
    if (shader.is_string() && !shader.get_ref<const std::string&>().empty()) {
      // The file maps asset to shader name and this map is the reverse. If two assets name one
      // shader the later one wins, unlike in ParseResources.
      m_mapShaderNameInfo[shader.get<std::string>()] = asset;
    }
  }
}

void AssetPreloadResWebGLItem::AddToGroup(const std::vector<std::string>& groups) {
  for (const std::string& group : groups) {
    // Checked against the growing list, so a group repeated within `groups` is also added once:
    // "a", "a" on an empty item leaves one "a".
    if (std::find(m_ownGroupKey.begin(), m_ownGroupKey.end(), group) == m_ownGroupKey.end()) {
      m_ownGroupKey.push_back(group);
    }
  }
}

void AssetPreloadResWebGLItem::RmvFromGroup(const std::string& group) {
  if (auto at = std::find(m_ownGroupKey.begin(), m_ownGroupKey.end(), group); at != m_ownGroupKey.end()) {
    m_ownGroupKey.erase(at);
  }
}

void AssetBundleDepend::ParsePreloadWebGL(const std::string* text) {
  std::optional<Json> json = ParseObject(text);
  // `contains` comes first because operator[] on a non-const object would insert a null member for
  // a missing key.
  if (!json || !json->contains("list") || !(*json)["list"].is_array()) return;
  for (const Json& element : (*json)["list"]) {
    const std::string* asset = ReadJsonKey<std::string>(element, "asset");
    // An entry without an asset ends the whole list; the items before it are kept.
    if (asset == nullptr || asset->empty()) return;
    auto useCount = static_cast<int32_t>(ReadJsonKey<int64_t>(element, "use_count"));
    int64_t from = ReadJsonKey<int64_t>(element, "from");
    // Each item starts in the start-up group alone. Only a `from` of 1 means a scene; any other
    // number counts as a resource.
    m_listPreloadWebGLItem.emplace_back(
        AssetBundleUtil::GetStartupPreloadWebGLGroupName(), *asset, useCount,
        from == 1 ? AssetBundleLoadFromType::FromScene : AssetBundleLoadFromType::FromResource, false);
  }
}

const std::vector<std::string>* AssetBundleDepend::GetAssetDeps(const std::string& key) const {
  auto it = m_allDepends.find(key);
  return it == m_allDepends.end() ? nullptr : &it->second;
}

// Computes the closure on the first request and keeps it. The reference stays valid while other
// keys are added, because map nodes don't move, but a clear of the index ends it.
const std::vector<std::string>& AssetBundleDepend::GetAssetAllDeps(const std::string& key) {
  auto it = m_allNestDeps.find(key);
  if (it == m_allNestDeps.end()) it = m_allNestDeps.emplace(key, CalcAssetAllDeps(key)).first;
  return it->second;
}

// Walks the dependencies breadth first, with the key itself as first result, even when the index
// doesn't know it. The visited set keeps cycles from looping: if A needs B and C, and B needs C
// and A, the result is A, B, C.
std::vector<std::string> AssetBundleDepend::CalcAssetAllDeps(const std::string& key) const {
  std::vector<std::string> work{key}, result;
  std::set<std::string> visited{key};
  for (size_t at = 0; at < work.size(); ++at) {
    // A copy, since the push_back below may reallocate `work` and leave a reference dangling.
    std::string current = work[at];
    if (std::find(result.begin(), result.end(), current) == result.end()) result.push_back(current);
    if (const std::vector<std::string>* deps = GetAssetDeps(current)) {
      for (const std::string& dep : *deps) {
        if (visited.insert(dep).second) work.push_back(dep);
      }
    }
  }
  return result;
}

// Tries the cheapest answers first: none for an empty path, then the one shader bundle for any
// shader file without consulting the index, then the hash of the full path, and last the hash of
// the bare name under "UI/".
std::optional<std::string> AssetBundleDepend::GetOwnerAbHashPathFromResourcePath(const std::string& resPath) const {
  if (resPath.empty()) return std::nullopt;
  if (AssetBundleUtil::IsShaderFile(resPath)) return AssetBundleUtil::GetShaderBundlePath();
  auto it = m_mapAsset2AbHash.find(AssetBundleUtil::GetPathHash(resPath));
  if (it == m_mapAsset2AbHash.end()) {
    // Templates are found by their name whatever folder a table names them under ("Map/bg_meadow"), as loose
    // content finds them; the packer keys them "UI/<name>".
    const size_t slash = resPath.rfind('/');
    // A path without a folder gets no second try.
    if (slash == std::string::npos) return std::nullopt;
    // Only the last segment is kept, so "A/B/c" is looked up as "UI/c".
    it = m_mapAsset2AbHash.find(AssetBundleUtil::GetPathHash("UI/" + resPath.substr(slash + 1)));
    if (it == m_mapAsset2AbHash.end()) return std::nullopt;
  }
  return it->second;
}

const std::vector<std::string>* AssetBundleDepend::GetIncResourceNameListInAb(const std::string& key) const {
  auto it = m_mapResourceDirList.find(key);
  return it == m_mapResourceDirList.end() ? nullptr : &it->second;
}

// Finds the asset by the exact shader name, case included.
std::optional<std::string> AssetBundleDepend::GetShaderFileName(const std::string& shaderName) const {
  auto it = m_mapShaderNameInfo.find(shaderName);
  if (it == m_mapShaderNameInfo.end()) return std::nullopt;
  return it->second;
}

void AssetBundleDepend::PrintShaderDebug() const {
  BLogger::Info("shader map count: {0}", m_mapShaderNameInfo.size());
  for (const auto& [shader, asset] : m_mapShaderNameInfo) BLogger::Info("{0}:{1}", shader, asset);
}

}  // namespace ZavGame
