/*
 * Slides the expression panel in and out, fills it from the expression table and turns a tap into
 * a network request. A tap on an unlocked expression sends it, folds the panel and starts the
 * cool-down; a tap on a locked one goes to the unlock path its ActiveType names. Unlocking changes
 * nothing locally: each item redraws its lock when UpdateLevelEmjioData is raised. Two timers and
 * one tween carry the state over time, and they are cancelled whenever the page is reset or
 * destroyed.
 */
#include "GameLogic/combat/battleui/pages/BattleEmojiPage.h"

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// How a locked expression is unlocked.
constexpr uint8_t kUnlockByCurrency = 1;
constexpr uint8_t kUnlockByItems = 2;

// Expressions fill most of their round slot.
constexpr int32_t kEmojiSize = 64;
constexpr const char* kBtnOpen = "battleui/zd_btn_packup";
constexpr const char* kBtnClosed = "battleui/zd_btn_emoji";

}  // namespace

// ---- one expression

void BattleEmojiPageItem::ScriptGenerator() {
  engine::Node* text = nullptr;
  Bind(text, "m_richTextEmoji");
  m_richTextEmoji = &text->GetOrAddComponent<RichTextItem>();
  m_richTextEmoji->m_iconSize = kEmojiSize;
  Bind(m_goLock, "m_goLock");
  Bind(m_textLockTip, "m_goLock/m_textLockTip");
}

void BattleEmojiPageItem::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::UpdateLevelEmjioData, &BattleEmojiPageItem::UpdateInfo);
}

// ActiveType 0 means free from the start, so the unlock data is asked only for other types. An
// item without a row counts as not locked.
bool BattleEmojiPageItem::IsLocked() const {
  return m_data != nullptr && m_data->ActiveType != 0 && !LevelEmjioDataMgr::Instance().IsUnLockEmojio(*m_data);
}

// Runs once from BuildItems and again on each UpdateLevelEmjioData event, which may arrive before
// the item has a row; hence the null check.
void BattleEmojiPageItem::UpdateInfo() {
  if (m_data == nullptr) return;
  m_richTextEmoji->UpdateFrameStrideTime(kFrameSeconds);
  m_richTextEmoji->UpdateLabel(m_data->FormatStr);
  m_goLock->SetActive(IsLocked());
}

// ---- the page

void BattleEmojiPage::ScriptGenerator() {
  Bind(m_btnEmoji, "m_btnEmoji");
  Bind(m_imgBtnState, "m_btnEmoji/m_imgBtnState");
  Bind(m_tfEmojiPanel, "m_tfEmojiPanel");
  Bind(m_tfContent, "m_tfEmojiPanel/Viewport/m_tfContent");
  Bind(m_itemEmoji, "m_tfEmojiPanel/Viewport/m_tfContent/m_itemEmoji");
  OnClick("m_btnEmoji", &BattleEmojiPage::OnClickEmojiBtn);
}

void BattleEmojiPage::RegisterEvent() { AddUIEvent(IBattleLogic_Event::StartTouchMove, &BattleEmojiPage::ClosePage); }

void BattleEmojiPage::OnCreate() { Reset(); }

void BattleEmojiPage::OnVisible() { Reset(); }

// Hidden, the page forgets it was open: it comes back closed.
void BattleEmojiPage::OnHidden() { ShowClosed(); }

// The timers must go with the page, since their callbacks write to its members and nodes. The list
// holds plain pointers, and clearing it deletes no item.
void BattleEmojiPage::OnDestroy() {
  if (gameObject() != nullptr) engine::Tween::Cancel(*gameObject());
  GameTimerMgr& timers = GameTimerMgr::Instance();
  timers.DestroyTimer(m_cdTimer);
  timers.DestroyTimer(m_hideTimer);
  m_listEmojiItem.clear();
}

// Closed, out of the cool-down, with the expressions of the table.
void BattleEmojiPage::Reset() {
  ShowClosed();
  m_isCd = false;
  GameTimerMgr::Instance().DestroyTimer(m_cdTimer);
  // The node is only the template the items are made from, so it stays hidden itself.
  m_itemEmoji->SetActive(false);
  m_cdTime = ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::BattleEmjioCD));
  BuildItems();
}

// Jumps to the closed state without a slide. The tween and the hide timer are cancelled first, or
// a slide still running would move the page away from the position set here.
void BattleEmojiPage::ShowClosed() {
  engine::Tween::Cancel(*gameObject());
  GameTimerMgr::Instance().DestroyTimer(m_hideTimer);
  gameObject()->GetTransform().SetLocalPosition({kClosedX, kY, 0});
  m_isShow = false;
  m_tfEmojiPanel->SetActive(false);
  SetBtnImg();
}

void BattleEmojiPage::BuildItems() {
  const auto& rows = ChatConfigMgr::Instance().GetBattleEmojiList();
  // Brings the list to one item per row, which is what lets the loop below index rows with the
  // item's index.
  AdjustIconNum(m_listEmojiItem, rows.size(), &m_tfContent->GetTransform(), m_itemEmoji);
  for (size_t i = 0; i < m_listEmojiItem.size(); ++i) {
    BattleEmojiPageItem* item = m_listEmojiItem[i];
    item->SetData(*rows[i]);
    item->BindClickEvent([this](BattleEmojiPageItem& clicked) { OnClickEmojiItem(&clicked); });
    item->UpdateInfo();
  }
}

