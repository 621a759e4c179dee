#pragma once

// Small pieces the ShenJi windows share: red points, held/needed counts and attribute texts.

#include <cstdint>
#include <span>
#include <string>

#include "GameProto/res/SharedSub.h"

namespace engine {
class Node;
}

namespace LumoGame {

class UIEffectGo;
class UIWindowBase;

// The red-point effect under `anchor`, hidden; it goes with `owner`.
UIEffectGo* ShenJiRedPoint(UIWindowBase& owner, engine::Node& anchor, bool visible = false);
void ShowShenJiRedPoint(UIEffectGo* effect, bool show);

// "held/need", coloured by whether the bag holds enough of the item.
std::string ShenJiHeldText(uint32_t itemId, uint32_t need);

// The non-empty attributes of a row as "name value" pieces through `pattern` ({0} name, {1} value), joined by
// two spaces; empty when none shows.
std::string ShenJiAttrText(std::span<const ResDef::ResAttrImpactData> attrs, const std::string& pattern);

// An item's tips, as a click on its icon opens them.
void ShowShenJiItemTips(uint32_t itemId);

}  // namespace LumoGame
