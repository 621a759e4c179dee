/*
 * Lets the player tick one reward of a choice box, set how many boxes to use and send the use
 * request. Init clears the earlier state and asks for the box's rewards; the answer arrives as a
 * UI event in GetBootyCfgInfo, which fills the list and reveals the controls. A click on an item's
 * tick goes back to the window, whose RefreshChoose keeps m_curIndex and the ticks in step. OK
 * builds the request from the ticked item, the goods and m_useNum, then closes the window.
 */
#include "GameLogic/framework/commonui/choose/ChooseBoxUI.h"

#include <charconv>

#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- One reward ----

void ChooseBoxItem::ScriptGenerator() {
  Bind(m_goNode, "m_goNode");
  Bind(m_imgGou, "m_btnGou/m_imgGou");
  Bind(m_textName, "m_vlayInfo/m_textName");
  Bind(m_textNum, "m_vlayInfo/ImgTxtNumBg/m_textNum");
  Bind(m_textTip, "m_vlayInfo/m_textTip");
  OnClick("m_btnGou", &ChooseBoxItem::OnClickGou);
}

void ChooseBoxItem::OnCreate() {
  m_equipItem = CreateWidgetByType<RewardItemEquip>(&m_goNode->GetTransform(), true);
  m_equipItem->SetCallBack(lumo::Callback<void(RewardItemEquip*)>(this, &ChooseBoxItem::OnClickIcon));
  SetChosen(false);
}

void ChooseBoxItem::Init(const net::CSBootyConfigEntry& entry, int32_t index) {
  m_index = index;
  m_curEntry = entry;
  // The shown data is kept because it serves more than display: UseRequest reads the item id from
  // it, and a click on the icon opens its details.
  m_showData = BootyHelper::GetBaseShowData(entry);
  m_equipItem->RefreshData(m_showData, m_showData.Num, 0, entry.ItemParam);
  m_textNum->SetText("X" + std::to_string(m_showData.Num));
  m_textName->SetText(m_showData.ItemName);
  // The name runs from the quality's outlined colour at the top to its plain one; one colour stands for both.
  m_textName->SetColor(UICommonCfg::GetHasOutlineQualityColor(m_showData.Quality, true));
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(m_showData.ItemId);
  bool unlocksCostume = goods != nullptr && goods->ActiveFashionID != 0;
  // The tip line follows whether the goods unlock a costume; its text depends on whether the
  // player has that costume active. Without a player the costume counts as not active.
  m_textTip->GetNode().SetActive(unlocksCostume);
  PlayerData* player = CurPlayerData();
  bool owned = unlocksCostume && player && player->FashionData().CheckFashionActive(goods->ActiveFashionID);
  m_textTip->SetText(owned
                         ? TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_CHOOSE_BOX_FASHION_ACTIVE_TIP)
                         : std::string());
}

void ChooseBoxItem::SetChosen(bool chosen) { m_imgGou->GetNode().SetActive(chosen); }

// The tick's own active flag is the stored state, so there is no second flag to keep in step.
bool ChooseBoxItem::IsChosen() const { return m_imgGou->GetNode().ActiveSelf(); }

void ChooseBoxItem::OnClickIcon(RewardItemEquip*) {
  RewardItemEquip::SimpleClickBootyFunc(m_showData, 0, true, false, false);
}

void ChooseBoxItem::OnClickGou() {
  // Copied because the window is delivered through a callback. The item does not tick itself: the
  // window sets all ticks, so choosing one clears the others.
  int32_t index = m_index;
  UIMgr()->GetWindowAsync<ChooseBoxUI>(lumo::Callback<void(ChooseBoxUI*)>(this, [index](ChooseBoxUI* window) {
    if (window != nullptr) window->RefreshChoose(index);
  }));
}

// ---- The window ----

void ChooseBoxUI::ScriptGenerator() {
  Bind(m_textBoxName, "topNode/m_textBoxName");
  OnClick("topNode/m_btnClose", &ChooseBoxUI::Close);
  Bind(m_rectContent, "m_scrollViewChoose/Viewport/m_rectContent");
  Bind(m_itemProto, "m_scrollViewChoose/Viewport/m_rectContent/m_itemBox");
  Bind(m_goBtnNode, "m_goBtnNode");
  OnClick("m_goBtnNode/m_btnOK", &ChooseBoxUI::OnClickOKBtn);
  Bind(m_goUse, "m_goUse");
  Bind(m_inputBuyNum, "m_goUse/m_inputBuyNum");
  OnClick("m_goUse/m_dbtnSubtract", &ChooseBoxUI::OnClickSubtract);
  OnClick("m_goUse/m_dbtnAdd", &ChooseBoxUI::OnClickAdd);
  OnClick("m_goUse/m_btnMax", &ChooseBoxUI::OnClickMax);
  m_inputBuyNum->OnEndEdit().AddListener(lumo::Callback<void(const std::string&)>(this, &ChooseBoxUI::OnEndEdit));
  // The prototype serves as the pattern for the list entries and must not show up as a reward
  // itself.
  m_itemProto->SetActive(false);
}

void ChooseBoxUI::RegisterEvent() { AddUIEvent(ICommUI_Event::GetBootyCfgInfo, &ChooseBoxUI::GetBootyCfgInfo); }

