#pragma once

// The synchronous event bus of the game logic: event id to the chain of handlers registered for it.
//
// A send calls the handlers at once, in the order they were added, and works on the chain as it stood when it
// began: a handler added during a send is first called by the next one, and one removed during a send is still
// called in it (unless its owner was destroyed). All handlers of one id share one signature. Chains are
// immutable and rebuilt only on add and remove, so a matching send allocates nothing.

#include <cstdint>
#include <utility>
#include <vector>

#include "GameLogic/framework/core/StringId.h"
#include "GameLogic/framework/core/ZEventHandler.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {
namespace detail {

// The handlers of one id as they stand between two adds or removes, shared by the sends that run on it. One type
// for every signature (the handlers are kept as their base), so its code is compiled once, in the dispatcher.
// Main thread only, so the count need not be atomic.
struct ZEventChain {
  explicit ZEventChain(const void* sig) : signature(sig) {}
  const void* signature;
  int refs = 0;
  std::vector<ZEventHandlerBase> handlers;
};

class ZEventChainRef {
 public:
  ZEventChainRef() = default;
  explicit ZEventChainRef(ZEventChain* chain) : chain_(chain) { Retain(); }
  ZEventChainRef(const ZEventChainRef& other) : chain_(other.chain_) { Retain(); }
  ZEventChainRef& operator=(ZEventChainRef other) {
    std::swap(chain_, other.chain_);
    return *this;
  }
  ~ZEventChainRef() {
    if (chain_ != nullptr && --chain_->refs == 0) {
      Free(chain_);
    }
  }
  ZEventChain* get() const { return chain_; }
  explicit operator bool() const { return chain_ != nullptr; }

 private:
  void Retain() {
    if (chain_ != nullptr) {
      ++chain_->refs;
    }
  }
  static void Free(ZEventChain* chain);
  ZEventChain* chain_ = nullptr;
};

}  // namespace detail

// The handlers of one event id.
class ZEventDelegateData {
 public:
  explicit ZEventDelegateData(int32_t eventType) : m_eventType(eventType) {}

  // True when added; false, with a report, when the handler is already there. A handler whose signature differs
  // from the other handlers' is refused with an exception.
  bool AddHandler(const ZEventHandlerBase& handler);
  void RmvHandler(const ZEventHandlerBase& handler);

  // The chain a send invokes; empty when no handler is registered.
  const detail::ZEventChainRef& Chain() const { return m_handler; }
  int32_t EventType() const { return m_eventType; }

 private:
  // The current chain when its handlers have the given signature, else null.
  const detail::ZEventChain* Typed(const void* signature) const;

  int32_t m_eventType;
  detail::ZEventChainRef m_handler;
};

class ZEventDispatcher {
 public:
  // True when added; false, with a report, when the handler was already registered for the id. A handler whose
  // signature differs from the id's other handlers is refused with an exception.
  static bool AddListener(int32_t eventType, const ZEventHandlerBase& handler);
  template <class Owner, class Base, class... B>
  static bool AddListener(int32_t eventType, Owner* owner, void (Base::*member)(B...)) {
    return AddListener(eventType, MakeEventHandler(owner, member));
  }

  static void RemoveListener(int32_t eventType, const ZEventHandlerBase& handler);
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
    for (const ZEventHandlerBase& handler : hold.get()->handlers) {
      if (handler.Alive()) {
        ZEventHandler<P...>::Invoke(handler, args...);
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

}  // namespace LumoGame
