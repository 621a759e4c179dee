/*
 * Keeps each role's events state and one shared progress count in process memory; the accessors
 * take no lock themselves, so EventsMutex is the caller's to hold.
 */
#include "devserver/EventsStore.h"

namespace devserver {

namespace {

std::map<uint64_t, EventsRoleState>& States() {
  static std::map<uint64_t, EventsRoleState> states;
  return states;
}

}  // namespace

std::mutex& EventsMutex() {
  static std::mutex mutex;
  return mutex;
}

EventsRoleState& EventsStateOf(uint64_t roleId) { return States()[roleId]; }

uint32_t& GatheringSharedProgress() {
  static uint32_t progress = 0;
  return progress;
}

}  // namespace devserver
