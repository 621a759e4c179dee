/*
 * Maps layer names to ids and ids to draw ranks through one process-wide table. Entries are added
 * but not removed, so an id stored by a renderer stays valid while `Set` changes the ranks behind
 * it.
 */
#include "Engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

struct Registry {
  std::vector<std::string> names{"Default"};  // by id
  std::vector<int> ranks{0};                  // by id
};

Registry& Layers() {
  static Registry registry;
  return registry;
}

int Find(std::string_view name) {
  auto& names = Layers().names;
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) {
    backToFront.push_back("Default");
  }
  // After {"A", "Default"}, "A" has id 1 and rank 0. A following {"Default"} keeps that id but
  // moves "A" to rank 1, behind "Default" at 0 in the list.
  auto& r = Layers();
  for (auto& rank : r.ranks) {
    rank = static_cast<int>(backToFront.size());  // layers no longer listed draw last
  }
  for (size_t i = 0; i < backToFront.size(); ++i) {
    int id = Find(backToFront[i]);
    if (id < 0) {
      r.names.push_back(backToFront[i]);
      r.ranks.push_back(0);
      id = static_cast<int>(r.names.size()) - 1;
    }
    // A name listed twice ends with the rank of its last position.
    r.ranks[static_cast<size_t>(id)] = static_cast<int>(i);
  }
}

int SortingLayers::IdOf(std::string_view name) {
  int id = Find(name);
  return id < 0 ? DefaultId() : id;
}

int SortingLayers::Rank(int id) {
  auto& r = Layers();
  if (id < 0 || static_cast<size_t>(id) >= r.ranks.size()) {
    id = DefaultId();
  }
  return r.ranks[static_cast<size_t>(id)];
}

const std::string& SortingLayers::NameOf(int id) {
  auto& r = Layers();
  return r.names[id >= 0 && static_cast<size_t>(id) < r.names.size() ? static_cast<size_t>(id) : 0];
}

int SortingLayers::DefaultId() { return 0; }

}  // namespace engine
