#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/EventProxyList.h"

// The proxies of every event interface, registered in name order (letter case ignored) within their group. The
// lists are generated from the event schema.

namespace LumoGame {

void RegisterEventInterface_Logic::Register(ZEventMgr& mgr) { RegisterLogicEventProxies(mgr); }

void RegisterEventInterface_UI::Register(ZEventMgr& mgr) { RegisterUIEventProxies(mgr); }

}  // namespace LumoGame
