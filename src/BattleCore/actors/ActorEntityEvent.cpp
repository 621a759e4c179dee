/*
 * Keeps one list of registrations per event and lets listeners add, remove or clear registrations
 * while a send is walking a list. Each send is bracketed by BeginSend and EndSend, which maintain
 * a stack of running event ids and a depth counter. The stack decides whether a removal is done at
 * once or only marked, and the depth decides whether a registration goes back to the pool or waits
 * in the retired list. EndSend settles both kinds of postponed work, so each successful BeginSend
 * needs its matching EndSend.
 */
#include "BattleCore/actors/ActorEntityEvent.h"

#include <algorithm>

#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

namespace {
// The enum value is the index, so the table must keep the enum's order. A value past the end gives
// "unknown".
const char* EventName(ActorEntityEventType id) {
  static constexpr const char* kNames[] = {"CtrlMoveToPos",
                                           "ActorCtrlMoveDir",
                                           "ActorStateEvent",
                                           "ActorBuffStateChange",
                                           "ActorMoveSpeedChanged",
                                           "ActorCanMoveChanged",
                                           "MoveColliderMaskChanged",
                                           "ActorColliderEnableChange",
                                           "ActorHpChg",
                                           "ActorMpChg",
                                           "ActorStateChanged",
                                           "ActorShiledChanged",
                                           "ActorNoDeathCountChange",
                                           "ActorBianShenStart",
                                           "ActorBianShenEnd",
                                           "ActorSummonPet",
                                           "ActorCollectItemSucc",
                                           "SkillImpacted",
                                           "ProcessDamage",
                                           "UpdateWorldBossHP",
                                           "ActorBuffAdd",
                                           "ActorBuffRmv",
                                           "BuffImpactInvsible",
                                           "KillEntity",
                                           "UseActiveSkill"};
  auto index = static_cast<size_t>(id);
  return index < std::size(kNames) ? kNames[index] : "unknown";
}
}  // namespace

void ActorEntityEventDispatcher::AddHandler(ActorEntityEventType id, std::unique_ptr<ActorEventHandlerBase> handler,
                                            const void* owner) {
  RegList& list = m_dictAllEventListener[static_cast<int32_t>(id)];
  // Two handlers are the same when argument types and callback both match; the owner takes no part
  // in the comparison.
  auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& info) { return HandlerOf(*info).Same(*handler); });
  if (found == list.end()) {
    auto info = m_context.Pools().Pool<EventRegInfo>().Alloc();
    info->Init(HandlerPtr(std::move(handler)), owner);
    // Appending during a send of this event is allowed: the walk took its count beforehand, so the
    // newcomer is first called by the next send.
    list.push_back(std::move(info));
    return;
  }
  if ((*found)->deleted) {
    // Removed during a running send and added again: it keeps its place.
    (*found)->deleted = false;
    BLogger::EditorWarning("AddEvent hashId deleted, repeat add: {0}", EventName(id));
    return;
  }
  BLogger::EditorFatal("AddEvent hashId repeated: {0}", EventName(id));
}

void ActorEntityEventDispatcher::RemoveHandler(ActorEntityEventType id, const ActorEventHandlerBase& probe) {
  auto key = static_cast<int32_t>(id);
  auto it = m_dictAllEventListener.find(key);
  if (it == m_dictAllEventListener.end()) return;
  RegList& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& info) { return HandlerOf(*info).Same(probe); });
  if (found == list.end()) return;
  // Erasing now would move the last listener into a slot the walk may already have passed, and it
  // would be missed.
  if (IsProcessing(key)) {
    (*found)->deleted = true;
    // One entry per event is enough, since EndSend sweeps the whole list.
    if (std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), key) == m_delayDeleteEvent.end()) {
      m_delayDeleteEvent.push_back(key);
      BLogger::Info("delay delete eventId[{0}]", key);
    }
    return;
  }
  RemoveAt(list, static_cast<size_t>(found - list.begin()));
}

ActorEntityEventDispatcher::RegList* ActorEntityEventDispatcher::BeginSend(ActorEntityEventType id) {
  auto it = m_dictAllEventListener.find(static_cast<int32_t>(id));
  // With no list nothing is pushed, and SendEvent returns without calling EndSend.
  if (it == m_dictAllEventListener.end()) return nullptr;
  m_processEevent.push_back(static_cast<int32_t>(id));
  ++m_sendDepth;
  // The pointer survives listeners registering for other events, because an unordered_map does not
  // move its elements on rehash.
  return &it->second;
}

void ActorEntityEventDispatcher::EndSend(ActorEntityEventType id) {
  auto key = static_cast<int32_t>(id);
  // The stack may be empty here if a listener called DestroyAllEventListener during the send.
  if (!m_processEevent.empty()) m_processEevent.pop_back();
  // The depth counts sends of all events, so retired registrations wait for the outermost send
  // even when the inner one was for another event.
  if (--m_sendDepth == 0) {
    RegList retired = std::move(m_retired);
    m_retired.clear();
    for (auto& info : retired) Free(std::move(info));
  }
  // A nested send of the same event leaves the deferred removals to the outermost one, which is still walking.
  if (IsProcessing(key)) return;
  auto delayed = std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), key);
  if (delayed == m_delayDeleteEvent.end()) return;
  m_delayDeleteEvent.erase(delayed);
  RegList& list = m_dictAllEventListener[key];
  // With A and C marked in [A, B, C], removing A gives [C, B], place 0 is tested again, removing C
  // gives [B], and B stays.
  for (size_t i = 0; i < list.size();) {
    if (list[i]->deleted) {
      BLogger::Info("remove delay delete eventId[{0}]", key);
      RemoveAt(list, i);  // the last one moved here: look at this place again
    } else {
      ++i;
    }
  }
}

bool ActorEntityEventDispatcher::IsProcessing(int32_t id) const {
  return std::find(m_processEevent.begin(), m_processEevent.end(), id) != m_processEevent.end();
}

void ActorEntityEventDispatcher::RemoveAt(RegList& list, size_t index) {
  auto removed = std::move(list[index]);
  // Removing B from [A, B, C, D] leaves [A, D, C]. The last element is only popped, which avoids
  // moving it onto itself.
  if (index + 1 != list.size()) list[index] = std::move(list.back());
  list.pop_back();
  Free(std::move(removed));
}

void ActorEntityEventDispatcher::Free(std::unique_ptr<EventRegInfo> info) {
  if (m_sendDepth > 0) {
    // A send may be running this very handler.
    m_retired.push_back(std::move(info));
    return;
  }
  // Releases the handler before pooling, so an idle registration does not keep a callback alive.
  info->callback.reset();
  m_context.Pools().Pool<EventRegInfo>().Free(std::move(info));
}

void ActorEntityEventDispatcher::DestroyAllEventListener() {
  for (auto& [id, list] : m_dictAllEventListener) {
    for (auto& info : list) Free(std::move(info));
    // The lists are emptied but stay in the map, since a running send still holds a pointer to its
    // list. The depth is left alone for the same reason: those sends have yet to count it down.
    list.clear();
  }
  m_processEevent.clear();
  m_delayDeleteEvent.clear();
}

size_t ActorEntityEventDispatcher::ListenerCount(ActorEntityEventType eventHashId) const {
  auto it = m_dictAllEventListener.find(static_cast<int32_t>(eventHashId));
  return it == m_dictAllEventListener.end() ? 0 : it->second.size();
}

}  // namespace BattleCore
