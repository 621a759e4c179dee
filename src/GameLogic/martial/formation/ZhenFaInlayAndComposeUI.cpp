/*
 * Turns one of two page types into a list of slot records, lays these out in rows of cells, and
 * sends the matching request when the confirm button is pressed. Init stores the formation, page
 * type and slot and then builds the page; two events replay it with the stored values, so the
 * dialog follows changes in the data manager. Both page builders go through ShowRows and
 * ShowMaterial, and a cell looks up its own config and slot state from the record it gets. The
 * confirm click asks the data manager again instead of relying on what was drawn.
 */
#include "GameLogic/martial/formation/ZhenFaInlayAndComposeUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaNetMgr.h"
#include "GameLogic/martial/formation/ZhenFaPanels.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Values of the pageType argument of Init. ZhenFaPanels.cpp passes them as the bare numbers 0 and
// 1, so both places must change together.
constexpr int32_t kOneKeyPage = 0;
constexpr int32_t kComposePage = 1;
constexpr int32_t kInlayBootyGoods = 1;
// A fixed text of the one-key page, a row of the text table by number: the conditions for inlaying are not met.
constexpr auto kInlayNotMet = static_cast<ResDef::TextDefine>(21410002);

// True for the three states in which a slot takes a volume but holds none. None and Inserted both
// give false, which keeps those slots off the one-key page.
bool IsEmptySlot(ZhenFaSlotState state) {
  return state == ZhenFaSlotState::CanNotInserted || state == ZhenFaSlotState::NotInsertedCanInsert ||
         state == ZhenFaSlotState::NotInsertedCanCompose;
}

}  // namespace

// ---- ZhenFaInlayAndComposeItem ----

void ZhenFaInlayAndComposeItem::ScriptGenerator() {
  Bind(m_textStar, "m_textStar");
  Bind(m_goNeedCompose, "m_goNeedCompose");
  Bind(m_textName, "m_textName");
  OnClick(gameObject()->GetOrAddComponent<engine::ui::Button>(), {this, [this] {
                                                                    // The handler is bound once, before the cell is
                                                                    // filled, so the config can still be null here. It
                                                                    // reads the member at click time and so opens the
                                                                    // volume of the latest Init.
                                                                    if (m_volumeConfig != nullptr)
                                                                      EquipItem::SimpleClickFunc(m_volumeConfig->ItemID,
                                                                                                 0, true, 1, true);
                                                                  }});
}

void ZhenFaInlayAndComposeItem::BindMemberProperty() {
  m_equipItem = CreateWidgetByType<RewardItemNew>(&Require("iconRoot").GetTransform(), true);
}

void ZhenFaInlayAndComposeItem::Init(const ZhenFaSlotData& slotData) {
  // An unknown volume id still overwrites the member with null: VolumeId() then gives 0 and a
  // click does nothing, while the star, icon and name keep their earlier content.
  m_volumeConfig = ZhenFaConfigMgr::Instance().GetZhenFaVolumeBaseConfig(slotData.VolumeId);
  if (m_volumeConfig == nullptr) return;
  m_textStar->SetText(std::to_string(m_volumeConfig->StarLevel));
  if (m_equipItem != nullptr) {
    m_equipItem->InitItem(static_cast<int32_t>(m_volumeConfig->ItemID), 0, kInlayBootyGoods);
    m_equipItem->ActiveName(false);
  }
  std::shared_ptr<ItemConfigData> item = ItemConfigDataMgr::Instance().GetItemConfig(m_volumeConfig->ItemID);
  m_textName->SetText(item == nullptr ? std::string() : item->ItemName());
  const ZhenFaSlotState state =
      ZhenFaDataMgr::Instance().GetSlotState(slotData.ZhenFaId, static_cast<int32_t>(slotData.Slot));
  // The mark belongs to the compose page, whose record sets IsComposeTipUi; the one-key page
  // passes false. It goes out once the slot state becomes NotInsertedCanInsert, as nothing has to
  // be composed then.
  m_goNeedCompose->SetActive(slotData.IsComposeTipUi && state != ZhenFaSlotState::NotInsertedCanInsert);
}

bool ZhenFaInlayAndComposeItem::NeedComposeShown() const { return m_goNeedCompose->ActiveSelf(); }

// ---- ZhenFaInlayAndComposeItemGroup ----

void ZhenFaInlayAndComposeItemGroup::BindMemberProperty() {
  auto& tf = Require("ItemRoot").GetTransform();
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    // A child that yields no widget is skipped, so Count() can be lower than the number of
    // children, and the indexes follow the created cells.
    if (auto* cell = CreateWidget<ZhenFaInlayAndComposeItem>(&tf.GetChild(i)->GetNode()))
      m_volumeItemList.push_back(cell);
  }
}

// An index outside the row, such as -1 or Count(), gives null instead of reading past the list.
ZhenFaInlayAndComposeItem* ZhenFaInlayAndComposeItemGroup::GetItem(int32_t i) const {
  return i >= 0 && i < Count() ? m_volumeItemList[static_cast<size_t>(i)] : nullptr;
}

