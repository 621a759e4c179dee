/*
 * Turns the default button of a reward icon into a click source for one stored callback.
 * BindMemberProperty runs the base binding first, then wires the button to OnClickSelf, which
 * hands the widget itself to the callback. Both SetDefalutCB overloads go through SetCallBack, so
 * the last callback set replaces the one before it. The selection and grade marks are optional
 * parts of the prefab, so the methods that use them check for null.
 */
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"

#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void RewardItemEx::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  m_btnSelf = m_btnDefault;
  if (m_btnSelf == nullptr) {
    // Prefabs without a button on "animeNode" get one on the widget's own object, so the lines
    // below can use m_btnSelf unchecked.
    m_btnSelf = &gameObject()->AddComponent<engine::ui::Button>();
  }
  m_btnSelf->SetTransition(engine::ui::Selectable::Transition::None);
  OnClick(*m_btnSelf, lumo::Callback<void()>(this, &RewardItemEx::OnClickSelf));
  BindOptional(m_goSelect, "goSelect");
  BindOptional(m_goPinJie, "animeNode/m_goPinJie");
  BindOptional(m_textPinJie, "animeNode/m_goPinJie/m_textPinJie");
}

void RewardItemEx::OnClickSelf() {
  if (m_clickAction) {
    m_clickAction(this);
  }
}

void RewardItemEx::ShowHideSelect(bool isShow) {
  if (m_goSelect != nullptr) {
    m_goSelect->SetActive(isShow);
  }
}

void RewardItemEx::ShowPinJie(bool showPinJie) {
  // The grade is read from the stored show data, so this has an effect only after an InitItem
  // call.
  if (!m_showData || m_goPinJie == nullptr) {
    return;
  }
  std::shared_ptr<ItemConfigData> config = ItemConfigDataMgr::Instance().GetItemConfig(m_showData->ItemId);
  if (config == nullptr || config->Pinjie() == 0) {
    return;  // an item without a grade leaves the mark as it was
  }
  m_goPinJie->SetActive(showPinJie);
  if (m_textPinJie != nullptr) {
    m_textPinJie->SetText(UICommonCfg::GetEquipGradeMark(config->Pinjie()));
  }
}

void RewardItemEx::SetDefalutCB(int32_t itemId, int32_t count) {
  SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      this, [itemId, count](RewardItemEx*) { RewardItemEquip::SimpleClickFunc(itemId, 0, true, count); }));
}

void RewardItemEx::SetDefalutCB(const net::CSBootyAwardItem& entry) {
  // The entry is captured by value: the click comes later, when the caller's entry may be gone,
  // and ClickItemFunc gets the address of this copy.
  SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      this, [entry](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &entry); }));
}

template RewardItemEx* UIWindowBase::CreateWidget<RewardItemEx>(engine::Node*, bool);
template RewardItemEx* UIWindowBase::CreateWidgetByPrefab<RewardItemEx>(const engine::Node&, engine::Transform*, bool);
template RewardItemEx* UIWindowBase::CreateWidgetByType<RewardItemEx>(engine::Transform*, bool);

}  // namespace LumoGame
