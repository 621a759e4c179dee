/*
 * Fills the head, head-frame and title grids from HeadDataMgr's lists and starts photo uploads.
 * Showing a page or an UpdateHeadInfo event runs InitList, which sorts the list in place, refills
 * the cells and selects the worn entry. Taps raise the same selection events, and the cells listen
 * to them to move their highlight. Cells hold raw pointers into the list's entries, so a refill
 * has to follow when those entries are replaced. An upload runs from SelectAlbum through
 * LoadImageCallBack and HeadPhotoUpload to OnUploadAnswer.
 */
#include "GameLogic/social/head/HeadSettingPages.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/platform/ZGalleryPicker.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/HeadPhotoUpload.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kShowWithFashion = 1;
constexpr const char* kBadgeSprite = "Com_tips_xiaobiaoshi";
constexpr const char* kTitleBadgeSprite = "tx_jiaobiao";
constexpr int32_t kPermissionGranted = 1;
constexpr int kGalleryMaxSize = 128;

// A custom entry without a photo record counts as not verified.
bool IsVerifiedPhoto(const PlayerHeadItemParam& entry) {
  return entry.m_isCustom && entry.m_photoEntry && entry.m_photoEntry->IsVerified == 1;
}

// A null entry raises nothing, so callers can pass the worn entry without testing it first.
void RaiseSelect(PlayerHeadItemParam* entry) {
  if (entry == nullptr) return;
  if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->SelectHeadItem(*entry);
}

}  // namespace

// State 1 can read as "in use" because HeadSettingItem::SetState hides a verified photo's badge
// unless it is worn. Any state other than 1 and 2 reads as being checked, including the 0 that
// SetState passes when there is no photo record.
ResDef::TextDefine PhotoBadgeText(uint8_t isVerified) {
  switch (isVerified) {
    case 2:
      return TextDefine::ID_LABEL_HEAD_CHECK_FAIL;
    case 1:
      return TextDefine::ID_LABEL_HEAD_UESING;
    default:
      return TextDefine::ID_LABEL_HEAD_CHECKING;
  }
}

// The id alone does not settle it: head 5 and frame 5 differ by page type, head 5 and photo 5 by
// the custom flag. Comparing values rather than addresses lets separate objects match.
bool SameEntry(const PlayerHeadItemParam& a, const PlayerHeadItemParam& b) {
  return a.m_id == b.m_id && a.m_headImgSelectPageType == b.m_headImgSelectPageType && a.m_isCustom == b.m_isCustom;
}

// Adding 86399 before dividing rounds up: 1 second left gives 1, 86400 gives 1 and 86401 gives 2.
// Widening to 64 bits first lets a past time come out negative, which the clamp turns into 0.
int64_t DaysLeft(uint32_t expireTimestamp) {
  const int64_t left = static_cast<int64_t>(expireTimestamp) - TimeUtil::GetServerSeconds();
  return left <= 0 ? 0 : (left + 86399) / 86400;
}

// ---- HeadSettingItem ----

void HeadSettingItem::ScriptGenerator() {
  Bind(m_goLock, "m_goLock");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_imgTip, "m_imgTip");
  Bind(m_textTip, "m_imgTip/m_textTip");
  OnClick("m_btnClickHead", &HeadSettingItem::OnClickClickHeadBtn);
}

void HeadSettingItem::RegisterEvent() {
  // Every cell hears each selection, so a tap on one cell clears the highlight of the others.
  AddUIEvent(IHeadSettingUI_Event::SelectHeadItem, &HeadSettingItem::OnSelectHeadItem);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HeadSettingItem::RefreshRed);
}

PlayerHeadItem* HeadSettingItem::CreateHeadWidget() {
  return CreateWidgetByType<PlayerHeadItem>("m_tfIconNode/m_itemPlayerHeadItem", true);
}

