/*
 * Turns a skill id into a filled row of the skill list. Init and InitOffered read the level the
 * current player holds in the battle, pick a library row from it and hand that row to ShowRow.
 * ShowRow sets the name colour and the stars, has RefreshData fill in icon and texts, and stores
 * the id and kind that OnClickInfoBtn later passes to the details window. SetResetState puts the
 * item back into its empty look.
 */
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"

#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

namespace {

constexpr const char* kSuperWeaponQuality = "zd_board_tc_yixide_03";
constexpr const char* kSuperWeaponColor = "7a2c42";
constexpr const char* kAttackColor = "533A25";
constexpr const char* kDefendColor = "386b4c";

}  // namespace

void PauseUISkillItem::ScriptGenerator() {
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_goSkillItem, "m_goSkillItem");
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_goRedStar, "m_goRedStar");
  Bind(m_tfStarRoot, "m_tfStarRoot");
  Bind(m_goStar, "m_goStar");
  OnClick("m_btnInfo", &PauseUISkillItem::OnClickInfoBtn);
}

// The bound star is just the template for ShowStars, so it stays hidden; the copies are switched
// on one by one there.
void PauseUISkillItem::BindMemberProperty() { m_goStar->SetActive(false); }

void PauseUISkillItem::SetResetState() {
  gameObject()->SetActive(true);
  m_goSkillNode->SetActive(true);
  m_goSkillItem->SetActive(false);
}

// Without a current player the lookup runs with level 0. If it finds no row, ShowRow receives null
// and hides the item.
void PauseUISkillItem::Init(uint32_t skillID) {
  const PlayerData* player = CurPlayerData();
  const int32_t level = player ? BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(player->roleid, skillID) : 0;
  ShowRow(SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skillID, level));
}

// With level 2 held, the row of level 3 is shown; if the library has no level 3 for this skill,
// the row of level 2 is shown again.
void PauseUISkillItem::InitOffered(uint32_t skillID) {
  const PlayerData* player = CurPlayerData();
  const int32_t held = player ? BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(player->roleid, skillID) : 0;
  SkillConfigMgr& skills = SkillConfigMgr::Instance();
  const ResDef::RandomSkillLibraryConfig* taught = skills.GetRandomSkillLibraryConfigById(skillID, held + 1);
  ShowRow(taught != nullptr ? taught : skills.GetRandomSkillLibraryConfigById(skillID, held));
}

void PauseUISkillItem::ShowRow(const ResDef::RandomSkillLibraryConfig* config) {
  // An item hidden here stays hidden until SetResetState turns its object back on, because the
  // path with a row switches only the inner nodes.
  if (!config) {
    gameObject()->SetActive(false);
    return;
  }
  // The details name the id shown below: a row that holds a skill and its buff (the thunder blade) is its skill.
  skilltype = config->SkillID < 1 && config->BuffID != 0 ? 2 : 1;
  const bool superWeapon = config->IsSuperWeapon == 1;
  m_goRedStar->SetActive(superWeapon);
  if (superWeapon) {
    ShowStars(0);
    UICommonCfg::SetSprite(*m_imgQuality, kSuperWeaponQuality);
    m_textName->SetColor(UICommonCfg::ParseColor(kSuperWeaponColor));
  } else {
    ShowStars(config->Level);
    if (config->ClasifyType == 1) m_textName->SetColor(UICommonCfg::ParseColor(kAttackColor));
    if (config->ClasifyType == 2) m_textName->SetColor(UICommonCfg::ParseColor(kDefendColor));
  }
  RefreshData(*config);
  // Must follow the same choice as skilltype. SkillID 0 with BuffID 501 stores 501 as kind 2,
  // while SkillID 12 with BuffID 501 stores 12 as kind 1.
  skillId = static_cast<uint32_t>(config->SkillID < 1 ? config->BuffID : config->SkillID);
  m_goSkillNode->SetActive(false);
  m_goSkillItem->SetActive(true);
}

void PauseUISkillItem::RefreshData(const ResDef::RandomSkillLibraryConfig& config) {
  BattleUIHelper::SetSkillItemInfo(&config, m_imgIcon, m_textName, false);
  BattleUIHelper::SetSubSkillTexts(config, m_textName, nullptr);
}

// The stars are a pool that grows and is never cut: after a call with 3, a call with 1 keeps three
// nodes and leaves only the first active. A negative count is taken as 0. StarCount therefore
// tells the size of the pool, not the number of visible stars.
void PauseUISkillItem::ShowStars(int32_t count) {
  const size_t want = count > 0 ? static_cast<size_t>(count) : 0;
  while (m_starList.size() < want) {
    engine::Node* star = ZEngineUtil::Instantiate(m_goStar);
    star->GetTransform().SetParent(&m_tfStarRoot->GetTransform(), false);
    m_starList.push_back(star);
  }
  for (size_t i = 0; i < m_starList.size(); ++i) m_starList[i]->SetActive(i < want);
}

void PauseUISkillItem::OnClickInfoBtn() {
  if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->ShowSkillMapDetailsUI(skillId, skilltype);
}

}  // namespace LumoGame
