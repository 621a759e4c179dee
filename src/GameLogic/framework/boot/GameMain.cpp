/*
 * Takes the process from the start scene into the game logic. GameMain::Start installs the
 * facades, checks the battle's fixed-point table, prepares the asset versions and then starts one
 * of two logic hosts, chosen by m_useHotLogic. LogicApp passes the engine's callbacks to
 * GameLogicMain, while HotLogicApp only goes through the module files, because LoadAssembly
 * returns false on every path. InitLib has to come first: it sets the log handler and the file
 * facades before the table is read and its failures are logged.
 */
#include "GameLogic/framework/boot/GameMain.h"
#include "GameComponents/image/ImageLoaderMgr.h"
#include "GameComponents/lod/LodMgr.h"

#include <memory>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "FixedMath/FP.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/physics/ZHitScaleCurveUtil.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "GameBase/skeleton/ZSkeleton.h"
#include "GameBase/transport/GameClient.h"
#include "GameBase/transport/HttpRequest.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameComponents/json/JsonImp.h"
#include "GameComponents/physics/HitScaleCurveUtilImp.h"
#include "GameComponents/script/ScriptBehaviourImp.h"
#include "GameComponents/skeleton/SkeletonImp.h"
#include "GameComponents/ui/UIUtilImp.h"
#include "GameLogic/framework/app/GameLogicMain.h"
#include "GameLogic/framework/boot/AssetBundlePrepare.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/FixedLut.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/platform/VoiceImImp.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZSmallPackage.h"
#include "GameLogic/framework/platform/voice/DesktopVoiceService.h"
#include "GameLogic/framework/resources/HitScaleCurveAsset.h"
#include "GameLogic/framework/resources/ResourceLayer.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZFileUtil.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameNative/transport/GameClientImp.h"
#include "GameNative/transport/HttpConnection.h"
#include "GameNative/zip/XZipFile.h"
#include "GameNative/zip/ZipUtil.h"
#include "ZavGameLib/base/EngineLogHandler.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
using ZavGame::AssetBundleUtil;

namespace {

constexpr const char* kFixLutFile = "assets_resources_config_fixlibdata_fix64lutdata.bytes.ab";

// A process-wide component used as a facade's implementation; the world owns it.
template <class T>
std::shared_ptr<T> Unowned(T* component) {
  // The empty deleter lets a facade hold a component through the shared_ptr it expects without
  // ever deleting it. Such a pointer does not keep the component alive either.
  return std::shared_ptr<T>(component, [](T*) {});
}

}  // namespace

// ---- facades

void BaseLibMgr::InitLib() {
  // The flag is set before the work starts, so a call made from within the installation also
  // returns at once.
  if (m_inited) return;
  m_inited = true;
  // The handler goes in before the other parts, so that whatever they log while being installed
  // reaches the engine's log.
  BLogger::SetLogHandler(std::make_shared<EngineLogHandler>());
  BLogger::SetLevel(31);
  // Passes the folder name without its last character. An empty name would stay empty, as substr
  // limits a count that is too large.
  StreamingAssets::SetPath(
      ReleaseUtil::GetStreamingAssetsDir().substr(0, ReleaseUtil::GetStreamingAssetsDir().size() - 1));
  // The resource and file facades, the table source and the game's asset kinds.
  ResourceLayer::Install();
  ZHttpRequest::RegistImp(std::make_shared<HttpRequestImp>());
  ZJson::RegistImp(std::make_shared<JsonImp>());
  // A platform registered before this call is kept, so a host program can put its own in place
  // first. The voice service below follows the same rule.
  if (ZPlatform::Imp() == nullptr) ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  // The factory is a component, so it is registered without ownership, and only when an instance
  // exists.
  if (auto* factory = GameClientFactoryImp::Instance()) ZGameClientFactory::RegistImp(Unowned(factory));
  ZUIUitl::RegistImp(std::make_shared<UIUtilImp>());
  ZScriptBehaviour::RegistImp(std::make_shared<ScriptBehaviourImp>());
  ZCrashReport::RegistImp(std::make_shared<CrashReportImp>());
  ZVoiceIm::RegistImp(std::make_shared<VoiceImImp>());
  // The desktop has no voice SDK: it records, recognises and plays through a service of the game's own.
  if (ZPlatform::IsPcOrEditorPlatform() && VoiceServices::Imp() == nullptr) {
    VoiceServices::RegistImp(Unowned(&DesktopVoiceService::Instance()));
  }
  ZHitScaleCurveUtil::RegistImp(std::make_shared<HitScaleCurveUtilImp>(&HitScaleCurveAssets::Load));
  ZSkeleton::RegistImp(std::make_shared<SkeletonImp>());
  ZSmallPackage::RegistImp(std::make_shared<SmallPackageImp>());
  ZEventLogReport::RegistImp(std::make_shared<EventLogReportImp>());
  // The converter looks up PlatformConfigMgr at each conversion, so it works with the
  // configuration of that moment, not the one present at installation.
  ImageLoaderMgr::Instance().SetImagePathConverter(
      [](const std::string& name) { return PlatformConfigMgr::Instance().ConvertImagePath(name); });
}

