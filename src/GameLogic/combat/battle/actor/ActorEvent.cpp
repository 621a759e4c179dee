/*
 * Delivers an actor's events by integer id, directly and within the sending call. AddEventListener
 * files a pooled record under the id's entry, and the SendEvent overloads wrap their payload for
 * Dispatch, which hands it to each callback through Call. An entry lives either in the optional
 * custom store or in the dispatcher's own table, and the store is asked first. Removal during a
 * dispatch of the same id only marks the records; DelayDelete sweeps them once the outermost
 * dispatch ends. The helper senders at the end fix which payload type goes with which event.
 */
#include "GameLogic/combat/battle/actor/ActorEvent.h"

#include <algorithm>

#include "BattleCore/kernel/EntityVisual.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

namespace {

// Registration records are reused across actors and battles.
class EventRegInfoPool {
 public:
  // The caller owns the record until it passes it to Release.
  static EventRegInfo* Take() {
    auto& free = Free();
    if (free.empty()) return new EventRegInfo();  // kept in the pool once released
    EventRegInfo* info = free.back();
    free.pop_back();
    info->InitFromPool();
    return info;
  }
  // Resetting here drops the callback at once, so an idle record does not hold on to its old
  // listener. A record must be released only once, or two later Take calls would hand out the same
  // one.
  static void Release(EventRegInfo* info) {
    info->InitFromPool();
    Free().push_back(info);
  }

 private:
  static std::vector<EventRegInfo*>& Free() {
    // Allocated and never deleted, so the list still exists for dispatchers destroyed during
    // program exit.
    static auto* free = new std::vector<EventRegInfo*>();
    return *free;
  }
};

// The kinds are compared first, because std::get throws when asked for an alternative the variant
// does not hold.
bool SameCallback(const ActorEventCallback& a, const ActorEventCallback& b) {
  if (a.index() != b.index()) return false;
  return std::visit([&b](const auto& left) { return left == std::get<std::decay_t<decltype(left)>>(b); }, a);
}

}  // namespace

// Null also means that the id belongs to this store but has no entry yet.
EventListEntry* ActorEntityEventCustom::TryGetEventListRegInfo(int32_t id) {
  return id == BattleCore::BASE_TRANSFROM_CHANGE ? m_listTransfromChanged.get() : nullptr;
}

// Returning true takes over ownership. The reset would delete an entry already held, so this is to
// be called only after TryGetEventListRegInfo found none, as GetOrAddEntry does.
bool ActorEntityEventCustom::AddEventListRegInfo(int32_t id, EventListEntry* entry) {
  if (id != BattleCore::BASE_TRANSFROM_CHANGE) return false;
  m_listTransfromChanged.reset(entry);
  return true;
}

std::vector<std::pair<int32_t, EventListEntry*>> ActorEntityEventCustom::Entries() {
  if (!m_listTransfromChanged) return {};
  return {{BattleCore::BASE_TRANSFROM_CHANGE, m_listTransfromChanged.get()}};
}

ActorEventDispatcher::ActorEventDispatcher(std::unique_ptr<ICustomEvnetDispatcher> custom)
    : m_custom(std::move(custom)) {}

ActorEventDispatcher::~ActorEventDispatcher() { DestroyAllEventListener(); }

EventListEntry* ActorEventDispatcher::FindEntry(int32_t id) {
  if (m_custom) {
    if (EventListEntry* entry = m_custom->TryGetEventListRegInfo(id)) return entry;
  }
  auto it = m_dictAllEventListener.find(id);
  return it == m_dictAllEventListener.end() ? nullptr : it->second.get();
}

// The unique_ptr keeps the new entry until the store accepts it; if the store declines, the entry
// goes into the table.
EventListEntry& ActorEventDispatcher::GetOrAddEntry(int32_t id) {
  if (EventListEntry* entry = FindEntry(id)) return *entry;
  auto entry = std::make_unique<EventListEntry>();
  EventListEntry* raw = entry.get();
  if (m_custom && m_custom->AddEventListRegInfo(id, raw)) {
    entry.release();  // the store owns it now
    return *raw;
  }
  m_dictAllEventListener[id] = std::move(entry);
  return *raw;
}

