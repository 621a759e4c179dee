#include "GameLogic/social/chat/ChatSettingPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"

namespace LumoGame {

PlayerHeadItem* ChatSettingItem::CreateHeadWidget() {
  return CreateWidgetByType<PlayerChatItem>("m_tfIconNode/m_itemPlayerHeadItem", true);
}

void ChatSettingPage::ScriptGenerator() {
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemChat, "m_itemChat");
  m_itemChat->SetActive(false);
  Require("m_btnUpload").SetActive(false);
}

void ChatSettingPage::RegisterEvent() { AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo, &ChatSettingPage::InitList); }

void ChatSettingPage::OnPageShowed(int32_t, int32_t newShowType) {
  m_curPageType = static_cast<HeadUIType>(newShowType);
  InitList();
  SetDefaultSetting();
}

void ChatSettingPage::SortList(std::vector<PlayerHeadItemParamPtr>& list) {
  std::erase_if(list, [](const PlayerHeadItemParamPtr& entry) {
    const auto* row = entry->m_chatFrameConfig;
    return row != nullptr && row->ActiveType == 0 && !row->SelfDefaultFrame;
  });
  const HeadDataMgr& heads = HeadDataMgr::Instance();
  std::stable_sort(list.begin(), list.end(),
                   [&heads](const PlayerHeadItemParamPtr& a, const PlayerHeadItemParamPtr& b) {
                     const bool wornA = heads.IsCurUseHeadIcon(a.get()), wornB = heads.IsCurUseHeadIcon(b.get());
                     if (wornA != wornB) return wornA;
                     if (a->IsActive() != b->IsActive()) return a->IsActive();
                     return a->m_id < b->m_id;
                   });
}

void ChatSettingPage::InitList() {
  HeadDataMgr& heads = HeadDataMgr::Instance();
  auto& list = heads.ListChatFrame();
  SortList(list);
  FillList(m_headSettingItems, list.size(), &m_tfContent->GetTransform(), m_itemChat,
           [&](ChatSettingItem& item, size_t i) { item.SetValue(m_curPageType, list[i].get()); });
  if (PlayerHeadItemParam* worn = heads.GetCurUseHeadParamByType(m_curPageType)) {
    if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->SelectHeadItem(*worn);
  }
}

void ChatSettingPage::SetDefaultSetting() {
  if (CurPlayerData() == nullptr) return;
  PlayerHeadItemParam* worn = HeadDataMgr::Instance().GetCurUseHeadParamByType(HeadUIType::Chat_IconPage);
  for (ChatSettingItem* item : m_headSettingItems) item->SelectHeadItem(worn);
}

}  // namespace LumoGame
