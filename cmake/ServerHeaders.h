// The project headers that most of the development server's sources include (the command union, the role's
// record, the client's tables with the battle content they are read from, the log and the relay), precompiled after
// cmake/StdHeaders.h for lumo_devserver (see cmake/ProjectPch.cmake). A header here, and everything it includes,
// rebuilds every source of the server when it changes: only what features do not edit goes here (not
// GameService.h, AccountStore.h, HandlerKit.h or the generated TextDefine.h).

#include "GameProto/CSPkg.h"
#include "GameProto/net/Account.h"
#include "ZavProtoBase/FastXXTEA.h"

#include "BattleCore/kernel/ResBinUtil.h"
#include "Support/Files.h"

#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/net/Log.h"
#include "devserver/net/RelayServer.h"