// Can be called again on the same cell with another entry: the highlight is dropped and the
// pointers replaced, but the inner widget is built only while there is none.
void HeadSettingItem::SetValue(HeadUIType type, PlayerHeadItemParam* entry) {
  m_goSelect->SetActive(false);
  m_curHeadUIType = type;
  m_curHeadItemParam = entry;
  if (m_playerHeadItem == nullptr) {
    m_playerHeadItem = CreateHeadWidget();
    // ShowEntry uses the widget without testing it, so a failed creation has to stop here.
    if (m_playerHeadItem == nullptr) return;
    m_playerHeadItem->SetLvActive(false);
    m_playerHeadItem->SetIconBtnCanClick(false);
    // The widget receives the scroll area only when it is created, so SetScrollRect must come
    // before the first SetValue, as in FillCells.
    if (m_scrollRect != nullptr) m_playerHeadItem->SetScrollRect(m_scrollRect);
  }
  ShowEntry();
  SetState();
  CheckSetActive();
}

void HeadSettingItem::ShowEntry() {
  if (m_curHeadItemParam == nullptr) return;
  switch (m_curHeadUIType) {
    case HeadUIType::Head_IconPage:
      m_playerHeadItem->SetHeadImg(m_curHeadItemParam);
      // A head is previewed inside the frame the player wears now; without player data the frame
      // is left as it was.
      if (const PlayerData* player = CurPlayerData()) m_playerHeadItem->SetFrame(player->HeadInfo().HeadFrameiD);
      break;
    case HeadUIType::head_BorderPage:
      m_playerHeadItem->SetFrame(m_curHeadItemParam);
      break;
    case HeadUIType::Chat_IconPage:
      m_playerHeadItem->SetChatFrame(m_curHeadItemParam);
      break;
    case HeadUIType::Title_IconPage:
      break;
  }
  // The grids share one widget, so the parts are switched per page: the head page shows the icon,
  // the chat page the name, and the frame page neither.
  m_playerHeadItem->SetIconActive(m_curHeadUIType == HeadUIType::Head_IconPage);
  m_playerHeadItem->SetNameActive(m_curHeadUIType == HeadUIType::Chat_IconPage);
  m_playerHeadItem->SetLvActive(false);
  RefreshRed();
}

void HeadSettingItem::RefreshRed() {
  if (m_playerHeadItem == nullptr || m_curHeadItemParam == nullptr) return;
  m_playerHeadItem->SetRedPoint(m_curHeadItemParam->IsCanActive());
  // An equipment change calls this method but not SetState, so the lock is worked out here too, by
  // the same rule. An entry ready to be activated gets the red point instead of the lock, and a
  // custom photo gets no lock.
  m_goLock->SetActive(!m_curHeadItemParam->m_isCustom && !m_curHeadItemParam->IsActive() &&
                      !m_curHeadItemParam->IsCanActive());
}

void HeadSettingItem::SetState() {
  PlayerHeadItemParam* entry = m_curHeadItemParam;
  if (entry == nullptr) return;
  const bool worn = HeadDataMgr::Instance().IsCurUseHeadIcon(entry);
  if (entry->m_isCustom) {
    const uint8_t state = entry->m_photoEntry ? entry->m_photoEntry->IsVerified : 0;
    // A photo in state 0 or 2 shows its badge whether worn or not, so the player sees that it is
    // being checked or was refused; in state 1 the badge appears only when it is worn.
    m_imgTip->GetNode().SetActive(state != 1 || worn);
    m_textTip->SetText(G::R(PhotoBadgeText(state)));
    UISpriteHelper::Instance().SetSprite(*m_imgTip, kBadgeSprite);
    m_goLock->SetActive(false);
    return;
  }
  m_imgTip->GetNode().SetActive(worn);
  UISpriteHelper::Instance().SetSprite(*m_imgTip, kBadgeSprite);
  m_textTip->SetText(G::R(TextDefine::ID_LABEL_HEAD_UESING));
  m_goLock->SetActive(!entry->IsActive() && !entry->IsCanActive());
}

// Only heads tied to a fashion and set to show with it can be hidden, when
// CheckIconFashionIsActvie says no. SetActive is called for the visible case as well, because a
// reused cell may have been hidden for its previous entry.
void HeadSettingItem::CheckSetActive() {
  const PlayerHeadItemParam* entry = m_curHeadItemParam;
  bool shown = true;
  if (entry != nullptr && m_curHeadUIType == HeadUIType::Head_IconPage && entry->m_headConfig != nullptr &&
      entry->m_headConfig->ActiveType == kHeadActiveFashion && entry->m_headConfig->ShowType == kShowWithFashion) {
    shown = HeadDataMgr::CheckIconFashionIsActvie(entry);
  }
  gameObject()->SetActive(shown);
}

