#pragma once

// Builds the follow-up handles of a skill display: one per element with a follow-up trigger, by element array in
// a fixed order and each array in index order. Elements without a follow-up form are ignored.

#include <functional>
#include <memory>

namespace BattleCore {

class SkillDispData;
class SkillElementRepeatHandle;

class SkillRepeatHandleFactory {
 public:
  using AddHandle = std::function<void(std::unique_ptr<SkillElementRepeatHandle>)>;
  static void Build(const SkillDispData& dispData, const AddHandle& add);
};

}  // namespace BattleCore
