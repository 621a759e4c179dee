#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fbact/FBActUI.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/commerce/bindaccount/BindAccountActUI.h"
#include "GameLogic/commerce/shop/ui/ExChangeGiftUI.h"
#include "GameLogic/commerce/yybact/YYBActNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"
#include "GameLogic/framework/events/IDongFuXunBaoUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"
#include "GameLogic/framework/events/IJingMaiUI.h"
#include "GameLogic/framework/events/IMobileBindAwardUI.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/events/IPingLunActUI.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/events/ISnatchTreasureUI.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/events/ISummonUI.h"
#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/framework/events/ITianGongUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/events/IWenZhangUI.h"
#include "GameLogic/framework/events/IWuXingLingUI.h"
#include "GameLogic/framework/events/IXianYuanMainUI.h"
#include "GameLogic/framework/events/IYYBActUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/linggen/LingGenUI.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamNetMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoPackUI.h"
#include "GameLogic/modes/hell/HellTrial.h"
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The seal window's title: the text table's row of the seal block after its twenty descriptions, which has no name.
constexpr auto kSealWindowTitle = static_cast<TextDefine>(21070021);
// The app-store privilege's title, a row of the content's own texts.
constexpr auto kStorePrivilegeTitle = static_cast<TextDefine>(21240100);
// The collection events' titles, rows of the content's own texts.
constexpr auto kSocialTasksTitle = static_cast<TextDefine>(89001);
constexpr auto kBindAccountTitle = static_cast<TextDefine>(89002);
constexpr auto kCaveTreasureTitle = static_cast<TextDefine>(89003);
// The choose-your-pool lottery's last draw, a row of the content's own texts.
constexpr auto kDiyTreasuryLastDrawTitle = static_cast<TextDefine>(84001);
// The two editions of snatch treasure, rows of the content's own texts.
constexpr auto kSnatchChargeTitle = static_cast<TextDefine>(83001);
constexpr auto kSnatchConsumeTitle = static_cast<TextDefine>(83002);
// The store-review reward's title, a row of the welfare content's own texts.
constexpr auto kStoreReviewTitle = static_cast<TextDefine>(80001);
// The ranked boss challenge's title, a row of its content's own texts.
constexpr auto kRankedBossTitle = static_cast<TextDefine>(88001);
// The custom boss's and the five-element cellar's titles, rows of their contents' own texts.
constexpr auto kCustomBossTitle = static_cast<TextDefine>(87001);
constexpr auto kCellarTitle = static_cast<TextDefine>(87002);
constexpr auto kHellTrialTitle = static_cast<TextDefine>(95001);
// The grotto bag's title, a row of the grotto content's own texts.
constexpr auto kGrottoBagTitle = static_cast<TextDefine>(91001);
constexpr auto kShareActivityTitle = static_cast<TextDefine>(93001);
constexpr auto kMobileBindTitle = static_cast<TextDefine>(93002);
// The gift code's title, a row of the shop content's own texts.
constexpr auto kGiftCodeTitle = static_cast<TextDefine>(85501);
// The element team's tower, a row of its content's own texts.
constexpr auto kElementTowerTitle = static_cast<TextDefine>(98000);