// A null entry clears the highlight, which is how SetDefaultSetting unmarks the cells when nothing
// is worn.
void HeadSettingItem::SelectHeadItem(const PlayerHeadItemParam* entry) {
  m_goSelect->SetActive(entry != nullptr && m_curHeadItemParam != nullptr && SameEntry(*entry, *m_curHeadItemParam));
}

bool HeadSettingItem::BadgeShown() const { return m_imgTip->GetNode().ActiveSelf(); }

bool HeadSettingItem::LockShown() const { return m_goLock->ActiveSelf(); }

// The highlight is set at once; the event then makes the other cells drop theirs. A cell without
// an entry raises no event.
void HeadSettingItem::OnClickClickHeadBtn() {
  m_goSelect->SetActive(true);
  RaiseSelect(m_curHeadItemParam);
}

// ---- HeadSettingPage ----

void HeadSettingPage::ScriptGenerator() {
  Bind(m_scrollRect, "ScrollArea");
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemHeadItem, "m_itemHeadItem");
  Bind(m_btnUpload, "m_btnUpload");
  m_itemHeadItem->SetActive(false);
  OnClick("m_btnUpload", &HeadSettingPage::OnClickUploadBtn);
}

// An update runs InitList alone; the selection raised at its end restores the highlight that
// SetValue cleared.
void HeadSettingPage::RegisterEvent() { AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo, &HeadSettingPage::InitList); }

void HeadSettingPage::OnPageShowed(int32_t, int32_t newShowType) {
  // The page type has to be stored first, since InitList picks its list by it.
  m_curPageType = static_cast<HeadUIType>(newShowType);
  InitList();
  SetDefaultSetting();
}

// Each step returns only when the two entries differ, so equal entries compare false both ways, as
// the sort requires. A verified photo goes ahead of an ordinary head only when both are equally
// worn and active.
bool HeadSettingPage::Before(const PlayerHeadItemParamPtr& a, const PlayerHeadItemParamPtr& b) {
  const HeadDataMgr& heads = HeadDataMgr::Instance();
  const bool wornA = heads.IsCurUseHeadIcon(a.get()), wornB = heads.IsCurUseHeadIcon(b.get());
  if (wornA != wornB) return wornA;
  if (a->IsActive() != b->IsActive()) return a->IsActive();
  return IsVerifiedPhoto(*a) && !IsVerifiedPhoto(*b);
}

void HeadSettingPage::InitList() {
  HeadDataMgr& heads = HeadDataMgr::Instance();
  // The reference matters: the manager's list itself is reordered, and the stable sort keeps ties
  // in the order the previous fill left them. Every page type other than the head page gets the
  // frame list here.
  auto& list = m_curPageType == HeadUIType::Head_IconPage ? heads.GetPlayerIconList() : heads.ListHeadFrame();
  std::stable_sort(list.begin(), list.end(), &HeadSettingPage::Before);
  FillCells(list);
  SetUpload();
  // Each refill moves the selection back to the worn entry, even if the player had tapped another
  // one.
  RaiseSelect(heads.GetCurUseHeadParamByType(m_curPageType));
}

void HeadSettingPage::FillCells(std::vector<PlayerHeadItemParamPtr>& list) {
  FillList(m_headSettingItems, list.size(), &m_tfContent->GetTransform(), m_itemHeadItem,
           [&](HeadSettingItem& item, size_t i) {
             item.SetScrollRect(m_scrollRect);
             item.SetValue(m_curPageType, list[i].get());
           });
}

void HeadSettingPage::SetDefaultSetting() {
  if (CurPlayerData() == nullptr) return;
  PlayerHeadItemParam* worn = HeadDataMgr::Instance().GetCurUseHeadParamByType(m_curPageType);
  for (HeadSettingItem* item : m_headSettingItems) item->SelectHeadItem(worn);
}

