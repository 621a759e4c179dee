/*
 * Draws the skill slots and the shared skill cell, and routes a tap to the window that fits the
 * slot's state. The page makes one cell per slot config; the cell looks up the role's entry for
 * its slot, shows lock, add image or skill accordingly, and then works out its red mark. The other
 * windows fill the same cell either by slot config or by plain skill id and level. Events about
 * spirit data, equipment and gold rebuild the page, while a cell by itself refreshes just its red
 * mark.
 */
#include "GameLogic/growth/spirit/SpiritSkillPageUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameProto/net/Spirit.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/SpiritSummon.h"

namespace LumoGame {

namespace {

constexpr uint32_t kSpiritSkillRedEffect = 8;
// The order of the values matters: the cell treats every state below the equipped one as holding
// no skill.
constexpr int32_t kSpiritSlotLock = 0;     // SPIRIT_SLOT_STATE_LOCK
constexpr int32_t kSpiritSlotUnequip = 1;  // SPIRIT_SLOT_STATE_UNEQUIP
constexpr int32_t kSpiritSlotEquip = 2;    // SPIRIT_SLOT_STATE_EQUIP

const SpiritData* SkillPageSpiritData() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->SpiritData();
}

// Null stands both for no role and for a role without an entry for the slot; callers treat the two
// alike.
const net::CSSpiritSkillSlotEntry* SkillPageSlotEntry(int32_t slot) {
  const SpiritData* data = SkillPageSpiritData();
  return data == nullptr ? nullptr : data->GetSpiritSkillSlotEntry(slot);
}

}  // namespace

int32_t SpiritSkillSlotState(const ResDef::SpiritSkillSlotConfig& slot) {
  if (const net::CSSpiritSkillSlotEntry* entry = SkillPageSlotEntry(slot.SkillSlot)) return entry->State;
  // Without an entry, IsNeedUnlock 0 gives state 1 (open) and any other value gives state 0
  // (locked).
  return slot.IsNeedUnlock == 0 ? kSpiritSlotUnequip : kSpiritSlotLock;
}

// ---- SpiritSkillItem ----

void SpiritSkillItem::ScriptGenerator() {
  Bind(m_tfEquipItem, "m_tfEquipItem");
  Bind(m_imgQuality, "m_tfEquipItem/m_imgQuality");
  Bind(m_imgIcon, "m_tfEquipItem/ImgIconMask/m_imgIcon");
  Bind(m_textLv, "m_tfEquipItem/m_textLv");
  Bind(m_imgLock, "m_imgLock");
  Bind(m_imgAdd, "m_imgAdd");
  Bind(m_tfRedEff, "m_tfRedEff");
}

void SpiritSkillItem::RegisterEvent() { AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritSkillItem::RefreshRed); }

void SpiritSkillItem::Init(uint32_t skillId, uint32_t skillLv) {
  // Undoes what an earlier slot Init may have left: an empty slot hides icon and level and may
  // show the lock or add image.
  m_imgIcon->GetNode().SetActive(true);
  m_textLv->GetNode().SetActive(true);
  m_imgAdd->SetActive(false);
  m_imgLock->SetActive(false);
  // Without a config row the sprites stay as they were, but the level text below is still set.
  if (const auto* row = SpiritConfigMgr::Instance().GetSpiritSkillLvUpConfig(skillId, skillLv)) {
    UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(row->SkillQuality));
    UICommonCfg::SetSprite(*m_imgIcon, row->SkillIcon);
  }
  m_textLv->SetText("Lv." + std::to_string(skillLv));
}

void SpiritSkillItem::Init(const net::CSSpiritSkillEntry* entry) {
  if (entry != nullptr) Init(entry->SkillID, entry->Level);
}

