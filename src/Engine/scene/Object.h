#pragma once

// The base of everything the engine owns and destroys: nodes and their components.
//
// An object has a name and a stable id. `Destroy` runs its destroy hooks at once and frees its memory at the
// end of the frame; `Ref`s to it read false from the first moment. That makes it safe for an object to destroy
// itself, or its parent, from inside its own callback.

#include <cstdint>
#include <string>

#include "Support/Ref.h"

namespace engine {

class Object : public lumo::Tracked {
 public:
  Object();
  ~Object() override = default;
  // A copy is a new object: same name, new id, alive, not destroyed. Cloning builds on this.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Unique for the life of the process; clones get new ids.
  int64_t InstanceId() const { return id_; }
  // False from the moment Destroy starts.
  bool IsDestroyed() const { return destroyed_; }

 protected:
  // Marks the object destroyed and turns every Ref to it false.
  void MarkDestroyed();

 private:
  std::string name_;
  int64_t id_;
  bool destroyed_ = false;
};

}  // namespace engine
