/*
 * Answers the battle kernel's requests to its host by handing them to a replaceable data source,
 * the engine's clocks and the crash reporter. A load that fails comes back as an empty optional or
 * a null pointer, which the caller has to check. The utility half converts between the kernel's
 * fixed-point vectors and the engine's floats, and its ray test works on the shared current battle
 * pointer.
 */
#include "GameLogic/combat/battle/core/BattleCoreDriver.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/config/LevelDataReader.h"
#include "BattleCore/skills/SkillDispReader.h"
#include "BattleCore/skills/SkillJson.h"
#include "Engine/core/Time.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "ZavGameLib/resources/ResourceAsset.h"

namespace LumoGame {

using namespace BattleCore;

namespace {

// Nothing comes back only when the file cannot be opened; an empty file gives an empty vector.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Engine layer ids, handed out on first use and kept for the process.
class LayerTable {
 public:
  int32_t Get(const std::string& name) {
    std::lock_guard lock(m_mutex);
    // emplace leaves a known name alone and returns its old id. The size is read before the
    // insertion, so the first new name gets 8 and the next 9; ids therefore depend on the order of
    // first requests.
    auto [it, added] = m_ids.emplace(name, static_cast<int32_t>(m_ids.size()) + kFirstUserLayer);
    return it->second;
  }

