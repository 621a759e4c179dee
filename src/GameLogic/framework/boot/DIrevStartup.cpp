/*
 * Runs the start-up screen from the packaged content through the version check and the update to
 * the load of the start scene. Start sets up the services and launches GameStartup, which ends in
 * an error dialog, an update question, the obb scene or DelayLoadScene. Dialog buttons carry the
 * flow on by starting further tasks, such as ContinueDownloadAb or a retry from the beginning. The
 * steps leave their failures in the error texts of AssetVersionMgr and AssetBundlePrepare, which
 * have to be looked at after the awaits. The title, the bar and the download figures are shared by
 * these tasks.
 */
#include "GameLogic/framework/boot/DIrevStartup.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/tasks/TaskHost.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/AssetBundlePrepare.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/BootLayouts.h"
#include "GameLogic/framework/boot/GameMain.h"
#include "GameLogic/framework/boot/ObbMgr.h"
#include "GameLogic/framework/boot/ReleaseConfirmBehaviour.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "GameLogic/framework/boot/StartupTextDefine.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/EventLogReport.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/platform/WebGLPrepare.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/platform/ZavSdkListener.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"
#include "GameLogic/framework/resources/StringUtility.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavGameLib/resources/SceneLoader.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
using T = StartupTextDefine;
using ZavGame::AssetBundleUtil;

namespace {

const StartupTextConfigMgr& Texts() { return StartupTextConfigMgr::Instance(); }
AssetVersionMgr& Versions() { return AssetVersionMgr::Instance(); }

// The format is put together at run time: Fixed(1.5, 3) uses "{0:F3}" and gives "1.500".
std::string Fixed(double value, int decimals) { return lumo::Format("{0:F" + std::to_string(decimals) + "}", value); }

}  // namespace

void ReportStartupEvent(const std::string& name, const std::string& error) {
  EventLogReport::Instance().ReportEvent(name, error, nullptr, true);
}

void ReportStartupDuration(const std::string& name, float seconds) {
  EventLogReport::Instance().ReportEvent(name, seconds, "", nullptr);
}

// ---- the screen

void DIrevStartup::Awake() { Bind(); }

// Parts are found by node path, so renaming a node in the template breaks the link. A missing part
// leaves its reference empty, and the display methods test for that and show nothing.
void DIrevStartup::Bind() {
  engine::Node& root = GetNode();
  m_title = lumo::Ref<engine::ui::Text>(FindText(root, "m_textTitle"));
  m_labelVersion = lumo::Ref<engine::ui::Text>(FindText(root, "m_textVersion"));
  m_process = lumo::Ref<engine::Node>(root.Find("m_goProcess"));
  if (engine::Node* fill = root.Find("m_goProcess/m_imgFill"))
    m_processFill = lumo::Ref<engine::ui::Image>(fill->GetComponent<engine::ui::Image>());
  if (engine::Node* confirm = root.Find("ConfirmUI"))
    m_confirmUI = lumo::Ref<ReleaseConfirmBehaviour>(&confirm->GetOrAddComponent<ReleaseConfirmBehaviour>());
}

// The task is hosted by this screen's own node. Work that has to outlive the screen must be hosted
// elsewhere, as DelayLoadScene does with the scene load.
void DIrevStartup::StartTask(const char* name, engine::Task task) {
  GetNode().GetOrAddComponent<engine::TaskHost>().StartTask(name, std::move(task));
}

void DIrevStartup::ShowText(const std::string& title) {
  if (m_title) m_title->SetText(title);
}

void DIrevStartup::SetProgress(uint32_t curValue, uint32_t maxValue, bool) {
  ShowProgressBar(true);
  // A maximum of 0 gives an empty bar instead of a division by zero, and the value is capped: 30
  // of 100 fills 0.3, 120 of 100 fills 1.
  m_processValue = maxValue == 0 ? 0 : std::min(1.0f, static_cast<float>(curValue) / static_cast<float>(maxValue));
  if (m_processFill) m_processFill->SetFillAmount(m_processValue);
}

void DIrevStartup::ShowProgressBar(bool show) {
  if (m_process) m_process->SetActive(show);
}

std::string DIrevStartup::Title() const { return m_title ? m_title->GetText() : ""; }
std::string DIrevStartup::VersionLabel() const { return m_labelVersion ? m_labelVersion->GetText() : ""; }
float DIrevStartup::ProgressValue() const { return m_processValue; }
bool DIrevStartup::ProgressShown() const { return m_process && m_process->ActiveSelf(); }

