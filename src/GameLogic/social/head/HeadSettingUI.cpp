/*
 * Drives the window where a player previews, unlocks and wears heads, head frames, chat frames and
 * titles. Setup binds the nodes, builds the tabs and creates the preview widgets; later the tab
 * callback and the select and update events choose an entry from HeadDataMgr. A Set method paints
 * that entry and rebuilds m_curAttrImpactDatas, which InitButton then reads, so painting has to
 * come before the buttons. Clicks send requests through HeadNetMgr and leave the selection alone;
 * the window repaints on UpdateHeadInfo. A small controller opens the window when an event asks
 * for it.
 */
#include "GameLogic/social/head/HeadSettingUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/social/chat/ChatSettingPage.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/HeadItemTips.h"
#include "GameLogic/social/head/HeadNetMgr.h"
#include "GameLogic/social/head/HeadSettingPages.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/playerinfo/PlayerChooseLocalPhotoUI.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using Kind = HeadUIType;

namespace {

// ActiveType value for entries bought with currency. Their condition holds the currency type, then
// the amount: {2, 300} asks for 300 of currency 2.
constexpr uint8_t kActiveMoney = 1;
constexpr int32_t kPanelPath = 0;
constexpr const char* kRoot = "m_rectHeadSetting/";

// Prefixes a leaf with the root node, so "m_btnClose" becomes "m_rectHeadSetting/m_btnClose".
std::string Path(const char* leaf) { return std::string(kRoot) + leaf; }

// Tabs are registered under the HeadUIType value itself, so indices from the page manager and the
// enum convert both ways without a lookup.
int32_t Tab(Kind kind) { return static_cast<int32_t>(kind); }

bool IsEnglish() { return LocalizationManager::Instance().IsEnglish(); }

// The table row of an entry's tab: its validity, activation and texts.
struct EntryRow {
  std::string name;
  int32_t validTime = 0;
  uint8_t activeType = 0;
  // A view into the config row's own array, unlike the strings, which are copied. An EntryRow must
  // not outlive the table row it was read from.
  std::span<const int32_t> condition;
  std::string activeDesc;
  std::string desc;
};

// Brings three row types with the same columns into one shape, so OnClickUnlock needs no branch
// per table. A null entry, or one with none of these rows, gives nullopt. m_titleConfig is not
// looked at, since its columns differ.
std::optional<EntryRow> RowOf(const PlayerHeadItemParam* entry) {
  if (entry == nullptr) return std::nullopt;
  if (const auto* row = entry->m_headConfig) {
    return EntryRow{row->Name,       row->ValidTime, row->ActiveType, row->ActiveCondition.ArrConditionParam,
                    row->ActiveDesc, row->Desc};
  }
  if (const auto* row = entry->m_headFrameConfig) {
    return EntryRow{row->Name,       row->ValidTime, row->ActiveType, row->ActiveCondition.ArrConditionParam,
                    row->ActiveDesc, row->Desc};
  }
  if (const auto* row = entry->m_chatFrameConfig) {
    return EntryRow{row->Name,       row->ValidTime, row->ActiveType, row->ActiveCondition.ArrConditionParam,
                    row->ActiveDesc, row->Desc};
  }
  return std::nullopt;
}

// Gives 0 for a slot the row does not have: with {5}, index 1 yields 0 instead of a read past the
// end.
int32_t Param(std::span<const int32_t> condition, size_t i) { return i < condition.size() ? condition[i] : 0; }

}  // namespace

// ---- binding ----

void HeadSettingUI::ScriptGenerator() {
  // Fills the pointers that the other methods use without null checks, so this has to run before
  // BindMemberProperty and OnCreate. Renaming a node in the prefab needs the same change here.
  OnClick(Path("m_btnClose"), &HeadSettingUI::Close);
  Bind(m_itemHeadNode, "m_itemHeadNode");
  Bind(m_goTitleNode, "m_goTitleNode");
  Bind(m_imgTitle, Path("m_tfHeadNode/m_goTitleNode/m_imgTitle"));
  Bind(m_textTitle, Path("m_tfHeadNode/m_goTitleNode/m_imgTitle/m_textTitle"));
  Bind(m_textHeadDesc, "m_textHeadDesc");
  Bind(m_textHeadName, "m_textHeadName");
  Bind(m_textOtherDesc, "m_textOtherDesc");
  Bind(m_goTimeLimit, "m_goTimeLimit");
  Bind(m_textTimeLimit, "m_textTimeLimit");
  Bind(m_textTime, "m_textTime");
  Bind(m_goCost, "m_goCost");
  Bind(m_imgCostTYpe, "m_imgCostTYpe");
  Bind(m_textCostValue, "m_textCostValue");
  Bind(m_goButtomButton, "m_goButtomButton");
  Bind(m_btnDelete, "m_btnDelete");
  Bind(m_btnChange, "m_btnChange");
  Bind(m_btnUnLock, "m_btnUnLock");
  Bind(m_imgUnLock, "m_imgUnLock");
  Bind(m_textUnLockNum, "m_textUnLockNum");
  Bind(m_btnDel, "m_btnDel");
  Bind(m_goTitleButton, "m_goTitleButton");
  Bind(m_btnUnlockTitle, "m_btnUnlockTitle");
  Bind(m_btnWearTitle, "m_btnWearTitle");
  Bind(m_btnUnWearTitle, "m_btnUnWearTitle");
  Bind(m_textActiveDesc, "m_textActiveDesc");
  Bind(m_goTitleUnlock, "m_goTitleUnlock");
  Bind(m_textTitleUnlock, "m_textTitleUnlock");
  Bind(m_tfTitleItemRoot, "m_tfTitleItemRoot");
  OnClick("m_btnDelete", &HeadSettingUI::OnClickDelete);
  OnClick("m_btnChange", &HeadSettingUI::OnClickChange);
  OnClick("m_btnUnLock", &HeadSettingUI::OnClickUnlock);
  OnClick("m_btnDel", &HeadSettingUI::OnClickTakeOff);
  OnClick("m_btnUnlockTitle", &HeadSettingUI::OnClickUnlockTitle);
  OnClick("m_btnWearTitle", &HeadSettingUI::OnClickWearTitle);
  OnClick("m_btnUnWearTitle", &HeadSettingUI::OnClickUnWearTitle);
}

