/*
 * Holds the handlers behind the console's '$' words and registers them with ClientGm. Init adds
 * the client, debug and battle words in turn, unless this is an SDK build. A handler gets the
 * words after the command as parameters and answers through ShowText, which passes the text to
 * ClientGm. The handlers keep no state of their own; the switches they flip live in the singletons
 * they call. Battle words take another path, through a BattleCoreGmWrap, and TestBattle sends the
 * current battle to the server to be checked.
 */
#include "GameLogic/framework/console/GmCmdHandle.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Platform.h"
#include "Engine/tasks/Task.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/console/BattleCoreGmWrap.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/console/GmTexts.h"
#include "GameLogic/framework/console/PerformBenchSys.h"
#include "GameLogic/framework/core/CallProbes.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameProto/net/LevelFlow.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

namespace {

// The whole text must be a number that fits T. As uint32_t, "7" is read, while "-1", "7x" and ""
// give none.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Words registered with this are known to the console but change nothing.
void NoEffect(const GmParams&) {}

void CollectGarbage(const GmParams&) {
  ZavUtil::CollectGC();
  ZResources::UnloadUnusedAb(false);
}

void Snap(const GmParams& params) {
  // Outside the editor the refusal goes to the log and not to the console.
  if (!ZavPlatform::IsEditorPlatform()) {
    ZLogger::Warning("not support snap");
    return;
  }
  if (params.empty()) {
    GmCmdHandle::ShowText("$DumpMemory fileName");
    return;
  }
  // The parameter is the name of the dump; the check above guarantees that it is there.
  ScriptMemoryUtil::DumpMemory(params[0]);
}

void SnapCompare(const GmParams& params) {
  if (!ZavPlatform::IsEditorPlatform()) {
    ZLogger::Warning("not support snapcmp");
    return;
  }
  if (params.size() < 2) GmCmdHandle::ShowText("$snapcmp prev next");
}

engine::Task TestCoroutine() {
  co_await engine::NextFrame();
  // Logged after the first suspension, so seeing this line shows that the coroutine was resumed on
  // a later frame.
  engine::Log::Error("test null");
  co_await engine::WaitSeconds(0.5f);
}

void TestCort(const GmParams&) { CoroutineMgr::Instance().StartGlobalCoroutine("test", TestCoroutine()); }

void ProfileLevel(const GmParams& params) {
  if (params.empty()) {
    // No parameter sets -1, whereas a parameter that is not a number leaves the level as it was.
    ZavProfiler::SetProfileLevel(-1);
    return;
  }
  if (auto level = ParseNumber<int32_t>(params[0])) ZavProfiler::SetProfileLevel(*level);
}

void BenchCount(const GmParams& params) {
  if (params.empty()) return;
  std::optional<int32_t> count = ParseNumber<int32_t>(params[0]);
  // Checked before the assignment, so a bad word keeps the previous count and prints nothing.
  if (!count) return;
  PerformBenchSys::Instance().m_testCount = *count;
  GmCmdHandle::ShowText("curr: {0}", *count);
}

// The level id is read before anything changes: a word that is not a number leaves the battle running.
void ClientLevel(const GmParams& params) {
  if (params.empty()) return;
  std::optional<uint32_t> levelId = ParseNumber<uint32_t>(params[0]);
  if (!levelId) return;
  // The running battle is left before the new one starts, and the console closes only after both.
  BattleSys::Instance().LeaveBattle(false);
  BattleSys::Instance().StartBattleClient(*levelId);
  ClientGm::Instance().CloseConsole();
}

void MapId(const GmParams&) {
  if (!BattleSys::Instance().IsInBattle()) return;
  GmCmdHandle::ShowText("MapID:{0}", BattleSys::Instance().GetLevelMgr().GetCurMapId());
}

void TestBattleWord(const GmParams&) { GmCmdHandle::TestBattle(); }

void VisitBattle(const GmParams& params) {
  if (params.empty()) {
    GmCmdHandle::ShowText("usage:visitbattle log_file");
    return;
  }
  // The path is relative to the data folder's parent, and the parameter is appended unchanged:
  // "a.log" is looked up as EditorData/BattleLog/a.log there.
  const std::string folder = engine::platform::DataFolder().string() + "/../EditorData/BattleLog/";
  BattleSys::Instance().StartVisitLevel(folder + params[0]);
}

// This word and the next take no value; each use flips the flag, so a second use restores it.
void DebugNotchScreen(const GmParams&) { ZavPlatform::debugNotchScreen = !ZavPlatform::debugNotchScreen; }
void DebugWxScreen(const GmParams&) { ZavPlatform::debugWXScreen = !ZavPlatform::debugWXScreen; }

void ClearPrivacy(const GmParams&) {
  // Both flags are set together to describe a user who opens the game for the first time and has
  // not agreed yet.
  LoginSys::Instance().SetFirstOpenUserPrivacy(true);
  LoginSys::Instance().SetAgreeUserPrivacy(false);
  GmCmdHandle::ShowText("clearPrivacy");
}

void ShowBossAttr(const GmParams&) { GmCmdHandle::ShowText(BattleSys::Instance().GetCurBossAttrData()); }

void SeeAssetBundles(const GmParams&) {
  // Unloading comes first, so the listing shows the bundles that remain afterwards.
  ZResources::UnloadUnusedAb(false);
  ZResources::SeeAllAssetBundle();
}

void SeePreload(const GmParams& params) {
  if (params.empty()) return;
  GmCmdHandle::ShowText("{0} preload:{1}", params[0], ZWebGLHelper::IsCurrInPreload(params[0]) ? "True" : "False");
}

void SaveBattleRecord(const GmParams&) {
  ClientGm& gm = ClientGm::Instance();
  // Flips only the flag in ClientGm; unlike ShowHideBattleGm, nothing is written to the save data
  // here.
  gm.SaveBattleRecord = !gm.SaveBattleRecord;
  GmCmdHandle::ShowText(GmTextOf(gm.SaveBattleRecord ? GmText::BattleRecordOn : GmText::BattleRecordOff));
}

void ShowHideBattleGm(const GmParams&) {
  ClientGm& gm = ClientGm::Instance();
  gm.HideBattleGm = !gm.HideBattleGm;
  auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
  // The save data keeps the switch as 1 or 0, and Save() must follow the assignment for the new
  // value to be stored.
  flags.HideBattleGm = gm.HideBattleGm ? 1 : 0;
  flags.Save();
  // Switched off as well, so that the battle screen drops its developer figures at once.
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattleGmUI(!gm.HideBattleGm);
}

GmText TransformDebugName(EntityTransformDebugMode mode) {
  switch (mode) {
    case EntityTransformDebugMode::SmoothWithDebugViews:
      return GmText::TransformSmooth;
    case EntityTransformDebugMode::Synchronous:
      return GmText::TransformSync;
    default:
      return GmText::TransformOff;
  }
}

// Without a parameter this is a toggle: Off becomes SmoothWithDebugViews and either other mode
// becomes Off. With one, 1 selects SmoothWithDebugViews, 0 selects Off and any other number, such
// as 2 or -1, selects Synchronous. Synchronous can therefore be reached only by giving a number.
void DebugTransform(const GmParams& params) {
  auto& pool = EntityTransformBinderPool::Instance();
  EntityTransformDebugMode mode = EntityTransformDebugMode::Off;
  if (params.empty()) {
    if (EntityTransformBinderPool::DebugEntityTransform() == EntityTransformDebugMode::Off)
      mode = EntityTransformDebugMode::SmoothWithDebugViews;
  } else {
    std::optional<int32_t> p = ParseNumber<int32_t>(params[0]);
    // Returns before SetDebugTransform, so a word that is not a number keeps the current mode.
    if (!p) return;
    mode = *p == 1   ? EntityTransformDebugMode::SmoothWithDebugViews
           : *p == 0 ? EntityTransformDebugMode::Off
                     : EntityTransformDebugMode::Synchronous;
  }
  pool.SetDebugTransform(mode);
  GmCmdHandle::ShowText(GmTextOf(GmText::TransformDebug, GmTextOf(TransformDebugName(mode))));
}

void SwitchFrameRate(const GmParams&) {
  // Any rate other than 30 goes to 30, so 60 and 45 both become 30, and the next use gives 60.
  const int rate = ZEngineUtil::GetFrameRate() == 30 ? 60 : 30;
  ZEngineUtil::SetFrameRate(rate);
  GmCmdHandle::ShowText(GmTextOf(GmText::FrameRate, rate));
}

void SeeHatred(const GmParams&) {
  // Without a battle screen to answer the event interface, the word does nothing.
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBossHatredGMUI();
}

const char* CheckResultName(int32_t code) {
  // The position in the table is the code, so entries must keep their order and new ones go at the
  // end. Code 0 gives CS_BATTLE_CHECK_OK and code 4 gives CS_BATTLE_CHECK_PLAYER_HP_ERR.
  static constexpr const char* kNames[] = {
      "CS_BATTLE_CHECK_OK",
      "CS_BATTLE_CHECK_INPUT_INVALID",
      "CS_BATTLE_CHECK_CREATE_BATTLE_FAILED",
      "CS_BATTLE_CHECK_FRAMECOUNT_ERR",
      "CS_BATTLE_CHECK_PLAYER_HP_ERR",
      "CS_BATTLE_CHECK_PLAYER_MONSTERCNT_ERR",
      "CS_BATTLE_CHECK_SYS_ERROR",
      "CS_BATTLE_CHECK_SYS_TIMEOUT",
      "CS_BATTLE_CHECK_PLAYER_AUTORELIVE_NUM",
      "CS_BATTLE_CHECK_PLAYER_COUNT",
      "CS_BATTLE_CHECK_PLAYER_AWARD_COUNT",
      "CS_BATTLE_CHECK_PLAYER_AWARD_ID",
      "CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_COUNT",
      "CS_BATTLE_CHECK_BATTLE_VERSION_FAIL",
      "CS_BATTLE_CHECK_BATTLE_NOT_FIN",
      "CS_BATTLE_CHECK_PLAYER_MP_ERR",
      "CS_BATTLE_CHECK_PLAYER_MAX_DAMAGE_CNT_ERR",
      "CS_BATTLE_CHECK_PLAYER_DAMAGE_ERR",
      "CS_BATTLE_CHECK_PLAYER_KILL_MONSTER_ERR",
      "CS_BATTLE_CHECK_WUJIN_WAVE_ERR",
      "CS_BATTLE_CHECK_WUJIN_RE_RANDOM_SKILL_ERR",
      "CS_BATTLE_CHECK_BATTLE_DATA_NOT_MATCH",
      "CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_TYPE",
      "CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_PARAM",
      "CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_RUN_PARAM",
  };
  // The 25 names cover codes 0 to 24; 25 and above, like negative codes, get the unknown name
  // instead of reading past the table.
  if (code < 0 || static_cast<size_t>(code) >= std::size(kNames)) return "CS_BATTLE_CHECK_UNKNOWN";
  return kNames[code];
}

void OnTestBattleRes(int32_t result, net::CSPkg* msg) {
  const auto* res = msg != nullptr ? msg->Body.Get<net::CSGmTestBattleRes>() : nullptr;
  // A failed request or a reply of another type prints nothing, so the console then shows only the
  // line written when the test was sent.
  if (result != 0 || res == nullptr) return;
  GmCmdHandle::ShowText("simulat check result: {0}", CheckResultName(static_cast<int32_t>(res->CheckResult)));
}

}  // namespace

