/*
 * Brings in the OBB content archive and unpacks it. ObbDownBehaviour starts the download through
 * the interface held by ObbMgr, then a status task calls ShowState once a frame until it returns
 * false. Each state chooses the text, the progress and the button; a click sends a command to the
 * interface and restarts the task. IsNeedDownloadObb and DecompressAllObb serve the steps before
 * and after the download, and EditorObbImp imitates the states with a clock.
 */
#include "GameLogic/framework/boot/ObbMgr.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/tasks/TaskHost.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "GameLogic/framework/boot/StartupUI.h"
#include "GameNative/zip/XZipFile.h"
#include "GameNative/zip/ZipUtil.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
using ZavGame::AssetBundleUtil;
using S = ObbDownloadState;

namespace {
constexpr int64_t kEditorTotal = 10000000;
// Unscaled time keeps the simulation running at the same pace whatever the game's time scale is.
float Now() { return static_cast<float>(engine::Time::UnscaledTime()); }
}  // namespace

// ---- editor simulation

void EditorObbImp::Restart() {
  m_progress = ObbDownloadProgress{kEditorTotal, 0, 0, 100};
  m_simStartTime = Now();
}

int32_t EditorObbImp::StartDownLoadObb() {
  m_state = S::STATE_CONNECTING;
  Restart();
  // Any value but 0 lets ObbDownBehaviour::Start go on to watch the state.
  return 2;
}

void EditorObbImp::ContinueDownLoadObb(bool) {
  // Continuing begins again from zero here, and the argument makes no difference.
  m_state = S::STATE_DOWNLOADING;
  Restart();
}

// This call is what moves the simulation on: progress and state change only while someone polls
// it.
ObbDownloadState EditorObbImp::GetState() {
  float elapsed = Now() - m_simStartTime;
  if (m_state == S::STATE_CONNECTING && elapsed > 5) {
    // Restarts the clock so that the download's progress counts from zero and not from the
    // connecting phase.
    m_simStartTime = Now();
    m_state = S::STATE_DOWNLOADING;
  } else if (m_state == S::STATE_DOWNLOADING) {
    // The whole takes five seconds: after 2.5 s this is 2.5 * 2000000 = 5000000, half the total.
    // The state turns to completed on the first poll past the total.
    m_progress.mOverallProgress = static_cast<int64_t>(elapsed * static_cast<float>(kEditorTotal / 5));
    if (m_progress.mOverallProgress > kEditorTotal) {
      m_progress.mOverallProgress = kEditorTotal;
      m_state = S::STATE_COMPLETED;
    }
  }
  return m_state;
}

std::string EditorObbImp::GetStateString(ObbDownloadState state) {
  return "STATE " + std::to_string(static_cast<int32_t>(state));
}

// ---- the manager

ObbMgr& ObbMgr::Instance() {
  static ObbMgr instance;
  return instance;
}

bool ObbMgr::IsNeedDownloadObb() {
  // A file counts as present only if its length equals the configured size, so one cut short is
  // fetched again. The empty path is ruled out before the file functions see it.
  const std::string path = m_obbImp->GetMainObbFilePath(BaseConfigInfo::obbVer);
  return path.empty() || !AssetBundleUtil::IsFileExist(path) ||
         AssetBundleUtil::ReadFileLen(path) != BaseConfigInfo::obbSize;
}

engine::Task ObbMgr::DecompressAllObb(StartupUI* process) {
  XMiniZipFile archive(m_obbImp->GetMainObbFilePath(BaseConfigInfo::obbVer));
  const int32_t count = archive.EntryCount();
  const std::string target = AssetBundleUtil::GetExternAssetBundleDir();
  // Unpacking works in slices of about a second, then gives up one frame so that the screen can
  // redraw. The process argument may be null, in which case no progress is shown.
  double sliceStart = engine::Time::RealtimeSinceStartup();
  for (int32_t i = 0; i < count; ++i) {
    auto name = ZipUtil::GetMiniZlibEntryName(archive.Handle(), i);
    // An entry without a name becomes an empty string. The name check below must stay ahead of
    // normal.back(), which needs at least one character. Names ending in "/" are folders and are
    // passed over.
    std::string normal = name ? XMiniZipFile::NormalizeFilePath(*name) : "";
    // An entry name becomes a path under the content folder: only relative names without "..".
    if (XMiniZipFile::IsSafeEntryName(normal) && normal.back() != '/') {
      if (auto bytes = archive.GetFileEntryByIdx(i)->Read()) {
        // "a/b.ab" gives the folder "a/" and the file "b.ab". Without a slash, find_last_of
        // returns npos, and npos + 1 wraps to 0: the folder is the target itself and the whole
        // name is the file.
        std::string dir = target + normal.substr(0, normal.find_last_of('/') + 1);
        AssetBundleUtil::WriteToFile(dir, normal.substr(normal.find_last_of('/') + 1), *bytes);
      }
    }
    if (engine::Time::RealtimeSinceStartup() - sliceStart >= 1.0) {
      if (process) {
        process->SetProgress(static_cast<uint32_t>(i), static_cast<uint32_t>(count), false);
        process->ShowText(StartupTextConfigMgr::Instance().Get(1037, i + 1, count));
      }
      sliceStart = engine::Time::RealtimeSinceStartup();
      co_await engine::NextFrame();
    }
  }
}

