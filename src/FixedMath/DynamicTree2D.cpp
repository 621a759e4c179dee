/*
 * Finds the boxes that may overlap an area or lie on a segment by keeping them as leaves of a
 * binary tree whose inner nodes enclose both children. Leaves and inner nodes share one array and
 * link by index. Inserting or removing a leaf relinks its neighbours, then RefitUpwards restores
 * boxes, heights and balance up to the root. Queries and ray casts share one walk that skips
 * subtrees their test rejects.
 */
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

// Threads the free list through the parent field: in a freed slot it holds the next free id, not a
// tree link.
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

// Reinserts the leaf without freeing its slot, so the proxy keeps its id and user data.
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
    // Stopping here costs twice the combined perimeter; descending passes twice this node's growth
    // on to the child. If the perimeter grows from 10 to 12, stopping costs 24 and 4 is inherited:
    // a leaf child whose union measures 9 costs 13, an inner child growing from 8 to 9 costs 5, so
    // the walk enters the inner one.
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
  ReplaceChild(oldParent, sibling, newParent);
  RefitUpwards(newParent);
}

// Leaves the leaf's own slot allocated. Its parent, left with one child, is freed and the sibling
// takes its place, so inner nodes keep two children.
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
    FreeNode(parent);
    m_nodes[leaf].parent = kNull;
    RefitUpwards(grandParent);
    return;
  }
  FreeNode(parent);
  m_nodes[leaf].parent = kNull;
}

// The enter test runs when a node is popped, so a limit lowered by an earlier leaf already prunes
// the nodes still waiting. The visitor must not change the tree, because the stack holds ids that
// could be freed or reused.
template <class Enter, class Leaf>
void DynamicTree2D::Walk(const Enter& enter, const Leaf& leaf) const {
  std::vector<int32_t> stack;
  if (m_root != kNull) stack.push_back(m_root);
  while (!stack.empty()) {
    int32_t id = stack.back();
    stack.pop_back();
    const Node& node = m_nodes[id];
    if (!enter(node)) continue;
    if (node.IsLeaf()) {
      if (!leaf(id)) return;
    } else {
      stack.push_back(node.child2);
      stack.push_back(node.child1);
    }
  }
}

void DynamicTree2D::Query(const AABB2D& box, const std::function<bool(int32_t)>& visit) const {
  Walk([&](const Node& node) { return node.box.Overlaps(box); }, visit);
}

void DynamicTree2D::RayCast(TSVector2 p1, TSVector2 p2, FP maxFraction, const std::function<FP(int32_t, FP)>& visit,
                            FP radius) const {
  TSVector2 grow{radius, radius};
  auto enter = [&](const Node& node) {
    AABB2D box{node.box.lower - grow, node.box.upper + grow};
    return box.SegmentMayHit(p1, p2, maxFraction);
  };
  // Zero ends the cast, a positive value can only shorten it and a negative one changes nothing:
  // from 1, an answer of 0.4 lowers the limit to 0.4, and a later 0.7 leaves it there.
  auto leaf = [&](int32_t id) {
    FP value = visit(id, maxFraction);
    if (value == FP::Zero) return false;
    if (value > FP::Zero) maxFraction = FP::Min(maxFraction, value);
    return true;
  };
  Walk(enter, leaf);
}

void DynamicTree2D::RefitUpwards(int32_t start) {
  for (int32_t index = start; index != kNull;) {
    index = Balance(index);
    Node& node = m_nodes[index];
    node.height = 1 + std::max(m_nodes[node.child1].height, m_nodes[node.child2].height);
    node.box = m_nodes[node.child1].box.Union(m_nodes[node.child2].box);
    index = node.parent;
  }
}

void DynamicTree2D::ReplaceChild(int32_t parent, int32_t oldChild, int32_t newChild) {
  if (parent == kNull) {
    m_root = newChild;
  } else if (m_nodes[parent].child1 == oldChild) {
    m_nodes[parent].child1 = newChild;
  } else {
    m_nodes[parent].child2 = newChild;
  }
}

// Lifts the deeper child of `a` above it; returns the node now in a's place.
int32_t DynamicTree2D::Balance(int32_t a) {
  if (m_nodes[a].IsLeaf() || m_nodes[a].height < 2) return a;
  int32_t b = m_nodes[a].child1, c = m_nodes[a].child2;
  int32_t balance = m_nodes[c].height - m_nodes[b].height;
  if (balance >= -1 && balance <= 1) return a;
  bool liftSecond = balance > 1;
  int32_t up = liftSecond ? c : b;    // the child that moves above a
  int32_t stay = liftSecond ? b : c;  // a's other child, which stays
  int32_t f = m_nodes[up].child1, g = m_nodes[up].child2;
  // Keeping the taller grandchild high is what lowers the subtree: with a's children at heights 0
  // and 2, and f and g at 1 and 0, g moves under a, a drops to 1 and up ends at 2 where a stood at
  // 3.
  int32_t keep = m_nodes[f].height > m_nodes[g].height ? f : g;  // stays under `up`
  int32_t give = keep == f ? g : f;                              // moves under a
  m_nodes[up].child1 = a;
  m_nodes[up].parent = m_nodes[a].parent;
  ReplaceChild(m_nodes[a].parent, a, up);
  m_nodes[a].parent = up;
  m_nodes[up].child2 = keep;
  if (liftSecond) {
    m_nodes[a].child2 = give;
  } else {
    m_nodes[a].child1 = give;
  }
  m_nodes[give].parent = a;
  // The order matters: up's box and height are built from a's new ones.
  m_nodes[a].box = m_nodes[stay].box.Union(m_nodes[give].box);
  m_nodes[a].height = 1 + std::max(m_nodes[stay].height, m_nodes[give].height);
  m_nodes[up].box = m_nodes[a].box.Union(m_nodes[keep].box);
  m_nodes[up].height = 1 + std::max(m_nodes[a].height, m_nodes[keep].height);
  return up;
}

int32_t DynamicTree2D::Height() const { return m_root == kNull ? 0 : m_nodes[m_root].height; }

}  // namespace BattleCore
