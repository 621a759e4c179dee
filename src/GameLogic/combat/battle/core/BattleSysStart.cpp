// Starting a battle: from the server's push, on the client alone or as a replay of a recorded battle, through
// the loading screen to the level's first frame.

#include "GameLogic/combat/battle/core/BattleSys.h"

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleDataCheck.h"
#include "GameLogic/combat/battle/core/BattleHelper.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "GameLogic/combat/battle/core/BattleSysShared.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/resources/ZFileUtil.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using namespace BattleCore;
using namespace BattleSysShared;

// Starts battles from a server push, on the client alone or from a record, and sends them through
// one loading path. Each start checks that the level's data can be loaded before it changes the
// session, then fills the run data and calls EnterLevel; a relay battle gets there later, through
// EnterLevelFromRelay. EnterLevel packs the parameters into a shared request, which the loading
// callback and the coroutine keep alive. While the level starts, m_loading holds that request so
// that InitBattle can find the relay or replay part. FinishLoading closes the loading screen and
// leaves a battle that did not start.
struct BattleSys::LoadRequest {
  uint32_t levelID = 0;
  BattleParam battleParam;
  bool isAutoFinish = false;
  std::shared_ptr<RelayBattleStartParam> relayParam;
  std::shared_ptr<VisitStartParam> visitParam;
  LevelModeParams modes;
};

namespace {

// Standard Base64 without line breaks; nothing for text that is not Base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  // Gives the six-bit value of a character, or -1. '=' gives -1 too, so padding passes only where
  // the loop below allows it.
  auto value = [](char c) -> int32_t {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  for (size_t i = 0; i < text.size(); i += 4) {
    int32_t v[4];
    for (size_t k = 0; k < 4; ++k) {
      // Padding counts only in the third and fourth place of the last group; anywhere else '='
      // rejects the whole text.
      const bool pad = text[i + k] == '=' && i + 4 == text.size() && k >= 2;
      v[k] = pad ? 0 : value(text[i + k]);
      if (v[k] < 0) return std::nullopt;
    }
    // Four six-bit values make 24 bits, hence three bytes: "TWFu" gives 19, 22, 5 and 46, which is
    // 0x4D616E, "Man". A padded place yields no byte, so "TQ==" gives only 0x4D.
    const uint32_t word = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<uint8_t>(word >> 16));
    if (text[i + 2] != '=') out.push_back(static_cast<uint8_t>(word >> 8));
    if (text[i + 3] != '=') out.push_back(static_cast<uint8_t>(word));
  }
  return out;
}

// The text of a ".tbin" record: its byte-order mark and NUL characters dropped.
std::string CleanText(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  // Searching backwards from position 0 tests the start alone. The mark and the NULs have to go
  // because DecodeBase64 rejects any character outside its alphabet.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::erase(text, '\0');
  return text;
}

using PlayerCreateParams = std::vector<std::shared_ptr<PlayerCreateParam>>;

// A level whose battle data cannot all be loaded would run with hits of 0, no foes or no map: it does not start,
// the log names each file or row, and the player stays where they are.
bool CanLoadLevel(uint32_t levelID, int32_t levelType, const PlayerCreateParams& players) {
  // Describes the start with the same level, type and players the battle would use, so the check
  // covers what those players need too.
  StartLevelParam start;
  start.m_levelID = levelID;
  start.LevelType = static_cast<LevelLogicType>(levelType);
  for (const auto& player : players) start.AddPlayerCreateParam(player);
  const std::vector<std::string> missing = BattleDataCheck::FindMissing(start);
  for (const std::string& what : missing) {
    ZLogger::Log(ZLogLevel::ERROR, "[Battle]level {0} cannot start: {1} cannot be loaded", {levelID, what});
  }
  if (missing.empty()) return true;
  // The log lists everything missing; the player's tip names only the first entry.
  UIManager::ShowTipMsg(
      TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_LOAD_AB_FAIL, {lumo::FormatArg(missing.front())}));
  return false;
}

// A level without a row counts as type 1, the same fallback as in StartLevelForClient.
int32_t LevelTypeOf(uint32_t levelID) {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(levelID);
  return level ? level->LogicType : 1;
}

}  // namespace