void GmCmdHandle::ShowText(const std::string& text) { ClientGm::Instance().ShowText(text); }

// Packs the running battle's start parameters and recorded input into a request, proves locally
// that the input survives being written and read back, and only then sends it. Each failed step
// prints its reason and stops, so the server is not asked about data already known to be bad. The
// verdict arrives later in OnTestBattleRes.
void GmCmdHandle::TestBattle() {
  BattleSys& battleSys = BattleSys::Instance();
  BattleCoreSys& core = BattleCoreSys::Instance();
  // The level must have finished loading; the battle is fetched separately and may still be null,
  // hence the second check.
  if (battleSys.GetLevelMgr().Status() != LevelStatus::StatusLoaded) {
    ShowText("not in battle");
    return;
  }
  BattleCore::Battle* battle = core.GetCurrBattle();
  if (battle == nullptr) {
    ShowText("Invalid battle");
    return;
  }
  net::CSGmTestBattleReq req;
  int32_t moveFrames = 0;
  // Fills three parts of the request and the move frame count in one call; on failure the
  // half-filled request is dropped.
  if (!core.FillCSLevelStartParam(req.StartParam, req.InputData, req.PlayerRunCheckData, moveFrames)) {
    ShowText("FillCSStartParam failed: {0}", battleSys.GetLevelMgr().GetCurMapId());
    return;
  }
  // The reader works on the bytes inside req, so it is used up before req is moved away below.
  PbReadBuf reader(req.InputData.Data.data(), static_cast<int32_t>(req.InputData.DataSize()));
  BattleCore::InputCmdDataSet readBack;
  if (!readBack.FromSerilizeData(reader)) {
    ShowText("from serize data failed");
    return;
  }
  // Compares against the live battle's input, so an input that parses but lost or changed a
  // command is still caught.
  if (!readBack.Compare(battle->InputSet())) {
    ShowText("input seriaze and deserialize check failed");
    return;
  }
  BLogger::Info("compare input ok~~");
  // The size is read from req here, before std::move gives its contents to the message.
  ShowText("RunFrame[{0}] MoveFrame[{1}] serilize input size: {2}", battle->InputSet().TotalRunFrameCount(), moveFrames,
           req.InputData.DataSize());
  // The reply goes to a free function, so it does not depend on the console window still being
  // open.
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(std::move(req)), net::CSGmTestBattleRes::kCmd,
                                   CSMsgDelegate(&OnTestBattleRes), false);
}

