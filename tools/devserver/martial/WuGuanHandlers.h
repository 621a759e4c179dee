#pragma once

// The martial-hall ladder on the development server: its state push and the robots' bound at login, every
// request of the hall, the ladder board, and its battles, which start with the rival's line-up and pay (rank,
// score, records) only from what their re-run confirmed.

#include <cstdint>
#include <mutex>

#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/Rank.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

class GameService;
struct GameContext;
struct ServerBattle;

void AddWuGuanHandlers(GameService& service);
void PushWuGuanAtLogin(GameContext& context, const StoredRole& role);
// The ladder push of the role, for a change made elsewhere (the exchange shop spends the score).
void PushWuGuanData(GameContext& context, const StoredRole& role);

// A start of the hall's level: counts the battle and fills the rival's line-up; a refusal text (nothing changed)
// without a rival chosen or battles left; 0 for a level of another mode.
int32_t StartWuGuanBattle(GameContext& context, uint32_t levelId, net::CSNotifyEnterLevel& push);
// What a verified ladder battle gives: a win takes the rival's place when it is higher (a role there takes the
// winner's, kept at once), both pay score, the record is kept; fills the result block and pushes the ladder again.
// The ladder stays locked until the caller has kept `role` and lets the lock go; none for a battle of another mode.
[[nodiscard]] std::unique_lock<std::mutex> SettleWuGuanBattle(GameContext& context, StoredRole& role,
                                                              const ServerBattle& battle, bool win,
                                                              net::CSFinLevelRes& res);

// Board 127: the ladder's places from the top, the world's roles where they stand and robots elsewhere, and the
// role's own place.
void FillWuGuanBoard(GameContext& context, const StoredRole* role, size_t wanted, net::CSGetPlayerRankRes& res);

}  // namespace devserver
