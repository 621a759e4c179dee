/*
 * Builds the red points, item counts and attribute texts that the ShenJi windows have in common.
 * The functions keep no state of their own: red points belong to the window passed in, and the
 * texts are built anew on each call from the bag or the config rows.
 */
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

UIEffectGo* ShenJiRedPoint(UIWindowBase& owner, engine::Node& anchor, bool visible) {
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &anchor.GetTransform());
  // Returns null when the effect could not be made; callers may keep that null, as
  // ShowShenJiRedPoint tests the effect before using it.
  if (!UIEffectHelper::IsAlive(effect)) return nullptr;
  owner.AddUIEffect(effect);
  ShowShenJiRedPoint(effect, visible);
  return effect;
}

void ShowShenJiRedPoint(UIEffectGo* effect, bool show) {
  if (UIEffectHelper::IsAlive(effect)) effect->SetActive(show);
}

std::string ShenJiHeldText(uint32_t itemId, uint32_t need) {
  const uint32_t held = ActorHelper::GetItemNum(itemId);
  // Holding exactly the needed amount counts as enough: 5 of 5 takes the first text, 4 of 5 the
  // second.
  const auto text = held >= need ? ResDef::TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB
                                 : ResDef::TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB;
  return G::R(text, held, need);
}

std::string ShenJiAttrText(std::span<const ResDef::ResAttrImpactData> attrs, const std::string& pattern) {
  std::string text;
  for (const ResDef::ResAttrImpactData& attr : attrs) {
    // Kind 0 marks an unused slot in the row.
    if (attr.DataType == 0) continue;
    const auto info = AttrHelper::GetAttrDisplayInfo(&attr);
    if (!info) continue;
    // The name, then " +" before a positive value and a space before any other.
    const std::string value = (attr.Value > 0 ? " +" : " ") + info->strVal;
    const std::string piece = G::R(pattern, info->attrName, value);
    // The separator is added only between pieces, so skipped slots leave no stray spaces. Pieces A
    // and B become A, two spaces, then B.
    text = text.empty() ? piece : G::R("{0}  {1}", text, piece);
  }
  return text;
}

void ShowShenJiItemTips(uint32_t itemId) { RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(itemId)); }

}  // namespace LumoGame
