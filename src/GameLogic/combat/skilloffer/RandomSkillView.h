#pragma once

// What the random-skill windows share: the kinds of a library row, the own role, the level a skill has in the
// running battle, and the star row of a library skill.

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

namespace LumoGame {

class StarItemTemp;
class UIWindowBase;

namespace RandomSkillView {

enum FuncType : int32_t { kFuncSkill = 1, kFuncSubSkill = 2, kFuncBuff = 3, kFuncReward = 4 };
enum ClasifyType : int32_t { kClasifyNone = 0, kClasifyAttack = 1, kClasifyDefence = 2, kClasifySupply = 3 };

inline constexpr const char* kActiveStar = "zd_icon_tar_02";

uint64_t OwnRoleId();
// The player's level of a library skill in the running battle; 0 before it is learnt.
int32_t PlayerSkillLevel(int32_t libraryId);
// One star slot per level of the library skill under the root, the first `lit` of them lit.
void ShowStars(UIWindowBase& owner, std::vector<StarItemTemp*>& stars, engine::Node& root, const engine::Node& proto,
               int32_t libraryId, int32_t lit);
void ClearStars(UIWindowBase& owner, std::vector<StarItemTemp*>& stars, engine::Node& root, const engine::Node& proto);

}  // namespace RandomSkillView
}  // namespace LumoGame
