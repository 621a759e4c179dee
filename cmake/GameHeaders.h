// The project headers that nearly every game source includes (the window base, events, configuration tables, the
// ordered map), precompiled after cmake/StdHeaders.h for lumo_GameLogic (see cmake/ProjectPch.cmake). A header
// here, and everything it includes, rebuilds every game source when it changes: only the stable base goes here.

#include "Support/Callback.h"
#include "Support/Format.h"
#include "Support/OrderedMap.h"
#include "Support/Ref.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"

#include "GameLogic/framework/config/ResTables.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
