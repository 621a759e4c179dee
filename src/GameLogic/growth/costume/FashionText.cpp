/*
 * Formats costume attributes as text and resets the placement of a player model after a redraw.
 */
#include "GameLogic/growth/costume/FashionText.h"

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameProto/res/SharedSub.h"

namespace LumoGame {

std::string FashionAttrLine(const ResDef::ResAttrImpactData& attr) {
  if (attr.DataType == 0 || !(attr.Value > 0)) return {};
  const auto display = AttrHelper::GetAttrDisplayInfo(&attr);
  return display ? display->attrName + " +" + display->strVal : std::string();
}

void PlaceModel(UIActorWidget* widget) {
  // A missing widget or a widget without a model transform is skipped, so callers need no check of
  // their own.
  engine::Transform* model = widget == nullptr ? nullptr : widget->GoModelTrans();
  if (model == nullptr) return;
  model->SetLocalScale({1, 1, 1});
  model->SetLocalPosition({0, 0, 0});
}

}  // namespace LumoGame
