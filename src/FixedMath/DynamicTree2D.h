#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "FixedMath/Shape2D.h"

namespace BattleCore {

// A dynamic bounding-volume tree of boxes, the broad phase of the 2D world. Leaves hold the given box
// enlarged by a small margin, so that the exact shape tests behind it never miss a boundary case.
// It is kept balanced by rotations, so a line of walls does not become a list. Its shape depends only on the order of
// insertions and removals, so queries visit leaves in the same order on every machine.
class DynamicTree2D {
 public:
  static constexpr int32_t kNull = -1;

  int32_t CreateProxy(const AABB2D& box, void* userData);
  void DestroyProxy(int32_t proxyId);
  // Replaces the proxy's box (re-inserting the leaf).
  void MoveProxy(int32_t proxyId, const AABB2D& box);
  void* GetUserData(int32_t proxyId) const { return m_nodes[proxyId].userData; }
  const AABB2D& GetFatAABB(int32_t proxyId) const { return m_nodes[proxyId].box; }

  // Calls visit(proxyId) for each leaf whose box overlaps `box`; visit returns false to stop.
  void Query(const AABB2D& box, const std::function<bool(int32_t)>& visit) const;
  // Calls visit(proxyId, maxFraction) for each leaf whose box the segment p1 → p2 may meet within the current
  // maximum fraction; visit returns the new maximum (0 stops, a negative value leaves it unchanged).
  // With a radius the boxes are grown by it, for a swept circle.
  void RayCast(TSVector2 p1, TSVector2 p2, FP maxFraction, const std::function<FP(int32_t, FP)>& visit,
               FP radius = FP::Zero) const;

  int32_t ProxyCount() const { return m_proxyCount; }
  // The number of levels below the root (0 for an empty tree or a single leaf).
  int32_t Height() const;

 private:
  struct Node {
    AABB2D box;
    void* userData = nullptr;
    int32_t parent = kNull;  // the next free node while on the free list
    int32_t child1 = kNull;
    int32_t child2 = kNull;
    int32_t height = 0;  // 0 for a leaf
    bool IsLeaf() const { return child1 == kNull; }
  };

  int32_t AllocateNode();
  void FreeNode(int32_t id);
  void InsertLeaf(int32_t leaf);
  void RemoveLeaf(int32_t leaf);
  // Refits the boxes and heights from `start` up to the root, rotating where one side grew two levels deeper.
  void RefitUpwards(int32_t start);
  int32_t Balance(int32_t id);
  void ReplaceChild(int32_t parent, int32_t oldChild, int32_t newChild);
  // Depth first, first child before second, into the nodes that enter(node) admits; leaf(proxyId) returns false
  // to stop.
  template <class Enter, class Leaf>
  void Walk(const Enter& enter, const Leaf& leaf) const;

  std::vector<Node> m_nodes;
  int32_t m_root = kNull;
  int32_t m_freeList = kNull;
  int32_t m_proxyCount = 0;
};

}  // namespace BattleCore
