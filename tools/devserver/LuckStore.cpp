#include "devserver/LuckStore.h"

namespace devserver {

namespace {

std::map<uint64_t, LuckRoleState>& States() {
  static std::map<uint64_t, LuckRoleState> states;
  return states;
}

}  // namespace

std::mutex& LuckMutex() {
  static std::mutex mutex;
  return mutex;
}

LuckRoleState& LuckStateOf(uint64_t roleId) { return States()[roleId]; }

LuckSharedState& LuckShared() {
  static LuckSharedState shared;
  return shared;
}

}  // namespace devserver