void BattleSys::StartLevel(const net::CSNotifyEnterLevel& resData) {
  const auto levelID = static_cast<uint32_t>(resData.LevelID);
  PlayerCreateParams players;
  for (const net::CSActorBattleData& entry : resData.PlayerData)
    players.push_back(BattleHelper::GetPlayerCreateParamFromCSPlayerData(entry.PlayerData));
  // Comes before any field is written, so a refused push leaves a running battle and the cached
  // push as they were.
  if (!CanLoadLevel(levelID, LevelTypeOf(levelID), players)) return;
  if (IsSingle()) {
    // The same battle pushed again is ignored, and the running one goes on. A different id shows a
    // tip and then replaces it.
    if (m_gid == resData.BattleGID) return;
    UIManager::ShowTipMsg(kTipOtherBattle);
  }
  m_levelNotifyTime = TimeUtil::GetServerSeconds();
  // The push is also kept whole: EnterLevelFromRelay reads the mode blocks from it once the relay
  // is open.
  m_gid = resData.BattleGID;
  *m_levelNotifyEnterCache = resData;
  m_battleStatus = resData.BattleStatus;
  ChangeChapter(static_cast<uint32_t>(resData.LevelID));
  m_isInBattle = true;
  m_isVisitMode = false;
  m_isSingleMode = resData.PlayerCnt() == 1;
  // Makes StopBattle send a finish report instead of leaving directly.
  m_clientOnly = false;
  m_curWorBossLevelTime = resData.StartTime;
  m_hasTeammate = TeamSys::Instance().IsInTeam();
  m_isOnShowJueJi = ClientSaveData::Instance().GetSaveData<SystemSaveJueJiData>().JueJiVibrateOff > 0;
  SetBattleFrameRate(resData.IsHaveRelayRoomInfo() != 0);
  // Drops the former battle's players first; the loop below only adds.
  ClearRunData(BattleClearType::EnterLevel);
  const uint64_t own = OwnRoleId();
  m_listRunData->m_ownRoleId = own;
  for (size_t i = 0; i < resData.PlayerData.size(); ++i) {
    auto run = std::make_unique<BattleRunData>();
    // players was built from the same list in the same order, so index i is the same player in
    // both.
    run->InitData(levelID, resData.PlayerData[i], own, players[i]);
    m_listRunData->Add(std::move(run));
  }
  const BattleParam battleParam(resData.RandSeed, LevelTypeOf(levelID));
  if (resData.IsHaveRelayRoomInfo()) {
    // A new number for each relay start lets later callbacks be told from those of an earlier
    // relay.
    ++m_currBattleSeq;
    const net::CSRoomInfo& room = *resData.RelayRoomInfo;
    if (!m_relayMgr->StartRelayLevel(m_currBattleSeq, static_cast<uint32_t>(resData.LevelID), battleParam, false,
                                     room.RelaySvrHost, room.RelaySvrPort, room.RoomID, room.RoomSeq)) {
      OnRelayStartFailed();
    }
    // The level is not entered here; that happens when EnterLevelFromRelay is called with this
    // number.
    return;
  }
  EnterLevel(static_cast<uint32_t>(resData.LevelID), battleParam, false, nullptr, nullptr, ModesFromStart(resData));
}

// A block the push does not carry stays null. Building the blocks also resets client data of some
// modes, so this should run once per start: a relay start returns from StartLevel before reaching
// it and calls it from EnterLevelFromRelay instead.
LevelModeParams BattleSys::ModesFromStart(const net::CSNotifyEnterLevel& resData) {
  LevelModeParams modes;
  if (resData.HasWuJing) {
    modes.wujingParam = std::make_shared<WuJingParam>();
    BattleHelper::WuJingParamFromCs(*modes.wujingParam, resData.WuJingData);
    EndlessDataMgr::Instance().SetCurrentEnterWave(resData.WuJingData.BeginWave);
  }
  if (resData.HasWorldBoss) {
    modes.worldBossParam = std::make_shared<WorldBossParam>();
    BattleHelper::WorldBossParamFromCs(*modes.worldBossParam, resData.WorldBossData);
  }
  if (resData.HasWuGuan) {
    // Counters left from the previous battle of this mode would otherwise carry over.
    WuGuanDataMgr::Instance().CurrReRandomSkillCnt = 0;
    WuGuanDataMgr::Instance().CurrBattleWave = 0;
    modes.wuGuanZhengBaParam = std::make_shared<WuGuanZhengBaParam>();
    BattleHelper::WuGuanZhengBaParamFromCs(*modes.wuGuanZhengBaParam, resData.WuGuanData);
  }
  if (resData.HasMysticalGrotto) {
    modes.mysticalGrottoCsParam = std::make_shared<MysticalGrottoCsParam>();
    BattleHelper::MysticalGrottoParamFromCs(*modes.mysticalGrottoCsParam, resData.MysticalGrottoData);
  }
  if (resData.HasGodTree) {
    GodTreeDataMgr::Instance().ClearAllCreatePos();
    modes.godTreeParam = std::make_shared<GodTreeParam>();
    BattleHelper::GodTreeParamFromCs(*modes.godTreeParam, resData.GodTreeData);
  }
  return modes;
}

