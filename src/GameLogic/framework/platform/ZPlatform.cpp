/*
 * Answers platform questions from the engine's flags, builds the address of the version check and
 * sorts channel names into areas. The flags are asked for on each call and not cached here. The
 * address joins values of the boot configuration with facts that `ZZavLib` supplies.
 */
#include "GameLogic/framework/platform/ZPlatform.h"

#include "Engine/platform/Platform.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"
#include "Support/Format.h"

namespace LumoGame {

using engine::platform::Flags;

bool ZPlatform::IsUseAssetBundle() { return GameCoreConfig::UseAssetBundle; }

std::string ZPlatform::GetCheckVersionUrl(bool repairClient) {
  return GetCheckVersionUrl(BaseConfigInfo::Version(), repairClient);
}

std::string ZPlatform::GetCheckVersionUrl(const std::string& version, bool repairClient) {
  // The phone's platform library gives these; without it they are empty, 0 and false.
  const std::string statisticsName = ZZavLib::GetStatisticsName();
  const int packageId = ZZavLib::GetPackageID();
  const bool haveHotNativeLib = ZZavLib::HaveHotNativeLib();
  // The placeholders pick arguments by position, so text and argument list must change together.
  // For version "1.2" with a repair and no platform library, the result contains
  // `real_channel=&ver=1.2` and ends in `repairClient=1&pid=0&haveHotNativeLib=0`.
  return lumo::Format(
      "{0}?channel={1}&real_channel={2}&ver={3}&script={4}&stage={5}&repairClient={6}&pid={7}"
      "&haveHotNativeLib={8}",
      BaseConfigInfo::VerCheckUrl.value_or(""), BaseConfigInfo::PlatformName.value_or(""), statisticsName, version,
      BaseConfigInfo::IsAssetScript ? 1 : 0, BaseConfigInfo::CltStage, repairClient ? "1" : "0", packageId,
      haveHotNativeLib ? "1" : "0");
}

void EnginePlatformImp::Quit() {
  // The test lets a quit request made while no world exists pass without effect.
  if (engine::World::Exists()) {
    engine::World::Current().Quit();
  }
}

bool EnginePlatformImp::IsEditorPlatform() { return Flags().editor; }
// The editor flag wins: with both flags set this is false, while `IsPcOrEditorPlatform` is the
// question that covers the two together.
bool EnginePlatformImp::IsPcPlatform() { return Flags().pc && !Flags().editor; }
bool EnginePlatformImp::IsPcOrEditorPlatform() { return Flags().IsPcOrEditor(); }
bool EnginePlatformImp::IsAndroidPlatform() { return Flags().android; }
bool EnginePlatformImp::IsIosPlatform() { return Flags().ios; }
bool EnginePlatformImp::IsWebGLPlatform() { return Flags().web; }
bool EnginePlatformImp::IsWebGLMode() { return Flags().web; }

bool PlatformNameDefine::IsPlatformArea1(std::string_view name) {
  return name == PLATFORM_NAME_GUANWANG || name == PLATFORM_NAME_GUANWANG_SMALL;
}

bool PlatformNameDefine::IsPlatformArea2(std::string_view name) { return name == PLATFORM_NAME_IOS; }

bool PlatformNameDefine::IsPlatformArea4(std::string_view name) {
  // Whole names are compared, not prefixes, so each "_small" channel needs its own entry.
  for (std::string_view known :
       {PLATFORM_NAME_4_AREA_GDT, PLATFORM_NAME_4_AREA_GDT_SMALL, PLATFORM_NAME_4_AREA_TT,
        PLATFORM_NAME_4_AREA_TT_SMALL, PLATFORM_NAME_4_AREA_BD, PLATFORM_NAME_4_AREA_BD_SMALL}) {
    if (name == known) return true;
  }
  return false;
}

bool PlatformNameDefine::IsPlatformArea_Gat_31(std::string_view name) { return name == PLATFORM_NAME_GAT; }

}  // namespace LumoGame
