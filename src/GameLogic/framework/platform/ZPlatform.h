#pragma once

// The platform facade: the logic never tests the platform itself. Each call forwards to the implementation that
// start-up installed; without one every test answers false and the actions do nothing.

#include <memory>
#include <string>
#include <string_view>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class IPlatform {
 public:
  virtual ~IPlatform() = default;
  virtual void Quit() = 0;
  virtual bool IsEditorPlatform() = 0;
  virtual bool IsPcPlatform() = 0;
  virtual bool IsPcOrEditorPlatform() = 0;
  virtual bool IsAndroidPlatform() = 0;
  virtual bool IsIosPlatform() = 0;
  virtual bool IsWebGLPlatform() = 0;
  virtual void Vibrate() = 0;
  virtual void OnGameAppLoaded() = 0;
  virtual bool IsWebGLMode() = 0;
  virtual bool IsSmallPkg() = 0;
};

class ZPlatform : public BaseClsTemplate<IPlatform> {
 public:
  static void QuitGame() {
    if (m_imp) m_imp->Quit();
  }
  static bool IsPcOrEditorPlatform() { return m_imp && m_imp->IsPcOrEditorPlatform(); }
  static bool IsPcPlatform() { return m_imp && m_imp->IsPcPlatform(); }
  static bool IsEditorPlatform() { return m_imp && m_imp->IsEditorPlatform(); }
  static bool IsAndroidPlatform() { return m_imp && m_imp->IsAndroidPlatform(); }
  static bool IsWebGLPlatform() { return m_imp && m_imp->IsWebGLPlatform(); }
  static bool IsIosPlatform() { return m_imp && m_imp->IsIosPlatform(); }
  static bool IsWebGLMode() { return m_imp && m_imp->IsWebGLMode(); }
  static bool IsSmallPkg() { return m_imp && m_imp->IsSmallPkg(); }
  // Not forwarded: the resource layer's core switch.
  static bool IsUseAssetBundle();
  static void Vibrate() {
    if (m_imp) m_imp->Vibrate();
  }
  static void OnGameAppLoaded() {
    if (m_imp) m_imp->OnGameAppLoaded();
  }
  // The version check's address: the endpoint of the packaged configuration and the client's keys, built anew
  // on each call. The first form sends the current version, the second the version given.
  static std::string GetCheckVersionUrl(bool repairClient);
  static std::string GetCheckVersionUrl(const std::string& version, bool repairClient);
};

// The implementation of every build on this machine: it answers from the engine's platform flags, which a
// desktop build sets to a PC that is neither the editor nor an SDK build, and which tests set to reach the
// phone, web and editor branches.
class EnginePlatformImp : public IPlatform {
 public:
  void Quit() override;
  bool IsEditorPlatform() override;
  bool IsPcPlatform() override;
  bool IsPcOrEditorPlatform() override;
  bool IsAndroidPlatform() override;
  bool IsIosPlatform() override;
  bool IsWebGLPlatform() override;
  void Vibrate() override {}
  void OnGameAppLoaded() override {}
  bool IsWebGLMode() override;
  bool IsSmallPkg() override { return false; }
};

// Channel names as the packaged configuration gives them; compared exactly.
class PlatformNameDefine {
 public:
  static constexpr std::string_view PLATFORM_NAME_GUANWANG = "guanwang";
  static constexpr std::string_view PLATFORM_NAME_GUANWANG_SMALL = "guanwang_small";
  static constexpr std::string_view PLATFORM_NAME_IOS = "ios";
  static constexpr std::string_view PLATFORM_NAME_GAT = "gat";
  static constexpr std::string_view PLATFORM_NAME_4_AREA_GDT = "Lumo_app_and_gdt";
  static constexpr std::string_view PLATFORM_NAME_4_AREA_GDT_SMALL = "Lumo_app_and_gdt_small";
  static constexpr std::string_view PLATFORM_NAME_4_AREA_TT = "Lumo_app_and_tt";
  static constexpr std::string_view PLATFORM_NAME_4_AREA_TT_SMALL = "Lumo_app_and_tt_small";
  static constexpr std::string_view PLATFORM_NAME_4_AREA_BD = "Lumo_app_and_bd";
  static constexpr std::string_view PLATFORM_NAME_4_AREA_BD_SMALL = "Lumo_app_and_bd_small";

  static bool IsPlatformArea1(std::string_view name);
  static bool IsPlatformArea2(std::string_view name);
  static bool IsPlatformArea4(std::string_view name);
  static bool IsPlatformArea_Gat_31(std::string_view name);
};

}  // namespace LumoGame
