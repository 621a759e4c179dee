/*
 * Init fills the icon from the art's config row and writes the casting cost into a label that the
 * caller passes in. The two parts are independent: a missing config row does not stop the cost
 * from being looked up.
 */
#include "GameLogic/martial/martialarts/widgets/WuXueSelectEquipItem.h"

#include <string>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"

namespace LumoGame {

void WuXueSelectEquipItem::ScriptGenerator() {
  Bind(m_imgIcon, "Image/m_imgIcon");
  Bind(m_imgNeiLi, "m_imgNeiLi");
  Bind(m_textNeiLiNum, "m_imgNeiLi/m_textNeiLiNum");
  Bind(m_goIsDianCang, "m_goIsDianCang");
}

void WuXueSelectEquipItem::Init(const WuXueInfo& info, engine::ui::Text& costText) {
  const WuXueBaseConfigData* base = info.WuXueBaseConfigData();
  // Without a row the icon keeps its previous sprite, which matters when the widget is reused for
  // another art.
  if (base != nullptr && base->WuXueBaseConfig() != nullptr) {
    UISpriteHelper::Instance().SetSprite(*m_imgIcon, base->WuXueIcon());
  }
  m_goIsDianCang->SetActive(base != nullptr &&
                            base->WuXueType() == static_cast<uint32_t>(ResDef::WuXueConfigType::DianCang));
  const WuXueLevelUpConfigData* level = info.WuXueLevelUpConfigData();
  // The cost is reached through the level row's skill id. If the level row or the skill is missing
  // the label is emptied, while a skill that costs nothing shows 0.
  const auto* skill = level != nullptr
                          ? SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(level->SkillID()))
                          : nullptr;
  costText.SetText(skill != nullptr ? std::to_string(skill->CostMP) : std::string());
}

}  // namespace LumoGame