// ---- the start scene

void GameMain::Start() {
  engine::Time::SetTargetFrameRate(45);
  BaseLibMgr::InitLib();
  if (!InitFixedLib()) {
    // The battle cannot run without its table, and the server re-runs battles: the program ends here.
    s_exitCode = 1;
    ZPlatform::QuitGame();
    // Leaves before any logic is started, so that nothing runs without the table while the program
    // is closing.
    return;
  }
  // A fixed step lasts 1/60 s, about 0.017 s, while a frame at the target of 45 lasts about 0.022
  // s. Logic must not count on one fixed step per frame.
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::MediumLevel);
  AssetVersionMgr::Instance().Init();
  // Exactly one host is initialised here.
  if (m_useHotLogic) {
    HotLogicApp::Instance()->InitInGameMode();
  } else {
    LogicApp::Instance()->InitInGameMode();
  }
}

void GameMain::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    SDKCallback::OnBackBtnClick();
  }
}

bool GameMain::InitFixedLib() {
  const std::string packaged = AssetBundlePrepare::systemAbDir() + kFixLutFile;
  const std::string downloaded = AssetBundleUtil::GetExternAssetBundleDir() + kFixLutFile;
  // The downloaded copy wins over the packaged one, as every bundle does.
  auto bytes = AssetBundleUtil::ReadFile(downloaded);
  // The packaged copy is read only when the downloaded one cannot be. A downloaded copy that reads
  // but fails the check below makes the result false without another try.
  if (!bytes) bytes = AssetBundleUtil::ReadFile(packaged);
  if (!bytes) {
    // Logs for both places whether the file exists, which tells a missing file from one that is
    // there but could not be read.
    BLogger::Warning("[FixedLib] LoadAsset fixedLib fail. [sysAb]Exist:{0}.path:{1}.[externAb]Exist:{2}.path:{3}.",
                     ZFileUtil::Exists(packaged), packaged, ZFileUtil::Exists(downloaded), downloaded);
    return false;
  }
  std::string error;
  // The table must hold 2049 * 8 = 16392 bytes and match the computed one byte for byte. A first
  // difference at byte 20 is reported as sample 20 / 8 = 2.
  if (!FixedLut::Load(*bytes, error)) {
    BLogger::Warning("[FixedLib] {0}", error);
    return false;
  }
  return true;
}

// ---- forwarding

void LogicApp::InitInGameMode() { GameLogicMain::Init(); }
void LogicApp::InitInSkillEditorMode() { GameLogicMain::InitInSkillEditorMode(); }
void LogicApp::Start() { GameLogicMain::Start(); }
void LogicApp::Update() { GameLogicMain::Update(); }
void LogicApp::LateUpdate() { GameLogicMain::LateUpdate(); }
void LogicApp::FixedUpdate() { GameLogicMain::FixedUpdate(); }
void LogicApp::OnDestroy() { GameLogicMain::Destroy(); }

void HotLogicApp::InitInGameMode() {
  // The first two modules are tried in any case, so each logs its own failure. The third is tried
  // only if both succeeded, because && stops at the first false.
  bool battleCore = LoadAssembly("BattleCore.dll");
  bool proto = LoadAssembly("GameProto.dll");
  m_gameLogicLoaded = battleCore && proto && LoadAssembly("GameLogic.dll");
  if (!m_gameLogicLoaded) BLogger::Warning("GameLogicMain not found: the logic modules were not loaded");
}

bool HotLogicApp::LoadAssembly(const std::string& dllName) {
  const std::string path = AssetBundleUtil::GetExternAssetBundleDir() + dllName + ".bytes";
  auto bytes = AssetBundleUtil::ReadFile(path);
  if (!bytes) {
    BLogger::Warning("read assembly file {0} failed", path);
    return false;
  }
  // A result of -1 means the step refused the data, which is then not opened as an archive.
  if (ZipUtil::ZavDexx(dllName, *bytes, static_cast<int32_t>(bytes->size())) == -1) {
    BLogger::Warning("dexx assembly file {0} failed", path);
    return false;
  }
  XMiniZipFile zip(dllName, *bytes);
  // Only the first entry of the archive is looked at.
  auto entry = zip.GetFileEntryByIdx(0);
  if (!entry) {
    BLogger::Warning("open zip entry {0} failed", dllName);
    return false;
  }
  // The unpacked bytes are dropped; the call only shows whether the entry can be decompressed.
  if (!entry->Read()) {
    BLogger::Warning("zip decompress {0} failed", dllName);
    return false;
  }
  // Even a module that unpacks is never run: only the logic compiled into this program runs.
  BLogger::Warning("refused to run downloaded module {0}", dllName);
  return false;
}

}  // namespace LumoGame