void BattleSys::StartPvp(const net::CSPvpNotifyEnterBattle& resData) {
  // The time and the push are what RunDataDiagnostics prints for PvP.
  m_pvpNotifyTime = TimeUtil::GetServerSeconds();
  *m_pvpNotifyEnterCache = resData;
  // Without a PvP chapter, which this system never has, the push only fills the battle's players.
  if (PvpSys::Instance().GetPvpChapterCfg() == nullptr) return;
}

// A relay that cannot even be reached: the level is given up at once and the player goes home.
void BattleSys::OnRelayStartFailed() {
  ZLogger::Warning("[Battle]relay level {0} cannot start: the relay cannot be reached", m_currLevelID);
  // Passing the current number makes the cancel match, so StopBattle runs with the give-up reason.
  // That may already have left the battle if no report could be written, hence the test that
  // follows.
  CancelLevelByRelay(m_currBattleSeq);
  if (m_isInBattle) LeaveBattle(true);
}

void BattleSys::StartBattleClient(uint32_t levelID) {
  // Built ahead of the check, which needs the player's parameters; it joins the session only after
  // the old run data is cleared.
  auto run = std::make_unique<BattleRunData>();
  const bool hasPlayer = run->InitWithPlayerDataForClient();
  PlayerCreateParams players;
  if (hasPlayer) players.push_back(run->GetPlayerParam());
  if (!CanLoadLevel(levelID, LevelTypeOf(levelID), players)) return;
  if (m_relayMgr->IsInRelayBattle()) m_relayMgr->Reset();
  // Fails before any battle flag is set, so a level without a level or chapter row does not count
  // as a battle.
  if (!ChangeChapter(levelID)) return;
  m_isInBattle = true;
  m_isSingleMode = true;
  m_isVisitMode = false;
  // None empties the run data but keeps the last recorded clear type.
  ClearRunData(BattleClearType::None);
  m_listRunData->m_ownRoleId = OwnRoleId();
  if (hasPlayer) m_listRunData->Add(std::move(run));
  // StopBattle will leave this battle without a report to the server.
  m_clientOnly = true;
  StartLevelForClient(levelID, GetGuideRandSeed());
  SetClientBattleFrameRate();
}

void BattleSys::StartVisitLevel(const std::string& filePath) {
  std::optional<std::vector<uint8_t>> bytes = ZFileUtil::ReadFile(filePath);
  if (!bytes || bytes->empty()) return;
  if (filePath.size() >= 5 && filePath.compare(filePath.size() - 5, 5, ".tbin") == 0) {
    // A ".tbin" file normally holds Base64 text. If it does not decode, the bytes as read are kept
    // and tried as a binary record.
    if (auto decoded = DecodeBase64(CleanText(*bytes))) bytes = std::move(decoded);
  }
  ReqLevelVerifyBattle(*bytes);
}

void BattleSys::ReqLevelVerifyBattle(const std::vector<uint8_t>& bytes) {
  net::CSLevelVerifyBattleReq record;
  PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
  // Any result but 0 means the bytes are no readable record, and nothing of the session has
  // changed yet.
  if (record.unpack(reader) != 0) return;
  PrepareVisitLevel(record);
}

