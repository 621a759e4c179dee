/*
 * Fills the shop window from one battle offer and totals the run's defence buffs for the property
 * window. InitCfg fixes the shop row from the current wave, sorts the run's skills into attack and
 * defence lists, then draws ore, cells and offer from that state, so the wave in XDXDDataMgr has
 * to be set beforehand. The two bottom buttons hand the decision to BattleCoreSys and close the
 * window. The property window shares no members with the shop: it reads the running battle's
 * skills again through the same helpers.
 */
#include "GameLogic/modes/xiandao/XDXDBuySkillShopUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BattleCore/levels/random/LevelSkillShopParam.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/modes/xiandao/SkillInfoItem.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kClasifyAttack = 1;
constexpr int32_t kClasifyDefend = 2;
constexpr float kNearZero = 0.0001f;
constexpr float kEnglishValueX = 180;
constexpr float kEnglishValueY = 1;

XDXDDataMgr& RunData() { return XDXDDataMgr::Instance(); }

// The random-skill library ids the running battle has given the own role.
std::vector<uint32_t> RunSkills() {
  // Without run data the list is empty, so the callers simply loop zero times instead of testing
  // for a battle.
  BattleRunData* run = BattleSys::Instance().RunDatas().GetRunData(0);
  return run ? run->GetSkillList() : std::vector<uint32_t>{};
}

// The level 1 row is enough here, since only the skill's class, skill id and buff id are read from
// it.
const ResDef::RandomSkillLibraryConfig* FirstLevel(uint32_t id) {
  return SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
}

// short_ picks red for a price the player cannot pay; the trailing underscore is needed because
// short is a keyword.
std::string Coloured(int64_t value, bool short_) {
  return std::string(short_ ? "<color=#FF0000>" : "<color=#F5ECE0>") + std::to_string(value) + "</color>";
}

// value x 100 rounded to 4 decimals with halves away from zero, then / 100.
float RoundedAttrValue(float value) {
  // Works in double so that the scaled number keeps its digits. With 1.15f less a base of 1, the
  // float is about 0.14999998; scaled it is 149999.98, which rounds to 150000 and comes back as
  // 0.15.
  return static_cast<float>(std::round(static_cast<double>(value) * 100 * 10000) / 10000 / 100);
}

}  // namespace

// ---- XDXDSkillGrid

void XDXDSkillGrid::ScriptGenerator() {
  BindOptional(m_imgIcon, "m_imgIcon");
  // The background sits on the cell's own node, while the icon is an optional child. Either
  // pointer may stay null, which is why the methods below test them.
  m_imgGridBg = gameObject()->GetComponent<engine::ui::Image>();
}

void XDXDSkillGrid::SetInfo(XDXDGridType gridType) {
  if (m_imgGridBg == nullptr) return;
  UICommonCfg::SetSprite(*m_imgGridBg, gridType == XDXDGridType::defendGrid ? "xdxd_bd01" : "xdxd_zd");
}

void XDXDSkillGrid::SetSkillSpriteUI(const std::string& icon) {
  if (m_imgIcon == nullptr) return;
  UICommonCfg::SetSprite(*m_imgIcon, icon);
  // Activating the node undoes an earlier Reset; a reused cell would otherwise get its sprite and
  // stay invisible.
  m_imgIcon->GetNode().SetActive(true);
}

void XDXDSkillGrid::Reset() {
  if (m_imgIcon != nullptr) m_imgIcon->GetNode().SetActive(false);
}

bool XDXDSkillGrid::IconShown() const { return m_imgIcon != nullptr && m_imgIcon->GetNode().ActiveSelf(); }

// ---- XDXDBuySkillShopUI

