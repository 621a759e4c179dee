#pragma once

// The single component of a type (for types that are not behaviour singletons), on a persistent root node named "_" and
// the type's name, made on first use.

#include <string>

#include "Engine/scene/World.h"
#include "Support/TypeName.h"

template <class T>
struct PersistentSingleton {
  // Null while no world exists.
  static T* Instance() {
    if (!engine::World::Exists()) return nullptr;
    engine::World& world = engine::World::Current();
    const std::string name = "_" + lumo::TypeName<T>();
    engine::Node* node = world.Find(name);
    if (!node) {
      node = &world.CreateNode(name);
      world.MarkPersistent(*node);
    }
    return &node->template GetOrAddComponent<T>();
  }
};
