#pragma once

// The bundle file-system layouts of the boot and the list of bundles kept resident.

#include <memory>
#include <string>

namespace ZavGame {
class VfsSystem;
}

namespace LumoGame {

// The content folder, then the phone package archive (`packagePath`), then "split_init_pack.apk" beside it.
std::shared_ptr<ZavGame::VfsSystem> VfsAndroidCreateAbSystem(const std::string& packagePath);
// The content folder, then the packaged content folder.
std::shared_ptr<ZavGame::VfsSystem> VfsDesktopCreateAbSystem();
// Registers the bundles named one a line (up to the first empty line) as resident.
bool LoadAbCacheConfig(const std::string& data);

}  // namespace LumoGame