void XDXDBuySkillShopUI::ScriptGenerator() {
  Bind(m_textTitle, "titleImg/m_textTitle");
  Bind(m_rectAttackSkills, "m_rectAttackSkills");
  Bind(m_itemAttackGrid, "m_itemAttackGrid");
  Bind(m_rectDefendGrid, "DefendSkills/ScrollView/Viewport/m_rectDefendGrid");
  Bind(m_itemDefendGird, "m_itemDefendGird");
  Bind(m_imgCurrency, "CurrencyInfo/Image/m_imgCurrency");
  Bind(m_textCurrencyCnt, "CurrencyInfo/m_textCurrencyCnt");
  Bind(m_rectContent, "SkillsInfo/m_rectContent");
  Bind(m_itemSkillInfo, "m_itemSkillInfo");
  Bind(m_imgCurrencyIcon, "m_imgCurrencyIcon");
  Bind(m_textCurrency, "m_textCurrency");
  // Goes out as an event; XDXDUIController listens for it and opens XianDaoPropertyDetailUI.
  OnClick("m_btnTips", [] { GameEvent::Get<IXDXDUI>()->ShowPlayerBattleProperty(); });
  OnClick("SkillsInfo/ButtomNode/m_btnRefresh", &XDXDBuySkillShopUI::OnClickRefreshBtn);
  OnClick("SkillsInfo/ButtomNode/m_btnContinueFight", &XDXDBuySkillShopUI::OnClickContinueBtn);
}

void XDXDBuySkillShopUI::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::RefreshCollectKuangShiNum, &XDXDBuySkillShopUI::OnRefreshKuangShi);
}

void XDXDBuySkillShopUI::OnCreate() {
  // These three nodes are only templates for AdjustIconNum. They stay hidden themselves, and the
  // Show methods activate the cells made from them.
  m_itemAttackGrid->SetActive(false);
  m_itemDefendGird->SetActive(false);
  m_itemSkillInfo->SetActive(false);
}

void XDXDBuySkillShopUI::OnLoadingDestroy() {
  // Neither button handler reports the closing to the battle UI; it is left to this hook.
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnLvUpRandomSkillUIClose();
}

void XDXDBuySkillShopUI::InitCfg(const BattleCore::LevelSkillShopEventParam* eventData) {
  InitCfg(eventData, BattleSys::Instance().CurLevelID());
}

// The order matters: the shop row supplies the re-roll price and is passed to the offer items, and
// the skill lists decide how many defence cells exist. A null eventData keeps the earlier gid and
// leaves the offer untouched, while the ore and the cells are still redrawn.
void XDXDBuySkillShopUI::InitCfg(const BattleCore::LevelSkillShopEventParam* eventData, uint32_t levelId) {
  if (eventData != nullptr) m_gid = eventData->GID;
  RefreshShopConfig(levelId);
  CollectRunSkills();
  ShowCurrency();
  ShowGrids();
  ShowOffer(eventData);
}

void XDXDBuySkillShopUI::RefreshShopConfig(uint32_t levelId) {
  const ResDef::LevelWaveConfig* wave =
      LevelCfgMgr::Instance().GetLevelWaves(levelId, static_cast<uint32_t>(RunData().Wave()));
  // A wave without a row keeps the title and shop row of the previous call. On a fresh window
  // m_shopConfig then stays null, which ShowCurrency and OnClickRefreshBtn both check.
  if (wave == nullptr) return;
  m_shopConfig = XianDaoConfigMgr::Instance().GetXianDaoShopConfig(levelId, wave->StageID);
  m_textTitle->SetText(G::R(TextDefine::LabelId21180358, wave->StageID));
}

// The lists carry over when an open window gets another offer, so the search keeps a skill from
// being listed twice: ids 7, 9, 7 give 7, 9. New skills go to the end, which leaves the cells
// already filled in their places. Skills of any other class are dropped.
void XDXDBuySkillShopUI::CollectRunSkills() {
  for (uint32_t id : RunSkills()) {
    const ResDef::RandomSkillLibraryConfig* row = FirstLevel(id);
    if (row == nullptr) continue;
    const int32_t kind = static_cast<int32_t>(row->ClasifyType);
    std::vector<uint32_t>* list = kind == kClasifyAttack   ? &m_attackSkill
                                  : kind == kClasifyDefend ? &m_defendSkill
                                                           : nullptr;
    if (list != nullptr && std::find(list->begin(), list->end(), id) == list->end()) list->push_back(id);
  }
}

