/*
 * Shows how far a slot's unlocking has come and spends a chosen item on it. Refresh reads the
 * slot's config and the role's progress, and either closes the window when the need is met or
 * refills the item list and reapplies the choice. A tap changes the choice, which redraws the
 * highlights and the preview bar. The OK button only sends the request; the bar moves when new
 * spirit data raises the event that calls Refresh again.
 */
#include "GameLogic/growth/spirit/SpiritSkillUnlockUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"
#include "GameLogic/growth/spirit/SpiritSkillPageUI.h"
#include "GameProto/res/SpiritSummon.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kSpiritUnlockSkillScale = 0.6f;
constexpr float kSpiritPreviewHeight = 25;
constexpr int32_t kSpiritUnlockGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS

// The slot's progress and its need; the progress is 0 while the role has no entry of the slot.
struct SpiritUnlockProgress {
  // 64-bit, which leaves room for the items' progress that RefreshPreview adds on top.
  int64_t progress = 0;
  int64_t need = 0;
};

SpiritUnlockProgress UnlockProgressOf(const ResDef::SpiritSkillSlotConfig& slot) {
  const PlayerData* player = CurPlayerData();
  // No role and no entry both end as progress 0, while the need still comes from the config.
  const auto* entry = player == nullptr ? nullptr : player->SpiritData().GetSpiritSkillSlotEntry(slot.SkillSlot);
  return {entry == nullptr ? 0 : static_cast<int64_t>(entry->UnlockProgress),
          static_cast<int64_t>(slot.NeedUnlockProgress)};
}

}  // namespace

// ---- SpiritSkillUnlockItem ----

void SpiritSkillUnlockItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  m_goSelect->SetActive(false);
  m_equipItem = CreateWidgetByType<EquipItem>(&Require("m_tfItem").GetTransform(), true);
}

void SpiritSkillUnlockItem::Init(const ResDef::SpiritSkillSlotUnlockConfig* config) {
  m_itemId = config == nullptr ? 0 : config->ItemID;
  // The row is visible only while the role holds the item: 3 held shows the item with count 3, and
  // 0 held, or a null config, hides the row.
  const uint32_t held = config == nullptr ? 0 : ActorHelper::GetItemNum(m_itemId);
  gameObject()->SetActive(held > 0);
  if (held > 0 && m_equipItem != nullptr) m_equipItem->RefreshDataByItemId(m_itemId, held, kSpiritUnlockGoodsKind);
}

void SpiritSkillUnlockItem::RefreshSelect(bool isSelect) { m_goSelect->SetActive(isSelect); }

// ---- SpiritSkillUnlockUI ----

void SpiritSkillUnlockUI::ScriptGenerator() {
  Bind(m_sliderProcess, "topNode/m_sliderProcess");
  Bind(m_imgPreview, "topNode/m_sliderProcess/m_imgPreview");
  Bind(m_textSliderNum, "topNode/m_sliderProcess/m_textSliderNum");
  OnClick("topNode/m_btnClose", &SpiritSkillUnlockUI::Close);
  Bind(m_rectSpiritItem, "m_rectSpiritItem");
  Bind(m_itemSkill, "m_itemSkill");
  OnClick("bottomNode/m_btnOk", &SpiritSkillUnlockUI::OnClickOkBtn);
  m_itemSkill->SetActive(false);
  m_spiritSkillItem = CreateWidgetByType<SpiritSkillItem>(&Require("topNode/m_tfSkillItem").GetTransform(), true);
}

void SpiritSkillUnlockUI::BindMemberProperty() {
  // Must be read after ScriptGenerator has bound the image and before RefreshPreview first resizes
  // it; a later reading would take a shortened bar for the full length.
  m_preViewOriLength = engine::ui::RectTransform::Of(*m_imgPreview).GetRect().w;
}

void SpiritSkillUnlockUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritSkillUnlockUI::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpiritSkillUnlockUI::Refresh);
}

void SpiritSkillUnlockUI::Init(int32_t skillSlot) {
  m_skillSlot = skillSlot;
  Refresh();
}

