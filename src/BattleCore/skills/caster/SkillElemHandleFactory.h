#pragma once

// Makes the element handle of a timeline element. Each handle kind is listed once, by its element record type, in
// the factory's table; an element without a listed kind gets no handle.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "BattleCore/skills/caster/SkillElementHandle.h"

namespace BattleCore {

class SkillElemHandleFactory {
 public:
  using Creator = std::unique_ptr<SkillElementHandle> (*)(const std::shared_ptr<SkillElemData>& elem);

  // The handle for the element, or null when its kind has none.
  template <class TElem>
  static std::unique_ptr<SkillElementHandle> Create(const std::shared_ptr<TElem>& elem) {
    Creator creator = Find(typeid(TElem));
    return creator ? creator(elem) : nullptr;
  }

  // The creator of a handle THandle constructed from the element record TElem.
  template <class TElem, class THandle>
  static std::unique_ptr<SkillElementHandle> Make(const std::shared_ptr<SkillElemData>& elem) {
    return std::make_unique<THandle>(std::static_pointer_cast<TElem>(elem));
  }

 private:
  static Creator Find(std::type_index elemType);
};

}  // namespace BattleCore
