#include "BattleCore/skills/caster/SkillElemHandleFactory.h"

#include "BattleCore/skills/caster/HeroSkillPreviewCtrl.h"

namespace BattleCore {

namespace {

using Table = std::unordered_map<std::type_index, SkillElemHandleFactory::Creator>;

template <class TElem, class THandle>
void Add(Table& table) {
  table[typeid(TElem)] = &SkillElemHandleFactory::Make<TElem, THandle>;
}

Table BuildTable() {
  Table table;
  // TODO(bullets): the bullet and shoot-point handles.
  return table;
}

}  // namespace

SkillElemHandleFactory::Creator SkillElemHandleFactory::Find(std::type_index elemType) {
  static const Table table = BuildTable();
  auto it = table.find(elemType);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace BattleCore
