#pragma once

// Texts the costume windows share.

#include <string>

namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class UIActorWidget;

// "name +value" of a costume attribute; empty for a blank entry (no attribute, or no value above 0) or an attribute
// without a definition.
std::string FashionAttrLine(const ResDef::ResAttrImpactData& attr);

// Stands a redrawn player model on its node at its own size.
void PlaceModel(UIActorWidget* widget);

}  // namespace LumoGame
