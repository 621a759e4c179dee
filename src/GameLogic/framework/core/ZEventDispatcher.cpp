/*
 * Registers and removes event handlers and owns the records that hold them. Adding creates an id's
 * record on demand, removing only looks it up, and both leave it to ZEventDelegateData to build a
 * new chain and swap it in. The map in Records owns the records, while s_dense holds plain
 * pointers to those with small ids. Records are not erased, which keeps these pointers valid.
 */
#include "GameLogic/framework/core/ZEventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace LumoGame {
namespace {

// Ids are small consecutive numbers, so most records sit in a vector indexed by id.
constexpr int32_t kDenseLimit = 1 << 16;

// A function-local static is built on first use, so a listener may register during static
// initialisation.
std::unordered_map<int32_t, std::unique_ptr<ZEventDelegateData>>& Records() {
  static std::unordered_map<int32_t, std::unique_ptr<ZEventDelegateData>> records;
  return records;
}

}  // namespace

namespace detail {

void ZEventChainRef::Free(ZEventChain* chain) { delete chain; }

}  // namespace detail

// Null means either no handlers or another signature; AddHandler tells the two apart by looking at
// m_handler as well.
const detail::ZEventChain* ZEventDelegateData::Typed(const void* signature) const {
  if (!m_handler || m_handler.get()->signature != signature) {
    return nullptr;
  }
  return m_handler.get();
}

bool ZEventDelegateData::AddHandler(const ZEventHandlerBase& handler) {
  const detail::ZEventChain* old = Typed(handler.Signature());
  if (m_handler && old == nullptr) {
    throw std::invalid_argument("event handler signature differs from the other handlers of " +
                                StringId::HashToString(m_eventType));
  }
  // A handler whose owner is gone is dropped here: a new object at the freed address must not be taken for it.
  if (old != nullptr) {
    for (const auto& existing : old->handlers) {
      if (existing.Alive() && existing.Same(handler)) {
        ZLogger::EditorFatal("repeate add handler");
        return false;
      }
    }
  }
  auto* chain = new detail::ZEventChain(handler.Signature());
  // The reference takes ownership before anything is copied, so an exception while copying frees
  // the new chain and leaves the record on its old one.
  detail::ZEventChainRef fresh(chain);
  if (old != nullptr) {
    std::copy_if(old->handlers.begin(), old->handlers.end(), std::back_inserter(chain->handlers),
                 [](const ZEventHandlerBase& existing) { return existing.Alive(); });
  }
  chain->handlers.push_back(handler);
  // This gives up the record's hold on the old chain, which may free it, so `old` must not be used
  // afterwards. A running send keeps its own reference.
  m_handler = fresh;
  return true;
}

void ZEventDelegateData::RmvHandler(const ZEventHandlerBase& handler) {
  const detail::ZEventChain* old = Typed(handler.Signature());
  size_t at = 0;
  while (old != nullptr && at < old->handlers.size() && !old->handlers[at].Same(handler)) {
    ++at;
  }
  if (old == nullptr || at == old->handlers.size()) {
    ZLogger::EditorFatal("delete handle failed, not exist, EvntId: {0}", StringId::HashToString(m_eventType));
    return;
  }
  if (old->handlers.size() == 1) {
    // An empty reference, not an empty chain, also forgets the signature, so the next handler
    // added may have a different one.
    m_handler = detail::ZEventChainRef();
    return;
  }
  auto* chain = new detail::ZEventChain(old->signature);
  detail::ZEventChainRef fresh(chain);
  chain->handlers = old->handlers;
  chain->handlers.erase(chain->handlers.begin() + static_cast<std::ptrdiff_t>(at));
  m_handler = fresh;
}

bool ZEventDispatcher::AddListener(int32_t eventType, const ZEventHandlerBase& handler) {
  return Record(eventType).AddHandler(handler);
}

// An id that never had a listener is passed over silently; a handler missing from an existing
// record is reported.
void ZEventDispatcher::RemoveListener(int32_t eventType, const ZEventHandlerBase& handler) {
  if (ZEventDelegateData* record = Find(eventType)) {
    record->RmvHandler(handler);
  }
}

ZEventDelegateData* ZEventDispatcher::FindSparse(int32_t eventType) {
  if (eventType >= 0 && eventType < kDenseLimit) {
    return nullptr;  // would be in the dense table
  }
  auto found = Records().find(eventType);
  return found == Records().end() ? nullptr : found->second.get();
}

ZEventDelegateData& ZEventDispatcher::Record(int32_t eventType) {
  if (ZEventDelegateData* existing = Find(eventType)) {
    return *existing;
  }
  auto& slot = Records()[eventType];
  slot = std::make_unique<ZEventDelegateData>(eventType);
  if (eventType >= 0 && eventType < kDenseLimit) {
    auto& dense = s_dense;
    if (dense.size() <= static_cast<size_t>(eventType)) {
      // Ids skipped by the growth get null, which Find returns as "no record": id 10 in an empty
      // table makes 11 entries, the first ten of them null.
      dense.resize(static_cast<size_t>(eventType) + 1, nullptr);
    }
    dense[static_cast<size_t>(eventType)] = slot.get();
  }
  return *slot;
}

void ZEventDispatcher::ReportMismatch(int32_t eventType) {
  ZLogger::EditorFatal("[ZEventDispatcher]Callback fatal. param not match. EventTypeName:{0}",
                       StringId::HashToString(eventType));
}

}  // namespace LumoGame