// Cells are reused between refreshes: surplus ones are hidden, not destroyed, and slots beyond the
// last cell are dropped. With 4 cells and 2 slots, cells 0 and 1 are filled and cells 2 and 3 are
// hidden.
void ZhenFaInlayAndComposeItemGroup::Init(const std::vector<ZhenFaSlotData>& slots) {
  for (size_t i = 0; i < m_volumeItemList.size(); ++i) {
    const bool shown = i < slots.size();
    m_volumeItemList[i]->gameObject()->SetActive(shown);
    if (shown) m_volumeItemList[i]->Init(slots[i]);
  }
}

// ---- ZhenFaInlayAndComposeUI ----

void ZhenFaInlayAndComposeUI::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_tfVolumeContent, "panel/m_tfVolumeContent");
  Bind(m_itemVolumeGroup, "m_goTemplates/m_itemVolumeGroup");
  Bind(m_goMaterial, "panel/m_goMaterial");
  Bind(m_imgMaterialIcon, "panel/m_goMaterial/m_btnMaterialIcon/m_imgMaterialIcon");
  Bind(m_textMaterialNum, "panel/m_goMaterial/m_textMaterialNum");
  Bind(m_textSure, "panel/m_btnSure/m_textSure");
  Bind(m_tfSureBtnRedNode, "panel/m_btnSure/m_tfSureBtnRedNode");
  OnClick("panel/m_btnClose", &ZhenFaInlayAndComposeUI::Close);
  OnClick("panel/m_btnSure", &ZhenFaInlayAndComposeUI::OnClickSure);
  OnClick("panel/m_goMaterial/m_btnMaterialIcon", [this] {
    if (m_materialConfig != nullptr) EquipItem::SimpleClickFunc(m_materialConfig->ItemID(), 0, true, 1, true);
  });
}

// Adds the dot once and leaves it hidden. The page builders only toggle the node afterwards, so
// this has to run after the binding and before the first Init.
void ZhenFaInlayAndComposeUI::BindMemberProperty() { ZhenFaRedNode(*this, *m_tfSureBtnRedNode); }

void ZhenFaInlayAndComposeUI::RegisterEvent() {
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &ZhenFaInlayAndComposeUI::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ZhenFaInlayAndComposeUI::Refresh);
}

// A page type other than the two known ones is stored but draws nothing, and the confirm button
// then only closes the window.
void ZhenFaInlayAndComposeUI::Init(uint32_t zhenFaId, uint32_t pageType, uint32_t slot) {
  m_curZhenFaId = zhenFaId;
  m_curPageType = pageType;
  m_curSlot = slot;
  if (pageType == kComposePage) ShowComposePage();
  if (pageType == kOneKeyPage) ShowOneKeyPage();
}

// Lists the open slots of the enhance step that matches the held star and level. If the formation
// is not held or has no such step, the list stays empty, and the page shows no rows and a need of
// 0 chips.
void ZhenFaInlayAndComposeUI::ShowOneKeyPage() {
  m_textTitle->SetText(G::R(TextDefine::LabelId21180377));
  m_textSure->SetText(G::R(TextDefine::LabelId21180377));
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  const net::CSZhenFaEntry* held = data.GetZhenFaData(m_curZhenFaId);
  const ResDef::ZhenFaEnhanceConfig* step = held == nullptr ? nullptr
                                                            : ZhenFaConfigMgr::Instance().GetZhenFaEnhanceConfig(
                                                                  m_curZhenFaId, held->StarLevel, held->EnhanceLevel);
  std::vector<ZhenFaSlotData> slots;
  uint32_t needChips = 0;
  // The position in step->Slot is also the slot number that GetSlotState and the record use, so
  // leaving a slot out must not renumber the rest: with slot 0 filled, the first record still
  // carries Slot 1.
  for (size_t s = 0; step != nullptr && s < step->Slot.size(); ++s) {
    const uint32_t volumeId = step->Slot[s];
    const ResDef::ZhenFaVolumeBaseConfig* volume = ZhenFaConfigMgr::Instance().GetZhenFaVolumeBaseConfig(volumeId);
    const ZhenFaSlotState state = data.GetSlotState(m_curZhenFaId, static_cast<int32_t>(s));
    if (volume == nullptr || !IsEmptySlot(state)) continue;
    slots.push_back({m_curZhenFaId, static_cast<uint32_t>(s), volumeId, false});
    // A volume that can be inserted at once is listed but costs no chips. With three open slots
    // whose volumes take 10 chips each, one of them insertable, needChips ends at 20.
    if (state != ZhenFaSlotState::NotInsertedCanInsert) needChips += volume->ComposeNeedChipNum;
  }
  ShowRows(slots);
  m_tfSureBtnRedNode->SetActive(data.CanOneKeyInlay(m_curZhenFaId));
  ShowMaterial(needChips);
}

