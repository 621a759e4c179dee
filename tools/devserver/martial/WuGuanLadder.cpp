#include "devserver/martial/WuGuanLadder.h"

#include <algorithm>
#include <utility>

#include "devserver/frame/GameService.h"

namespace devserver {

namespace {

// Every world's ladder: the roles' ranks are read and changed under it, by whichever client's thread.
std::mutex& LadderMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

WuGuanLadder::WuGuanLadder(GameContext& context, int32_t places)
    : context_(context), lock_(LadderMutex()), places_(places) {
  // A place two roles' records claim (a role kept from before another took its place) goes to the first of them;
  // the other counts as unplaced until its next battle keeps its rank again.
  for (auto& [uin, role] : context.accounts.RolesOfWorld(context.connection.worldId)) {
    const int32_t rank = role.wuGuan.rank;
    if (rank < 1 || rank > places_ || holders_.contains(rank)) continue;
    holders_.emplace(rank, Holder{uin, std::move(role)});
  }
}

int32_t WuGuanLadder::PlaceOf(const StoredRole& role) const {
  for (const auto& [place, holder] : holders_) {
    if (holder.role.roleId == role.roleId) return place;
  }
  return places_ + 1;
}

int32_t WuGuanLadder::RivalPlace(uint64_t roleId) const {
  if (roleId == 0) return 0;
  for (const auto& [place, holder] : holders_) {
    if (holder.role.roleId == roleId) return place;
  }
  const bool robotPlace = roleId <= static_cast<uint64_t>(std::max(places_, 0));
  return robotPlace && !holders_.contains(static_cast<int32_t>(roleId)) ? static_cast<int32_t>(roleId) : 0;
}

const StoredRole* WuGuanLadder::HolderOf(int32_t place) const {
  auto found = holders_.find(place);
  return found == holders_.end() ? nullptr : &found->second.role;
}

uint64_t WuGuanLadder::RivalIdOf(int32_t place) const {
  const StoredRole* holder = HolderOf(place);
  return holder != nullptr ? holder->roleId : static_cast<uint64_t>(place);
}

int32_t WuGuanLadder::Win(StoredRole& role, uint64_t rivalId, uint32_t now, size_t recordsKept) {
  const int32_t own = PlaceOf(role);
  const int32_t rivalPlace = RivalPlace(rivalId);
  role.wuGuan.rank = own <= places_ ? own : 0;
  if (rivalPlace < 1 || rivalPlace >= own) return rivalPlace;
  holders_.erase(own);  // the winner leaves its place to the loser, or to its robot
  if (auto found = holders_.find(rivalPlace); found != holders_.end()) {
    Holder loser = std::move(found->second);
    holders_.erase(found);
    StoredWuGuan& hall = loser.role.wuGuan;
    hall.rank = role.wuGuan.rank;
    AddWuGuanRecord(hall,
                    {.rivalId = role.roleId, .time = now, .lastRank = rivalPlace, .rank = hall.rank, .defence = true},
                    recordsKept);
    context_.accounts.UpdateRole(loser.uin, loser.role);
    if (hall.rank > 0) holders_.emplace(hall.rank, std::move(loser));
  }
  role.wuGuan.rank = rivalPlace;
  holders_.insert_or_assign(rivalPlace, Holder{context_.connection.uin, role});
  return rivalPlace;
}

void AddWuGuanRecord(StoredWuGuan& hall, StoredWuGuanRecord record, size_t kept) {
  hall.records.push_back(record);
  if (hall.records.size() > kept) hall.records.erase(hall.records.begin());
}

}  // namespace devserver