// Requests head data and builds the four tabs from a hidden template. It does not wait for the
// reply: the window first paints what HeadDataMgr already holds.
void HeadSettingUI::BindMemberProperty() {
  Require("m_goTabItem").SetActive(false);
  m_btnUnWearTitle->SetActive(false);
  HeadNetMgr::Instance().SendHeadInfoReq();
  m_switchPageMgr = std::make_unique<SwitchPageMgr>(&Require("m_tfTabNode").GetTransform(),
                                                    &Require("m_tfPanelNode").GetTransform(), this);
  m_switchPageMgr->BindChildPage<HeadSettingPage>(Tab(Kind::Head_IconPage), TextDefine::ID_LABEL_HEAD_ICON);
  m_switchPageMgr->BindChildPage<HeadSettingPage>(Tab(Kind::head_BorderPage), TextDefine::ID_LABEL_HEAD_FRAME);
  m_switchPageMgr->BindChildPage<ChatSettingPage>(Tab(Kind::Chat_IconPage), TextDefine::ID_LABEL_HEAD_CHAT_FRAME);
  m_switchPageMgr->BindChildPage<TitleSettingPage>(Tab(Kind::Title_IconPage), TextDefine::ID_LABEL_HEAD_TITLE_FRAME);
  // Registered before the tabs are created, so a switch raised during creation would already reach
  // OnSwitchTab. The null checks on m_playerHeadItem cover that case, as OnCreate may not have run
  // yet.
  m_switchPageMgr->AddSwitchAction([this](int32_t oldTab, int32_t newTab) { OnSwitchTab(oldTab, newTab); });
  m_switchPageMgr->CreatTabByPrefab<HeadTabItem>(kPanelPath, &Require("m_goTabItem"), false);
}

void HeadSettingUI::RegisterEvent() {
  AddUIEvent(IHeadSettingUI_Event::SelectHeadItem, &HeadSettingUI::OnSelectHeadItem);
  // A data update runs the whole of InitDefaultInfo, so it also moves the selection back to the
  // entries in use.
  AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo, &HeadSettingUI::InitDefaultInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HeadSettingUI::RefreshRed);
}

void HeadSettingUI::OnCreate() {
  // The panel's buttons run the same handlers as the window's own, so an unlock passes the same
  // checks from either place. The widget may be null, here and in later methods.
  m_attrBonusWidget = CreateWidget<HeadItemAttrBonusWidget>(Path("m_itemAttributeBonusTipsWidget"), false);
  if (m_attrBonusWidget != nullptr) {
    m_attrBonusWidget->m_useAction = [this] { OnClickChange(); };
    m_attrBonusWidget->m_unlockAction = [this] { OnClickUnlock(); };
    m_attrBonusWidget->m_delAction = [this] { OnClickTakeOff(); };
  }
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_itemHeadNode->GetTransform(), true);
  if (m_playerHeadItem != nullptr) {
    m_playerHeadItem->SetLvActive(false);
    m_playerHeadItem->SetIconBtnCanClick(false);
  }
  // Needs the preview widget: SetIcon and SetFrame return early without it. RefreshRed is called
  // again afterwards because InitDefaultInfo leaves before its own red dot refresh when a
  // selection is missing.
  InitDefaultInfo();
  RefreshRed();
  // The game club button stays hidden while this window is open. OnDestroy shows it again, so the
  // two calls must stay paired.
  if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->ShowGameClubButton(false);
}

void HeadSettingUI::OnDestroy() {
  if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->ShowGameClubButton(true);
}

// ---- selection ----

PlayerHeadItemParam*& HeadSettingUI::SelectedRef(Kind type) {
  // Returns the slot itself, so a selection can be assigned as well as read by kind. A value
  // outside the enum ends up at the head slot.
  switch (type) {
    case Kind::head_BorderPage:
      return m_curHeadFrameParam;
    case Kind::Chat_IconPage:
      return m_curChatFrameParam;
    case Kind::Title_IconPage:
      return m_curTitleFrameParam;
    case Kind::Head_IconPage:
      break;
  }
  return m_curHeadIconParam;
}

