/*
 * Answers platform questions from the engine's flags, ends the running world on request, and sorts
 * platform names into areas. The flags are read on each call, so nothing is cached here.
 */
#include "GameLogic/platform/ZPlatform.h"

#include "Engine/platform/Platform.h"
#include "Engine/scene/World.h"
#include "GameLogic/resources/GameCoreConfig.h"

namespace LumoGame {

using engine::platform::Flags;

bool ZPlatform::IsUseAssetBundle() { return GameCoreConfig::UseAssetBundle; }

void EnginePlatformImp::Quit() {
  // Without a world there is nothing to quit, and the call does nothing.
  if (engine::World::Exists()) {
    engine::World::Current().Quit();
  }
}

bool EnginePlatformImp::IsEditorPlatform() { return Flags().editor; }
// The editor can have the pc flag set too, so it is excluded here; use IsPcOrEditorPlatform to
// accept both.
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

// Compares the whole name, case included; a name outside this list gives false.
bool PlatformNameDefine::IsPlatformArea4(std::string_view name) {
  for (std::string_view known :
       {PLATFORM_NAME_4_AREA_GDT, PLATFORM_NAME_4_AREA_GDT_SMALL, PLATFORM_NAME_4_AREA_TT,
        PLATFORM_NAME_4_AREA_TT_SMALL, PLATFORM_NAME_4_AREA_BD, PLATFORM_NAME_4_AREA_BD_SMALL}) {
    if (name == known) return true;
  }
  return false;
}

bool PlatformNameDefine::IsPlatformArea_Gat_31(std::string_view name) { return name == PLATFORM_NAME_GAT; }

}  // namespace LumoGame
