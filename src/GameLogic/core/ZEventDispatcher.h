#pragma once

// The synchronous event bus of the game logic: event id to the chain of handlers registered for it.
//
// A send calls the handlers at once, in the order they were added, and works on the chain as it stood when it
// began: a handler added during a send is first called by the next one, and one removed during a send is still
// called in it (unless its owner was destroyed). All handlers of one id share one signature. Chains are
// immutable and rebuilt only on add and remove, so a matching send allocates nothing.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "GameLogic/core/StringId.h"
#include "GameLogic/core/ZEventHandler.h"
#include "GameLogic/core/ZLogger.h"

namespace LumoGame {
namespace detail {

template <class... A>
inline constexpr char kEventSignature = 0;

// Main thread only, so the count need not be atomic.
struct ZEventChainBase {
  explicit ZEventChainBase(const void* sig) : signature(sig) {}
  virtual ~ZEventChainBase() = default;
  const void* signature;
  int refs = 0;
};

template <class... A>
struct ZEventChain : ZEventChainBase {
  ZEventChain() : ZEventChainBase(&kEventSignature<A...>) {}
  std::vector<ZEventHandler<A...>> handlers;
};

class ZEventChainRef {
 public:
  ZEventChainRef() = default;
  explicit ZEventChainRef(ZEventChainBase* chain) : chain_(chain) { Retain(); }
  ZEventChainRef(const ZEventChainRef& other) : chain_(other.chain_) { Retain(); }
  ZEventChainRef& operator=(ZEventChainRef other) {
    std::swap(chain_, other.chain_);
    return *this;
  }
  ~ZEventChainRef() {
    if (chain_ != nullptr && --chain_->refs == 0) {
      delete chain_;
    }
  }
  ZEventChainBase* get() const { return chain_; }
  explicit operator bool() const { return chain_ != nullptr; }

 private:
  void Retain() {
    if (chain_ != nullptr) {
      ++chain_->refs;
    }
  }
  ZEventChainBase* chain_ = nullptr;
};

}  // namespace detail

// The handlers of one event id.
class ZEventDelegateData {
 public:
  explicit ZEventDelegateData(int32_t eventType) : m_eventType(eventType) {}

  template <class... A>
  bool AddHandler(const ZEventHandler<A...>& handler);
  template <class... A>
  void RmvHandler(const ZEventHandler<A...>& handler);

  // The chain a send invokes; empty when no handler is registered.
  const detail::ZEventChainRef& Chain() const { return m_handler; }
  int32_t EventType() const { return m_eventType; }

 private:
  template <class... A>
  const detail::ZEventChain<A...>* Typed() const;

  int32_t m_eventType;
  detail::ZEventChainRef m_handler;
};

class ZEventDispatcher {
 public:
  // True when added; false, with a report, when the handler was already registered for the id. A handler whose
  // signature differs from the id's other handlers is refused with an exception.
  template <class... A>
  static bool AddListener(int32_t eventType, const ZEventHandler<A...>& handler) {
    return Record(eventType).AddHandler(handler);
  }
  template <class Owner, class Base, class... B>
  static bool AddListener(int32_t eventType, Owner* owner, void (Base::*member)(B...)) {
    return AddListener(eventType, MakeEventHandler(owner, member));
  }

  template <class... A>
  static void RemoveListener(int32_t eventType, const ZEventHandler<A...>& handler) {
    if (ZEventDelegateData* record = Find(eventType)) {
      record->RmvHandler(handler);
    }
  }
  template <class Owner, class Base, class... B>
  static void RemoveListener(int32_t eventType, Owner* owner, void (Base::*member)(B...)) {
    RemoveListener(eventType, MakeEventHandler(owner, member));
  }

  // The argument types must be exactly those of the id's handlers; otherwise no handler runs.
  template <class... P>
  static void Send(int32_t eventType, const P&... args) {
    ZEventDelegateData* record = Find(eventType);
    if (record == nullptr || !record->Chain()) {
      return;
    }
    if (record->Chain().get()->signature != &detail::kEventSignature<P...>) {
      ReportMismatch(eventType);
      return;
    }
    detail::ZEventChainRef hold = record->Chain();  // a handler may rebuild the record's chain
    const auto& chain = static_cast<const detail::ZEventChain<P...>&>(*hold.get());
    for (const ZEventHandler<P...>& handler : chain.handlers) {
      if (handler.Alive()) {
        handler(args...);
      }
    }
  }

  // The record of an id, or null when nobody ever listened to it.
  static ZEventDelegateData* Find(int32_t eventType) {
    if (eventType >= 0 && static_cast<size_t>(eventType) < s_dense.size()) {
      return s_dense[static_cast<size_t>(eventType)];
    }
    return FindSparse(eventType);
  }

 private:
  static ZEventDelegateData& Record(int32_t eventType);
  static ZEventDelegateData* FindSparse(int32_t eventType);
  // Records by id for the small ids that StringId hands out; constant-initialised, so no guard on the hot path.
  static inline std::vector<ZEventDelegateData*> s_dense;
  static void ReportMismatch(int32_t eventType);
};

template <class... A>
const detail::ZEventChain<A...>* ZEventDelegateData::Typed() const {
  if (!m_handler) {
    return nullptr;
  }
  if (m_handler.get()->signature != &detail::kEventSignature<A...>) {
    return nullptr;
  }
  return static_cast<const detail::ZEventChain<A...>*>(m_handler.get());
}

template <class... A>
bool ZEventDelegateData::AddHandler(const ZEventHandler<A...>& handler) {
  const detail::ZEventChain<A...>* old = Typed<A...>();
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
  auto* chain = new detail::ZEventChain<A...>();
  detail::ZEventChainRef fresh(chain);
  if (old != nullptr) {
    std::copy_if(old->handlers.begin(), old->handlers.end(), std::back_inserter(chain->handlers),
                 [](const ZEventHandler<A...>& existing) { return existing.Alive(); });
  }
  chain->handlers.push_back(handler);
  m_handler = fresh;
  return true;
}

template <class... A>
void ZEventDelegateData::RmvHandler(const ZEventHandler<A...>& handler) {
  const detail::ZEventChain<A...>* old = Typed<A...>();
  size_t at = 0;
  while (old != nullptr && at < old->handlers.size() && !old->handlers[at].Same(handler)) {
    ++at;
  }
  if (old == nullptr || at == old->handlers.size()) {
    ZLogger::EditorFatal("delete handle failed, not exist, EvntId: {0}", StringId::HashToString(m_eventType));
    return;
  }
  if (old->handlers.size() == 1) {
    m_handler = detail::ZEventChainRef();
    return;
  }
  auto* chain = new detail::ZEventChain<A...>();
  detail::ZEventChainRef fresh(chain);
  chain->handlers = old->handlers;
  chain->handlers.erase(chain->handlers.begin() + static_cast<std::ptrdiff_t>(at));
  m_handler = fresh;
}

}  // namespace LumoGame