void DIrevStartup::ShowConfirm(const std::string& detail, bool showCancel, std::function<void()> confirmAction,
                               std::function<void()> cancelAction) {
  if (m_confirmUI) m_confirmUI->ShowConfirm(detail, showCancel, std::move(confirmAction), std::move(cancelAction));
}

void DIrevStartup::ShowConfirmIos(const std::string& detail, std::function<void()> confirmAction,
                                  std::function<void()> helpAction) {
  if (m_confirmUIIos) m_confirmUIIos->ShowConfirm(detail, std::move(confirmAction), std::move(helpAction));
}

// Always in megabytes with three decimals: 1572864 gives "1.500M".
std::string DIrevStartup::GetDataSize(float size) { return Fixed(size / 1024.0f / 1024.0f, 3) + "M"; }

// Both limits are exclusive: 1024 is still "1024B", 1025 becomes "1.00KB", 1048576 is still
// "1024.00KB", and only a larger size is written in M.
std::string DIrevStartup::GetDownDataSize(float size) {
  if (size > 1048576) return Fixed(size / 1024.0f / 1024.0f, 2) + "M";
  if (size < 1025) return std::to_string(static_cast<int64_t>(size)) + "B";
  return Fixed(size / 1024.0f, 2) + "KB";
}

// ---- the download line

void DIrevStartup::ShowDownInfo(float downzise, float totalsize, bool show, float speendown, bool init) {
  // Hiding ends the measurement: the figures and the begin time go to 0 and the tick is dropped,
  // so the next BeginDownload starts a new clock.
  if (!show) {
    m_totaldownSize = m_curspeeddownSize = m_curdownSize = m_downBeginTime = 0;
    m_downTick.reset();
    return;
  }
  // downzise is a running total and replaces the last one, while speendown is an increment that is
  // added up: after an init with 0, calls with 100 and 200 leave 300 for the speed. The total size
  // is taken at init only.
  if (init) {
    m_totaldownSize = totalsize;
    m_curspeeddownSize = speendown;
  } else {
    m_curspeeddownSize += speendown;
  }
  m_curdownSize = downzise;
  RefreshDownInfo();
}

void DIrevStartup::BeginDownload() {
  // A repeated call while the tick runs keeps the first begin time, so the speed stays an average
  // over the whole download.
  if (m_downBeginTime > 0 && m_downTick) return;
  m_downBeginTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
  RefreshDownInfo();
  m_downTick = std::make_unique<BTimerTick>(1.0f, [this] { RefreshDownInfo(); });
}

void DIrevStartup::RefreshDownInfo() {
  // The speed is the bytes counted so far over the time since BeginDownload, not a momentary rate:
  // 3145728 bytes in 2 seconds show as "1.50M". It is 0 when the network is unreachable or no time
  // has passed.
  float elapsed = static_cast<float>(engine::Time::RealtimeSinceStartup()) - m_downBeginTime;
  float speed = InternetReachability != 0 && elapsed > 0 ? m_curspeeddownSize / elapsed : 0;
  // The percentage is cut, not rounded: 199 of 200 shows 99, so 100 appears only when everything
  // has arrived. An unknown total of 0 shows 0.
  int percent = m_totaldownSize > 0 ? static_cast<int>(m_curdownSize / m_totaldownSize * 100) : 0;
  ShowText(Texts().Get(T::ID_STARTUP_TXT_DOWNINFO, GetDataSize(static_cast<float>(static_cast<int32_t>(m_curdownSize))),
                       GetDataSize(static_cast<float>(static_cast<int32_t>(m_totaldownSize))), percent,
                       GetDownDataSize(static_cast<float>(static_cast<int32_t>(speed)))));
}

void DIrevStartup::Update() {
  if (m_downTick) m_downTick->OnUpdate();
}

// ---- title ticking

void DIrevStartup::StartTickTitle(std::string titlePrefix) {
  // The old ticker is stopped first, or two tasks would write different titles in turn.
  StopTickTitle();
  m_tickRefreshCort = GetNode().GetOrAddComponent<engine::TaskHost>().StartTask("TickTitle", TickTitle(titlePrefix));
}

