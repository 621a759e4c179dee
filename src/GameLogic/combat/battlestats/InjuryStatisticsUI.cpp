/*
 * Fills a window with the damage figures of the actor the player controls. On creation the window
 * hides its two row templates, lets InjuryStatistics::Of collect plain rows and totals from the
 * battle entity, and passes them to ShowStatistics, which turns them into widgets. The collecting
 * half touches no widget and the showing half reads no battle state, so the struct between them is
 * the sole link. Damage records pass through TotalDamage, which turns a counter and a remainder
 * into one 64-bit number before anything is summed or compared.
 */
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"

#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr uint8_t kAttackSkill = 1;  // RandomSkillClasifyType.RandomSkillFuncATKType

std::string DamageText(uint64_t damage) {
  return TextConfigMgr::Instance().GetText(ResDef::TextDefine::LabelId21180068, {lumo::FormatArg(damage)});
}

// The rebuilt total of the first record of a skill; 0 without one.
uint64_t FirstTotalOf(const std::vector<BattleCore::SkillDamageCache>& caches, int32_t skillId) {
  // The scan stops at the first match, so a second record of the same skill adds nothing to the
  // result.
  for (const BattleCore::SkillDamageCache& cache : caches) {
    if (cache.SkillId == skillId) return InjuryStatisticsUI::TotalDamage(cache);
  }
  return 0;
}

// A missing node, or one without a RectTransform, is passed over, so callers need no checks of
// their own.
void Rebuild(engine::Node* node) {
  if (node == nullptr) return;
  if (auto* rect = node->GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

// --- rows ---

void InjuryStatisticsUISkillItem::ScriptGenerator() {
  Bind(m_imgIcon, "Image/ImgIconMask/m_imgIcon");
  Bind(m_textName, "Image/m_textName");
  Bind(m_sliderProgress, "Image/m_sliderProgress");
  Bind(m_textProgress, "Image/m_sliderProgress/FillArea/Fill/m_textProgress");
}

// Fills one row from a library row and two damages. For example, 250 of a total of 1000 gives a
// ratio of 0.25, which moves the slider to 0.25 and prints 25.00%.
void InjuryStatisticsUISkillItem::Init(const ResDef::RandomSkillLibraryConfig* row, uint64_t damage,
                                       uint64_t damageTotal) {
  if (row == nullptr) return;
  // The row's own icon and name stand until the skill, buff or reward it gives has a look of its own.
  UICommonCfg::SetSprite(*m_imgIcon, row->BuffIcon);
  m_textName->SetText(row->Name);
  // Has to come after the two settings above, because it may replace both the icon and the name.
  BattleUIHelper::SetSkillItemInfo(row, m_imgIcon, m_textName, false);
  // With a zero total there is no share to compute (0 / 0), so the slider and the percentage keep
  // the values they already have.
  if (damageTotal == 0) return;
  const double ratio = static_cast<double>(damage) / static_cast<double>(damageTotal);
  m_sliderProgress->SetValue(static_cast<float>(ratio));
  m_textProgress->SetText(lumo::Format("{0:F2}%", ratio * 100));
}

void InjuryStatisticsUIOtherItem::ScriptGenerator() {
  Bind(m_goJueJi, "Image/m_tfItem/m_goJueJi");
  Bind(m_imgJueJiIcon, "Image/m_tfItem/m_goJueJi/m_imgJueJiIcon");
  Bind(m_goChongWu, "Image/m_tfItem/m_goChongWu");
  Bind(m_imgChongWuQuality, "Image/m_tfItem/m_goChongWu/m_imgChongWuQuality");
  Bind(m_imgChongWuIcon, "Image/m_tfItem/m_goChongWu/m_imgChongWuIcon");
  Bind(m_textName, "Image/m_textName");
  Bind(m_textValue, "Image/m_textValue");
}

// Pets and move skills use the same widget, so both part nodes are switched at the end: one on,
// the other off. An unknown skill id returns before anything is touched.
void InjuryStatisticsUIOtherItem::InitJueJi(uint32_t skillId, uint64_t damage) {
  const ResDef::SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  if (row == nullptr) return;
  m_textName->SetText(row->SkillName);
  m_textValue->SetText(DamageText(damage));
  UICommonCfg::SetSprite(*m_imgJueJiIcon, row->SkillIcon);
  m_goJueJi->SetActive(true);
  m_goChongWu->SetActive(false);
}

void InjuryStatisticsUIOtherItem::InitChongWu(uint32_t petId, uint64_t damage) {
  // The role's own pet shows its grade and worn skin; a pet it does not hold shows its first grade and base look.
  const ResDef::PetBaseConfig* row = ActorConfigs::GetPetBaseConfig(petId);
  if (row == nullptr) return;
  m_textName->SetText(row->PetName);
  m_textValue->SetText(DamageText(damage));
  const ChongWuInfo* info = ChongWuDataMgr::Instance().GetChongWuInfo(petId);
  const ChongWuInfo fresh(petId);
  const ChongWuInfo& shown = info != nullptr && info->IsActive() ? *info : fresh;
  UICommonCfg::SetSprite(*m_imgChongWuQuality,
                         UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(shown.Quality())));
  // An empty skin icon falls back to the icon of the pet's config row.
  UICommonCfg::SetSprite(*m_imgChongWuIcon, shown.GetCurPetIcon().empty() ? row->Icon : shown.GetCurPetIcon());
  m_goChongWu->SetActive(true);
  m_goJueJi->SetActive(false);
}

// --- window ---

uint64_t InjuryStatisticsUI::TotalDamage(const BattleCore::SkillDamageCache& cache) {
  return TotalDamage(cache,
                     ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RecordMaxDamage)));
}