// Shows a single record for the stored slot. If the slot needs no volume or its state is None,
// only the two texts are set, and the rows, the dot and the chip count keep what they showed
// before.
void ZhenFaInlayAndComposeUI::ShowComposePage() {
  m_textTitle->SetText(G::R(TextDefine::LabelId21180378));
  m_textSure->SetText(G::R(TextDefine::LabelId21180378));
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  const ResDef::ZhenFaVolumeBaseConfig* volume =
      data.GetNeedVolumeConfig(m_curZhenFaId, static_cast<int32_t>(m_curSlot));
  if (volume == nullptr) return;
  const ZhenFaSlotState state = data.GetSlotState(m_curZhenFaId, static_cast<int32_t>(m_curSlot));
  if (state == ZhenFaSlotState::None) return;
  ShowRows({{m_curZhenFaId, m_curSlot, volume->VolumeID, true}});
  // The dot is a hint only: OnClickSure sends the compose request whether or not it is lit.
  m_tfSureBtnRedNode->SetActive(state == ZhenFaSlotState::NotInsertedCanCompose);
  ShowMaterial(volume->ComposeNeedChipNum);
}

void ZhenFaInlayAndComposeUI::ShowRows(const std::vector<ZhenFaSlotData>& slots) {
  // The division rounds up: 4 slots give 7 / 4 = 1 row, 5 slots give 8 / 4 = 2, and none give 0.
  // The loop below relies on the list having just that many rows, since a surplus row could start
  // past the end of slots.
  AdjustIconNum(m_volumeGroupList, (slots.size() + kCellsPerRow - 1) / kCellsPerRow, &m_tfVolumeContent->GetTransform(),
                m_itemVolumeGroup);
  for (size_t r = 0; r < m_volumeGroupList.size(); ++r) {
    const auto begin = slots.begin() + static_cast<std::ptrdiff_t>(r * kCellsPerRow);
    // The last row can be short, so its end is capped: with 6 slots, row 1 covers 4 to 6 and not 4
    // to 8, which would run past the vector.
    const auto end = slots.begin() + static_cast<std::ptrdiff_t>(std::min(slots.size(), (r + 1) * kCellsPerRow));
    m_volumeGroupList[r]->Init(std::vector<ZhenFaSlotData>(begin, end));
  }
}

// Writes the held and needed chips. Without the currency row the whole block stays as it was;
// without the item config the icon and click target stay, but the number is still written. A
// missing player counts as holding 0.
void ZhenFaInlayAndComposeUI::ShowMaterial(uint32_t needChips) {
  const auto chip = static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP);
  const ResDef::CurrencyTypeConfig* money = ItemConfigMgr::Instance().GetCurrencyTypeCfg(chip);
  if (money == nullptr) return;
  if (std::shared_ptr<ItemConfigData> item = ItemConfigDataMgr::Instance().GetItemConfig(money->ItemId)) {
    m_materialConfig = item;
    ZhenFaItemIcon(*m_imgMaterialIcon, money->ItemId);
  }
  const PlayerData* player = CurPlayerData();
  const uint32_t held = player == nullptr ? 0 : player->GetMoney(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP);
  m_textMaterialNum->SetText(ZhenFaCountText(held, needChips));
  // The length of the number text may have changed, so the block is laid out at once instead of at
  // the next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_goMaterial));
}

// The compose page does not test the chips: the server answers.
void ZhenFaInlayAndComposeUI::OnClickSure() {
  if (m_curPageType == kComposePage) {
    // The needed volume is looked up at click time, so the request names what the slot needs now,
    // even if that changed after drawing. With no needed volume, nothing is sent.
    if (const ResDef::ZhenFaVolumeBaseConfig* volume =
            ZhenFaDataMgr::Instance().GetNeedVolumeConfig(m_curZhenFaId, static_cast<int32_t>(m_curSlot))) {
      ZhenFaNetMgr::Instance().ZhenFaComposeReq(m_curZhenFaId, static_cast<int32_t>(m_curSlot), volume->VolumeID);
    }
  } else if (m_curPageType == kOneKeyPage) {
    // Unlike composing, the one-key inlay is tested here first, by the same check that lights the
    // dot; a failed check shows a tip and sends no request.
    if (!ZhenFaDataMgr::Instance().CanOneKeyInlay(m_curZhenFaId)) {
      UIManager::ShowTipMsg(kInlayNotMet);
    } else {
      ZhenFaNetMgr::Instance().ZhenFaAutoInsetReq(m_curZhenFaId);
    }
  }
  // The window closes in all cases, also after the tip or when nothing was sent, and does not wait
  // for the reply.
  Close();
}

std::string ZhenFaInlayAndComposeUI::MaterialText() const { return m_textMaterialNum->GetText(); }

bool ZhenFaInlayAndComposeUI::SureRedShown() const { return m_tfSureBtnRedNode->ActiveSelf(); }

}  // namespace LumoGame