void DIrevStartup::StopTickTitle() { m_tickRefreshCort.Stop(); }

// The prefix is taken by value because the coroutine still needs it after the caller has returned.
// The waits before the loop leave the title alone when the step is over within half a second.
engine::Task DIrevStartup::TickTitle(std::string titlePrefix) {
  co_await engine::NextFrame();
  co_await engine::WaitSeconds(0.5f);
  std::string dots;
  // The title runs through one, two, three and no dots, half a second each. The loop ends by
  // itself once the version manager holds an error, so that it does not write over the text of a
  // failure.
  while (!Versions().haveErr()) {
    dots = dots.size() >= 3 ? "" : dots + ".";
    ShowText(titlePrefix + dots);
    co_await engine::WaitSeconds(0.5f);
  }
}

// ---- the start

void DIrevStartup::Start() {
  // A boot again in this process (a restart) first ends the login of the boot before: its session, connection
  // and role data, so that nothing of it runs during the boot or is found by the next login.
  if (DataCenterSys::HasInstance()) DataCenterSys::Instance().AuthMgr().EndForNewBoot();
  ShowText(Texts().GetText(T::ID_STARTUP_PREPARING));
  ShowProgressBar(false);
  // Two classes in different namespaces carry this name, and each has its own flag; both are set
  // so that the two layers agree on loading from bundles.
  GameCoreConfig::UseAssetBundle = true;
  ZavGame::GameCoreConfig::UseAssetBundle = true;
  ZavSdkListener::Init();
  ZavNativeMgr::Init();
  BaseLibMgr::InitLib();
  if (!Versions().Init()) {
    // The packaged configuration holds the version server's address: without it the start cannot go on.
    std::string reason = Versions().haveErr() ? Versions().error() : "Config.bytes cannot be read";
    QuitOnConfirm(Texts().Get(T::ID_STARTUP_ASSETVER_INIT_FAILED, reason));
    return;
  }
  // This sets the content folder that the later steps read, so it has to come before the tasks are
  // started. When it fails it has already put its message in the title.
  if (!InitAbStartup()) return;
  ReportStartupEvent("event_startup");
  LoadStartupPictures();
  if (auto* confirmIos = GetNode().Find("ConfirmUIIos"))
    m_confirmUIIos =
        lumo::Ref<ReleaseConfirmBehaviourIos>(&confirmIos->GetOrAddComponent<ReleaseConfirmBehaviourIos>());
  // A start with a server reply already at hand goes straight to the update and skips the
  // preparation and the version check. It sets the version label here because GameStartup, which
  // otherwise does so, is not run. grayVerInfo must be filled whenever fromGrayUpdate is set, as
  // it is dereferenced here.
  if (!DIrevStartParamData::fromGrayUpdate) {
    StartTask("GameStartup", GameStartup());
  } else {
    if (m_labelVersion) m_labelVersion->SetText(Texts().Get(T::ID_STARTUP_VERSION_INFO, Versions().assetVersion()));
    StartTask("CrtUpdateFromGrayUpdate", CrtUpdateFromGrayUpdate(*DIrevStartParamData::grayVerInfo));
  }
}

bool DIrevStartup::InitAbStartup() {
  if (ReleaseUtil::GetDataDir().empty()) {
    ReportStartupEvent("event_fail_startup", "find sdcard failed");
    ShowText(Texts().GetText(T::ID_STARTUP_FIND_SDCARD_FAILD));
    return false;
  }
  // The trailing slash belongs to the value: a data directory "/d" gives "/d/StreamingAssets/ab/".
  // The desktop layout takes the same folder as its first source.
  AssetBundleUtil::SetExternAssetBundleDir(ReleaseUtil::GetDataDir() + "/StreamingAssets/ab/");
  AssetBundleUtil::m_abHashMd5 = false;
  AssetBundleUtil::SetFileProtocol("file://");
  return true;
}