// The const_cast lets const callers share SelectedRef's switch. The slot is only read here, and
// the pointer is returned by value.
PlayerHeadItemParam* HeadSettingUI::Selected(Kind type) const {
  return const_cast<HeadSettingUI*>(this)->SelectedRef(type);
}

// Selects the entry in use for each kind, dropping whatever the player had picked, and repaints
// the open tab.
void HeadSettingUI::InitDefaultInfo() {
  HeadDataMgr& heads = HeadDataMgr::Instance();
  for (Kind kind : {Kind::Head_IconPage, Kind::head_BorderPage, Kind::Chat_IconPage, Kind::Title_IconPage}) {
    SelectedRef(kind) = heads.GetCurUseHeadParamByType(kind);
  }
  // One kind without an entry skips the whole repaint, buttons and red dots included, and the
  // window keeps what it showed before.
  if (!m_curHeadIconParam || !m_curHeadFrameParam || !m_curChatFrameParam || !m_curTitleFrameParam) return;
  // Head and frame are painted on whichever tab is open, because the preview combines them. Both
  // methods leave the texts alone when the open tab is not theirs.
  SetIcon();
  SetFrame();
  if (CurPageType() == Kind::Chat_IconPage) SetChatIcon();
  if (CurPageType() == Kind::Title_IconPage) SetTitleIcon();
  InitButton();
  RefreshRed();
}

void HeadSettingUI::OnSwitchTab(int32_t oldTab, int32_t newTab) {
  if (newTab == m_curPageType) return;
  FuncOpenMgr& funcs = FuncOpenMgr::Instance();
  const bool needsBox = newTab == Tab(Kind::head_BorderPage) || newTab == Tab(Kind::Chat_IconPage);
  // Head frames and chat frames share one feature gate, titles have their own, and the head tab
  // has none.
  const bool open = needsBox ? funcs.CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_HEAD_CHAT_BOX, true)
                    : newTab == Tab(Kind::Title_IconPage) ? funcs.CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_TITLE, true)
                                                          : true;
  if (!open) {
    // m_curPageType has not been written yet. If returning to the current page raises this
    // callback again, it ends at the first check instead of looping.
    m_switchPageMgr->SwichPage(oldTab);
    return;
  }
  m_curPageType = newTab;
  m_itemHeadNode->SetActive(newTab != Tab(Kind::Title_IconPage));
  m_goTitleNode->SetActive(newTab == Tab(Kind::Title_IconPage));
  // ShowKind goes first because it rebuilds the bonus list from which InitButton decides whether
  // the bottom buttons show.
  ShowKind(CurPageType());
  InitButton();
}

// Looks the picked entry up in the manager's own list and keeps that pointer, so nothing refers to
// the event's argument after the call. A pick that matches no entry leaves the selection as it
// was.
void HeadSettingUI::OnSelectHeadItem(const PlayerHeadItemParam& picked) {
  HeadDataMgr& heads = HeadDataMgr::Instance();
  const Kind kind = picked.m_headImgSelectPageType;
  PlayerHeadItemParam* entry = nullptr;
  const std::vector<PlayerHeadItemParamPtr>* list = nullptr;
  switch (kind) {
    case Kind::Head_IconPage:
      list = &heads.GetPlayerIconList();
      break;
    case Kind::head_BorderPage:
      list = &heads.ListHeadFrame();
      break;
    case Kind::Chat_IconPage:
      list = &heads.ListChatFrame();
      break;
    case Kind::Title_IconPage:
      list = &heads.ListTitleFrame();
      break;
  }
  // The scan runs to the end, so if several entries match, the last one is taken.
  for (const auto& candidate : *list) {
    if (SameEntry(*candidate, picked)) entry = candidate.get();
  }
  if (entry == nullptr) return;
  SelectedRef(kind) = entry;
  // The event carries its own kind, which may differ from the open tab. In that case the selection
  // is stored, but the preview nodes stay as the open tab needs them.
  if (kind == CurPageType()) {
    m_itemHeadNode->SetActive(kind != Kind::Title_IconPage);
    m_goTitleNode->SetActive(kind == Kind::Title_IconPage);
  }
  ShowKind(kind);
  InitButton();
}

// A call for a kind whose tab is not open leaves the visible texts alone: the chat and title
// methods return at once, while the head and frame methods update just the shared preview image.
void HeadSettingUI::ShowKind(Kind type) {
  switch (type) {
    case Kind::Head_IconPage:
      SetIcon();
      break;
    case Kind::head_BorderPage:
      SetFrame();
      break;
    case Kind::Chat_IconPage:
      SetChatIcon();
      break;
    case Kind::Title_IconPage:
      SetTitleIcon();
      break;
  }
}

// ---- the preview ----