// Computes count * unit + rest. With a unit of 1000000, a count of 3 and a rest of 250 the result
// is 3000250. Negative inputs count as 0, since a cast to unsigned would turn them into huge
// numbers. The operands are widened before the multiplication; two 32-bit maxima give about
// 4.6e18, which still fits in 64 bits.
uint64_t InjuryStatisticsUI::TotalDamage(const BattleCore::SkillDamageCache& cache, int32_t recordMaxDamage) {
  const auto unit = static_cast<uint64_t>(std::max(0, recordMaxDamage));
  const auto count = static_cast<uint64_t>(std::max(0, cache.RealTotalDamageCnt));
  const auto rest = static_cast<uint64_t>(std::max(0, cache.RealTotalDamage()));
  return count * unit + rest;
}

void InjuryStatisticsUI::ScriptGenerator() {
  Bind(m_rectInfoPanel, "m_rectInfoPanel");
  Bind(m_rectZhuDong, "m_rectInfoPanel/m_rectZhuDong");
  Bind(m_rectJueJi, "m_rectInfoPanel/m_rectJueJi");
  Bind(m_rectChongWu, "m_rectInfoPanel/m_rectChongWu");
  Bind(m_itemSkillItem, "m_itemSkillItem");
  Bind(m_itemOtherItem, "m_itemOtherItem");
  OnClick("title/m_btnClose", &InjuryStatisticsUI::Close);
}

void InjuryStatisticsUI::OnCreate() {
  // The templates are hidden first, so they do not show up as rows themselves even when there is
  // no actor to report on.
  m_itemSkillItem->SetActive(false);
  m_itemOtherItem->SetActive(false);
  GameActor* actor = ActorManager::HasInstance() ? ActorManager::Instance().CtrlActor() : nullptr;
  // Without a controlled actor ShowStatistics is not called, and the window stays without rows.
  if (!GameActor::IsNull(actor)) ShowStatistics(InjuryStatistics::Of(*actor));
}

void InjuryStatisticsUI::ShowStatistics(const InjuryStatistics& stats) {
  // The widget list is matched to the number of rows first. The loop then runs over the widgets
  // and indexes the statistics, so the list must not be longer than stats.skills; the same holds
  // for the two lists below.
  AdjustIconNum(m_zhuDongList, stats.skills.size(), &m_rectZhuDong->GetTransform(), m_itemSkillItem);
  for (size_t i = 0; i < m_zhuDongList.size(); ++i)
    m_zhuDongList[i]->Init(stats.skills[i].row, stats.skills[i].damage, stats.skillTotal);
  AdjustIconNum(m_jueJiList, stats.jueJi.size(), &m_rectJueJi->GetTransform(), m_itemOtherItem);
  for (size_t i = 0; i < m_jueJiList.size(); ++i) m_jueJiList[i]->InitJueJi(stats.jueJi[i].id, stats.jueJi[i].damage);
  AdjustIconNum(m_chongWuList, stats.chongWu.size(), &m_rectChongWu->GetTransform(), m_itemOtherItem);
  for (size_t i = 0; i < m_chongWuList.size(); ++i)
    m_chongWuList[i]->InitChongWu(stats.chongWu[i].id, stats.chongWu[i].damage);
  // A section without rows is hidden together with its node. This also covers a player who has
  // learnt skills but no attack skill among them.
  m_rectZhuDong->SetActive(stats.hasSkillDamage && !m_zhuDongList.empty());
  m_rectJueJi->SetActive(!m_jueJiList.empty());
  m_rectChongWu->SetActive(!m_chongWuList.empty());
  // The three sections are rebuilt before the panel that encloses them, since its layout depends
  // on their new sizes. All this comes after the visibility changes, so hidden sections are
  // already out of the layout.
  for (engine::Node* node : {m_rectZhuDong, m_rectJueJi, m_rectChongWu, m_rectInfoPanel}) Rebuild(node);
}