// The logo and the background come from the package's pictures, or the web; the template's sprites stay where
// there is neither.
void DIrevStartup::LoadStartupPictures() {
  // Gives null both for a missing node and for a node without an image, so the callers below have
  // one case to test.
  auto image = [this](const char* path) -> engine::ui::Image* {
    engine::Node* node = GetNode().Find(path);
    return node ? node->GetComponent<engine::ui::Image>() : nullptr;
  };
  using Textures = UIReleaseTextureHelper;
  engine::ui::Image* logo = image("Logo");
  engine::ui::Image* background = image("Background1");
  if (logo) Textures::SetReleaseLogo(logo, Textures::LOGO_TEXTURE_NAME, true);
  if (background) Textures::SetReleaseLogo(background, Textures::START_TEXTURE_NAME, false);
  m_imgLogo = lumo::Ref<engine::ui::Image>(logo);
  m_imgBackground = lumo::Ref<engine::ui::Image>(background);
  m_startupGoRoot = lumo::Ref<engine::Node>(&GetNode());
}

void DIrevStartup::DestroyStartupGo() {
  if (!m_startupGoRoot) return;
  // Pending picture requests are cancelled while the images still exist, so that none is left
  // aiming at a destroyed one.
  UIReleaseTextureHelper::CancelSetTexture(m_imgLogo.Get());
  UIReleaseTextureHelper::CancelSetTexture(m_imgBackground.Get());
  m_imgLogo = {};
  m_imgBackground = {};
  // The root is this component's own node, so destroying it destroys this object too. The member
  // is therefore cleared beforehand, the call goes through a local reference, and nothing may
  // touch a member after it.
  engine::Node& root = *m_startupGoRoot;
  m_startupGoRoot = {};
  root.GetWorld().DestroyImmediate(root);
}

void DIrevStartup::QuitOnConfirm(const std::string& text) {
  ShowConfirm(text, false, [] { ZPlatform::QuitGame(); }, nullptr);
}

// The main sequence of a normal start. RetryUpdate runs it again from the top, so each step has to
// bear being repeated in the same process.
engine::Task DIrevStartup::GameStartup() {
  ShowProgressBar(false);
  ShowText(Texts().GetText(T::ID_STARTUP_GAME_ETNERING));
  if (m_labelVersion) m_labelVersion->SetText("");
  AssetBundlePrepare& prepare = AssetBundlePrepare::Instance();
  co_await prepare.CheckNeedPrepare();
  ShowText(Texts().GetText(T::ID_STARTUP_GAME_ETNERING));
  // With split packages the missing archive has to be fetched before anything is unpacked. The
  // other scene takes over, so this task ends here.
  if (BaseConfigInfo::enableObbSplitMode() && ObbMgr::Instance().IsNeedDownloadObb()) {
    GetNode().GetWorld().LoadScene("Scene_obbdownload");
    co_return;
  }
  BTickWatcher watch;
  // The need is noted before StartPrepareAb runs, and the same flag guards the start, failure and
  // end events, so that they stay paired. A start with nothing to unpack reports none of them.
  bool reported = !prepare.IsHaveErr() && prepare.NeedPrepare();
  if (reported) ReportStartupEvent("event_start_unpack");
  co_await prepare.StartPrepareAb(this);
  if (prepare.IsHaveErr()) {
    if (reported) ReportStartupEvent("event_fail_unpack", prepare.error());
    QuitOnConfirm(Texts().Get(T::ID_STARTUP_PREPARE_FAILED, prepare.error()));
    co_return;
  }
  if (reported) ReportStartupDuration("event_end_unpack", static_cast<float>(watch.ElapseTime()));
  // The local index can be read only after the preparation has put the packaged content in place.
  // An unreadable one gets a single second attempt through PrepareAgain.
  Versions().ReadBaseInfo();
  if (Versions().haveErr()) co_await PrepareAgain();
  // The preparation error is looked at first: after a failed second preparation the index was not
  // read again, so the version manager has nothing newer to tell.
  if (prepare.IsHaveErr()) {
    QuitOnConfirm(Texts().Get(T::ID_STARTUP_PREPARE_FAILED, prepare.error()));
    co_return;
  }
  if (Versions().haveErr()) {
    QuitOnConfirm(Texts().Get(T::ID_STARTUP_ASSETVER_INIT_FAILED, Versions().error()));
    co_return;
  }
  // What was downloaded before is checked at every start: a damaged file is set aside, and the version check
  // then asks for the update even at the current version, which fetches it again.
  const bool repair = Versions().CheckDownloadedFiles();
  ZCrashReport::Init(BaseConfigInfo::PlatformName.value_or(""), Versions().assetVersion());
  if (m_labelVersion) m_labelVersion->SetText(Texts().Get(T::ID_STARTUP_VERSION_INFO, Versions().assetVersion()));
  ReportStartupEvent("event_start_check_ver");
  StartTickTitle(Texts().GetText(T::ID_STARTUP_CHECK_UPDATE));
  co_await AssetUpdater::Instance().CheckUpdate(repair, this);
  StopTickTitle();
  ReportStartupEvent("event_end_check_ver");
  const auto& reply = AssetUpdater::Instance().svrVerInfo();
  // No reply means that the check itself failed, which is different from a reply saying that there
  // is no update; the player can only retry.
  if (!reply) {
    ReportStartupEvent("event_fail_check_ver");
    ShowConfirm(
        Texts().Get(T::ID_STARTUP_CHECK_VERSION_FAILED, Versions().error()), false, [this] { RetryUpdate(); }, nullptr);
    co_return;
  }
  if (reply->m_updateType == AssetUpdateType::UPDATE_ASSET) {
    // The local checksums are loaded before the server's index arrives, because IsNeedUpdate
    // decides by comparing the two.
    Versions().LoadLocalAllAssetMd5();
    ReportStartupEvent("event_start_check_update_content");
    StartTickTitle(Texts().GetText(T::ID_STARTUP_CHECK_UPDATE_CONTENT));
    // The address is copied before the awaits, since reply only refers to the updater's shared
    // state.
    const std::string url = reply->m_assetUrl.value_or("");
    co_await Versions().DownloadLatestIndex(url);
    co_await Versions().BeginUpdateIndex(url);
    // Failures of both index steps are handled there, together with the question to the player.
    co_await AfterUpdateIndex();
    co_return;
  }
  // The server offers nothing although local content is damaged or missing, so entering the game
  // is refused. Other reply types still go to ActOnReply, for instance a new program version.
  if (repair && reply->m_updateType == AssetUpdateType::UPDATE_NONE) {
    ShowContentDamaged();
    co_return;
  }
  ActOnReply(*reply);
}