void HeadSettingUI::ShowValidity(int32_t validTime) {
  // A ValidTime below 1 stands for permanent use, so 0 picks the forever text. m_textTime is
  // hidden because it is SetTitleIcon that fills it.
  m_textTimeLimit->SetText(validTime >= 1 ? G::R(TextDefine::ID_LABEL_HEAD_USE_DAY, validTime / 3600)
                                          : G::R(TextDefine::ID_LABEL_HEAD_USE_FOREVER));
  m_goTimeLimit->SetActive(validTime < 1);
  m_textTime->GetNode().SetActive(false);
}

// The cost row takes the place of the other description. Callers have already established that the
// entry is locked and bought with currency.
void HeadSettingUI::ShowMoneyCost(int32_t currency, int32_t amount) {
  m_textOtherDesc->GetNode().SetActive(false);
  m_goCost->SetActive(true);
  UICommonCfg::SetSprite(*m_imgCostTYpe, UICommonCfg::GetCurrencyIconName(currency));
  m_textCostValue->SetText(std::to_string(amount));
}

void HeadSettingUI::SetIcon() {
  PlayerHeadItemParam* head = m_curHeadIconParam;
  if (head == nullptr || m_playerHeadItem == nullptr) return;
  m_playerHeadItem->SetHeadImg(head);
  if (CurPageType() != Kind::Head_IconPage) return;
  m_playerHeadItem->SetFrame(m_curHeadFrameParam);
  m_textHeadDesc->GetNode().SetActive(true);
  m_textHeadDesc->SetText(head->m_headConfig != nullptr ? head->m_headConfig->ActiveDesc : std::string());
  m_playerHeadItem->SetIconActive(true);
  m_textHeadName->SetText(head->m_isCustom ? G::R(TextDefine::ID_LABEL_HEAD_CUSTOM_DIY) : head->m_headConfig->Name);
  const ResDef::HeadConfig* row = head->m_headConfig;
  // Photos never count as locked, and ActiveType 0 means there is nothing to unlock. As locked
  // includes row != nullptr, the branches that test it first can read row directly.
  const bool locked = !head->m_isCustom && row != nullptr && !head->IsActive() && row->ActiveType != 0;
  m_goCost->SetActive(locked);
  m_textOtherDesc->GetNode().SetActive(false);
  if (row != nullptr) {
    ShowValidity(row->ValidTime);
  } else {
    m_goTimeLimit->SetActive(false);
    m_textTime->GetNode().SetActive(false);
  }
  // Without a row, as can happen with a photo, a zero array is used. The branches that index it
  // require locked, so they see real values.
  const auto& condition = row != nullptr ? row->ActiveCondition.ArrConditionParam : std::array<int32_t, 3>{};
  if (locked && row->ActiveType == kActiveMoney) {
    ShowMoneyCost(condition[0], condition[1]);
  } else if (locked && row->ActiveType == kHeadActiveFashion) {
    // Fashion heads keep currency and price in slots 1 and 2, one further along than the money
    // type. With {12, 2, 300} the unlock button shows the icon of currency 2 and "300"; a price of
    // 0 hides both.
    const bool priced = condition.size() >= 3 && condition[2] > 0;
    m_imgUnLock->GetNode().SetActive(priced);
    m_textUnLockNum->GetNode().SetActive(priced);
    if (priced) {
      UICommonCfg::SetSprite(*m_imgUnLock, UICommonCfg::GetCurrencyIconName(condition[1]));
      m_textUnLockNum->SetText(std::to_string(condition[2]));
    }
  } else if (locked && row->ActiveType == kHeadActiveItem) {
    // An item-activated head has no currency price, so the row's condition text replaces the cost.
    m_goCost->SetActive(false);
    m_textOtherDesc->GetNode().SetActive(true);
    m_textOtherDesc->SetText(row->ActiveDesc);
  } else if (row != nullptr) {
    m_textOtherDesc->GetNode().SetActive(true);
    m_textOtherDesc->SetText(row->Desc);
    m_goCost->SetActive(false);
  }
  // No bonuses are shown for heads. The emptied list also tells InitButton to show the bottom
  // buttons on this tab.
  m_curAttrImpactDatas.clear();
  if (m_attrBonusWidget != nullptr) {
    m_attrBonusWidget->Show(false);
    m_attrBonusWidget->RefreshUI({});
  }
}

// Shared by head frames and chat frames, whose rows are separate types with the same columns; the
// caller unpacks them. The cost row and description start out following locked, then the branches
// adjust them: money shows the cost, an item shows activeDesc, and an entry that is not locked
// shows desc.
void HeadSettingUI::ShowFramePreview(const PlayerHeadItemParam& entry, const std::string& name, int32_t validTime,
                                     uint8_t activeType, std::span<const int32_t> condition,
                                     const std::string& activeDesc, const std::string& desc,
                                     std::span<const ResDef::ResAttrImpactData> impacts) {
  m_textHeadDesc->GetNode().SetActive(false);
  m_textHeadName->SetText(name);
  const bool locked = !entry.IsActive() && activeType != 0;
  m_goCost->SetActive(locked);
  m_textOtherDesc->GetNode().SetActive(locked);
  ShowValidity(validTime);
  if (locked && activeType == kActiveMoney) {
    ShowMoneyCost(Param(condition, 0), Param(condition, 1));
  } else if (locked && activeType == kHeadActiveItem) {
    m_goCost->SetActive(false);
    m_textOtherDesc->SetText(activeDesc);
  } else if (!locked) {
    m_textOtherDesc->GetNode().SetActive(true);
    m_textOtherDesc->SetText(desc);
    m_goCost->SetActive(false);
  }
  RefreshAttrInfo(impacts);
  // For item-activated entries slot 0 is the item ID. The panel receives it whether or not the
  // entry is unlocked.
  if (activeType == kHeadActiveItem && m_attrBonusWidget != nullptr) {
    m_attrBonusWidget->InitEquitItemInfo(static_cast<uint32_t>(Param(condition, 0)));
  }
}