// The button stands at the end of the head grid while custom heads are open; the frame grid has none.
void HeadSettingPage::SetUpload() {
  const bool shown = m_curPageType == HeadUIType::Head_IconPage &&
                     FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_CUSTOM_HEAD);
  m_btnUpload->SetActive(shown);
  // InitList calls this after FillCells, so cells added by the refill do not end up behind the
  // button.
  if (shown) m_btnUpload->GetTransform().SetAsLastSibling();
}

// Each check ends the attempt on its own: the feature must be open, desktop goes to its own photo
// chooser, and the gallery needs both a picker and permission.
void HeadSettingPage::SelectAlbum() {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_CUSTOM_HEAD, true)) return;
  if (ZPlatform::IsPcOrEditorPlatform()) {
    if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->ShowPlayerChooseLocalPhotoUI();
    return;
  }
  if (!ZGalleryPicker::Imp()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_CHECK_GALLERYPICKER);
    return;
  }
  if (ZGalleryPicker::CheckPermission() != kPermissionGranted) {
    // Nothing here resumes the pick once permission is given; the player's next tap goes through
    // the checks again.
    ZGalleryPicker::RequestPermission();
    return;
  }
  ZGalleryPicker::GetImageFromGallery({this, &HeadSettingPage::LoadImageCallBack}, "", "image/*", kGalleryMaxSize);
}

void HeadSettingPage::LoadImageCallBack(const std::string& path) {
  // An empty path means no picture to upload and ends quietly, while a file that cannot be read
  // gets a tip.
  if (path.empty()) return;
  std::optional<std::vector<uint8_t>> bytes = HeadPhotoUpload::ReadPicture(path);
  if (!bytes) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_LOAD_IMAGE_FAILED_TIP);
    return;
  }
  // Post copies the bytes into the request body, so the local buffer need not outlive this call.
  HeadPhotoUpload::Post(path, *bytes, {this, &HeadSettingPage::OnUploadAnswer});
}

void HeadSettingPage::OnUploadAnswer(CSMsgResult result, const std::string& text) {
  // The outcome is not needed here, because the tips and the follow-up request are handled inside.
  HeadPhotoUpload::ParseUploadRespone(result, text);
}

// ---- TitleSettingItem ----

void TitleSettingItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  Bind(m_imgTip, "m_imgTip");
  Bind(m_textTip, "m_imgTip/m_textTip");
  Bind(m_textTime, "m_textTime");
  OnClick("m_btnClickHead", &TitleSettingItem::OnClickClickHeadBtn);
}

void TitleSettingItem::RegisterEvent() {
  // Title cells match by title id through an event of their own, not by the entry that
  // SelectHeadItem carries.
  AddUIEvent(IHeadSettingUI_Event::SelectTitleItem, &TitleSettingItem::SelectTitleItem);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &TitleSettingItem::RefreshRed);
}

void TitleSettingItem::SetValue(HeadUIType type, PlayerHeadItemParam* entry) {
  m_goSelect->SetActive(false);
  m_curHeadUIType = type;
  m_curHeadItemParam = entry;
  if (m_playerHeadItem == nullptr) {
    m_playerHeadItem = CreateWidgetByType<PlayerTitleItem>("m_tfIconNode/m_itemPlayerTitleItem", true);
    if (m_playerHeadItem == nullptr) return;
    m_playerHeadItem->SetIconBtnCanClick(false);
  }
  if (type == HeadUIType::Title_IconPage) m_playerHeadItem->SetTitleFrame(entry);
  RefreshRed();
  SetState();
}

void TitleSettingItem::RefreshRed() {
  if (m_playerHeadItem != nullptr && m_curHeadItemParam != nullptr) {
    m_playerHeadItem->SetRedPoint(m_curHeadItemParam->IsCanActive());
  }
}