// The features reached from the list, in the order shown. One line each.
constexpr RoleMoreUI::Entry kEntries[] = {
    {TextDefine::ID_LABEL_SUMMON_TITLE, "summon/icon_summons",
     [] { ISummonUI_Event::ShowSummonUI.Send(EnumSummonUITabType::TYPE_BASE_INFO); }},
    {TextDefine::ID_LABEL_SUMMON__FAIRY_FURNACE, "icon_fire",
     [] { ISummonUI_Event::ShowSummonUI.Send(EnumSummonUITabType::TYPE_FAIRT_FURNACE); }},
    {TextDefine::ID_LABEL_EQUIP_WAKEUP_SUIT, "icon_wakeup_suit", [] { IEquipUI_Event::ShowWakeUpUI.Send(); }},
    {TextDefine::ID_LABEL_EQUIP_TIANFU, "icon_talents", [] { ITianFuUI_Event::ShowTianFuUI.Send(); }},
    {TextDefine::ID_LABEL_TIANGONG_TITLE, "icon_tg_thunder", [] { ITianGongUI_Event::ShowTianGongUI.Send(); }},
    {TextDefine::ID_LABEL_JINGMAI_TITLE, "icon_lotus", [] { IJingMaiUI_Event::ShowJingMaiUI.Send(); }},
    {TextDefine::ID_LABEL_WUXINGLING_EQUIPPAGE_BTN_NAME, "icon_wxl_jin",
     [] { IWuXingLingUI_Event::ShowWuXingLingUI.Send(); }},
    {kSealWindowTitle, "icon_seal_sky", [] { IWenZhangUI_Event::ShowWenZhangUI.Send(); }},
    {TextDefine::ID_LABEL_SPIRIT_INFO, "icon_spirit_fox", [] { ISpiritUI_Event::ShowSpiritUI.Send(); }},
    {TextDefine::ID_LABEL_LING_LINGGEN_TAB, "linggen/icon_spirit_root", [] { LingGenUI::Show(); }},
    // The store's privilege gift, while its channel's configuration has opened it: elsewhere it has no reward.
    {kStorePrivilegeTitle, "icon_store_privilege", [] { IYYBActUI_Event::ShowYYBActUI.Send(); },
     [] { return YYBActNetMgr::Instance().IsYYBActOpen(); }},
    // The collection events without a sender of their own; the sweep of the level chosen on the chapter page.
    {kSocialTasksTitle, "home/icons/icon_task", [] { FBActUI::Show(); }},
    {kBindAccountTitle, "icon_key", [] { BindAccountActUI::Show(); }},
    {kCaveTreasureTitle, "icon_chest", [] { IDongFuXunBaoUI_Event::ShowDongFuXunBaoUI.Send(); }},
    {TextDefine::ID_LABEL_SAODANG_TITLE, "icon_sweep", [] { ICommUI_Event::ShowSaoDangUI.Send(); }},
    // The drawn-items window has no sender of its own: it shows the last choose-your-pool draw.
    {kDiyTreasuryLastDrawTitle, "icon_lottery",
     [] { IDiyTreasuryUI_Event::ShowDiyTreasuryGetAwardUI.Send(TimeLuckDataMgr::Instance().GetAwardList()); }},
    // The board events without an entry of their own: the totem challenge and the two editions of snatch treasure.
    {TextDefine::ID_LABEL_PPTT_TEXT_08, "icon_totem", [] { IPPTuTengUI_Event::ShowPPTuTengUI.Send(); }},
    {kSnatchChargeTitle, "icon_ingot", [] { ISnatchTreasureUI_Event::ShowSnatchTreasureUI.Send(327); }},
    {kSnatchConsumeTitle, "icon_moneybag", [] { ISnatchTreasureUI_Event::ShowSnatchTreasureUI.Send(328); }},
    // The VIP service and the store-review reward, which no screen opens.
    {TextDefine::ID_TIPS_SUPER_VIP_URL_TITLE, "icon_vip", [] { IWelfareUI_Event::ShowSuperVipUI.Send(); }},
    {kStoreReviewTitle, "icon_quill", [] { IPingLunActUI_Event::ShowPingLunActUI.Send(); }},
    // The custom boss and the five-element cellar, which no screen opens.
    {kCustomBossTitle, "icon_dragon", [] { ICustomBossUI_Event::ShowCustomBossUI.Send(); }},
    {kCellarTitle, "icon_wxl_tu", [] { IFiveElementCellarUI_Event::ShowFiveElementCellarUI.Send(); }},
    // The grotto bag, which no screen of the grotto opens.
    {kGrottoBagTitle, "icon_box_iron", [] { MysticalGrottoPackUI::Show(); }},
    // Sharing and the phone-binding reward, which no screen opens either.
    {kShareActivityTitle, "home/icons/icon_share", [] { IWelfareUI_Event::ShowShareActivityUI.Send(); }},
    {kMobileBindTitle, "icon_medal", [] { IMobileBindAwardUI_Event::OnShowMobileBindAwardUI.Send(); }},
    {TextDefine::ID_LABEL_XIANYUHUIKUI_RETURN_TITLE_NORMAL, "icon_diamond",
     [] { IWelfareUI_Event::ShowXianYuHuiKuiUI.Send(); },
     [] {
       return ActivityDataMgr::Instance().IsActivtyOpen(
           static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_RETURN_DIAMOND_ACT));
     }},
    // The ranked boss challenge has no screen of its own: it opens on the role's own boss while it runs.
    {kRankedBossTitle, "icon_trophy",
     [] { IXianYuanMainUI_Event::ShowXianYuanUI.Send(XianYuanDataMgr::Instance().XianYuanData().XianYuanID); },
     [] {
       return ActivityDataMgr::Instance().IsActivtyOpen(
           static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANYUAN));
     }},
    // The secret realm, which no screen opens.
    {TextDefine::ID_LABEL_RANK_TITLE_MIJING_TITLE, "icon_pagoda",
     [] { GameEvent::Get<IBattleUI>()->ShowMiJingMainUI(); }},
    // Today's element tower, which no screen starts.
    {kElementTowerTitle, "icon_shield", [] { ElementTeamNetMgr::Instance().StartTodayTower(); }},
    // The arena's season rewards and divisions: no screen opens the arena's windows, and its matches are the
    // server's to start.
    {TextDefine::ID_LABEL_PVP_TITLE_WULINMENGZHU, "pvp/icon_arena",
     [] { IPvpUI_Event::ShowWulinMengZhuAwardUI.Send(); }},
    // The hell trial, the one way into a hell level.
    {kHellTrialTitle, "icon_demon", [] { HellTrial::Enter(); }},
    // The gift code, which the settings offer only while a store edition's channel gift runs.
    {kGiftCodeTitle, "icon_ticket", [] { UISys::Mgr().ShowWindowAsync<ExChangeGiftUI>(); }},
};

}  // namespace

