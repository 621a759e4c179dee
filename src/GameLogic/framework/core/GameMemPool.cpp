/*
 * Keeps plain pointers to the pools, each listed once and none owned here.
 */
#include "GameLogic/framework/core/GameMemPool.h"

namespace LumoGame {

void ZMemPoolMgr::RegMemPool(ZMemPoolBase& pool) {
  BLogger::Assert(std::find(m_listPool.begin(), m_listPool.end(), &pool) == m_listPool.end());
  m_listPool.push_back(&pool);
}

}  // namespace LumoGame