// Takes a plain function pointer, so a handler registered this way cannot capture anything. The
// battle words need a captured wrap and therefore register with ClientGm directly.
void GmCmdHandle::RegGmCmd(const std::string& word, void (*handler)(const GmParams&)) {
  ClientGm::Instance().RegGmCmd(word, handler);
}

void GmCmdHandle::Init() {
  // In an SDK build none of the words below are registered.
  if (ZavPlatform::IsSDKVersion()) return;
  RegClientWords();
  RegDebugWords();
  RegBattleWords();
}

void GmCmdHandle::RegClientWords() {
  RegGmCmd("gc", CollectGarbage);
  RegGmCmd("snap", Snap);
  RegGmCmd("snapcmp", SnapCompare);
  for (const char* word : {"testlua", "bloom", "bias", "soft"}) RegGmCmd(word, NoEffect);
  RegGmCmd("testcort", TestCort);
  RegGmCmd("tp", ProfileLevel);
  RegGmCmd("bt", BenchCount);
  RegGmCmd("ut_timer", NoEffect);
  RegGmCmd("ShowSrvSelect", NoEffect);
  RegGmCmd("level", ClientLevel);
  RegGmCmd("drop", NoEffect);
  RegGmCmd("mapid", MapId);
  RegGmCmd("testbattle", TestBattleWord);
  RegGmCmd("visitbattle", VisitBattle);
}