void SpiritSkillItem::Init(const ResDef::SpiritSkillSlotConfig* config) {
  gameObject()->SetActive(config != nullptr);
  if (config == nullptr) return;
  m_skillSlotConfig = config;
  const int32_t state = SpiritSkillSlotState(*config);
  // Both conditions must hold, so an entry in state 0 for a slot that needs no unlocking shows no
  // lock.
  m_imgLock->SetActive(state == kSpiritSlotLock && config->IsNeedUnlock != 0);
  m_imgAdd->SetActive(state == kSpiritSlotUnequip);
  m_imgIcon->GetNode().SetActive(state == kSpiritSlotEquip);
  m_textLv->GetNode().SetActive(state == kSpiritSlotEquip);
  // A slot without a skill has no skill row to take a quality from, so it gets the COLOR_BAI
  // image.
  if (state < kSpiritSlotEquip) {
    UICommonCfg::SetSprite(*m_imgQuality,
                           UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(ResDef::ColorQuality::COLOR_BAI)));
  } else if (const net::CSSpiritSkillSlotEntry* entry = SkillPageSlotEntry(config->SkillSlot)) {
    Init(entry->Skill.SkillID, entry->Skill.Level);
  }
  // Comes last because the check reads m_skillSlotConfig, which is set above.
  RefreshRed();
}

void SpiritSkillItem::RefreshRed() {
  const SpiritData* data = SkillPageSpiritData();
  // A cell that was never given a slot config, such as one filled by skill id alone, stays
  // unmarked.
  const bool red = data != nullptr && m_skillSlotConfig != nullptr &&
                   (data->CheckSkillCanLvUp(m_skillSlotConfig) || data->CheckSkillCanEquip(m_skillSlotConfig));
  // The effect is made once, when first needed; later calls only switch its parent node. If
  // creation yields null, the next red refresh tries again.
  if (red && m_goRedEff == nullptr) {
    m_goRedEff = UIEffectHelper::CreateUIEffectGoById(kSpiritSkillRedEffect, &m_tfRedEff->GetTransform());
    if (m_goRedEff != nullptr) AddUIEffect(m_goRedEff);
  }
  m_tfRedEff->SetActive(red);
}

void SpiritSkillItem::SetSkillItemScale(float factor) {
  // Sets the scale outright, so repeated calls during redraws do not add up: 0.6 twice is still
  // 0.6.
  gameObject()->GetTransform().SetLocalScale(engine::Vec3(factor, factor, factor));
}

// ---- SpiritSkillPageUI ----

void SpiritSkillPageUI::ScriptGenerator() { Bind(m_rectSkillItem, "m_rectSkillItem"); }

void SpiritSkillPageUI::RegisterEvent() {
  // Equipment and gold changes go through a full Refresh, which runs each cell's red check again.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpiritSkillPageUI::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &SpiritSkillPageUI::OnGoldChange);
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritSkillPageUI::Refresh);
}

void SpiritSkillPageUI::Refresh() {
  const auto slots = SpiritConfigMgr::Instance().GetSpiritSkillSlotConfigs();
  FillList(m_skillItems, slots.size(), &m_rectSkillItem->GetTransform(), nullptr, [&](SpiritSkillItem& item, size_t i) {
    item.Init(&slots[i]);
    item.BindClickEvent([this](SpiritSkillItem& tapped) { OnClickItem(tapped); });
  });
}

void SpiritSkillPageUI::OnClickItem(SpiritSkillItem& item) {
  const ResDef::SpiritSkillSlotConfig* slot = item.SlotConfig();
  if (slot == nullptr) return;
  const int32_t n = slot->SkillSlot;
  // The state is read anew at the tap and not taken from the drawn cell. State 2 opens level-up, 1
  // the choice and 0 the unlock window; slot number 0 opens neither of the last two.
  const int32_t state = SpiritSkillSlotState(*slot);
  ISpiritUI* ui = GameEvent::Get<ISpiritUI>();
  if (ui == nullptr) return;
  if (state == kSpiritSlotEquip) {
    ui->ShowSpiritSkillUpLvUI(n);
  } else if (state == kSpiritSlotUnequip && n != 0) {
    ui->ShowSpiritSkillChooseUI(n);
  } else if (state == kSpiritSlotLock && n != 0) {
    ui->ShowSpiritSkillUnlockUI(n);
  }
}

}  // namespace LumoGame
