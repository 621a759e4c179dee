/*
 * Wraps an EquipItem cell around a pet and opens the pet's tips on a click. Init must run before a
 * click can do anything, as it stores the pet, builds the item for the tips and binds the handler.
 */
#include "GameLogic/growth/pet/ChongWuItem.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameProto/res/Pet.h"

namespace LumoGame {

namespace {
constexpr int32_t kPetCellGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS
}

void ChongWuItem::ScriptGenerator() {
  m_equipItem = CreateWidgetByType<EquipItem>(transform(), true);
  if (m_equipItem == nullptr) return;
  // First among the siblings, so the cell's other nodes come after it.
  m_equipItem->transform()->SetSiblingIndex(0);
  engine::ui::RectTransform::Of(*m_equipItem->gameObject()).SetAnchoredPosition({0, 0});
}

void ChongWuItem::Init(const ChongWuInfoPtr& info) {
  if (!info) return;
  m_data = info;
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshDataByPetInfo(info.get());
    m_equipItem->SetPinJieShow(false);
    m_equipItem->SetSuit(false);
  }
  const ResDef::PetBaseConfig* base = info->BaseConfig();
  m_goodsInfo = std::make_shared<GoodsInfo>();
  // The tips need an item, so one is made from the pet's ActiveDebrisID, or from id 0 without a
  // base row.
  m_goodsInfo->UpdateData(kPetCellGoodsKind, base == nullptr ? 0 : base->ActiveDebrisID, 0, {});
  BindClickEvent([](ChongWuItem& cell) { cell.OnClickItem(); });
}

void ChongWuItem::OnClickItem() {
  if (!m_data) return;
  UISys::Mgr().ShowWindowAsync<ChongWuInfoTipsUI>(
      [pet = m_data, goods = m_goodsInfo](ChongWuInfoTipsUI* window) {
        // The captured pointers keep pet and item alive until the window has loaded.
        if (window != nullptr) window->Init(pet->PetID(), goods, pet.get(), false);
      },
      false);
}

}  // namespace LumoGame
