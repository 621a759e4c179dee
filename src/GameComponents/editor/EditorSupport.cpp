/*
 * Holds the one shared ActorLightEditorMgr, built on the first Instance call.
 */
#include "GameComponents/editor/EditorSupport.h"

namespace LumoGame {

ActorLightEditorMgr& ActorLightEditorMgr::Instance() {
  static ActorLightEditorMgr instance;
  return instance;
}

}  // namespace LumoGame
