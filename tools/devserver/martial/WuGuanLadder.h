#pragma once

// The martial hall's ladder of a world, one for every role of it: places 1 to the hall's InitWuGuanRankCnt, each
// held by a role of the world (its stored rank) or, where no role stands, by the robot of that place, whose role id
// is the place. A ladder object holds the lock of every ladder of the process while it lives: what a client reads of
// it stays true until it ends, and a change of places made through it keeps both roles at once, so that two
// clients fighting at once never take one place.

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "devserver/store/AccountStore.h"

namespace devserver {

struct GameContext;

class WuGuanLadder {
 public:
  WuGuanLadder(GameContext& context, int32_t places);

  int32_t Places() const { return places_; }
  // The role's place, counted as the ladder does: one below the last place for a role that holds none.
  int32_t PlaceOf(const StoredRole& role) const;
  // The place of a rival by its role id: a robot's own place while no role holds it, a role's place; 0 for none.
  int32_t RivalPlace(uint64_t roleId) const;
  // The role that holds a place, with its stored state; null where the place's robot stands.
  const StoredRole* HolderOf(int32_t place) const;
  // The rival's role id on a place: the role that holds it, else the place's robot.
  uint64_t RivalIdOf(int32_t place) const;

  // A battle that `role` won against `rivalId`: a higher place is taken, and a role that held it takes the winner's
  // place, or none when the winner had none; that role is kept at once with a record of its defence. The winner's
  // own rank is set in `role`, which the caller keeps while the ladder still lives. Returns the rival's place
  // before the battle, 0 when it held none.
  int32_t Win(StoredRole& role, uint64_t rivalId, uint32_t now, size_t recordsKept);

  // Hands the ladder's lock on, for a caller that keeps the winner after this object ends.
  std::unique_lock<std::mutex> Keep() && { return std::move(lock_); }

 private:
  struct Holder {
    uint32_t uin = 0;
    StoredRole role;
  };

  GameContext& context_;
  std::unique_lock<std::mutex> lock_;
  int32_t places_ = 0;
  std::map<int32_t, Holder> holders_;  // by place
};

// Keeps a battle record of the hall, the oldest going once more than `kept` are held.
void AddWuGuanRecord(StoredWuGuan& hall, StoredWuGuanRecord record, size_t kept);

}  // namespace devserver
