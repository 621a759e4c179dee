// The developer builds' battle record file: the verify record of a battle, as the server would re-run it.

#include <ctime>

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/resources/ZFileUtil.h"
#include "GameProto/net/Level.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr int32_t kParamBattleVersion = 500;
// One mebibyte for the whole packed record: start data, input and check data together.
constexpr int32_t kRecordBufferSize = 1048576;

// Gives a stamp such as 24-03-09_14_05_07, 17 characters without colons. It resolves to one
// second, so two saves of the same level and role within that second get the same file name.
std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof(text), "%y-%m-%d_%H_%M_%S", &local);
  return text;
}

}  // namespace

// Returns the path of the written file, or none on other platforms, in the skill editor, during a
// replay, or when packing or writing fails.
std::optional<std::string> BattleCoreSys::SaveCurBattleRecord() {
  if (!ZavPlatform::IsPcOrEditorPlatform() || GameRuntime::IsSkillEditor() || m_isVisitMode) return std::nullopt;
  net::CSLevelFinStageClientData data;
  int32_t moves = 0;
  const bool filled = FillCSLevelStartParam(data.StartParam, data.InputData, data.PlayerRunCheckData, moves);
  // A failed fill only warns. Whatever was converted before the failure is still saved.
  if (!filled) ZLogger::Warning("FillCSLevelStartParam failed: {0}", filled);
  data.BattleVersion = ParamConfigMgr::Instance().GetIntParam(kParamBattleVersion);
  data.LastTime = static_cast<uint32_t>(GetBattleTime());
  data.PauseTime = m_pauseTime;
  data.RemainTime = GetRemainTime();
  return SaveRecordFile(data);
}

std::optional<std::string> BattleCoreSys::SaveRecordFile(const net::CSLevelFinStageClientData& clientData) {
  const std::string folder = (engine::platform::DataFolder() / ".." / "EditorData" / "BattleLog").string();
  ZFileUtil::CreateDir(folder);
  const net::CSBattleLevelStartParam& start = clientData.StartParam;
  // The first player stands for the battle in the name and the record; with no players the role id
  // is 0.
  const uint64_t roleId = start.PlayerData.empty() ? 0 : start.PlayerData.front().BaseData.RoleID;
  const std::string name = lumo::Format("{0}_{1}_{2}.bin", start.LevelID, roleId, LocalStamp());
  // The record takes over only the fields assigned below, so the last, pause and remaining times
  // that SaveCurBattleRecord sets do not reach the file.
  net::CSLevelVerifyBattleReq record;
  record.RoleID = roleId;
  record.LevelID = static_cast<int32_t>(start.LevelID);
  record.StartParam = start;
  record.InputData = clientData.InputData;
  record.BattleVersion = clientData.BattleVersion;
  record.PlayerRunCheckData = clientData.PlayerRunCheckData;
  PbWriteBuf writer(kRecordBufferSize);
  if (int error = record.pack(writer); error != 0) {
    ZLogger::EditorFatal("pack record file faile: {0}, {1}", error, record.kName);
    return std::nullopt;
  }
  auto used = writer.used();
  DebugDecode(used.data(), static_cast<int32_t>(used.size()));
  if (!ZFileUtil::WriteToFile(folder, name, used.data(), used.size())) return std::nullopt;
  return folder + "/" + name;
}

// True when the bytes unpack with error code 0; the decoded record itself is dropped.
bool BattleCoreSys::DebugDecode(const uint8_t* bytes, int32_t length) {
  net::CSLevelVerifyBattleReq record;
  PbReadBuf reader(bytes, length);
  return record.unpack(reader) == 0;
}

}  // namespace LumoGame
