#pragma once

// Installs the resource layer behind its facades once per process: the resource and file facades'
// implementations, the byte source of the configuration tables and the asset kinds of the game's own assets.

namespace LumoGame {

class ResourceLayer {
 public:
  // For the running game.
  static void Install();
  // For tools that use the game's code while the game is not running.
  static void InstallForEditorNotRun();
  // The game's asset kinds (sounds), which the base library does not know.
  static void RegisterAssetKinds();
};

}  // namespace LumoGame