// Damaged content that no update brings again: the start stops at the resources error, and the retry checks and
// asks again from the beginning.
void DIrevStartup::ShowContentDamaged() {
  ReportStartupEvent("event_fail_enter_game", "damaged content");
  ShowConfirm(Texts().GetText(T::ID_STARTUP_ENTER_GAME_LOADER_FAILED), false, [this] { RetryUpdate(); }, nullptr);
}

// The content without which the player gets no window: the start scene, the tables with the texts, and the
// login window with the stock parts it uses. Of the login window's dependencies only those with templates or tables
// count: without an atlas a window shows what it can. A bundle that does not open stops the start at the resources
// error; a downloaded copy of it is set aside first, so that the retry fetches it again.
bool DIrevStartup::EssentialContentOpens(ZavGame::AssetBundleLoader& loader) const {
  using ZavGame::AssetBundleUtil;
  if (AssetBundleUtil::IsWebGLPlatform()) return true;  // the web edition opens bundles only as it downloads them
  ZavGame::AssetBundleDepend& depend = ZavGame::AssetBundleDepend::Instance();
  std::vector<std::string> keys{AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(m_startScene))};
  // A resource that the dependency table does not know adds no key here; it is skipped and does
  // not fail the check.
  if (auto tables = depend.GetOwnerAbHashPathFromResourcePath("Config/ResBin/TextConfig")) keys.push_back(*tables);
  // A dependency counts when one of its resource names begins with "UI/" or "Config/": a bundle
  // listing "UI/Common" is checked, one listing only "Atlas/Main" is not. A bundle without a name
  // list does not count.
  auto holdsWindowsOrTables = [&depend](const std::string& key) {
    const std::vector<std::string>* names = depend.GetIncResourceNameListInAb(key);
    return names && std::ranges::any_of(*names, [](const std::string& name) {
             return name.starts_with("UI/") || name.starts_with("Config/");
           });
  };
  if (auto login = depend.GetOwnerAbHashPathFromResourcePath("UI/MainLoginUI")) {
    for (const std::string& key : depend.GetAssetAllDeps(*login)) {
      if (key == *login || holdsWindowsOrTables(key)) keys.push_back(key);
    }
  }
  std::set<std::string> checked;
  for (const std::string& key : keys) {
    // The same bundle can be reached by several routes, for example as a table bundle and as a
    // dependency of the login window; the set has it opened once.
    if (!checked.insert(key).second) continue;
    std::optional<std::string> why = loader.CheckAssetBundleOpens(key);
    if (!why) continue;
    const std::string file = AssetBundleUtil::GetAssetBundleFileName(key);
    BLogger::Warning("the bundle {0} ({1}), which the game cannot start without, does not open: {2}", file,
                     loader.MapMd5Name(key), *why);
    // The result is not needed: the start stops whether a downloaded copy was moved or the
    // package's own copy is at fault. The first bundle that fails ends the check, so a second
    // damaged one is found at the retry.
    AssetVersionMgr::SetAsideDownloaded(file, *why);
    return false;
  }
  return true;
}