// --- statistics ---

// The shares are of all learnt skills' damage, though only the attack skills get a row.
void InjuryStatistics::SumSkills(InjuryStatistics& stats, const std::vector<uint32_t>& learnt,
                                 const std::vector<BattleCore::SkillDamageCache>& caches,
                                 const std::function<int32_t(uint32_t)>& levelOf) {
  // Set even when learnt is empty: the flag tells that the actor has the component, not that there
  // is something to show.
  stats.hasSkillDamage = true;
  for (uint32_t skillId : learnt) {
    const uint64_t damage = FirstTotalOf(caches, static_cast<int32_t>(skillId));
    const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skillId, levelOf(skillId));
    // Added before the filter below. If an attack skill dealt 300 and another kind of skill 700,
    // the total is 1000 and the single row shows 30.00%, so the visible shares need not add up to
    // 100.
    stats.skillTotal += damage;
    if (row != nullptr && static_cast<uint8_t>(row->ClasifyType) == kAttackSkill) stats.skills.push_back({row, damage});
  }
}

// Gathers in two independent halves. Random skills need an entity with the random-skill component,
// whereas move skills and pets need a PlayerEntity with its build data. An actor that lacks one
// half still gets the other, and one that lacks both gives an empty result.
InjuryStatistics InjuryStatistics::Of(GameActor& actor) {
  InjuryStatistics stats;
  BattleCore::ActorEntity* entity = actor.BindEntity();
  const auto* player = dynamic_cast<const BattleCore::PlayerEntity*>(entity);
  if (BattleCore::RandomSkillCmpt* random = entity != nullptr ? entity->GetRandomSkillCmpt() : nullptr) {
    const uint64_t roleId = player != nullptr ? player->m_roleId : 0;
    BattleRunData* run = BattleSys::HasInstance() ? BattleSys::Instance().RunDatas().GetRunData(0) : nullptr;
    // Without run data an empty list is passed, which leaves the total at 0 and adds no rows. The
    // level callback checks BattleSys for itself and answers 0 when there is none.
    SumSkills(stats, run != nullptr ? run->GetSkillList() : std::vector<uint32_t>{}, random->GetSkillDamgeCaches(),
              [roleId](uint32_t skillId) {
                return BattleSys::HasInstance()
                           ? BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(roleId, skillId)
                           : 0;
              });
  }
  const BattleCore::PlayerCreateParam* build = player != nullptr ? player->Build() : nullptr;
  // The random-skill figures gathered above are still returned.
  if (build == nullptr) return stats;
  for (const BattleCore::ZhaoShiEntry& entry : build->m_zhaoShiList) {
    // An entry with skill id 0 gets no row.
    if (entry.m_skillID == 0) continue;
    // Move skills are looked up in a record list of their own, apart from the random skills. An
    // equipped move without a record still gets a row, with damage 0.
    stats.jueJi.push_back(
        {entry.m_skillID, FirstTotalOf(player->GetOtherSkillsDamages(), static_cast<int32_t>(entry.m_skillID))});
  }
  // The pet records may be absent altogether, in which case the pet list stays empty and its
  // section is hidden.
  if (const auto* pets = player->GetPetDamages()) {
    for (const auto& [petId, cache] : *pets) stats.chongWu.push_back({petId, InjuryStatisticsUI::TotalDamage(cache)});
  }
  return stats;
}

}  // namespace LumoGame
