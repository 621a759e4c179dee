#pragma once

// The resource layer's core switches, with their defaults. They live with the bundle loader, which reads them too.

#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace LumoGame {

using GameCoreConfig = ZavGame::GameCoreConfig;

}  // namespace LumoGame