void HeadSettingUI::SetFrame() {
  PlayerHeadItemParam* frame = m_curHeadFrameParam;
  if (frame == nullptr || m_playerHeadItem == nullptr) return;
  m_playerHeadItem->SetFrame(frame);
  if (CurPageType() != Kind::head_BorderPage || frame->m_headFrameConfig == nullptr) return;
  if (m_curHeadIconParam != nullptr) m_playerHeadItem->SetHeadImg(m_curHeadIconParam);
  // SetChatIcon switches the icon off, so it has to be switched on again here or it would stay off
  // after a visit to the chat tab.
  m_playerHeadItem->SetIconActive(true);
  const auto& row = *frame->m_headFrameConfig;
  ShowFramePreview(*frame, row.Name, row.ValidTime, row.ActiveType, row.ActiveCondition.ArrConditionParam,
                   row.ActiveDesc, row.Desc, row.ImpactData);
}

void HeadSettingUI::SetChatIcon() {
  PlayerHeadItemParam* chat = m_curChatFrameParam;
  // Unlike head and frame, the chat frame is put into the preview only while its tab is open,
  // because it takes the icon's place.
  if (CurPageType() != Kind::Chat_IconPage || chat == nullptr || chat->m_chatFrameConfig == nullptr) return;
  if (m_playerHeadItem == nullptr) return;
  m_playerHeadItem->SetChatFrame(chat);
  m_playerHeadItem->SetIconActive(false);
  const auto& row = *chat->m_chatFrameConfig;
  ShowFramePreview(*chat, row.Name, row.ValidTime, row.ActiveType, row.ActiveCondition.ArrConditionParam,
                   row.ActiveDesc, row.Desc, row.ImpactData);
  if (IsEnglish()) m_textTimeLimit->GetNode().GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, 0});
}

// Titles have columns of their own, such as Duration and AttrList, so they do not go through
// ShowFramePreview. A Duration of 0 shows the permanent label, and another value shows the time
// text instead.
void HeadSettingUI::SetTitleIcon() {
  PlayerHeadItemParam* title = m_curTitleFrameParam;
  if (CurPageType() != Kind::Title_IconPage || title == nullptr || title->m_titleConfig == nullptr) return;
  const ResDef::TitleConfig& row = *title->m_titleConfig;
  m_textHeadDesc->GetNode().SetActive(true);
  m_textHeadDesc->SetText(row.Desc);
  m_textHeadName->SetText(row.TitleName);
  m_textOtherDesc->GetNode().SetActive(false);
  m_goCost->SetActive(false);
  m_goTimeLimit->SetActive(row.Duration == 0);
  m_textTime->GetNode().SetActive(row.Duration != 0);
  m_textTimeLimit->SetText(G::R(TextDefine::ID_LABEL_HEAD_USE_FOREVER));
  // Without an m_titleEntry the expiry counts as 0, and the text falls back to the full duration
  // from the table.
  const uint32_t expire = title->m_titleEntry ? title->m_titleEntry->ExpireTimestamp : 0;
  if (expire != 0) {
    m_textTime->SetText(G::R(TextDefine::LabelId21180285, DaysLeft(expire)));
  } else {
    // Rounds up to whole days: 86400 seconds give 1, and 86401 give (86401 + 86399) / 86400 = 2.
    // The cast to 64 bits comes before the addition, so a large Duration does not overflow.
    m_textTime->SetText(G::R(TextDefine::LabelId21180284, (static_cast<int64_t>(row.Duration) + 86399) / 86400));
  }
  PlayerTitleItem::PaintTitle(*m_imgTitle, *m_textTitle, row);
  if (IsEnglish()) m_textTimeLimit->GetNode().GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, 0});
  RefreshAttrInfo(row.AttrList);
}

void HeadSettingUI::RefreshAttrInfo(std::span<const ResDef::ResAttrImpactData> impacts) {
  // Cleared before the panel check, so without a panel the list stays empty and InitButton falls
  // back to the bottom buttons for frames.
  m_curAttrImpactDatas.clear();
  if (m_attrBonusWidget == nullptr) return;
  if (CurPageType() == Kind::Head_IconPage) {
    m_attrBonusWidget->RefreshUI({});
    return;
  }
  for (const ResDef::ResAttrImpactData& impact : impacts) {
    // DataType 0 marks an unused slot. Slots with types 4, 0, 0 leave one bonus, while three zeros
    // leave none and hide the panel.
    if (impact.DataType != 0) m_curAttrImpactDatas.push_back(impact);
  }
  m_attrBonusWidget->Show(!m_curAttrImpactDatas.empty());
  if (!m_curAttrImpactDatas.empty()) m_attrBonusWidget->RefreshUI(m_curAttrImpactDatas);
}