 private:
  static constexpr int32_t kFirstUserLayer = 8;
  std::mutex m_mutex;
  std::map<std::string, int32_t> m_ids;
};

LayerTable& Layers() {
  static LayerTable table;
  return table;
}

}  // namespace

std::optional<std::vector<uint8_t>> ResourceBattleDataSource::LoadStreamAsset(const std::string& path) {
  return ZResources::LoadStreamAsset(path);
}

std::optional<std::vector<uint8_t>> ResourceBattleDataSource::LoadResourceAsset(const std::string& path) {
  auto text = ZResources::LoadResourceAsset<TextAsset>(path);
  if (!text) return std::nullopt;
  return text->Bytes();
}

void ResourceBattleDataSource::UnloadBinResource(const std::string& path) { ZResources::UnloadBinResource(path); }

std::optional<std::string> ResourceBattleDataSource::LoadText(const std::string& path) {
  // The path is tried as given first, so a text packed under its full name wins over one in the
  // battle folder.
  if (auto text = ZResources::LoadTextResource(path)) return text;
  // The battle's files ("SkillDisp/4001.json") are packed under the battle folder, keyed without their extension.
  const size_t dot = path.rfind('.');
  const size_t slash = path.rfind('/');
  // A dot counts as an extension only after the last slash: "SkillDisp/4001.json" becomes
  // "battle/SkillDisp/4001", while "a.b/c" keeps its whole path.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return ZResources::LoadTextResource("battle/" + (hasExtension ? path.substr(0, dot) : path));
}

bool ResourceBattleDataSource::PreferLooseFiles() const { return engine::platform::Flags().IsDesktop(); }

std::optional<std::vector<uint8_t>> FolderBattleDataSource::LoadStreamAsset(const std::string& path) {
  // "ResBin_fp/<name>.bytes"
  return ReadFile(m_root + "/tables/" + path);
}

// Only the last part of the path is used, so "Config/ResBin_fp/X" opens the same file that
// LoadStreamAsset opens for "ResBin_fp/X.bytes".
std::optional<std::vector<uint8_t>> FolderBattleDataSource::LoadResourceAsset(const std::string& path) {
  // "Config/ResBin_fp/<name>"
  return ReadFile(m_root + "/tables/ResBin_fp/" + FileName(path) + ".bytes");
}

std::optional<std::string> FolderBattleDataSource::LoadText(const std::string& path) {
  auto bytes = ReadFile(m_root + "/battle/" + path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

BattleCoreDriver::BattleCoreDriver() : m_source(std::make_shared<ResourceBattleDataSource>()) {}

// Tries the loose file first where the source prefers it, then the packaged resource. A loose hit
// returns before the resource is touched, so there is nothing to unload on that path.
std::optional<std::vector<uint8_t>> BattleCoreDriver::LoadBinAsset(const std::string& fileName) {
  if (m_source->PreferLooseFiles()) {
    if (auto loose = m_source->LoadStreamAsset("ResBin_fp/" + fileName + ".bytes")) return loose;
  }
  const std::string path = "Config/ResBin_fp/" + fileName;
  auto bytes = m_source->LoadResourceAsset(path);
  if (!bytes) {
    ZLogger::Warning("加载配置失败: {0}", fileName);
    return std::nullopt;
  }
  // The bytes are already in a vector of their own, so the resource can be released before they
  // are returned.
  m_source->UnloadBinResource(path);
  return bytes;
}

// The path comes without its extension. A missing text and a text that does not parse both end in
// the same warning and a null pointer.
std::shared_ptr<SkillDispData> BattleCoreDriver::LoadSkillDispData(const std::string& path) {
  auto text = m_source->LoadText(path + ".json");
  std::string error;
  std::shared_ptr<SkillDispData> data = text ? SkillDispReader::TryRead(*text, error) : nullptr;
  if (!data) ZLogger::Warning("load skill disp failed: {0}", path);
  return data;
}

// A missing text gives null without a log, a malformed one gives null with a warning. Only
// SkillDataError is caught; other exceptions reach the caller.
std::shared_ptr<LevelData> BattleCoreDriver::LoadLevelData(const std::string& resPath) {
  auto text = m_source->LoadText(resPath);
  if (!text) return nullptr;
  try {
    return ReadLevelData(*text, resPath);
  } catch (const SkillDataError& error) {
    ZLogger::Warning("load level data failed: {0}", error.what());
    return nullptr;
  }
}

float BattleCoreDriver::GetEngineTime() { return static_cast<float>(engine::Time::TimeSinceStart()); }

float BattleCoreDriver::GetEngineRealTime() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

int32_t BattleCoreDriver::GetEngineFrameCount() { return static_cast<int32_t>(engine::Time::FrameCount()); }

int32_t BattleCoreDriver::NameToLayer(const std::string& name) { return Layers().Get(name); }

void BattleCoreDriver::ReportException(const std::string& exception, const std::string& message) {
  ZCrashReport::ReportException(exception, message, ZLogger::StackTrace());
}

void BattleCoreDriver::OnFatalError(const std::string& error) {
  if (OnFatal) OnFatal();
}

// The kernel's plane is the engine's ground: engine x and z become kernel x and y, and the height
// is dropped.
TSVector2 BattleCoreUtil::VecToTs2(const engine::Vec3& v) { return TSVector2::FromFloat(v.x, v.z); }

engine::Vec3 BattleCoreUtil::TsToVec(const TSVector& v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }

engine::Vec2 BattleCoreUtil::TsToVec2(const TSVector2& v) { return {v.x.AsFloat(), v.y.AsFloat()}; }

// The engine's constructor takes w first, unlike the x, y, z, w order often used elsewhere.
engine::Quat BattleCoreUtil::TsToQuat(const TSQuaternion& q) {
  return engine::Quat(q.w.AsFloat(), q.x.AsFloat(), q.y.AsFloat(), q.z.AsFloat());
}

bool BattleCoreUtil::Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
                             int32_t layerMask, engine::Vec3& hitPoint, engine::Vec3& hitNormal) {
  // Both outputs are set before the first exit, so a miss or a missing battle still leaves defined
  // values.
  hitPoint = {0, 0, 0};
  hitNormal = {0, 0, 1};
  if (!CurrBattle) return false;
  TSVector point, normal;
  // The ray's height goes in separately because VecToTs2 drops y. The direction loses its y as
  // well, so a slope in it has no effect.
  if (!CurrBattle->Raycast(VecToTs2(origin), FP::FromFloat(origin.y), VecToTs2(direction), FP::FromFloat(maxDistance),
                           layerMask, point, normal))
    return false;
  hitPoint = TsToVec(point);
  hitNormal = TsToVec(normal);
  return true;
}

OrientationState BattleCoreUtil::CheckOrientationR_L(float yaw) {
  // The yaw is not wrapped here: 270 gives Left, while 0, 90 and 180 give Right.
  return yaw > 180 && yaw <= 360 ? OrientationState::Left : OrientationState::Right;
}

float BattleCoreUtil::GetOrientation(const engine::Quat& rotation) {
  // The heading of the rotated forward axis, 0 to 360 degrees around y.
  const engine::Vec3 forward = rotation * engine::Vec3(0, 0, 1);
  // x comes first in atan2, so the angle starts at +z and grows towards +x. A forward of (-1, 0,
  // 0) gives -90, wrapped to 270, and returns 1; (1, 0, 0) gives 90 and returns -1. The split is
  // the same as in CheckOrientationR_L.
  float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  if (yaw < 0) yaw += 360;
  return yaw > 180 && yaw <= 360 ? 1.0f : -1.0f;
}

}  // namespace LumoGame