// Checks run from the cheapest to the costliest: version, players, then the recorded input. Each
// returns its own code before the session is touched.
int32_t BattleSys::PrepareVisitLevel(const net::CSLevelVerifyBattleReq& record) {
  using R = net::CSBattleCheckResult;
  // The replay feeds recorded input to the present battle code, so a record of another battle
  // version is refused.
  if (record.BattleVersion != BattleCoreMgr::GetBattleVersion())
    return static_cast<int32_t>(R::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL);
  // A record without a player cannot be replayed; it is refused before anything of the session changes.
  if (record.StartParam.PlayerData.empty()) {
    ZLogger::Warning("[Battle]replay refused: the record holds no player, level {0}", record.StartParam.LevelID);
    return static_cast<int32_t>(R::CS_BATTLE_CHECK_PLAYER_COUNT);
  }
  auto cmdSet = std::make_shared<InputCmdDataSet>();
  const net::CSBattlePackData& input = record.InputData;
  // The input is a packed buffer of its own inside the record and is unpacked separately.
  PbReadBuf reader(input.Data.data(), static_cast<int32_t>(input.Data.size()));
  if (!cmdSet->FromSerilizeData(reader)) return static_cast<int32_t>(R::CS_BATTLE_CHECK_INPUT_INVALID);
  ZLogger::Assert(record.StartParam.Fps > 0);
  auto visit = std::make_shared<VisitStartParam>();
  visit->visitCmdSet = cmdSet;
  visit->runCheckData = record.PlayerRunCheckData;
  visit->Fps = record.StartParam.Fps;
  CreateVisitBattle(record, visit);
  // OK speaks for the record, not for the start: CreateVisitBattle returns nothing and may still
  // refuse a level whose data is missing.
  return static_cast<int32_t>(R::CS_BATTLE_CHECK_OK);
}

void BattleSys::CreateVisitBattle(const net::CSLevelVerifyBattleReq& record,
                                  std::shared_ptr<VisitStartParam> visitParam) {
  const net::CSBattleLevelStartParam& start = record.StartParam;
  PlayerCreateParams players;
  for (const net::CSBattleLevelPlayData& player : start.PlayerData)
    players.push_back(BattleHelper::GetPlayerCreateParamFromCSPlayerData(player));
  if (!CanLoadLevel(start.LevelID, start.BattleType, players)) return;
  // A replay reports nothing to the server, so ending it takes the client-only way out.
  m_clientOnly = true;
  ChangeChapter(start.LevelID);
  SetEngineFrameRate(GetBattleFrameRate());
  m_isInBattle = true;
  m_isSingleMode = start.PlayerCount() == 1;
  m_isVisitMode = true;
  ClearRunData(BattleClearType::Visit);
  for (size_t i = 0; i < start.PlayerData.size(); ++i) {
    auto run = std::make_unique<BattleRunData>();
    run->InitDataForVisit(start.PlayerData[i], players[i]);
    m_listRunData->Add(std::move(run));
  }
  const BattleParam battleParam(start.RandomSeed, start.BattleType);
  std::shared_ptr<StartLevelParam> modes = BattleHelper::CreateBattleParam(start);
  // Only the mode blocks of the converted start are used. The last place, the god tree's, is left
  // null here and filled below straight from the record.
  LevelModeParams params{modes->m_WuJingParam, modes->m_worldBossParam, modes->m_wuGuanZhengBaParam,
                         modes->m_mysticalGrottoCsParam, nullptr};
  if (start.HasGodTree) {
    params.godTreeParam = std::make_shared<GodTreeParam>();
    BattleHelper::GodTreeParamFromCs(*params.godTreeParam, start.GodTreeData);
  }
  EnterLevel(start.LevelID, battleParam, start.IsAutoFin != 0, nullptr, std::move(visitParam), std::move(params));
}

void BattleSys::StartLevelForClient(uint32_t levelID, int32_t randSeed) {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(levelID);
  EnterLevel(levelID, BattleParam(randSeed, level ? level->LogicType : 1), false, nullptr, nullptr, {});
}

void BattleSys::EnterLevel(uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                           std::shared_ptr<RelayBattleStartParam> relayParam,
                           std::shared_ptr<VisitStartParam> visitParam, LevelModeParams modes) {
  BattleUI([](IBattleUI& ui) { ui.CloseAllBattleUI(false); });
  if (m_cameraMgr) m_cameraMgr->OnEnterBattle();
  // Shared, because the request must outlive this call: the loading screen answers later, and the
  // coroutine then runs over many frames.
  auto request = std::make_shared<LoadRequest>(
      LoadRequest{levelID, battleParam, isAutoFinish, std::move(relayParam), std::move(visitParam), std::move(modes)});
  lumo::Callback<void()> onLoaded(this, [this, request] { OnLoadingShown(request); });
  if (auto* ui = GameEvent::Get<ICommUI>()) {
    ui->ShowLoadingUI(onLoaded);
  } else {
    // Without a loading screen to call back, the load would never begin, so it goes on directly.
    OnLoadingShown(request);
  }
}