void XDXDBuySkillShopUI::ShowCurrency() {
  // Both texts are blanked first, so a missing ore parameter or item row shows nothing rather than
  // a stale or placeholder number.
  m_textCurrencyCnt->SetText("");
  m_textCurrency->SetText("");
  const auto* ore = XianDaoConfigMgr::Instance().GetParamConfig(XianDaoParam::OreItem);
  // The ore parameter holds an item id, not an amount; the icon comes from that item's row.
  const auto* item = ore ? CollectItemConfigMgr::Instance().GetItemCfg(ore->FuncParam) : nullptr;
  if (item == nullptr) return;
  UICommonCfg::SetSprite(*m_imgCurrency, item->Icon);
  UICommonCfg::SetSprite(*m_imgCurrencyIcon, item->Icon);
  const int64_t held = RunData().MineKuangShiNum();
  m_textCurrencyCnt->SetText(std::to_string(held));
  // Red means strictly too little: with a price of 50, holding 49 gives red and holding 50 the
  // normal colour. OnClickRefreshBtn uses the same comparison, so the two must change together.
  if (m_shopConfig != nullptr)
    m_textCurrency->SetText(Coloured(m_shopConfig->RefreshPrice, held < m_shopConfig->RefreshPrice));
}

// Attack cells are a fixed row of kAttackCells, defence cells one per collected skill. With two
// attack skills, cells 0 and 1 get icons and cells 2 to 5 show only their background; attack
// skills past the sixth stay in the list but have no cell.
void XDXDBuySkillShopUI::ShowGrids() {
  AdjustIconNum(m_attackGrids, kAttackCells, &m_rectAttackSkills->GetTransform(), m_itemAttackGrid);
  for (XDXDSkillGrid* cell : m_attackGrids) cell->SetInfo(XDXDGridType::attackGrid);
  AdjustIconNum(m_defendGrids, m_defendSkill.size(), &m_rectDefendGrid->GetTransform(), m_itemDefendGird);
  for (XDXDSkillGrid* cell : m_defendGrids) cell->SetInfo(XDXDGridType::defendGrid);
  for (size_t i = 0; i < m_attackGrids.size(); ++i) {
    m_attackGrids[i]->gameObject()->SetActive(true);
    if (i >= m_attackSkill.size()) {
      // Cells are reused between calls, so an unfilled one has its icon hidden explicitly.
      m_attackGrids[i]->Reset();
      continue;
    }
    const ResDef::RandomSkillLibraryConfig* row = FirstLevel(m_attackSkill[i]);
    const auto* skill =
        row ? SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(row->SkillID)) : nullptr;
    if (skill != nullptr) m_attackGrids[i]->SetSkillSpriteUI(skill->SkillIcon);
  }
  for (size_t i = 0; i < m_defendGrids.size(); ++i) {
    m_defendGrids[i]->gameObject()->SetActive(true);
    const ResDef::RandomSkillLibraryConfig* row = FirstLevel(m_defendSkill[i]);
    // A defence skill takes its icon from its buff, an attack skill from its skill row. The client
    // buff object wraps the table row, so both pointers are tested.
    const BuffConfigClient* buff = row ? BuffConfigMgr::Instance().GetBuffConfig(row->BuffID) : nullptr;
    if (buff != nullptr && buff->buffConfig != nullptr) m_defendGrids[i]->SetSkillSpriteUI(buff->buffConfig->BuffIcon);
  }
}

// Offers past the end of the battle's list are hidden rather than shown with an earlier offer's skill.
void XDXDBuySkillShopUI::ShowOffer(const BattleCore::LevelSkillShopEventParam* eventData) {
  if (eventData == nullptr) return;
  AdjustIconNum(m_skillInfoItems, kOfferItems, &m_rectContent->GetTransform(), m_itemSkillInfo);
  for (size_t i = 0; i < m_skillInfoItems.size(); ++i) {
    SkillInfoItem* item = m_skillInfoItems[i];
    // With two offers in the list, items 0 and 1 are filled and item 2 is switched off before
    // SkillList is indexed out of range.
    const bool offered = i < eventData->SkillList.size();
    item->gameObject()->SetActive(offered);
    if (!offered) continue;
    const BattleCore::LevelSkillShopParam& offer = eventData->SkillList[i];
    // Each item gets the same gid, that of the whole offer, and the shop row chosen by
    // RefreshShopConfig. eventData is read only during this call, so the caller may free it
    // afterwards.
    item->InitCfg(offer.SkillId, m_gid, offer.IsBuy, m_shopConfig);
  }
}

// Uses the number carried by the event and does not read XDXDDataMgr.
void XDXDBuySkillShopUI::OnRefreshKuangShi(int64_t count) { m_textCurrencyCnt->SetText(std::to_string(count)); }