// ---- the download screen

void ObbDownBehaviour::Awake() {
  BindDownloadUI();
  m_obbImp = ObbMgr::Instance().GetObbInterface();
}

void ObbDownBehaviour::Start() {
  if (m_obbImp->StartDownLoadObb() == 0) {
    ShowText(StartupTextConfigMgr::Instance().GetText(1038));
    return;
  }
  RestartStatusTask();
}

void ObbDownBehaviour::RestartStatusTask() {
  // Buttons can be clicked while the old task is still polling; without this stop, two tasks would
  // update the screen.
  m_statusTask.Stop();
  m_statusTask =
      GetNode().GetOrAddComponent<engine::TaskHost>().StartTask("CortShowDownloadStatus", CortShowDownloadStatus());
}

engine::Task ObbDownBehaviour::CortShowDownloadStatus() {
  // The first poll comes a frame after the command that started this task.
  co_await engine::NextFrame();
  while (ShowState(m_obbImp->GetState())) co_await engine::NextFrame();
}

void ObbDownBehaviour::ShowButton(uint32_t labelId, std::function<void()> click) {
  ShowCtrlBtn(StartupTextConfigMgr::Instance().GetText(labelId), std::move(click));
}

// Returns whether polling should go on. After false, only a button's action starts the task again.
bool ObbDownBehaviour::ShowState(ObbDownloadState state) {
  const int32_t value = static_cast<int32_t>(state);
  // An unknown value is only logged; it then takes the default branch like the states not listed
  // there.
  if (value < 1 || value > 19) BLogger::Warning("invvalid obb download state: {0}", value);
  // While downloading, ShowProgress writes sizes and speed into the same message box, so the state
  // text is left out.
  if (state != S::STATE_DOWNLOADING) ShowText(m_obbImp->GetStateString(state));
  auto start = [this] {
    m_obbImp->StartDownLoadObb();
    RestartStatusTask();
  };
  auto resume = [this] {
    m_obbImp->ContinueDownLoadObb(false);
    RestartStatusTask();
  };
  auto resumeOnCell = [this] {
    m_obbImp->ContinueDownLoadObb(true);
    RestartStatusTask();
  };
  auto pause = [this] {
    m_obbImp->PauseDownload();
    RestartStatusTask();
  };
  switch (value) {
    case 1:
      ShowButton(1040, start);
      return false;
    case 2:
    case 3:
      ShowButton(1043, pause);
      return true;
    case 4:
      ShowProgress(true);
      ShowButton(1043, pause);
      return true;
    // Fills the bar first, then loads the scene; returning false keeps the next frame from loading
    // it again.
    case 5:
      ShowProgress(false);
      GetNode().GetWorld().LoadScene("Scene_main");
      return false;
    case 6:
    case 7:
    case 12:
      ShowButton(1042, resume);
      return true;
    case 8:
    case 9:
      ShowButton(1042, resumeOnCell);
      return true;
    // Polling goes on here too, so a state that changes without a click still updates the screen.
    default:
      ShowButton(1041, resume);
      return true;
  }
}

void ObbDownBehaviour::ShowProgress(bool showDetail) {
  if (m_process) m_process->SetActive(true);
  ObbDownloadProgress progress = m_obbImp->GetProgress().value_or(ObbDownloadProgress{});
  // A completed download shows as full even if the last reported count fell short.
  if (m_obbImp->GetState() == S::STATE_COMPLETED) progress.mOverallProgress = progress.mOverallTotal;
  // A total below 1 gives 0, which avoids dividing by zero before the size is known.
  float fraction = progress.mOverallTotal >= 1
                       ? static_cast<float>(progress.mOverallProgress) / static_cast<float>(progress.mOverallTotal)
                       : 0;
  if (m_process) {
    if (auto* fill = m_process->Find("m_imgFill")) {
      if (auto* image = fill->GetComponent<engine::ui::Image>()) image->SetFillAmount(fraction);
    }
  }
  if (showDetail) {
    ShowText(StartupTextConfigMgr::Instance().Get(1039, GetDataSizeDisp(progress.mOverallProgress),
                                                  GetDataSizeDisp(progress.mOverallTotal), progress.mCurrentSpeed));
  }
  // The cast cuts the fraction off: 0.999 shows as "99%".
  if (m_title) m_title->SetText(std::to_string(static_cast<int>(fraction * 100)) + "%");
}

}  // namespace LumoGame