// ---- buttons ----

void HeadSettingUI::InitButton() {
  // Change needs an active entry and unlock an inactive one, so the two never show together. An
  // active entry that is worn or out of time gets neither.
  const Kind kind = CurPageType();
  PlayerHeadItemParam* entry = Selected(kind);
  HeadDataMgr& heads = HeadDataMgr::Instance();
  const bool worn = entry != nullptr && heads.IsCurUseHeadIcon(entry);
  m_btnDelete->SetActive(kind == Kind::Head_IconPage && entry != nullptr && entry->m_isCustom);
  bool change = false;
  bool unlock = false;
  if (kind == Kind::Head_IconPage && entry != nullptr) {
    if (entry->m_isCustom) {
      // A photo has nothing to unlock. It can be worn once its photo entry exists with IsVerified
      // equal to 1 and it is not in use already.
      change = entry->m_photoEntry && entry->m_photoEntry->IsVerified == 1 && !worn;
    } else {
      change = !entry->OutTime() && !worn && entry->IsActive();
      unlock = !entry->IsActive();
    }
  } else if (kind == Kind::head_BorderPage || kind == Kind::Chat_IconPage) {
    change = entry != nullptr && !entry->OutTime() && !worn && entry->IsActive();
    unlock = entry != nullptr && !entry->IsActive();
    if (m_attrBonusWidget != nullptr) {
      if (entry == nullptr) {
        m_attrBonusWidget->ChangeBtnState(true, false, false);
      } else {
        m_attrBonusWidget->ChangeBtnState(entry->IsActive(), entry->IsActive() && change, entry->IsActive() && worn);
      }
    }
  } else if (kind == Kind::Title_IconPage) {
    InitTitleButtons(entry);
  }
  // The bonus panel has use, unlock and take-off actions of its own, so the bottom row appears
  // when there are no bonuses to show. A photo gets the row in either case, and titles use
  // m_goTitleButton.
  const bool bonusEmpty = m_curAttrImpactDatas.empty();
  bool bottom = false;
  if (kind == Kind::Head_IconPage) bottom = (entry != nullptr && entry->m_isCustom) || bonusEmpty;
  if (kind == Kind::head_BorderPage || kind == Kind::Chat_IconPage) bottom = bonusEmpty;
  m_goButtomButton->SetActive(bottom);
  m_goTitleButton->SetActive(kind == Kind::Title_IconPage && entry != nullptr);
  m_btnUnLock->SetActive(unlock);
  m_btnChange->SetActive(change);
  // Hidden here on each tab; taking off is offered through the bonus panel, whose m_delAction
  // calls OnClickTakeOff.
  m_btnDel->SetActive(false);
}

// An inactive title offers unlock, an active one wear or unwear, and neither of these once it is
// out of time. The way to get a title appears as text or, for kTitleActiveByItem, as an item cell,
// never as both.
void HeadSettingUI::InitTitleButtons(PlayerHeadItemParam* entry) {
  if (entry == nullptr || entry->m_titleConfig == nullptr) return;
  const ResDef::TitleConfig& row = *entry->m_titleConfig;
  const bool active = entry->IsActive();
  const bool worn = HeadDataMgr::Instance().IsCurUseHeadIcon(entry);
  m_btnUnlockTitle->SetActive(!active);
  m_btnWearTitle->SetActive(!entry->OutTime() && !worn && active);
  m_btnUnWearTitle->SetActive(!entry->OutTime() && worn && active);
  m_textActiveDesc->SetText(row.ActiveDesc);
  m_textActiveDesc->GetNode().SetActive(!active && row.ActiveType != kTitleActiveByItem);
  const bool itemCell = !active && row.ActiveType == kTitleActiveByItem;
  m_tfTitleItemRoot->SetActive(itemCell);
  if (itemCell) {
    // Created on first need and reused afterwards; creating it on each call would pile up cells
    // under the same root.
    if (m_titleEquipItem == nullptr) {
      m_titleEquipItem = CreateWidgetByType<EquipItem>(&m_tfTitleItemRoot->GetTransform(), true);
      if (m_titleEquipItem != nullptr) {
        m_titleEquipItem->BindClickEvent([](UILoopItemWidget& item) {
          // Reads the item ID from the cell at the moment of the click, so the handler stays
          // correct after RefreshData puts in another item.
          if (auto* cell = dynamic_cast<EquipItem*>(&item)) ShowHeadItemTips(cell->GetItemID(), 1, true);
        });
      }
    }
    if (m_titleEquipItem != nullptr) {
      auto goods = std::make_shared<GoodsInfo>();
      goods->UpdateData(row.ActiveParam[0], 0, 1);
      m_titleEquipItem->RefreshData(goods, false);
    }
  }
  // The unlock button shows for an inactive title even when it cannot be unlocked yet; this hint
  // also needs IsCanActive.
  m_goTitleUnlock->SetActive(!active && entry->IsCanActive());
  m_textTitleUnlock->SetText(G::R(TextDefine::LabelId21180283));
  if (m_attrBonusWidget != nullptr) m_attrBonusWidget->ChangeBtnState(true, false, false);
}