void BattleSys::OnLoadingShown(std::shared_ptr<LoadRequest> request) {
  // The battle may have been left while the loading screen was opening.
  if (!m_isInBattle) return;
  LoadingProgress(10);
  m_levelMgr->LeaveLevel();
  // An earlier load still running would otherwise start its level alongside this one.
  StopLoadTask();
  m_loadCorout = CoroutineMgr::Instance().StartGlobalCoroutine("CortStartLevel", CortStartLevel(request));
}

// The request is taken by value, so the coroutine's own copy of the pointer keeps it alive across
// each co_await.
engine::Task BattleSys::CortStartLevel(std::shared_ptr<LoadRequest> request) {
  m_levelMgr->SetStatus(LevelStatus::StatusLoading);
  // Gives the loading screen two frames to appear before the blocking work begins.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Must come first: the map group and the start parameters read below belong to the level
  // prepared here.
  if (!m_levelMgr->PrepareStartLevel(request->levelID, request->battleParam, request->isAutoFinish, request->modes)) {
    FinishLoading(false);
    co_return;
  }
  LoadingProgress(25);
  LoadingTips(kTipLoadingMap);
  if (IsWebRun()) {
    if (const ResDef::LevelBaseConfig* level = m_levelMgr->CurrLevelBase())
      co_await m_levelMgr->PreloadLevelDataWebGL(level->MapGroupID);
  }
  LoadingProgress(40);
  LoadingTips(kTipLoadingRes);
  // The list has to be complete before the two preload steps, which work from the same cache
  // object.
  if (const StartLevelParam* start = m_levelMgr->CurrStartParam()) m_cache.CollectPreloadList(*start);
  if (IsWebRun()) co_await m_cache.PreloadWebGLAssetBundle();
  m_cache.SyncPreloadAsset();
  LoadingProgress(80);
  LoadingTips(kTipLoadingActors);
  // Has to precede the battle's main window, which would otherwise be closed with the rest.
  if (UISys::HasMgr()) UISys::Mgr().CloseAllWindow(false);
  // A replay opens no battle main window.
  if (!request->visitParam) {
    if (request->battleParam.levelType == static_cast<int32_t>(LevelLogicType::WorldBossLevelType)) {
      BattleUI([](IBattleUI& ui) { ui.ShowWorldBossBattleMainUI(); });
    } else {
      BattleUI([](IBattleUI& ui) { ui.ShowBattleMainUI(); });
    }
  }
  LoadingProgress(90);
  LoadingTips(kTipLoadingStart);
  const ResDef::LevelBaseConfig* level = m_levelMgr->CurrLevelBase();
  m_levelMgr->BeforeStartLevelLogic(level ? level->MapGroupID : 0);
  if (ZPlatform::IsWebGLPlatform())
    co_await engine::WaitSeconds(ParamConfigMgr::Instance().GetFloatParam(kParamLevelLoadDelayTime));
  // Set only around StartLevel, because InitBattle reads it. Outside this span it is empty, and
  // InitBattle would see neither relay nor replay.
  m_loading = request;
  const bool started = m_levelMgr->StartLevel(request->levelID, request->battleParam);
  m_loading.reset();
  FinishLoading(started);
}

// The last step of loading, also after a failed preparation or start: a level that did not start is left, so that
// the player is not kept on a battle that never runs.
void BattleSys::FinishLoading(bool started) {
  LoadingProgress(100);
  CommUI([](ICommUI& ui) { ui.OnLoadFinish(); });
  ZResources::CollectGC();
  ZResources::UnloadUnusedAssets();
  // Dropped before LeaveBattle, whose StopLoadTask would otherwise stop the very coroutine that is
  // making this call.
  m_loadCorout.reset();
  if (!started && m_isInBattle) {
    ZLogger::Warning("[Battle]level {0} did not start; leaving the battle", m_currLevelID);
    LeaveBattle(true);
  }
}

void BattleSys::StopLoadTask() {
  if (!m_loadCorout) return;
  CoroutineMgr::Instance().StopCoroutine(*m_loadCorout);
  m_loadCorout.reset();
}

bool BattleSys::InitBattle(const StartLevelParam& startParam, const BattleParam& battleParam) {
  // Plain pointers into the request, which m_loading holds during the level's start. Both are null
  // for an ordinary battle.
  const RelayBattleStartParam* relay = m_loading ? m_loading->relayParam.get() : nullptr;
  const VisitStartParam* visit = m_loading ? m_loading->visitParam.get() : nullptr;
  return BattleCoreSys::Instance().InitBattle(startParam, battleParam, false, relay, visit);
}