// A local root index that does not read is set aside and the packaged content prepared again, as at a first
// start; the update check then fetches what is newer. A packaged index that does not read either stops at the
// dialog.
engine::Task DIrevStartup::PrepareAgain() {
  // The unreadable index has to be out of the content folder before the need for preparation is
  // judged again.
  Versions().SetAsideLocalRoot();
  AssetBundlePrepare& prepare = AssetBundlePrepare::Instance();
  prepare.RmvAssetTimeForSmallPkgNativeLib();
  co_await prepare.CheckNeedPrepare();
  co_await prepare.StartPrepareAb(this);
  // A failed preparation leaves nothing new to read. The caller looks at both error texts
  // afterwards.
  if (!prepare.IsHaveErr()) Versions().ReadBaseInfo();
}

// UPDATE_ASSET does not arrive here from GameStartup, which handles it before this call. What is
// left is entering the game, a new program version, or a message in the title.
void DIrevStartup::ActOnReply(const AssetVerInfo& reply) {
  switch (reply.m_updateType) {
    case AssetUpdateType::UPDATE_NONE:
      ReportStartupEvent("event_enter_game_dir");
      StartEnterGameScene();
      return;
    case AssetUpdateType::UPDATE_PROGRAME:
      // A reply with a help address gets the dialog whose second button opens that address;
      // without one the second button cancels and quits.
      if (reply.m_help.value_or("").empty()) {
        ShowConfirm(
            reply.m_err.value_or(""), true, [this] { OnUpdateConfirmOK(); }, [this] { OnUpdateConfirmCancel(); });
      } else {
        // The button may be pressed long after this call, so the lambda holds its own copy and not
        // a reference into the reply.
        std::string help = *reply.m_help;
        ShowConfirmIos(
            reply.m_err.value_or(""), [this] { OnUpdateConfirmOK(); }, [help] { ReleaseUtil::OpenUrl(help); });
      }
      return;
    case AssetUpdateType::UPDATE_ERROR:
      ReportStartupEvent("event_check_update_content_fail");
      ShowText(reply.m_err.value_or(""));
      return;
    default:
      ShowText(Texts().Get(T::ID_STARTUP_CHECK_UPDATE_JSON_DETAIL, UpdateTypeName(reply.m_updateType)));
      return;
  }
}

engine::Task DIrevStartup::AfterUpdateIndex() {
  StopTickTitle();
  if (Versions().haveErr()) {
    ReportStartupEvent("event_check_update_content_fail");
    ShowConfirm(
        Texts().Get(T::ID_STARTUP_CHECK_UPDATE_CONTENT_FAILED, Versions().error()), false, [this] { RetryUpdate(); },
        nullptr);
    co_return;
  }
  // For this value the download begins without a question. Otherwise the player is shown the file
  // count and the size first and may decline.
  if (InternetReachability == 2) {
    OnUpdateConfirmOK();
    co_return;
  }
  ReportStartupEvent("event_end_check_update_content");
  ShowConfirm(
      Texts().Get(T::ID_STARTUP_ASSET_UPDATE_INFO, Versions().GetUpdateFileCount(),
                  GetDataSize(static_cast<float>(Versions().GetToUpdateSize()))),
      true, [this] { OnUpdateConfirmOK(); }, [this] { OnUpdateConfirmCancel(); });
}

// Chooses the same entry as Start does, so a retry of an update begun with a ready reply does not
// turn into a normal start.
void DIrevStartup::RetryUpdate() {
  if (DIrevStartParamData::fromGrayUpdate && DIrevStartParamData::grayVerInfo) {
    StartTask("CrtUpdateFromGrayUpdate", CrtUpdateFromGrayUpdate(*DIrevStartParamData::grayVerInfo));
  } else {
    StartTask("GameStartup", GameStartup());
  }
}