// Records are told apart by callback alone within an id. A callback that is already live is logged
// and not added twice.
void ActorEventDispatcher::AddEventListener(int32_t id, ActorEventCallback callback, const void* owner) {
  EventListEntry& entry = GetOrAddEntry(id);
  for (EventRegInfo* info : entry.listRegInfo) {
    if (!SameCallback(info->callback, callback)) continue;
    // The record was removed during a running dispatch and not swept yet. Clearing the mark is
    // enough to keep it, since DelayDelete passes over unmarked records.
    if (info->deleted) {
      info->deleted = false;
      ZLogger::EditorWarning("AddEvent hashId deleted, repeat add: {0}", id);
    } else {
      ZLogger::EditorFatal("AddEvent hashId repeated: {0}", id);
    }
    return;
  }
  EventRegInfo* info = EventRegInfoPool::Take();
  info->callback = std::move(callback);
  info->owner = owner;
  entry.listRegInfo.push_back(info);
}

// Calls the listener only if the payload has exactly its type; nothing is converted. A bool sent
// to an int32_t listener returns false, which Dispatch logs.
bool ActorEventDispatcher::Call(const ActorEventCallback& callback, const Data& data) {
  using lumo::Callback;
  if (auto* none = std::get_if<Callback<void()>>(&callback)) {
    if (!std::holds_alternative<std::monostate>(data)) return false;
    (*none)();
    return true;
  }
  if (auto* flag = std::get_if<Callback<void(bool)>>(&callback)) {
    if (!std::holds_alternative<bool>(data)) return false;
    (*flag)(std::get<bool>(data));
    return true;
  }
  if (auto* number = std::get_if<Callback<void(int32_t)>>(&callback)) {
    if (!std::holds_alternative<int32_t>(data)) return false;
    (*number)(std::get<int32_t>(data));
    return true;
  }
  if (auto* object = std::get_if<Callback<void(const void*)>>(&callback)) {
    if (!std::holds_alternative<const void*>(data)) return false;
    (*object)(std::get<const void*>(data));
    return true;
  }
  // std::get relies on the four other kinds having returned above. A new callback kind needs its
  // own branch before this line, or the call throws.
  auto& rotation = std::get<Callback<void(const engine::Quat&)>>(callback);
  if (!std::holds_alternative<engine::Quat>(data)) return false;
  rotation(std::get<engine::Quat>(data));
  return true;
}

void ActorEventDispatcher::Dispatch(int32_t id, const Data& data) {
  // The pointer stays good while listeners register other ids, because entries are held by
  // unique_ptr and do not move when the table grows.
  EventListEntry* entry = FindEntry(id);
  if (!entry) return;
  const bool outer = !entry->m_procesing;
  entry->m_procesing = true;
  // The count is fixed beforehand, so with 3 listeners a fourth added by the first waits for the
  // next event. The second loop condition covers a list emptied by a listener.
  const size_t count = entry->listRegInfo.size();
  for (size_t i = 0; i < count && i < entry->listRegInfo.size(); ++i) {
    // A copy: the listener may register and so move the records.
    ActorEventCallback callback = entry->listRegInfo[i]->callback;
    if (!Call(callback, data)) ZLogger::EditorFatal("Invalid event data type: {0}", id);
  }
  if (!outer) return;  // a nested dispatch of the same id leaves the deletion to the outer one
  entry->m_procesing = false;
  DelayDelete(id);
}

// Outside a dispatch a match is replaced by the last record, so order is not kept: removing A from
// A, B, C leaves C, B. The index stays put to check the record just moved in.
void ActorEventDispatcher::RemoveFromEntry(int32_t id, EventListEntry& entry, const void* owner) {
  auto& list = entry.listRegInfo;
  for (size_t i = 0; i < list.size();) {
    if (list[i]->owner != owner) {
      ++i;
      continue;
    }
    // Taking a record out now would shift others under the running loop, so it is only marked.
    if (entry.m_procesing) {
      list[i]->deleted = true;
      // The id is queued once however many records are marked, as DelayDelete erases a single
      // occurrence.
      if (std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), id) == m_delayDeleteEvent.end())
        m_delayDeleteEvent.push_back(id);
      ++i;
      continue;
    }
    EventRegInfoPool::Release(list[i]);
    list[i] = list.back();
    list.pop_back();
  }
}