void GmCmdHandle::RegDebugWords() {
  RegGmCmd("DebugNScreen", DebugNotchScreen);
  RegGmCmd("DebugWXScreen", DebugWxScreen);
  RegGmCmd("clearPrivacy", ClearPrivacy);
  RegGmCmd("pptt", NoEffect);
  RegGmCmd("ShowBossAttr", ShowBossAttr);
  RegGmCmd("seeab", SeeAssetBundles);
  RegGmCmd("seepreload", SeePreload);
  RegGmCmd("SaveBattleRecord", SaveBattleRecord);
  RegGmCmd("ShowHideBattleGm", ShowHideBattleGm);
  RegGmCmd("debugE", DebugTransform);
  RegGmCmd("setF", SwitchFrameRate);
}

// The kernel has no handler for any of these words: each only reaches the battle as a GM command and its log line.
void GmCmdHandle::RegBattleWords() {
  // Registers one word whose handler passes the parameters to a wrap made for that word. The
  // conversion list is empty unless given, and in this method only setskillspeed gives one.
  auto battleWord = [](const std::string& word, std::vector<int32_t> convert = {}) {
    BattleCoreGmWrap wrap(word, std::move(convert));
    // The wrap is captured by value because the local one ends with this call, while the handler
    // stays registered.
    ClientGm::Instance().RegGmCmd(word, [wrap](const GmParams& params) { wrap.Dispatch(params); });
  };
  for (const char* word : {"addbuff", "rmvbuff", "seeattr", "seerundata", "nodeath", "playskill", "seeskill",
                           "stopskill", "seebuff", "seesubskill"}) {
    battleWord(word);
  }
  battleWord("setskillspeed", {0});
  for (const char* word : {"learnskill", "rmvskill", "smash", "maxhp", "niubi", "addmp", "setdecspeed", "setnodeath",
                           "setshield", "setmp", "addexp", "diao", "wave"}) {
    battleWord(word);
  }
  // Unlike the words above, this one is answered by the battle screen and does not go through a
  // wrap.
  RegGmCmd("seehatred", SeeHatred);
}

}  // namespace LumoGame
