#pragma once

// Free-object stacks that keep a battle's frames free of allocation.
//
// Every pool belongs to one battle context (`BattleContext::Pools`), so battles on separate threads never share a
// stack. A pool registers with its context's `FMemPoolMgr` on first use; destroying a battle empties every
// registered stack, in first-use order.

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Support/TypeName.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// The contract of a pooled object: reset before reuse, release what it holds when returned.
class FMemPoolObject {
 public:
  virtual ~FMemPoolObject() = default;
  virtual void InitFromPool() {}
  virtual void Destroy() {}
};

class FMemPoolBase {
 public:
  virtual ~FMemPoolBase() = default;
  virtual void ClearPool() = 0;
  virtual size_t Count() const = 0;
};

// A stack of free objects of one type; most recently freed first.
template <class T>
class FMemPool : public FMemPoolBase {
 public:
  std::unique_ptr<T> Alloc() {
    std::unique_ptr<T> obj;
    if (m_objPool.empty()) {
      obj = std::make_unique<T>();
    } else {
      obj = std::move(m_objPool.back());
      m_objPool.pop_back();
    }
    obj->InitFromPool();
    return obj;
  }

  void Free(std::unique_ptr<T> obj) {
    if (!obj) return;
    obj->Destroy();
    m_objPool.push_back(std::move(obj));
  }

  void ClearPool() override {
    BLogger::Info("clear memory[{0}] count[{1}]", lumo::TypeName<T>(), m_objPool.size());
    m_objPool.clear();
  }
  size_t Count() const override { return m_objPool.size(); }

 private:
  std::vector<std::unique_ptr<T>> m_objPool;
};

// A stack of free collections; a collection is emptied when it is taken and when it is returned.
template <class C>
class FCollectionPool : public FMemPoolBase {
 public:
  std::unique_ptr<C> Alloc() {
    std::unique_ptr<C> coll;
    if (m_objPool.empty()) {
      coll = std::make_unique<C>();
    } else {
      coll = std::move(m_objPool.back());
      m_objPool.pop_back();
    }
    coll->clear();
    return coll;
  }

  void Free(std::unique_ptr<C> coll) {
    if (!coll) return;
    coll->clear();
    m_objPool.push_back(std::move(coll));
  }

  void ClearPool() override {
    BLogger::Info("clear memory[{0}] count[{1}]", lumo::TypeName<C>(), m_objPool.size());
    m_objPool.clear();
  }
  size_t Count() const override { return m_objPool.size(); }

 private:
  std::vector<std::unique_ptr<C>> m_objPool;
};

// A stack of free objects without hooks; never registered and never cleared, so its objects outlive battles.
template <class T>
class FDataPool {
 public:
  std::unique_ptr<T> Alloc() {
    if (m_objPool.empty()) return std::make_unique<T>();
    auto obj = std::move(m_objPool.back());
    m_objPool.pop_back();
    return obj;
  }
  void Free(std::unique_ptr<T> obj) {
    if (obj) m_objPool.push_back(std::move(obj));
  }

 private:
  std::vector<std::unique_ptr<T>> m_objPool;
};

// The pools of one battle context, in the order they were first used.
class FMemPoolMgr {
 public:
  template <class T>
  FMemPool<T>& Pool() {
    return Get<FMemPool<T>>();
  }
  template <class C>
  FCollectionPool<C>& CollectionPool() {
    return Get<FCollectionPool<C>>();
  }
  template <class T>
  FDataPool<T>& DataPool() {
    auto& slot = m_dataPools[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<FDataPool<T>>();
    return *static_cast<FDataPool<T>*>(slot.get());
  }

  void ClearAllPool() {
    for (auto& pool : m_listPool) pool->ClearPool();
  }
  size_t PoolCount() const { return m_listPool.size(); }

 private:
  template <class P>
  P& Get() {
    auto [it, added] = m_index.try_emplace(std::type_index(typeid(P)), m_listPool.size());
    if (added) m_listPool.push_back(std::make_unique<P>());
    return *static_cast<P*>(m_listPool[it->second].get());
  }

  std::vector<std::unique_ptr<FMemPoolBase>> m_listPool;
  std::unordered_map<std::type_index, size_t> m_index;
  std::unordered_map<std::type_index, std::shared_ptr<void>> m_dataPools;
};

// A pooled listener record of the actor event bus.
class EventRegInfo : public FMemPoolObject {
 public:
  void Init(std::any cb, const void* registeredBy) {
    callback = std::move(cb);
    owner = registeredBy;
    deleted = false;
  }
  void InitFromPool() override {
    callback.reset();
    owner = nullptr;
    deleted = false;
  }

  std::any callback;  // a callback of any signature
  const void* owner = nullptr;
  bool deleted = false;  // withdrawn while events are being dispatched
};

// One process-wide instance of a stateless or read-only service, created on first use.
template <class T>
class FSingleton {
 public:
  static T& Instance() {
    static T sInstance;  // thread-safe creation
    return sInstance;
  }
};

}  // namespace BattleCore