// A reused window starts without a tick: the index of an earlier box would confirm a reward of this one.
void ChooseBoxUI::Init(std::shared_ptr<GoodsInfo> goodsInfo, uint32_t bootyId) {
  m_goodsInfo = std::move(goodsInfo);
  m_goBtnNode->SetActive(false);
  m_goUse->SetActive(false);
  m_bootyConfigs.clear();
  m_curIndex = -1;
  for (ChooseBoxItem* item : m_boxItems) item->SetChosen(false);
  // The button and number panels stay hidden until the answer comes, so nothing can be confirmed
  // against an empty list.
  ShopNetMsgMgr::Instance().GetBootyCfgReq(bootyId);
}

void ChooseBoxUI::GetBootyCfgInfo(const net::CSGetBootyCfgRes& res) {
  std::optional<net::CSGetBootyCfgRes> copy = ProtoUtil::Copy(res);
  // When the copy fails the panels stay hidden and the list is left as it was.
  if (!copy) return;
  m_goBtnNode->SetActive(true);
  m_goUse->SetActive(true);
  m_textBoxName->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_CHOOSE_BOX_FASHION));
  size_t count = copy->BootyConfigList.size();
  FillList(m_boxItems, count, &m_rectContent->GetTransform(), m_itemProto, [&](ChooseBoxItem& item, size_t i) {
    m_bootyConfigs.push_back(copy->BootyConfigList[i]);
    item.Init(copy->BootyConfigList[i], static_cast<int32_t>(i));
    // After Init m_curIndex is -1, which matches no item, so the list opens without a tick.
    item.SetChosen(static_cast<int32_t>(i) == m_curIndex);
  });
  UpdateUseNum(1);
}

void ChooseBoxUI::RefreshChoose(int32_t index) {
  for (ChooseBoxItem* item : m_boxItems) item->SetChosen(item->Index() == index);
  m_curIndex = index;
}

int32_t ChooseBoxUI::Owned() const { return m_goodsInfo ? static_cast<int32_t>(m_goodsInfo->ItemNum()) : 0; }

// The upper limit is applied before the lower one, so the result is at least 1 even when nothing
// is owned. With 5 owned, 9 becomes 5; with 0 owned, 3 becomes 0 and then 1. The field is
// rewritten without a notification, so this does not set off its change listeners.
void ChooseBoxUI::UpdateUseNum(int32_t n) {
  int32_t owned = Owned();
  if (n >= owned) n = owned;
  if (n <= 0) n = 1;
  m_useNum = n;
  m_inputBuyNum->SetTextWithoutNotify(std::to_string(n));
}

void ChooseBoxUI::OnClickAdd() {
  // With 5 owned and 5 chosen, 6 is over the limit: the tip appears and the number stays.
  if (m_useNum + 1 > Owned()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_USE_NUM);
    return;
  }
  UpdateUseNum(m_useNum + 1);
}

void ChooseBoxUI::OnClickSubtract() {
  // Testing for exactly 1 is enough because UpdateUseNum stores nothing lower.
  if (m_useNum == 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MIN_USE_NUM);
    return;
  }
  UpdateUseNum(m_useNum - 1);
}

void ChooseBoxUI::OnClickMax() { UpdateUseNum(Owned()); }

void ChooseBoxUI::OnEndEdit(const std::string& text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a" stops at the letter, and empty or overflowing text
  // reports an error. Each of these falls back to the owned count and shows the tip.
  if (error != std::errc() || end != text.data() + text.size()) {
    UpdateUseNum(Owned());
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_COMMON_INPUT_TIPS);
    return;
  }
  // Compared as 64-bit, so a number too large for int32_t is limited before the cast. With 5
  // owned, "12" and "-3" both become 5, while "0" passes here and UpdateUseNum raises it to 1.
  if (value < 0 || value > Owned()) value = Owned();
  UpdateUseNum(static_cast<int32_t>(value));
}

std::optional<net::CSItemUseReq> ChooseBoxUI::UseRequest() const {
  // No request without a tick, with an index beyond the received rewards, or without goods. The
  // check also guards the item lookup below.
  if (m_curIndex < 0 || static_cast<size_t>(m_curIndex) >= m_bootyConfigs.size() || m_goodsInfo == nullptr) {
    return std::nullopt;
  }
  // The reward's shown item: for fixed-attribute equipment that is the piece, not the booty row.
  int32_t chosen = m_boxItems[static_cast<size_t>(m_curIndex)]->ShowData().ItemId;
  net::CSItemUseReq req;
  req.ItemGID = m_goodsInfo->ItemGID();
  req.ItemNum = static_cast<uint32_t>(m_useNum);
  req.ItemID = m_goodsInfo->ItemID();
  req.Param = {chosen};
  return req;
}

// Without a valid choice the window stays open with a tip. Otherwise it closes right after
// sending, without waiting for an answer.
void ChooseBoxUI::OnClickOKBtn() {
  std::optional<net::CSItemUseReq> req = UseRequest();
  if (!req) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_CHOOSE_BOX_CHOOSE_USE_BOX);
    return;
  }
  ShopNetMsgMgr::Instance().ItemUseReq(*req);
  Close();
}

}  // namespace LumoGame