void XDXDBuySkillShopUI::OnClickRefreshBtn() {
  if (m_shopConfig == nullptr) return;
  // Compares the ore held at the moment of the click, which may differ from what was held when the
  // window was filled. Too little shows a tip and leaves the window open.
  if (RunData().MineKuangShiNum() < m_shopConfig->RefreshPrice) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180370);
    return;
  }
  BattleCoreSys::Instance().ReRandomSkill(m_gid);
  Close();
}

// Needs neither a shop row nor ore, so the player can leave the shop even when the level has no
// shop config.
void XDXDBuySkillShopUI::OnClickContinueBtn() {
  BattleCoreSys::Instance().ReSetWaveStartPlay(0);
  Close();
}

// ---- XianDaoPropertyDetailUI

void XianDaoPropertyDetailUI::ScriptGenerator() {
  Bind(m_rectContent, "m_scrollView/Viewport/m_rectContent");
  Bind(m_itemProperty, "m_itemProperty");
  OnClick("goBg/m_btnClose", &XianDaoPropertyDetailUI::Close);
}

// Static and independent of the shop window: everything is read from the running battle. Buffs are
// gathered by BuffID first, so two defence skills sharing buff 5 contribute its attributes once,
// and only then are the level 1 attributes added up.
ActorAttrImpactMgr XianDaoPropertyDetailUI::GetBuffAttrList() {
  ActorAttrImpactMgr collector("XianDaoAttr");
  std::vector<int32_t> buffs;
  for (uint32_t id : RunSkills()) {
    const ResDef::RandomSkillLibraryConfig* row = FirstLevel(id);
    if (row == nullptr || static_cast<int32_t>(row->ClasifyType) != kClasifyDefend) continue;
    if (std::find(buffs.begin(), buffs.end(), row->BuffID) == buffs.end()) buffs.push_back(row->BuffID);
  }
  for (int32_t buffId : buffs) {
    const ResDef::BuffAttrConfig* attrs = BuffConfigMgr::Instance().GetBuffAttrConfig(buffId, 1);
    if (attrs == nullptr) continue;
    for (const ResDef::ResAttrImpactData& attr : attrs->AttrData) {
      // Entries with AddType 0 are skipped and never reach the collector.
      if (attr.AddType != 0) collector.AddAttrImpact(attr.DataType, attr.AddType, attr.Value);
    }
  }
  return collector;
}

void XianDaoPropertyDetailUI::ShowProperty() {
  m_itemProperty->SetActive(false);
  // Keep the collector in a named local: the list and the entries it points to are read from it
  // until the loop ends.
  const ActorAttrImpactMgr impacts = GetBuffAttrList();
  const auto& list = impacts.listEffect();
  AdjustIconNum(m_proList, list.size(), &m_rectContent->GetTransform(), m_itemProperty);
  const bool english = LocalizationManager::Instance().IsEnglish();
  for (size_t i = 0; i < m_proList.size() && i < list.size(); ++i) {
    const ActorAttrImpactData& impact = *list[i];
    const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.m_dataType);
    if (def == nullptr) continue;
    float value = impact.m_value;
    // The attribute's base is taken off so that the row shows only the gain: a value of 1.15 over
    // a base of 1 becomes 0.15. This comes before rounding, which also removes the float error of
    // the subtraction.
    if (std::fabs(def->FightValCalcBase) > 0) value -= def->FightValCalcBase;
    value = RoundedAttrValue(value);
    // AddType 1 is the only kind that can show as a plain number, and only if the attribute is not
    // itself marked as a percentage.
    const bool percent = def->IsShowPercent == 1 || impact.m_addType != 1;
    // Rows that would read as zero are hidden. A percentage of 0.00005 falls below kNearZero; a
    // plain 0.6 floors to 0, while 1.2 floors to 1 and stays.
    const bool hidden = percent ? value < kNearZero : std::floor(value) == 0;
    EquipDesItem* row = m_proList[i];
    const bool shown = !hidden && def->IsShow != 0;
    row->gameObject()->SetActive(shown);
    if (!shown) continue;
    row->Init(def->AttrName, value, percent, true);
    // Only English moves the value text; other languages keep the row's own layout.
    if (english) row->SetValuePos(kEnglishValueX, kEnglishValueY);
  }
}

}  // namespace LumoGame
