#pragma once

// Per-class free lists of reusable objects, so that short-lived view and battle objects are reused instead of
// allocated each time: last in, first out, no allocation once warm.

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "GameLogic/framework/core/Singleton.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class IMemPoolObject {
 public:
  virtual ~IMemPoolObject() = default;
  // Makes the object ready for use.
  virtual void InitFromPool() = 0;
  // Releases what it holds before it returns to the pool.
  virtual void Destroy() = 0;
};

class ZMemPoolBase {
 public:
  virtual ~ZMemPoolBase() = default;
};

class ZMemPoolMgr : public Singleton<ZMemPoolMgr> {
 public:
  void RegMemPool(ZMemPoolBase& pool);
  size_t PoolCount() const { return m_listPool.size(); }

 private:
  std::vector<ZMemPoolBase*> m_listPool;
};

// Objects leave the pool owned by the caller and come back through Free, so none can be in the list twice. The
// free stack is the battle kernel's; each type has one process-wide pool, registered with the manager.
template <class T>
class GameMemPool : public ZMemPoolBase, public BattleCore::FMemPool<T>, public Singleton<GameMemPool<T>> {
 public:
  GameMemPool() { ZMemPoolMgr::Instance().RegMemPool(*this); }
  size_t FreeCount() const { return this->Count(); }
};

// The comparer of maps keyed by 64-bit unsigned integers.
struct UlongEqualityComparer {
  static const UlongEqualityComparer& Comparer() {
    static const UlongEqualityComparer compare;
    return compare;
  }
  bool Equals(uint64_t x, uint64_t y) const { return x == y; }
  int32_t GetHashCode(uint64_t v) const {
    return static_cast<int32_t>(static_cast<uint32_t>(v >> 32) * 31u + static_cast<uint32_t>(v));
  }
  size_t operator()(uint64_t v) const { return static_cast<uint32_t>(GetHashCode(v)); }
};

// The three parameter slots that the child pages of a window share.
class ChildPageSharData {
 public:
  const std::any& Param1() const { return m_arrParams[0]; }
  const std::any& Param2() const { return m_arrParams[1]; }
  const std::any& Param(int32_t index) const { return m_arrParams.at(static_cast<size_t>(index)); }
  // An index of 3 or more is ignored.
  void SetParam(int32_t paramIdx, std::any param) {
    if (paramIdx >= 0 && paramIdx < 3) {
      m_arrParams[static_cast<size_t>(paramIdx)] = std::move(param);
    }
  }

 private:
  std::array<std::any, 3> m_arrParams;
};

}  // namespace LumoGame
