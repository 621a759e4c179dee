#include "FixedMath/DynamicTree2D.h"

#include <algorithm>

namespace BattleCore {
namespace {

const FP kMargin = FP::FromRaw(int64_t{1} << 22);  // about 0.001

AABB2D Fatten(const AABB2D& box) {
  TSVector2 margin{kMargin, kMargin};
  return {box.lower - margin, box.upper + margin};
}

}  // namespace

int32_t DynamicTree2D::AllocateNode() {
  if (m_freeList != kNull) {
    int32_t id = m_freeList;
    m_freeList = m_nodes[id].parent;
    m_nodes[id] = Node{};
    return id;
  }
  m_nodes.emplace_back();
  return static_cast<int32_t>(m_nodes.size() - 1);
}

void DynamicTree2D::FreeNode(int32_t id) {
  m_nodes[id] = Node{};
  m_nodes[id].parent = m_freeList;
  m_freeList = id;
}

int32_t DynamicTree2D::CreateProxy(const AABB2D& box, void* userData) {
  int32_t id = AllocateNode();
  m_nodes[id].box = Fatten(box);
  m_nodes[id].userData = userData;
  InsertLeaf(id);
  ++m_proxyCount;
  return id;
}

void DynamicTree2D::DestroyProxy(int32_t proxyId) {
  RemoveLeaf(proxyId);
  FreeNode(proxyId);
  --m_proxyCount;
}

void DynamicTree2D::MoveProxy(int32_t proxyId, const AABB2D& box) {
  RemoveLeaf(proxyId);
  m_nodes[proxyId].box = Fatten(box);
  InsertLeaf(proxyId);
}

void DynamicTree2D::InsertLeaf(int32_t leaf) {
  if (m_root == kNull) {
    m_root = leaf;
    m_nodes[leaf].parent = kNull;
    return;
  }
  // Walk down to the sibling that grows the total perimeter least.
  AABB2D leafBox = m_nodes[leaf].box;
  int32_t index = m_root;
  while (!m_nodes[index].IsLeaf()) {
    const Node& node = m_nodes[index];
    FP combined = node.box.Union(leafBox).Perimeter();
    FP cost = FP::Two * combined;
    FP inherited = FP::Two * (combined - node.box.Perimeter());
    auto descendCost = [&](int32_t child) {
      const Node& c = m_nodes[child];
      FP grown = c.box.Union(leafBox).Perimeter();
      return c.IsLeaf() ? grown + inherited : grown - c.box.Perimeter() + inherited;
    };
    FP cost1 = descendCost(node.child1);
    FP cost2 = descendCost(node.child2);
    if (cost < cost1 && cost < cost2) break;
    index = cost1 <= cost2 ? node.child1 : node.child2;
  }
  int32_t sibling = index;
  int32_t oldParent = m_nodes[sibling].parent;
  int32_t newParent = AllocateNode();
  m_nodes[newParent].parent = oldParent;
  m_nodes[newParent].box = m_nodes[sibling].box.Union(leafBox);
  m_nodes[newParent].child1 = sibling;
  m_nodes[newParent].child2 = leaf;
  m_nodes[sibling].parent = newParent;
  m_nodes[leaf].parent = newParent;
  if (oldParent == kNull) {
    m_root = newParent;
  } else if (m_nodes[oldParent].child1 == sibling) {
    m_nodes[oldParent].child1 = newParent;
  } else {
    m_nodes[oldParent].child2 = newParent;
  }
  for (int32_t up = oldParent; up != kNull; up = m_nodes[up].parent) {
    m_nodes[up].box = m_nodes[m_nodes[up].child1].box.Union(m_nodes[m_nodes[up].child2].box);
  }
}

void DynamicTree2D::RemoveLeaf(int32_t leaf) {
  if (leaf == m_root) {
    m_root = kNull;
    return;
  }
  int32_t parent = m_nodes[leaf].parent;
  int32_t grandParent = m_nodes[parent].parent;
  int32_t sibling = m_nodes[parent].child1 == leaf ? m_nodes[parent].child2 : m_nodes[parent].child1;
  if (grandParent == kNull) {
    m_root = sibling;
    m_nodes[sibling].parent = kNull;
  } else {
    if (m_nodes[grandParent].child1 == parent) {
      m_nodes[grandParent].child1 = sibling;
    } else {
      m_nodes[grandParent].child2 = sibling;
    }
    m_nodes[sibling].parent = grandParent;
    for (int32_t up = grandParent; up != kNull; up = m_nodes[up].parent) {
      m_nodes[up].box = m_nodes[m_nodes[up].child1].box.Union(m_nodes[m_nodes[up].child2].box);
    }
  }
  FreeNode(parent);
  m_nodes[leaf].parent = kNull;
}

void DynamicTree2D::Query(const AABB2D& box, const std::function<bool(int32_t)>& visit) const {
  std::vector<int32_t> stack;
  if (m_root != kNull) stack.push_back(m_root);
  while (!stack.empty()) {
    int32_t id = stack.back();
    stack.pop_back();
    const Node& node = m_nodes[id];
    if (!node.box.Overlaps(box)) continue;
    if (node.IsLeaf()) {
      if (!visit(id)) return;
    } else {
      stack.push_back(node.child2);
      stack.push_back(node.child1);
    }
  }
}

void DynamicTree2D::RayCast(TSVector2 p1, TSVector2 p2, FP maxFraction, const std::function<FP(int32_t, FP)>& visit,
                            FP radius) const {
  TSVector2 grow{radius, radius};
  std::vector<int32_t> stack;
  if (m_root != kNull) stack.push_back(m_root);
  while (!stack.empty()) {
    int32_t id = stack.back();
    stack.pop_back();
    const Node& node = m_nodes[id];
    AABB2D box{node.box.lower - grow, node.box.upper + grow};
    if (!box.SegmentMayHit(p1, p2, maxFraction)) continue;
    if (node.IsLeaf()) {
      FP value = visit(id, maxFraction);
      if (value == FP::Zero) return;
      if (value > FP::Zero) maxFraction = FP::Min(maxFraction, value);
    } else {
      stack.push_back(node.child2);
      stack.push_back(node.child1);
    }
  }
}

int32_t DynamicTree2D::HeightOf(int32_t id) const {
  const Node& node = m_nodes[id];
  if (node.IsLeaf()) return 0;
  return 1 + std::max(HeightOf(node.child1), HeightOf(node.child2));
}

int32_t DynamicTree2D::Height() const { return m_root == kNull ? 0 : HeightOf(m_root); }

}  // namespace BattleCore