void DIrevStartup::OnUpdateConfirmOK() {
  const auto& reply = AssetUpdater::Instance().svrVerInfo();
  if (!reply) return;
  SDKCallback::OnUpgrade();
  // The reply is copied because the download task runs on after this method returns, while the
  // updater's reply can be replaced by another check.
  AssetVerInfo info = *reply;
  if (info.m_updateType == AssetUpdateType::UPDATE_ASSET || info.m_updateType == AssetUpdateType::UPDATE_REPAIR_CLIENT)
    StartTask("ContinueDownloadAb", ContinueDownloadAb(info));
  else
    ContinueDownloadProg(info);
}

// Declining an update leaves the game; there is no path from here into the old content.
void DIrevStartup::OnUpdateConfirmCancel() {
  ReportStartupEvent("event_cancel_update");
  ZPlatform::QuitGame();
}

void DIrevStartup::OnManualUpdate(const AssetVerInfo& reply) {
  ReleaseUtil::StartManualDownLoadProg(reply.m_progUrl.value_or(""));
}

engine::Task DIrevStartup::CrtUpdateFromGrayUpdate(AssetVerInfo verInfo) {
  co_await engine::NextFrame();
  // Anything but a content update is handed to the program download, and the content index is left
  // alone.
  if (verInfo.m_updateType != AssetUpdateType::UPDATE_ASSET) {
    ContinueDownloadProg(verInfo);
    co_return;
  }
  Versions().LoadLocalAllAssetMd5();
  StartTickTitle(Texts().GetText(T::ID_STARTUP_CHECK_UPDATE_CONTENT));
  const std::string url = verInfo.m_assetUrl.value_or("");
  co_await Versions().DownloadLatestIndex(url);
  // The error is tested before BeginUpdateIndex, which needs the index just fetched. The ticking
  // title needs no stop on this path, as TickTitle leaves its loop at an error.
  if (Versions().haveErr()) {
    ReportStartupEvent("event_fail_update_ab", Versions().error());
    ShowConfirm(
        Texts().Get(T::ID_STARTUP_ASSET_UPDATE_FAILED, Versions().error()), true, [this] { RetryUpdate(); }, nullptr);
    co_return;
  }
  co_await Versions().BeginUpdateIndex(url);
  StopTickTitle();
  StartTask("ContinueDownloadAb", ContinueDownloadAb(verInfo));
}

engine::Task DIrevStartup::ContinueDownloadAb(AssetVerInfo svrVerInfo) {
  BTickWatcher watch;
  ReportStartupEvent("event_start_update_ab");
  ShowText(Texts().GetText(T::ID_STARTUP_ASSET_UPDATE));
  // The screen passes itself as the StartupUI so that the update can show its progress here.
  co_await Versions().BeginUpdateAsset(svrVerInfo.m_assetUrl.value_or(""), this);
  if (Versions().haveErr()) {
    ReportStartupEvent("event_fail_update_ab", Versions().error());
    ShowConfirm(
        Texts().Get(T::ID_STARTUP_ASSET_UPDATE_FAILED, Versions().error()), true, [this] { RetryUpdate(); }, nullptr);
    co_return;
  }
  ReportStartupDuration("event_end_update_ab", static_cast<float>(watch.ElapseTime()));
  // Changed scripts, or an update begun with a ready reply, call for a new boot. Other content can
  // be used at once, after the index has been read again.
  if (Versions().scriptUpdated() || DIrevStartParamData::fromGrayUpdate) {
    ShowConfirm(Texts().GetText(T::ID_STARTUP_UPDATE_NEED_RESTART), false, [this] { RestartApp(); }, nullptr);
  } else {
    // The index in memory dates from before the update, so it is read again before the files are
    // checked against it.
    Versions().ReadBaseInfo();
    // What the update installed is checked as every start checks it, so that nothing damaged is entered.
    if (Versions().haveErr() || Versions().CheckDownloadedFiles())
      ShowContentDamaged();
    else
      StartEnterGameScene();
  }
  SDKCallback::OnUpgradeSuc();
}