void BattleEmojiPage::SetBtnImg() { UICommonCfg::SetSprite(*m_imgBtnState, m_isShow ? kBtnOpen : kBtnClosed); }

void BattleEmojiPage::OnClickEmojiBtn() {
  engine::Node& page = *gameObject();
  engine::Tween::Cancel(page);
  GameTimerMgr& timers = GameTimerMgr::Instance();
  timers.DestroyTimer(m_hideTimer);
  m_isShow = !m_isShow;
  if (m_isShow) {
    // Opening shows the panel before the slide, closing hides it only after the slide, so it is
    // visible for the whole movement both ways.
    m_tfEmojiPanel->SetActive(true);
    engine::Tween::MoveLocal(page, {kOpenX, kY, 0}, kMoveSeconds);
  } else {
    engine::Tween::MoveLocal(page, {kClosedX, kY, 0}, kMoveSeconds);
    m_hideTimer = timers.CreateOnceTimer("BattleEmojiPage", kMoveSeconds,
                                         lumo::Callback<void()>(this, [this] { m_tfEmojiPanel->SetActive(false); }));
  }
  SetBtnImg();
}

// Also the handler of StartTouchMove: moving the hero folds an open panel, and the check keeps the
// toggle from opening a closed one.
void BattleEmojiPage::ClosePage() {
  if (m_isShow) OnClickEmojiBtn();
}

void BattleEmojiPage::EndCd() { m_isCd = false; }

// Order of the checks: no row does nothing, a running cool-down only shows a tip, then the lock
// decides. The timer is started for every tap that gets this far, but it blocks later taps only if
// ShowEmoji sets m_isCd; after a tap on a locked expression EndCd merely clears a flag that is
// already false. A locked row with another ActiveType is ignored.
void BattleEmojiPage::OnClickEmojiItem(BattleEmojiPageItem* item) {
  const ResDef::MultiplayerExpressionConfig* row = item != nullptr ? item->Data() : nullptr;
  if (row == nullptr) return;
  if (m_isCd) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EMJIO_CD_TIME);
    return;
  }
  GameTimerMgr& timers = GameTimerMgr::Instance();
  timers.DestroyTimer(m_cdTimer);
  m_cdTimer = timers.CreateOnceTimer("BattleEmojiPageCd", m_cdTime, {this, &BattleEmojiPage::EndCd});
  if (!item->IsLocked()) {
    ShowEmoji(*row);
  } else if (row->ActiveType == kUnlockByItems) {
    UnlockByItems(*row);
  } else if (row->ActiveType == kUnlockByCurrency) {
    UnlockByCurrency(*row);
  }
}

void BattleEmojiPage::ShowEmoji(const ResDef::MultiplayerExpressionConfig& row) {
  LevelNetMsgMgr::Instance().SendLevelEmjioReq(row.GifID);
  ClosePage();
  m_isCd = true;
}

// ActiveParam holds the item id and then the number needed. With 3 needed, holding 2 shows the
// row's own description as a tip, and holding 3 sends the request at once, without a confirm
// window. Nothing is deducted here.
void BattleEmojiPage::UnlockByItems(const ResDef::MultiplayerExpressionConfig& row) {
  const auto& param = row.ActiveParam.ArrParam;
  if (ActorHelper::GetItemNum(static_cast<uint32_t>(param[0])) < static_cast<uint32_t>(param[1])) {
    UIManager::ShowTipMsg(row.ActiveDesc);
    return;
  }
  LevelNetMsgMgr::Instance().SendLevelEmjioUnlockReq(row.GifID);
}

// ActiveParam holds the currency type and then the price. The balance is checked before the window
// opens, and the request leaves only from the confirm button.
void BattleEmojiPage::UnlockByCurrency(const ResDef::MultiplayerExpressionConfig& row) {
  const auto& param = row.ActiveParam.ArrParam;
  const auto currency = static_cast<ResDef::CurrencyType>(param[0]);
  const auto price = static_cast<uint32_t>(param[1]);
  if (!ActorHelper::CheckCurrencyEnough(currency, price, true)) return;
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam confirm;
  confirm.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  confirm.m_content = G::R(TextDefine::ID_LABEL_HEAD_COST, price, UICommonCfg::GetCurrencyName(param[0]), "");
  confirm.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  confirm.m_btnNum = 2;
  std::string outline;
  // Copied out because the confirm callback runs after this method has returned; it captures the
  // id alone and so depends on neither the page nor the row.
  const int32_t gifId = row.GifID;
  confirm.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                        UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  // Button 0 cancels and has an empty callback; button 1 is the one that sends the unlock request.
  confirm.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                        UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline),
                        [gifId] { LevelNetMsgMgr::Instance().SendLevelEmjioUnlockReq(gifId); });
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(confirm);
}

}  // namespace LumoGame
