/*
 * Queues events for an entity, hands them to its visual and recycles nodes and pooled parameters
 * through the context. An event moves from SendEvent into a node, is exposed through the entity's
 * EventParam while Flush calls the visual, and is then released. A pooled parameter has to go back
 * on each way out: delivery, merging, clearing or being dropped. The factory at the end creates
 * and frees the visuals themselves.
 */
#include "BattleCore/kernel/EntityVisual.h"

#include <algorithm>
#include <exception>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/Entity.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// The driver may be absent; the log line is written either way.
void Report(const std::string& title, const std::string& text) {
  if (IBattleCoreDriver* driver = BattleContext::Driver()) driver->ReportException(title, text);
  BLogger::Warning("{0}||{1}", title, text);
}

}  // namespace

void EntityVisualParamPools::FreeEventParam(int32_t eventId, VisualParamObject* param) {
  auto it = m_dictPoolCache.find(eventId);
  // A list exists once CreateEventParam has been called for the id. An object that finds no list
  // isn't reused, but m_owned still keeps it alive until the pools are destroyed.
  if (it != m_dictPoolCache.end() && param) it->second.push_back(param);
}

void EntityVisualEventParam::FreeEventParam(BattleContext& context, int32_t eventId, const VisualEventParam& param) {
  // The other kinds of parameter are borrowed or clean up after themselves, so nothing is returned
  // for them.
  if (const auto* pooled = std::get_if<PooledVisualParam>(&param))
    context.VisualParamPools().FreeEventParam(eventId, pooled->obj);
}

void EntityVisualEventParam::BeginDispatchEvent(int32_t eventId, const VisualEventParam& param) {
  m_eventId = eventId;
  m_currEventParam = param;
}

void EntityVisualEventParam::EndDispatchEvent() {
  m_eventId = 0;
  m_currEventParam = std::monostate{};
}

void EntityVisualEventNode::InitFromPool() {
  eventId = 0;
  eventParam = std::monostate{};
  context = nullptr;
}

void EntityVisualEventNode::Destroy() {
  if (context) EntityVisualEventParam::FreeEventParam(*context, eventId, eventParam);
  // Forgetting the parameter keeps a second Destroy from putting the same object into the pool
  // twice.
  eventParam = std::monostate{};
}

void EntityVisualEventNode::UpdateEventParam(VisualEventParam newParam) {
  // The replaced parameter goes back under the node's event id, which a merge leaves unchanged.
  if (context) EntityVisualEventParam::FreeEventParam(*context, eventId, eventParam);
  eventParam = std::move(newParam);
}

// ---- the queue

void EntityVisualEventCache::Release(std::unique_ptr<EntityVisualEventNode> node) {
  if (!node) return;
  BattleContext* context = node->context;
  if (context) {
    // Free calls Destroy on the node, so the parameter is given back on this path too.
    context->Pools().Pool<EntityVisualEventNode>().Free(std::move(node));
  } else {
    node->Destroy();
  }
}

// The visual must exist at the time of sending: events sent before CreateVisual are not kept for
// it.
void EntityVisualEventCache::SendEvent(int32_t eventId, VisualEventParam param, bool canMerge) {
  if (!m_ownEntity.visual) {
    // Nothing shows the event (a battle run without visuals): its pooled parameter goes back at once, or
    // every skill cast would leave one behind for the rest of the battle.
    if (m_ownEntity.HasContext()) EntityVisualEventParam::FreeEventParam(m_ownEntity.Context(), eventId, param);
    return;
  }
  if (canMerge) {
    // Slots may be null here, because a flush in progress has already moved their nodes out.
    auto it = std::find_if(m_listEvent.begin(), m_listEvent.end(),
                           [&](const auto& node) { return node && node->eventId == eventId; });
    if (it != m_listEvent.end()) {
      auto node = std::move(*it);
      m_listEvent.erase(it);
      node->UpdateEventParam(std::move(param));
      // A merged event takes the newest place: with 1 and 102 queued, sending 1 again leaves 102,
      // then 1.
      m_listEvent.push_back(std::move(node));
      return;
    }
  }
  BattleContext& context = m_ownEntity.Context();
  auto node = context.Pools().Pool<EntityVisualEventNode>().Alloc();
  node->context = &context;
  node->eventId = eventId;
  node->eventParam = std::move(param);
  m_listEvent.push_back(std::move(node));
}

void EntityVisualEventCache::Flush() {
  // During a job nothing is delivered or lost; the events wait for a later flush.
  if (!m_ownEntity.HasContext() || m_ownEntity.Context().IsJobStatus) return;
  if (m_listEvent.empty()) return;
  if (!m_ownEntity.visual) {
    Clear();
    return;
  }
  // The visual may send events while handling one. An index survives the vector's reallocation,
  // and reading the size on each pass lets appended events go out in this same loop.
  for (size_t i = 0; i < m_listEvent.size(); ++i) {
    auto node = std::move(m_listEvent[i]);
    // A nested flush starts at the front again and meets the slots already emptied by the outer
    // one.
    if (!node) continue;
    m_ownEntity.EventParam().BeginDispatchEvent(node->eventId, node->eventParam);
    try {
      if (m_ownEntity.visual) m_ownEntity.visual->OnEntityEvent(node->eventId);
    } catch (const std::exception& e) {
      // A standard exception costs this one delivery; the node is still released and the loop goes
      // on.
      Report(lumo::Format("[Exception]sendVisualEvent error!eventId:{0}.", node->eventId), e.what());
    }
    // Must come before Release, so that EventParam no longer refers to a pooled object that is
    // free for reuse.
    m_ownEntity.EventParam().EndDispatchEvent();
    Release(std::move(node));
  }
  m_listEvent.clear();
}

void EntityVisualEventCache::Clear() {
  // The queue is detached first, so it is already empty while the nodes are being released.
  auto events = std::move(m_listEvent);
  m_listEvent.clear();
  for (auto& node : events) Release(std::move(node));
}

// ---- the factory

void EntityVisualFactory::RegVisualFactory(int32_t typeId, AllocVisual alloc, BattleCore::FreeVisual free) {
  if (m_dictAllocFactory.contains(typeId))
    throw std::logic_error(lumo::Format("visual factory of entity type {0} registered twice", typeId));
  m_dictAllocFactory[typeId] = std::move(alloc);
  m_dictFreeFactory[typeId] = std::move(free);
}

IEntityVisual* EntityVisualFactory::CreateVisual(Entity& entity) {
  const int32_t typeId = entity.GetTypeId();
  auto it = m_dictAllocFactory.find(typeId);
  // No factory, an empty function and a caught exception all give null, which callers treat as
  // having no visual.
  if (it == m_dictAllocFactory.end() || !it->second) return nullptr;
  try {
    return it->second(typeId, entity);
  } catch (const std::exception& e) {
    Report(lumo::Format("[Exception]EntityVisualFactory.CreateVisual. typeId:{0}.", typeId), e.what());
    return nullptr;
  }
}

void EntityVisualFactory::FreeVisual(Entity& entity) {
  const int32_t typeId = entity.GetTypeId();
  auto it = m_dictFreeFactory.find(typeId);
  // Without a registered free function the visual pointer is left as it is.
  if (!entity.visual || it == m_dictFreeFactory.end() || !it->second) return;
  try {
    it->second(typeId, entity.visual);
  } catch (const std::exception& e) {
    Report(lumo::Format("[Exception]EntityVisualFactory.FreeVisual. typeId:{0}.", typeId), e.what());
  }
  // Cleared even after a caught exception, so the same visual is not freed twice.
  entity.visual = nullptr;
}

}  // namespace BattleCore