std::span<const RoleMoreUI::Entry> RoleMoreUI::Entries() { return kEntries; }

void RoleMoreUI::Show() { UISys::Mgr().ShowWindowAsync<RoleMoreUI>(); }

void RoleMoreUI::MoreItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_imgIcon, "m_imgIcon");
}

void RoleMoreUI::MoreItem::Init(const Entry& entry) {
  m_entry = &entry;
  m_textName->SetText(G::R(entry.name));
  UICommonCfg::SetSprite(*m_imgIcon, entry.icon);
}

void RoleMoreUI::ScriptGenerator() {
  OnClick("m_btnClose", &RoleMoreUI::Close);
  Bind(m_tfList, "m_tfList");
  Bind(m_itemMore, "m_itemMore");
}

void RoleMoreUI::OnCreate() {
  m_itemMore->SetActive(false);
  std::vector<const Entry*> entries;
  for (const Entry& entry : Entries()) {
    if (entry.shown == nullptr || entry.shown()) entries.push_back(&entry);
  }
  AdjustIconNum(m_items, entries.size(), &m_tfList->GetTransform(), m_itemMore);
  for (size_t i = 0; i < entries.size(); ++i) {
    m_items[i]->Init(*entries[i]);
    m_items[i]->BindClickEvent([this](MoreItem& item) { OnClickItem(item); });
  }
}

void RoleMoreUI::OnClickItem(MoreItem& item) {
  const Entry* entry = item.GetEntry();
  Close();
  if (entry != nullptr) entry->open();
}

}  // namespace LumoGame
