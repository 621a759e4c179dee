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

#include "GameLogic/config/ResTables.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/core/GameTimer.h"
#include "GameLogic/core/ILogicSys.h"
#include "GameLogic/core/Singleton.h"
#include "GameLogic/core/TimeUtil.h"
#include "GameLogic/core/ZLogger.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameLogic/ui/UIEventItem.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/ui/UIWindow.h"
#include "GameLogic/ui/UIWindowWidget.h"