void DIrevStartup::RestartApp() {
  // The logic is compiled in, so a restart is a new boot in this process: the first scene again, from scratch.
  DIrevStartParamData::fromGrayUpdate = false;
  // Both managers are dropped before the scene loads; otherwise the new boot would find the index,
  // error texts and preparation state of the old one.
  AssetVersionMgr::ResetInstance();
  AssetBundlePrepare::ResetInstance();
  GetNode().GetWorld().LoadScene(kSceneName);
}

void DIrevStartup::StartEnterGameScene() {
  ShowText(Texts().GetText(T::ID_STARTUP_GAME_ETNERING));
  ShowProgressBar(false);
  ReleaseUtil::OnGameEnter();
  StartTask("DelayLoadScene", DelayLoadScene());
}

engine::Task DIrevStartup::DelayLoadScene() {
  // The frame gives the screen a chance to show the entering text before the loader starts its
  // work.
  co_await engine::NextFrame();
  BTickWatcher watch;
  ReportStartupEvent("event_start_enter_game");
  // The layout has to be registered before the loader is initialised, since bundle files are
  // looked up through it.
  ZavGame::AssetBundleFileMgr::Instance().RegCustomCreateVfs(&VfsDesktopCreateAbSystem);
  // A boot after an update in the same process must see the files it installed.
  ZavGame::AssetBundleFileMgr::Instance().ClearFileExistCache();
  auto* loader = ZavGame::AssetBundleLoader::Instance();
  if (loader) co_await loader->Init(true);
  // A missing loader and one whose initialisation failed end the same way, with a message and no
  // scene load.
  if (!loader || !loader->IsInited()) {
    ReportStartupEvent("event_fail_enter_game", "AssetBundleLoader.Init failed");
    ShowText(Texts().GetText(T::ID_STARTUP_ENTER_GAME_LOADER_FAILED));
    co_return;
  }
  std::string error;
  auto persist = ZavGame::AssetBundleFileMgr::Instance().ReadTextFile("need_persist_assetbundle.bytes", error);
  // The resident bundles are registered before the scene load, so that the pool knows them when
  // they are first loaded. A missing list stops the start.
  if (!persist || !LoadAbCacheConfig(*persist)) {
    ShowText(Texts().GetText(T::ID_STARTUP_ENTER_GAME_NO_PERSIST_LIST));
    co_return;
  }
  // The check needs the initialised loader and its dependency table, and it has to come before the
  // scene load, which would replace the screen that shows the error.
  if (!EssentialContentOpens(*loader)) {
    ShowContentDamaged();
    co_return;
  }
  ShowProgressBar(false);
  BTickWatcher step;
  ReportStartupDuration("event_preload_config", static_cast<float>(step.ElapseTime()));
  step.Refresh();
  // The bar begins at 30 percent, and the load fills the rest: a progress of 0 shows 30%, a
  // progress of 1 shows 100%.
  const float basePercent = 0.3f;
  // The load can go on reporting after the new scene has replaced this screen. The callback
  // therefore holds a checked reference and returns when the screen is gone.
  lumo::Ref<DIrevStartup> self(this);
  auto progress = [self, basePercent](float p) {
    if (!self) return;
    float value = basePercent + (1 - basePercent) * p;
    self->ShowText(StringUtility::JoinWords(Texts().GetText(T::ID_STARTUP_GAME_ETNERING),
                                            std::to_string(static_cast<int>(value * 100)) + "%"));
    self->SetProgress(static_cast<uint32_t>(value * 100), 100, false);
  };
  // The load belongs to the persistent loader, so that it outlives this scene, which it replaces.
  engine::TaskHandle load = loader->GetNode().GetOrAddComponent<engine::TaskHost>().StartTask(
      "LoadSceneAsync", ZavGame::EngineSceneLoader::LoadSceneAsync(m_startScene, progress, nullptr));
  co_await load;
  ReportStartupDuration("event_load_scene0", static_cast<float>(step.ElapseTime()));
  ZavGame::SceneAssetLoader& scenes = ZavGame::SceneAssetLoader::Instance();
  // The awaited task returns no result; a failed load is known only from the scene loader's shared
  // error.
  if (scenes.haveError()) {
    QuitOnConfirm(Texts().Get(T::ID_STARTUP_ENTER_GAME_FAILED, scenes.lastError().value_or("")));
    co_return;
  }
  ReportStartupDuration("event_end_enter_game", static_cast<float>(watch.ElapseTime()));
}

}  // namespace LumoGame