void SpiritSkillUnlockUI::Refresh() {
  SpiritConfigMgr& cfg = SpiritConfigMgr::Instance();
  const ResDef::SpiritSkillSlotConfig* slot = cfg.GetSpiritSkillSlotConfig(m_skillSlot);
  if (slot == nullptr) return;
  if (m_spiritSkillItem != nullptr) {
    m_spiritSkillItem->Init(slot);
    m_spiritSkillItem->SetSkillItemScale(kSpiritUnlockSkillScale);
  }
  const SpiritUnlockProgress p = UnlockProgressOf(*slot);
  // Progress 30 of 100 gives 0.3. A need of 0 or less gives 0 and avoids the division. Setting the
  // value without notifying keeps the slider's change listeners quiet.
  m_sliderProcess->SetValueWithoutNotify(p.need <= 0 ? 0.0f
                                                     : static_cast<float>(static_cast<double>(p.progress) / p.need));
  m_textSliderNum->SetText(std::to_string(p.progress) + "/" + std::to_string(p.need));
  // Covers both a slot filled by the latest push and a window opened on a full one. A need of 0
  // also ends here, as 0 >= 0. The return skips filling a list in a closing window.
  if (p.progress >= p.need) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPIRIT_SKILL_SLOT_UNLOCK);
    Close();
    return;
  }
  const auto items = cfg.GetSpiritSkillSlotUnlockConfigs();
  FillList(m_skillUnlockItems, items.size(), &m_rectSpiritItem->GetTransform(), m_itemSkill,
           [&](SpiritSkillUnlockItem& row, size_t i) {
             row.Init(&items[i]);
             row.BindClickEvent([this](SpiritSkillUnlockItem& tapped) { OnClickSkillItem(tapped); });
           });
  // The rows were just refilled, so their highlights are set again from the kept choice; this call
  // also redraws the preview against the new progress.
  RefreshSelect();
}

// The preview adds the chosen items' progress to the slot's, clamped to a full bar.
void SpiritSkillUnlockUI::RefreshPreview() {
  const ResDef::SpiritSkillSlotConfig* slot = SpiritConfigMgr::Instance().GetSpiritSkillSlotConfig(m_skillSlot);
  if (slot == nullptr) return;
  const SpiritUnlockProgress p = UnlockProgressOf(*slot);
  int64_t sum = 0;
  for (uint32_t itemId : m_curSelectItemIds) {
    // An item without a config row adds nothing. Each chosen item counts once, however many the
    // role holds.
    if (const auto* row = SpiritConfigMgr::Instance().GetSpiritSkillSlotUnlockConfig(itemId)) sum += row->Progress;
  }
  // With 30 of 100 done, an item worth 20 gives 0.5, or 225 of a 450 wide bar; one worth 90 gives
  // 1.2, which is cut to 1.0 and the full 450.
  const double ratio = p.need <= 0 ? 0.0 : std::clamp(static_cast<double>(p.progress + sum) / p.need, 0.0, 1.0);
  engine::ui::RectTransform::Of(*m_imgPreview)
      .SetSizeDelta(engine::Vec2(static_cast<float>(ratio * m_preViewOriLength), kSpiritPreviewHeight));
}

void SpiritSkillUnlockUI::OnClickSkillItem(SpiritSkillUnlockItem& item) {
  const uint32_t itemId = item.GetItemID();
  // Tapping the chosen item again drops it, and tapping another replaces it, so the list never
  // holds more than one id.
  if (std::find(m_curSelectItemIds.begin(), m_curSelectItemIds.end(), itemId) != m_curSelectItemIds.end()) {
    RemoveSelectItemList(itemId);
  } else {
    m_curSelectItemIds.clear();
    AddSelectItemList(itemId);
  }
  RefreshSelect();
}

void SpiritSkillUnlockUI::AddSelectItemList(uint32_t itemId) { m_curSelectItemIds.push_back(itemId); }

void SpiritSkillUnlockUI::RemoveSelectItemList(uint32_t itemId) { std::erase(m_curSelectItemIds, itemId); }

void SpiritSkillUnlockUI::RefreshSelect() {
  for (SpiritSkillUnlockItem* row : m_skillUnlockItems) {
    const uint32_t id = row->GetItemID();
    // The choice is kept as item ids, so it stays valid when the rows are refilled.
    row->RefreshSelect(std::find(m_curSelectItemIds.begin(), m_curSelectItemIds.end(), id) != m_curSelectItemIds.end());
  }
  RefreshPreview();
}

void SpiritSkillUnlockUI::OnClickOkBtn() {
  if (m_curSelectItemIds.empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPIRIT_CHOOSE_USE_ITEM);
    return;
  }
  // The window stays open after sending, so further items can be fed until Refresh finds the need
  // met.
  for (uint32_t itemId : m_curSelectItemIds) SpiritNetMgr::Instance().SpiritUnlockSkillSlotReq(itemId, m_skillSlot);
}

}  // namespace LumoGame