// An id has its entry in one place only, so nothing is visited twice. The visitor must not add
// entries, since that could rehash the table under the loop.
template <class Fn>
void ActorEventDispatcher::VisitAll(Fn&& fn) {
  if (m_custom) m_custom->VisitAllListener(fn);
  for (auto& [id, entry] : m_dictAllEventListener) fn(id, *entry);
}

void ActorEventDispatcher::RemoveAllListenerByOwner(const void* owner) {
  VisitAll([this, owner](int32_t id, EventListEntry& entry) { RemoveFromEntry(id, entry, owner); });
}

// An id that is not queued had no removal during its dispatch, so the list is not scanned.
void ActorEventDispatcher::DelayDelete(int32_t id) {
  auto pending = std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), id);
  if (pending == m_delayDeleteEvent.end()) return;
  m_delayDeleteEvent.erase(pending);
  EventListEntry* entry = FindEntry(id);
  if (!entry) return;
  auto& list = entry->listRegInfo;
  for (size_t i = 0; i < list.size();) {
    if (!list[i]->deleted) {
      ++i;
      continue;
    }
    EventRegInfoPool::Release(list[i]);
    list[i] = list.back();
    list.pop_back();
  }
}

// The records go back to the pool, but the empty entries stay and can take new listeners.
void ActorEventDispatcher::DestroyAllEventListener() {
  VisitAll([](int32_t, EventListEntry& entry) {
    for (EventRegInfo* info : entry.listRegInfo) EventRegInfoPool::Release(info);
    entry.listRegInfo.clear();
  });
  m_delayDeleteEvent.clear();
}

size_t ActorEventDispatcher::ListenerCount(int32_t id) {
  EventListEntry* entry = FindEntry(id);
  if (!entry) return 0;
  return std::count_if(entry->listRegInfo.begin(), entry->listRegInfo.end(),
                       [](const EventRegInfo* info) { return !info->deleted; });
}

namespace {
int32_t Id(ActorEventType type) { return static_cast<int32_t>(type); }
}  // namespace

void ActorEventHelper::SendEnterBuffInvisible(GameActor& actor, bool enter) {
  actor.Event().SendEvent(Id(ActorEventType::BuffImpactInvsible), enter);
}
// The pointer is passed on untouched, so sender and listener must agree on its type.
void ActorEventHelper::SendBuffRimEffect(GameActor& actor, const void* data) {
  actor.Event().SendEvent(Id(ActorEventType::BuffImpactRimEffect), data);
}
void ActorEventHelper::SendAnimImpactEnd(GameActor& actor) {
  actor.Event().SendEvent(Id(ActorEventType::AnimImpactEnd));
}
// The enum overload turns the model type into an int32_t, so listeners of the three model events
// must take an int32_t.
void ActorEventHelper::SendModelDestroy(GameActor& actor, ModelType type) {
  actor.Event().SendEvent(Id(ActorEventType::ModelDestroy), type);
}
void ActorEventHelper::SendModelCreated(GameActor& actor, ModelType type) {
  actor.Event().SendEvent(Id(ActorEventType::ModelCreated), type);
}
void ActorEventHelper::SendModelShow(GameActor& actor, ModelType type) {
  actor.Event().SendEvent(Id(ActorEventType::ModelShow), type);
}
void ActorEventHelper::RefreshOrientation(GameActor& actor, const engine::Quat& rotation) {
  actor.Event().SendEvent(Id(ActorEventType::RefreshOrientation), rotation);
}
void ActorEventHelper::SendAnimRun(GameActor& actor) { actor.Event().SendEvent(Id(ActorEventType::AnimRun)); }

}  // namespace LumoGame