void TitleSettingItem::SetState() {
  PlayerHeadItemParam* entry = m_curHeadItemParam;
  if (m_playerHeadItem == nullptr || entry == nullptr) return;
  m_playerHeadItem->SetActiveLock(false);
  // Clears the text a reused cell may still hold, so a worn title without an expiry time shows no
  // days from the previous entry.
  m_textTime->SetText("");
  const bool worn = HeadDataMgr::Instance().IsCurUseHeadIcon(entry);
  m_imgTip->GetNode().SetActive(worn);
  m_textTime->GetNode().SetActive(worn);
  // An expiry of 0 is skipped; DaysLeft would turn it into 0 days. With 90000 seconds left the
  // text says 2.
  if (worn && entry->m_titleEntry && entry->m_titleEntry->ExpireTimestamp != 0) {
    m_textTime->SetText(G::R(TextDefine::LabelId21180285, DaysLeft(entry->m_titleEntry->ExpireTimestamp)));
  }
  UISpriteHelper::Instance().SetSprite(*m_imgTip, kTitleBadgeSprite);
  m_textTip->SetText(G::R(TextDefine::ID_LABEL_HEAD_UESING));
  m_playerHeadItem->SetActiveLock(!entry->IsActive() && !entry->IsCanActive());
}

// A cell with no entry or no title configuration loses its highlight, whatever the id.
void TitleSettingItem::SelectTitleItem(uint32_t titleId) {
  m_goSelect->SetActive(m_curHeadItemParam != nullptr && m_curHeadItemParam->m_titleConfig != nullptr &&
                        m_curHeadItemParam->m_titleConfig->TitleID == titleId);
}

void TitleSettingItem::OnClickClickHeadBtn() {
  m_goSelect->SetActive(true);
  if (m_curHeadItemParam == nullptr || m_curHeadItemParam->m_titleConfig == nullptr) return;
  // Two events go out: this one moves the highlight among the title cells, and the next hands the
  // whole entry to SelectHeadItem's listeners.
  if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->SelectTitleItem(m_curHeadItemParam->m_titleConfig->TitleID);
  RaiseSelect(m_curHeadItemParam);
}

// ---- TitleSettingPage ----

void TitleSettingPage::ScriptGenerator() {
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemTitle, "m_itemTitle");
  // Titles have no photo upload, and nothing in this page shows the button again.
  Require("m_btnUpload").SetActive(false);
  m_itemTitle->SetActive(false);
}

void TitleSettingPage::RegisterEvent() {
  AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo, &TitleSettingPage::InitList);
}

void TitleSettingPage::OnPageShowed(int32_t, int32_t newShowType) {
  m_curPageType = static_cast<HeadUIType>(newShowType);
  // No separate default marking is needed as in HeadSettingPage, because InitList raises
  // SelectTitleItem for the worn title itself.
  InitList();
}

void TitleSettingPage::InitList() {
  HeadDataMgr& heads = HeadDataMgr::Instance();
  auto& list = heads.ListTitleFrame();
  // Worn comes first, then active, then the lower id: of two inactive titles 7 and 3, 3 stands
  // first. The id settles the ties that the head grid leaves in their earlier order.
  std::stable_sort(list.begin(), list.end(),
                   [&heads](const PlayerHeadItemParamPtr& a, const PlayerHeadItemParamPtr& b) {
                     const bool wornA = heads.IsCurUseHeadIcon(a.get()), wornB = heads.IsCurUseHeadIcon(b.get());
                     if (wornA != wornB) return wornA;
                     if (a->IsActive() != b->IsActive()) return a->IsActive();
                     return a->m_id < b->m_id;
                   });
  FillList(m_titleSettingItems, list.size(), &m_tfContent->GetTransform(), m_itemTitle,
           [&](TitleSettingItem& item, size_t i) { item.SetValue(m_curPageType, list[i].get()); });
  PlayerHeadItemParam* worn = heads.GetCurUseHeadParamByType(HeadUIType::Title_IconPage);
  // With no title worn, no selection is raised; the cells just filled are already unmarked, since
  // SetValue clears the highlight.
  if (worn == nullptr || worn->m_titleConfig == nullptr) return;
  if (auto* ui = GameEvent::Get<IHeadSettingUI>()) ui->SelectTitleItem(worn->m_titleConfig->TitleID);
  RaiseSelect(worn);
}

}  // namespace LumoGame