void HeadSettingUI::RefreshRed() {
  // Covers a call that arrives before BindMemberProperty has built the tabs.
  if (!m_switchPageMgr) return;
  HeadDataMgr& heads = HeadDataMgr::Instance();
  m_switchPageMgr->SetTabRedNode(Tab(Kind::Head_IconPage), heads.HaveCanActiveIcon());
  m_switchPageMgr->SetTabRedNode(Tab(Kind::head_BorderPage), heads.HaveCanActiveFrame());
  m_switchPageMgr->SetTabRedNode(Tab(Kind::Chat_IconPage), heads.HaveCanActiveChatIcon());
  m_switchPageMgr->SetTabRedNode(Tab(Kind::Title_IconPage), heads.HaveCanActiveTitleIcon());
}

void HeadSettingUI::OnClickChange() {
  PlayerHeadItemParam* entry = Selected(CurPageType());
  if (entry == nullptr) return;
  HeadNetMgr& net = HeadNetMgr::Instance();
  switch (CurPageType()) {
    case Kind::Head_IconPage:
      if (entry->m_isCustom) {
        // One request serves both sorts of head: a photo passes its m_id last with zeros before
        // it, and a table head passes HeadID and Sex with 0 last.
        net.SendSetHeadReq(0, 0, entry->m_id);
      } else if (entry->m_headConfig != nullptr) {
        net.SendSetHeadReq(static_cast<uint32_t>(entry->m_headConfig->HeadID), entry->m_headConfig->Sex, 0);
      }
      break;
    case Kind::head_BorderPage:
      net.SendSetHeadFrameReq(static_cast<uint32_t>(entry->m_id));
      break;
    case Kind::Chat_IconPage:
      net.SetChatFrameReq(static_cast<uint32_t>(entry->m_id));
      break;
    case Kind::Title_IconPage:
      break;
  }
}

void HeadSettingUI::OnClickUnlock() {
  const Kind kind = CurPageType();
  PlayerHeadItemParam* entry = Selected(kind);
  std::optional<EntryRow> row = kind == Kind::Title_IconPage ? std::nullopt : RowOf(entry);
  if (!row) return;
  // What a slot means depends on activeType: currency and amount for money, item ID and count for
  // items, and for fashion the currency and price in slots 1 and 2.
  const auto& condition = row->condition;
  if (row->activeType == kActiveMoney) {
    const auto currency = static_cast<ResDef::CurrencyType>(Param(condition, 0));
    const auto amount = static_cast<uint32_t>(Param(condition, 1));
    if (!ActorHelper::CheckCurrencyEnough(currency, amount, kind == Kind::head_BorderPage)) return;
    ConfirmUnlock(Param(condition, 1), Param(condition, 0), row->name);
  } else if (row->activeType == kHeadActiveItem) {
    // With {7001, 3}, a player holding 2 sees the condition text, and one holding 3 goes straight
    // to the request without the confirm box that currency unlocks use.
    if (ActorHelper::GetItemNum(static_cast<uint32_t>(Param(condition, 0))) <
        static_cast<uint32_t>(Param(condition, 1))) {
      UIManager::ShowTipMsg(row->activeDesc);
      return;
    }
    SendUnlock();
  } else if (row->activeType == kHeadActiveFashion && kind == Kind::Head_IconPage) {
    const auto currency = static_cast<ResDef::CurrencyType>(Param(condition, 1));
    if (!ActorHelper::CheckCurrencyEnough(currency, static_cast<uint32_t>(Param(condition, 2)), false)) return;
    // Comes after the money check. No linked fashion gives an error tip, an inactive one names the
    // costume needed first, and an active one leads to the confirm box.
    const int32_t fashion = HeadDataMgr::TryGetIconFashionID(entry);
    if (fashion == 0) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_ICON_FASHIONID_ERROR);
    } else if (!HeadDataMgr::FashionIsActive(fashion)) {
      if (const auto* costume = ItemConfigMgr::Instance().GetFashionConfig(static_cast<uint32_t>(fashion))) {
        UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_HEAD_NEED_FASHION_UNLOCK, costume->Name));
      }
    } else {
      ConfirmUnlock(Param(condition, 2), Param(condition, 1), row->name);
    }
  }
}

// Takes amount before currency, the reverse of ShowMoneyCost. Both are int32_t, so a swapped call
// would still compile.
void HeadSettingUI::ConfirmUnlock(int32_t amount, int32_t currency, const std::string& name) {
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = G::R(TextDefine::ID_LABEL_HEAD_COST, amount, UICommonCfg::GetCurrencyName(currency), name);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL), "Com_btn_001", {});
  // The box can be answered after the window has gone, so the callback holds a lumo::Ref and tests
  // it instead of capturing a bare this.
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM), "Com_btn_007",
                      [window = lumo::Ref<HeadSettingUI>(this)] {
                        if (window) window->SendUnlock();
                      });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// Works from the tab and selection as they stand when it runs, which after a confirm box is the