void BattleSys::EnterLevelFromRelay(uint32_t battleSeq, uint32_t levelID, const BattleParam& battleParam,
                                    bool isAutoFinish, std::shared_ptr<RelayBattleStartParam> relayParam) {
  // A relay that was cancelled or replaced may still answer. If battle 3 was cancelled the number
  // is now 4, and a late start for 3 is refused.
  if (battleSeq != m_currBattleSeq) {
    ZLogger::EditorFatal("battle seq not match: {0}, {1}", battleSeq, m_currBattleSeq);
    return;
  }
  // The mode blocks of the push that opened the relay (the god tree's ratios, library and beds) start this battle
  // as they start one alone.
  EnterLevel(levelID, battleParam, isAutoFinish, std::move(relayParam), nullptr,
             ModesFromStart(*m_levelNotifyEnterCache));
}

void BattleSys::CancelLevelByRelay(uint32_t battleSeq) {
  if (battleSeq == m_currBattleSeq) {
    // Raised before StopBattle, so that a second cancel or a late start with the old number no
    // longer matches.
    ++m_currBattleSeq;
    StopBattle(static_cast<int32_t>(BattleEndReason::Reason_Player_GiveUp));
    return;
  }
  // A number that does not match is only reported; the present battle is not touched.
  const std::string message = lumo::Format("Invalid battle seq: {0}, {1}", battleSeq, m_currBattleSeq);
  ZLogger::EditorFatal("{0}", message);
  ZCrashReport::ReportException("CancelLevelByRelay", message, ZLogger::StackTrace());
}

bool BattleSys::ChangeChapter(uint32_t levelID) {
  // On failure the pointers do change: an unknown level leaves m_curLevelCfg null, an unknown
  // chapter leaves m_curChapterCfg null. The chapter and level ids are written only when both rows
  // exist.
  m_curLevelCfg = LevelCfgMgr::Instance().GetLevelCfg(levelID);
  if (!m_curLevelCfg) {
    ZLogger::EditorFatal("关卡配置:{0}读取失败", levelID);
    return false;
  }
  m_curChapterCfg = LevelCfgMgr::Instance().GetChapterCfg(m_curLevelCfg->ChapterID);
  if (!m_curChapterCfg) {
    ZLogger::EditorFatal("章节配置:{0}读取失败", m_curLevelCfg->ChapterID);
    return false;
  }
  m_currChapter = m_curLevelCfg->ChapterID;
  m_currLevelID = m_curLevelCfg->LevelID;
  m_isQuickSelecPanel = m_curLevelCfg->IsQuickSelecPanel == 1;
  return true;
}

void BattleSys::ClearRunData(BattleClearType type) {
  m_listRunData->Clear();
  m_clearType = type == BattleClearType::None ? m_clearType : type;
}

// In the browser build, parameter 252 picks the kinds of level that run at the low rate: bit 0 iOS without relay,
// bit 1 iOS with relay, bit 2 Android without relay, bit 3 Android with relay, by the mini-game host's device.
void BattleSys::SetBattleFrameRate(bool relay) {
  // Stays -1 outside the browser build or on a device that is neither iOS nor Android, and then
  // the normal rate applies.
  int32_t bit = -1;
  if (ZPlatform::IsWebGLPlatform()) {
    if (MiniGameLib::IsIosPlatform()) bit = relay ? 1 : 0;
    if (MiniGameLib::IsAndroidPlatform()) bit = relay ? 3 : 2;
  }
  const int32_t rule = ParamConfigMgr::Instance().GetIntParam(kParamH5BattleLowFrameRuleType);
  // The bit is tested for -1 first, since a shift by a negative count is undefined. With rule 5,
  // bits 0 and 2 are set: both devices run low without relay. On iOS with relay, 5 >> 1 is 2,
  // whose lowest bit is 0, so the normal rate stays.
  const bool low = bit >= 0 && ((rule >> bit) & 1) != 0;
  SetEngineFrameRate(low ? GetH5OrMiniFrameRate() : GetBattleFrameRate());
}

void BattleSys::SetClientBattleFrameRate() {
  // Parameter 252 is not asked here: in the browser build iOS takes the low rate and Android the
  // normal one.
  const bool low = ZPlatform::IsWebGLPlatform() && MiniGameLib::IsIosPlatform();
  SetEngineFrameRate(low ? GetH5OrMiniFrameRate() : GetBattleFrameRate());
}

}  // namespace LumoGame
