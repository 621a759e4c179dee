/*
 * Saves the process-wide luck, cellar and firework feeds when constructed and puts them back when
 * destroyed, so that a test's changes to them do not reach the next one. Roles given to Enter are
 * loaded into the service's keepers and noted, and the destructor drops their states through the
 * same service, which must therefore outlive this object.
 */
#include "ServerProcessState.h"

#include <deque>
#include <mutex>

#include "BattleCore/kernel/BattleContext.h"
#include "devserver/activities/FestivalStore.h"
#include "devserver/activities/LuckStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/store/AccountStore.h"

namespace devserver::testing {

// The world's shared feeds as the test found them.
struct ServerProcessState::Shared {
  LuckSharedState luck;
  uint32_t fireworks = 0;
  std::deque<net::CSWuXingDungeonRecord> cellarDefeats;
};

ServerProcessState::ServerProcessState(GameService& service) : service_(service), shared_(std::make_unique<Shared>()) {
  {
    std::lock_guard lock(LuckMutex());
    shared_->luck = LuckShared();
  }
  shared_->cellarDefeats = CellarDefeats();
  std::lock_guard lock(FestivalMutex());
  shared_->fireworks = ServerFireworks();
}

ServerProcessState::~ServerProcessState() {
  for (uint64_t roleId : roles_) {
    for (const RoleStateKeeper& keeper : service_.RoleStateKeepers()) {
      if (keeper.forget) {
        keeper.forget(roleId);
      } else {
        keeper.load(roleId, nullptr);
      }
    }
  }
  {
    std::lock_guard lock(LuckMutex());
    LuckShared() = shared_->luck;
  }
  {
    std::lock_guard lock(FestivalMutex());
    ServerFireworks() = shared_->fireworks;
  }
  SetCellarDefeats(std::move(shared_->cellarDefeats));
  // The held clock is a member, so it is destroyed only after this body, with the offset already
  // back at zero.
  SetClockOffset(0);
  BattleCore::BattleContext::ThreadDriver(nullptr);
}

void ServerProcessState::Enter(const StoredRole& role) {
  roles_.push_back(role.roleId);
  service_.LoadRoleStates(role);
}

}  // namespace devserver::testing