// moment of confirming. Affordability was checked earlier, in OnClickUnlock.
void HeadSettingUI::SendUnlock() {
  PlayerHeadItemParam* entry = Selected(CurPageType());
  if (entry == nullptr) return;
  HeadNetMgr& net = HeadNetMgr::Instance();
  switch (CurPageType()) {
    case Kind::Head_IconPage:
      if (entry->m_headConfig != nullptr) {
        net.SendUnlockHeadReq(static_cast<uint32_t>(entry->m_headConfig->HeadID), entry->m_headConfig->Sex);
      }
      break;
    case Kind::head_BorderPage:
      net.SendUnlockHeadFrameReq(static_cast<uint32_t>(entry->m_id));
      break;
    case Kind::Chat_IconPage:
      net.UnlockChatFrameReq(static_cast<uint32_t>(entry->m_id));
      break;
    // Titles are unlocked by OnClickUnlockTitle with a request of their own.
    case Kind::Title_IconPage:
      break;
  }
}

void HeadSettingUI::OnClickTakeOff() {
  HeadNetMgr& net = HeadNetMgr::Instance();
  if (CurPageType() == Kind::head_BorderPage) {
    // Taking a frame off means wearing the default one, so this sends the ordinary set request. An
    // ID of 0 or less sends nothing.
    const int32_t frame = HeadConfigMgr::Instance().GetHeadFrameDefaultFrameId();
    if (frame > 0) net.SendSetHeadFrameReq(static_cast<uint32_t>(frame));
  } else if (CurPageType() == Kind::Chat_IconPage) {
    if (const auto* row = HeadConfigMgr::Instance().GetChatSelfDefaultFrameCfg(true)) {
      net.SetChatFrameReq(static_cast<uint32_t>(row->ChatFrameID));
    }
  }
}

void HeadSettingUI::OnClickDelete() {
  // Table heads cannot be deleted, so this goes on only for a selected photo while the head tab is
  // open.
  if (CurPageType() != Kind::Head_IconPage || m_curHeadIconParam == nullptr || !m_curHeadIconParam->m_isCustom) return;
  HeadNetMgr::Instance().SendDeletePhotoReq(m_curHeadIconParam->m_id);
}

void HeadSettingUI::OnClickUnlockTitle() {
  PlayerHeadItemParam* title = m_curTitleFrameParam;
  if (title == nullptr || title->m_titleConfig == nullptr) return;
  // A title that is already active or cannot be unlocked yet gets its condition text as a tip, and
  // no request goes out.
  if (title->IsActive() || !title->IsCanActive()) {
    UIManager::ShowTipMsg(title->m_titleConfig->ActiveDesc);
    return;
  }
  HeadNetMgr::Instance().TitleUnlockReq(title->m_titleConfig->TitleID);
}

void HeadSettingUI::OnClickWearTitle() {
  PlayerHeadItemParam* title = m_curTitleFrameParam;
  // Repeats the conditions of InitTitleButtons, since the title may have run out or changed since
  // the buttons were drawn.
  if (title == nullptr || title->m_titleConfig == nullptr || title->OutTime()) return;
  if (!HeadDataMgr::Instance().IsCurUseHeadIcon(title) && title->IsActive()) {
    HeadNetMgr::Instance().TitleWearReq(title->m_titleConfig->TitleID);
  }
}

void HeadSettingUI::OnClickUnWearTitle() {
  PlayerHeadItemParam* title = m_curTitleFrameParam;
  if (title == nullptr || title->m_titleConfig == nullptr || !title->IsActive()) return;
  HeadNetMgr::Instance().TitleUnwearReq(title->m_titleConfig->TitleID);
}

// ---- HeadSettingUIController ----

void HeadSettingUIController::RegUIMessage() {
  AddEventListener(IHeadSettingUI_Event::ShowHeadSettingUI, this, &HeadSettingUIController::ShowHeadSettingUI);
  AddEventListener(IHeadSettingUI_Event::ShowPlayerChooseLocalPhotoUI, this,
                   &HeadSettingUIController::ShowPlayerChooseLocalPhotoUI);
  // Listened to here and not in the window, so head data follows a sex change even while the
  // window is closed.
  AddEventListener(IActorLogicEvent_Event::OnMainPlayerChangeSex, this,
                   &HeadSettingUIController::OnMainPlayerChangeSex);
}

void HeadSettingUIController::ShowHeadSettingUI() { UISys::Mgr().ShowWindowAsync<HeadSettingUI>(); }

void HeadSettingUIController::ShowPlayerChooseLocalPhotoUI() {
  UISys::Mgr().ShowWindowAsync<PlayerChooseLocalPhotoUI>();
}

void HeadSettingUIController::OnMainPlayerChangeSex() { HeadDataMgr::Instance().UpdateHeadCfg(); }

}  // namespace LumoGame
