#pragma once

// The first scene's start-up component and its screen: prepares the content folder, checks the version, updates
// the content, and loads the start scene that hands over to the game logic. Every failure stops on this screen,
// as its title or as a dialog.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/scene/Component.h"
#include "Engine/tasks/Task.h"
#include "GameLogic/framework/boot/AssetUpdater.h"
#include "GameLogic/framework/boot/StartupUI.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace ZavGame {
class AssetBundleLoader;
}  // namespace ZavGame

namespace LumoGame {

class ReleaseConfirmBehaviour;
class ReleaseConfirmBehaviourIos;

// The hand-over from the login screen when the player chose a staged version.
struct DIrevStartParamData {
  static inline bool fromGrayUpdate = false;
  static inline std::optional<AssetVerInfo> grayVerInfo;
};

class DIrevStartup : public engine::Component, public StartupUI {
 public:
  static constexpr const char* kSceneName = "SceneRelease";
  static constexpr const char* kTemplate = "SceneRelease";
  // The device's reachability as the engine reports it: 2 is a local-area network (Wi-Fi or cable), on which the
  // update starts without a question. The desktop is always on one.
  static inline int InternetReachability = 2;

  std::string m_startScene = "SceneMain";

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowText(const std::string& title) override;
  void SetProgress(uint32_t curValue, uint32_t maxValue, bool isPercentage) override;
  void ShowProgressBar(bool show) override;
  void ShowDownInfo(float downzise, float totalsize, bool show, float speendown, bool init) override;
  void BeginDownload() override;

  void ShowConfirm(const std::string& detail, bool showCancel, std::function<void()> confirmAction,
                   std::function<void()> cancelAction);
  void ShowConfirmIos(const std::string& detail, std::function<void()> confirmAction, std::function<void()> helpAction);
  void RetryUpdate();
  void OnUpdateConfirmOK();
  void OnUpdateConfirmCancel();
  void OnManualUpdate(const AssetVerInfo& reply);
  void ShowManualDownload() {}

  // Releases the start-up screen and its two pictures once the logic has loaded its first window: pending
  // picture downloads are dropped and the screen is destroyed at once.
  static void DestroyStartupGo();

  static std::string GetDataSize(float size);
  static std::string GetDownDataSize(float size);

  // What the screen shows, for tests and screenshots.
  std::string Title() const;
  std::string VersionLabel() const;
  float ProgressValue() const;
  bool ProgressShown() const;
  ReleaseConfirmBehaviour* Confirm() const { return m_confirmUI.Get(); }

 private:
  void Bind();
  void StartTask(const char* name, engine::Task task);
  engine::Task GameStartup();
  engine::Task PrepareAgain();
  engine::Task CrtUpdateFromGrayUpdate(AssetVerInfo verInfo);
  engine::Task ContinueDownloadAb(AssetVerInfo svrVerInfo);
  engine::Task AfterUpdateIndex();
  void ActOnReply(const AssetVerInfo& reply);
  void ShowContentDamaged();
  bool EssentialContentOpens(ZavGame::AssetBundleLoader& loader) const;
  void ContinueDownloadProg(const AssetVerInfo& svrVerInfo) { OnManualUpdate(svrVerInfo); }
  void StartEnterGameScene();
  engine::Task DelayLoadScene();
  bool InitAbStartup();
  void LoadStartupPictures();
  void StartTickTitle(std::string titlePrefix);
  void StopTickTitle();
  engine::Task TickTitle(std::string titlePrefix);
  void RefreshDownInfo();
  void QuitOnConfirm(const std::string& text);
  void RestartApp();

  lumo::Ref<engine::ui::Text> m_title;
  lumo::Ref<engine::Node> m_process;
  lumo::Ref<engine::ui::Image> m_processFill;
  float m_processValue = 0;
  lumo::Ref<ReleaseConfirmBehaviour> m_confirmUI;
  lumo::Ref<engine::ui::Text> m_labelVersion;
  lumo::Ref<ReleaseConfirmBehaviourIos> m_confirmUIIos;
  engine::TaskHandle m_tickRefreshCort;

  float m_totaldownSize = 0;
  float m_curspeeddownSize = 0;
  float m_curdownSize = 0;
  float m_downBeginTime = 0;
  std::unique_ptr<BTimerTick> m_downTick;

  // The start-up screen that started last, with its logo and background.
  static inline lumo::Ref<engine::ui::Image> m_imgLogo;
  static inline lumo::Ref<engine::ui::Image> m_imgBackground;
  static inline lumo::Ref<engine::Node> m_startupGoRoot;
};

// Reports a start-up event for the analytics of the boot.
// A start-up step for analytics, once per installation; with an error text, or with the step's duration.
void ReportStartupEvent(const std::string& name, const std::string& error = {});
void ReportStartupDuration(const std::string& name, float seconds);

}  // namespace LumoGame
