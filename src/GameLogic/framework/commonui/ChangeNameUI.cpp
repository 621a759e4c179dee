/*
 * Sends a rename request and shows what it will cost. Refresh picks the price display and caches
 * the card's id and count, which OnClickCommit relies on; it runs on creation and again on each
 * OnMainPlayerEquipChange. The window stays open after a commit until the reply reaches OnRenamed.
 */
#include "GameLogic/framework/commonui/ChangeNameUI.h"

#include "Engine/text/NameText.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

void ChangeNameUI::ScriptGenerator() {
  Bind(m_inputField, "bkg/m_inputField");
  Bind(m_imgProp, "bkg/m_btnComit/m_imgProp");
  Bind(m_textInfo, "bkg/m_btnComit/m_imgProp/m_textInfo");
  Bind(m_goSure, "bkg/m_btnComit/m_goSure");
  OnClick("bkg/m_btnClose", &ChangeNameUI::Close);
  OnClick("bkg/m_btnComit", &ChangeNameUI::OnClickCommit);
}

void ChangeNameUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ChangeNameUI::Refresh);
}

void ChangeNameUI::OnCreate() {
  Refresh();
  // Paired with OnDestroy, which shows the button again.
  GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(false);
}

void ChangeNameUI::OnDestroy() { GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(true); }

// Only the held count is coloured, not the price: 0 gives a red 0 before "/1", and 3 gives "3/1".
std::string ChangeNameUI::CardCostText(uint32_t count) {
  if (count == 0) {
    return lumo::Format("<color=#e13913>{0}</color>/1", count);
  }
  return lumo::Format("{0}/1", count);
}

void ChangeNameUI::Refresh() {
  const PlayerData* player = CurPlayerData();
  // Without player data the rename counts as not free, so the card price is shown.
  const bool free = player != nullptr && player->FreeRenameTimes > 0;
  m_imgProp->SetActive(!free);
  m_goSure->SetActive(free);
  // The card's id and count stay as they were here; OnClickCommit uses them only when no free
  // rename is left.
  if (free) {
    return;
  }
  m_itemId = static_cast<uint32_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RenameCardItemID)));
  m_itemCount = ActorHelper::GetItemNum(m_itemId);
  m_textInfo->SetText(CardCostText(m_itemCount));
}

void ChangeNameUI::OnClickCommit() {
  const PlayerData* player = CurPlayerData();
  const bool free = player != nullptr && player->FreeRenameTimes > 0;
  if (!free && m_itemCount == 0) {
    // With a quick-buy entry the shop sells the card; the shop's buy window answers the event.
    if (const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(m_itemId)) {
      // The click ends here even when nothing answers the shop event. An item without a quick-buy
      // entry gets the short item tip instead.
      if (auto* shop = GameEvent::Get<IShopUI>()) {
        shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(m_itemId), static_cast<int32_t>(quick->m_limitCnt), 1);
      }
      return;
    }
    ShowItemShortTip(m_itemId);
    return;
  }
  // The name goes trimmed, as a new role's does; one of blanks only is refused as empty.
  const std::string name(engine::names::Trim(m_inputField->GetText()));
  // A refused name sends nothing and leaves the typed text in the field.
  if (!InputRoleNameUI::CheckRoleName(name, true)) return;
  // The field then shows exactly what is sent: " Ann " becomes "Ann".
  m_inputField->SetTextWithoutNotify(name);
  SettingNetMgr::Instance().RoleRenameReq(name, Cb(&ChangeNameUI::OnRenamed));
}

void ChangeNameUI::OnRenamed(const net::CSRoleRenameRes&) {
  // The window is closed through the common UI event, before the success tip is shown.
  GameEvent::Get<ICommUI>()->CloseChangeNameUI();
  UIManager::ShowTipMsg(TextDefine::ID_TIPS_CHANGE_NAME_SUCC);
}

}  // namespace LumoGame
