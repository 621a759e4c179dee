/*
 * Keeps the form a page shows and decides when the page is redrawn. The form's type arrives
 * through the shared parameter when the page is shown, or through the selection event while it
 * exists; both end in Refresh(type), which looks the form up in the player's data. Data, bag and
 * gold events redraw the form already held. Each path passes the null check in Refresh() before
 * the derived RefreshPage runs.
 */
#include "GameLogic/growth/bianshen/BianShenPageBase.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"

namespace LumoGame {

namespace {

// Has to match the size of the arrays that ShowAttrLines takes, since it sets how many cells index
// into them.
constexpr size_t kAttrLines = 4;

}  // namespace

// A page made under the page root fills it.
void BianShenPageBase::BindMemberProperty() {
  auto& rect = engine::ui::RectTransform::Of(*gameObject());
  // With the anchors on the parent's corners and zero offsets, the size follows the parent: under
  // an 800 by 300 root the page is 800 by 300, whatever size it was built with.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

void BianShenPageBase::RegisterEvent() {
  AddUIEvent(IBianShenUI_Event::SetCurSelectBianShen, &BianShenPageBase::OnSelect);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &BianShenPageBase::OnBagChange);
  AddUIEvent(IBianShenUI_Event::UpdateBianShenData, &BianShenPageBase::OnDataChange);
  if (RefreshesOnGold()) AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &BianShenPageBase::OnGold);
}

void BianShenPageBase::OnPageShowed(int32_t, int32_t) {
  const std::any* shared = ShareData1();
  if (shared == nullptr) return;
  // The pointer form of any_cast gives null on another type instead of throwing, and it matches
  // the type exactly: a stored int32_t would be ignored. The page then keeps the form it had.
  if (const auto* type = std::any_cast<uint32_t>(shared)) Refresh(*type);
}

void BianShenPageBase::Refresh(uint32_t bianShenType) {
  PlayerData* player = CurPlayerData();
  const BianShenInfo* info = player == nullptr ? nullptr : player->BianShenData().GetBianShenInfo(bianShenType);
  // An unknown type or a missing player leaves the last form on the page.
  if (info == nullptr) return;
  m_bianShenInfo = info;
  Refresh();
}

// RefreshPage may use m_bianShenInfo unchecked because of this guard, so call it through here.
void BianShenPageBase::Refresh() {
  if (m_bianShenInfo == nullptr) return;
  RefreshPage();
}

void BianShenPageBase::OnDataChange() {
  // Looks the form up again by type instead of redrawing from the held pointer.
  if (m_bianShenInfo != nullptr) Refresh(m_bianShenInfo->BianShenType());
}

void BianShenPageBase::OnGold(uint32_t, uint32_t) { Refresh(); }

void BianShenPageBase::OnSelect(uint32_t type) { Refresh(type); }

void BianShenPageBase::OnBagChange() { Refresh(); }

// Reads m_bianShenInfo without a check, so it belongs inside RefreshPage. A null `current` asks
// for zero cells.
void BianShenPageBase::ShowAttrLines(const std::array<ResDef::ResAttrImpactData, 4>* current,
                                     const std::array<ResDef::ResAttrImpactData, 4>* next, bool showChange) {
  AdjustIconNum(m_attrItems, current == nullptr ? 0 : kAttrLines, &Require("m_vlayAttr").GetTransform(),
                &Require("m_itemAttr"));
  for (size_t i = 0; i < m_attrItems.size(); ++i) {
    const ResDef::ResAttrImpactData& attr = (*current)[i];
    // An unused entry hides its cell but keeps its place, so cell i still matches entry i.
    m_attrItems[i]->gameObject()->SetActive(attr.DataType != 0);
    if (attr.DataType == 0) continue;
    const ResDef::AttrDataConfig* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
    const std::string name = row == nullptr ? std::string() : row->AttrName + UITextFormatHelper::kLabelColon;
    // An AddType other than 1 is shown as a percentage even when the attribute's row does not ask
    // for it, or is missing.
    const bool percent = row != nullptr ? row->IsShowPercent == 1 || attr.AddType != 1 : attr.AddType != 1;
    const bool active = m_bianShenInfo->IsActive();
    // The value of the next entry itself, not the difference: 100 now and 120 next gives 120.
    // Without `next` the line's own value is used, and an inactive form gives 0.
    const float change = !active ? 0.0f : next != nullptr ? (*next)[i].Value : attr.Value;
    EquipProTipItemParam param;
    param.m_proName = name;
    param.m_isPercent = percent;
    param.m_val = attr.Value;
    param.m_change = showChange;
    param.m_isShowChangeVal = showChange;
    param.m_changeVal = change;
    param.m_isShowAdd = false;
    m_attrItems[i]->Init(param);
  }
}

}  // namespace LumoGame
