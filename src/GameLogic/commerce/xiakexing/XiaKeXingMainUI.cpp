/*
 * Draws the pass window as a list of level rows, each with a normal award on the left and a token
 * award on the right. RefreshUI reads the data manager, copies the level list and hands each entry
 * down through the row to its two cells, which work out their own claimed, claimable and locked
 * state. Taps go the other way: a cell sends a claim, opens the token window or shows the item. A
 * claim changes nothing on screen by itself; cells keep their state until they are filled again.
 * The controller at the end opens both windows on UI events.
 */
#include "GameLogic/commerce/xiakexing/XiaKeXingMainUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/xiakexing/BuyXiaKeLingUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IXiaKeXingLogic.h"
#include "GameLogic/framework/events/IXiaKeXingUI.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using net::XiaKeXingAwardType;
using ResDef::TextDefine;

namespace {

constexpr uint32_t kGlowEffect = 123;
constexpr uint32_t kFrameEffect = 124;
constexpr int32_t kSpecialQuality = 6;  // the red quality board
constexpr const char* kSpecialIcon = "xkl_icon_bx";

XiaKeXingDataMgr& Data() { return XiaKeXingDataMgr::Instance(); }

const std::vector<net::CSBootyAwardItem>& AwardsOf(const net::CSXiaKeXingConfigEntry& entry, XiaKeXingAwardType type) {
  return type == XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI ? entry.LingPaiBootyList.AwardItem
                                                             : entry.NormalBootyList.AwardItem;
}

void SetShown(engine::Node* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

bool Shown(const engine::Node* node) { return node != nullptr && node->ActiveSelf(); }

}  // namespace

// ---- XiaKeXingMainUIItem ----

void XiaKeXingMainUIItem::BindMemberProperty() {
  RewardItemEx::BindMemberProperty();
  Bind(m_goHadGet, "m_goHadGet");
  Bind(m_goCanGet, "m_goCanGet");
  Bind(m_goLock, "m_goLock");
  Bind(m_goSpecial, "m_goSpecial");
  Bind(m_goMask, "m_goMask");
  Bind(m_tfEffectGuangRoot, "m_tfEffectGuangRoot");
  Bind(m_tfEffectKuangRoot, "m_tfEffectKuangRoot");
  SetCallBack({this, [this](RewardItemEx*) { OnClickCell(); }});
}

void XiaKeXingMainUIItem::OnDestroy() {
  if (m_guangEffect != nullptr) DestroyUIEffect(m_guangEffect);
  if (m_kuangEffect != nullptr) DestroyUIEffect(m_kuangEffect);
  m_guangEffect = m_kuangEffect = nullptr;
  RewardItemEx::OnDestroy();
}

// Each effect is made once under its root and afterwards only shown or hidden with the root.
void XiaKeXingMainUIItem::SetEffect(UIEffectGo*& effect, engine::Node* root, uint32_t effectId, bool show) {
  if (root == nullptr) return;
  root->SetActive(show);
  // Nothing is made until the first show. The pointer is taken by reference, so the new effect
  // lands in the cell's member; if creation gives null, the next show tries again.
  if (!show || effect != nullptr) return;
  effect = UIEffectHelper::CreateUIEffectGoById(effectId, &root->GetTransform());
  if (effect != nullptr) AddUIEffect(effect);
}

void XiaKeXingMainUIItem::SetData(const net::CSXiaKeXingConfigEntry* entry, XiaKeXingAwardType awardType) {
  if (entry == nullptr) return;
  // A cell may have been the token cell in an earlier fill, so the flag is cleared before anything
  // else is set.
  m_special = false;
  m_level = entry->XiaKeLevel;
  m_awardType = awardType;
  const bool bought = Data().HaveBuyXiaKeLing();
  const bool token = awardType == XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI;
  m_claimed = false;
  m_claimable = false;
  // A token award without the token is neither claimed nor claimable. With pass level 5 and a cell
  // of level 3, the normal award is claimable until claimed; the token award becomes so only after
  // the purchase.
  if (bought || !token) {
    m_claimed = Data().CheckHadGetAward(m_level, awardType);
    if (!m_claimed) m_claimable = Data().GetSelfXiaKeXingLv() >= m_level;
  }
  const auto& awards = AwardsOf(*entry, awardType);
  m_hasItem = !awards.empty();
  if (m_hasItem) {
    // InitItem gets the address of this member, not of the list entry, because the window replaces
    // its copy of the list on each refresh. Only the first award of a level is shown.
    m_first = awards.front();
    InitItem(&m_first);
  }
  // The glow is on for token awards even before the token is bought and stops once they are
  // claimed; the frame marks what a tap would claim.
  SetEffect(m_guangEffect, m_tfEffectGuangRoot, kGlowEffect, token && !m_claimed);
  SetEffect(m_kuangEffect, m_tfEffectKuangRoot, kFrameEffect, m_claimable);
  SetShown(m_goHadGet, m_claimed);
  SetShown(m_goCanGet, m_claimable);
  SetShown(m_goLock, token && !bought);
  SetShown(m_goSpecial, false);
  ShowQuality(true);
}

void XiaKeXingMainUIItem::SetSpecial() {
  // The special cell stands for the token itself and has no award behind it, so the item and claim
  // flags are cleared and m_special alone steers the tap.
  m_special = true;
  m_claimed = false;
  m_claimable = false;
  m_hasItem = false;
  if (engine::ui::Image* icon = IconImage()) {
    icon->GetNode().SetActive(true);
    UISpriteHelper::Instance().SetSprite(*icon, kSpecialIcon);
  }
  if (engine::ui::Image* board = QualityImage()) {
    UISpriteHelper::Instance().SetSprite(*board, UICommonCfg::GetItemQualityImgName(kSpecialQuality));
  }
  ActiveNum(false);
  SetShown(m_goHadGet, false);
  SetShown(m_goCanGet, false);
  SetShown(m_goLock, false);
  SetShown(m_goSpecial, true);
  ShowQuality(false);
  SetEffect(m_guangEffect, m_tfEffectGuangRoot, kGlowEffect, false);
  SetEffect(m_kuangEffect, m_tfEffectKuangRoot, kFrameEffect, false);
}

void XiaKeXingMainUIItem::SetMaskActive(bool active) { SetShown(m_goMask, active); }

bool XiaKeXingMainUIItem::Locked() const { return Shown(m_goLock); }
// A visible root is not enough: when creating the effect gave null, the root is on with no effect
// under it.
bool XiaKeXingMainUIItem::Glowing() const { return Shown(m_tfEffectGuangRoot) && m_guangEffect != nullptr; }
bool XiaKeXingMainUIItem::Framed() const { return Shown(m_tfEffectKuangRoot) && m_kuangEffect != nullptr; }

void XiaKeXingMainUIItem::OnClickCell() {
  // Tested first, because SetSpecial clears m_hasItem and the next check would swallow the tap.
  if (m_special) {
    GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI();
    return;
  }
  if (!m_hasItem) return;
  if (m_claimable) {
    XiaKeXingNetMgr::Instance().ReqGetAward(m_level, m_awardType);
    return;
  }
  RewardItemEquip::ClickItemFunc(nullptr, &m_first);
}

// ---- XiaKeXingMainUIItemGroup ----

void XiaKeXingMainUIItemGroup::BindMemberProperty() {
  Bind(m_goProcessUp, "m_goProcessUp");
  Bind(m_imgUp, "m_goProcessUp/m_imgUp");
  Bind(m_goProcessDown, "m_goProcessDown");
  Bind(m_imgDown, "m_goProcessDown/m_imgDown");
  Bind(m_imgLv, "m_imgLv");
  Bind(m_textLv, "m_imgLv/m_textLv");
  Bind(m_imgLine, "m_imgLine");
  m_leftItem = CreateWidget<XiaKeXingMainUIItem>("m_itemLeftReward");
  m_rightItem = CreateWidget<XiaKeXingMainUIItem>("m_itemRightReward");
}

void XiaKeXingMainUIItemGroup::SetItemData(bool isLeft, const net::CSXiaKeXingConfigEntry* entry, bool isSpecial) {
  XiaKeXingMainUIItem* cell = isLeft ? m_leftItem : m_rightItem;
  if (cell == nullptr) return;
  if (isSpecial) {
    cell->SetSpecial();
    return;
  }
  cell->SetData(entry,
                isLeft ? XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL : XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI);
}

void XiaKeXingMainUIItemGroup::SetData(const net::CSXiaKeXingConfigEntry* entry, size_t count) {
  if (entry == nullptr) return;
  const uint32_t level = entry->XiaKeLevel;
  const uint32_t mine = Data().GetSelfXiaKeXingLv();
  // The connecting bar has no upper half at the first level and no lower half at the last.
  // Comparing with count works as long as the list runs from level 1 to count: with 30 entries,
  // level 30 is the last.
  SetShown(m_goProcessUp, level != 1);
  SetShown(m_goProcessDown, level != count);
  SetShown(m_imgLine, level == mine);
  SetItemData(true, entry, false);
  // Level 1's right cell offers the token, matching CheckHadGetAward, which takes that award as
  // given with the purchase.
  SetItemData(false, entry, level == 1);
  // The player's own level counts as reached: at level 5, row 5 is drawn as reached and row 6 as
  // ahead.
  const bool ahead = level > mine;
  m_textLv->SetText(std::to_string(level));
  m_textLv->SetColor(UICommonCfg::ParseColor(ahead ? "dddddd" : "926628"));
  UISpriteHelper::Instance().SetSprite(*m_imgLv, ahead ? "xkl_img_wdc" : "xkl_img_ydd");
  const char* bar = ahead ? "xkl_pro_jindu_bar" : "xkl_pro_jindu";
  UISpriteHelper::Instance().SetSprite(*m_imgUp, bar);
  UISpriteHelper::Instance().SetSprite(*m_imgDown, bar);
  if (m_leftItem != nullptr) m_leftItem->SetMaskActive(false);
  // Level 1 stays unmasked, since its right cell is a way to the purchase.
  if (m_rightItem != nullptr) m_rightItem->SetMaskActive(!Data().HaveBuyXiaKeLing() && level != 1);
}

// ---- XiaKeXingMainUI ----

void XiaKeXingMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_textTimeLeft, "m_rectContainer/TopNode/Image/m_textTimeLeft");
  Bind(m_imgProgressBkg, "m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg");
  Bind(m_imgProgress, "m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg/m_imgProgress");
  Bind(m_textProgress, "m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg/m_textProgress");
  Bind(m_textLv, "m_rectContainer/MiddleNode/Image/levelNode/m_btnLv/m_textLv");
  Bind(m_goTips, "m_rectContainer/MiddleNode/m_goTips");
  Bind(m_rewardRect, "m_rectContainer/MiddleNode/ScrollRect/Viewport/m_tfRewardRoot");
  Bind(m_rectAward, "m_rectContainer/MiddleNode/ScrollRect/Viewport/m_tfRewardRoot/m_rectAward");
  Bind(m_itemReward, "m_rectContainer/MiddleNode/ScrollRect/Viewport/m_tfRewardRoot/m_itemReward");
  Bind(m_btnGetAll, "m_rectContainer/BottomNode/m_btnGetAll");
  Bind(m_imgGetAll, "m_rectContainer/BottomNode/m_btnGetAll");
  if (engine::Node* label = gameObject()->Find("m_rectContainer/AnimationNode/EntireContainer/m_btnGetAll/Text")) {
    m_otlnGetAll = label->GetComponent<engine::ui::Outline>();
  }
  OnClick("m_rectContainer/TopNode/Image/m_btnRule", &XiaKeXingMainUI::OnClickRule);
  OnClick("m_rectContainer/MiddleNode/Image/levelNode/m_btnLv", [this] { SetShown(m_goTips, true); });
  OnClick("m_rectContainer/MiddleNode/m_goTips/m_btnCloseTips", [this] { SetShown(m_goTips, false); });
  OnClick("m_rectContainer/BottomNode/m_btnXiaKeLing", &XiaKeXingMainUI::OnClickBuyToken);
  OnClick("m_rectContainer/BottomNode/m_btnGetAll", &XiaKeXingMainUI::OnClickGetAll);
  OnClick("m_rectContainer/m_btnClose", &XiaKeXingMainUI::Close);
}

void XiaKeXingMainUI::RegisterEvent() {
  AddUIEvent(IXiaKeXingLogic_Event::OnXiaKeXingDataChange, &XiaKeXingMainUI::OnDataChange);
}

void XiaKeXingMainUI::OnCreate() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  // Read before RefreshUI, which scales the bar's width from it.
  m_maxProgressW = engine::ui::RectTransform::Of(*m_imgProgressBkg).SizeDelta().x;
  SetShown(m_goTips, false);
  // Setting the scroll position writes both axes, so the resting x is kept to be put back with
  // each new y.
  m_rectX = engine::ui::RectTransform::Of(*m_rewardRect).AnchoredPosition().x;
  // Runs on unscaled time, so the countdown keeps going while game time is slowed or paused.
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_gameTimer, "XiaKeXingMainUI", 1,
                                                  {this, &XiaKeXingMainUI::RefreshTime});
  RefreshUI(true);
}

// The timer calls into this window, so it must not outlive it.
void XiaKeXingMainUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// Days, hours and minutes left, leading zero units left out; a round already past shows nothing left.
void XiaKeXingMainUI::RefreshTime() {
  // Worked out signed and clamped before the cast back: an end time of 1000 seen at 1600 gives
  // -600, which unclamped would become over four billion seconds. A closed pass reports end time 0
  // and shows the same as a past round.
  const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(Data().GetEndTime()) - TimeUtil::GetServerSeconds());
  DateFormatParam param;
  param.mask = 4 | 8 | 16;
  param.strDay = G::R(TextDefine::ID_LABEL_COMM_DAY);
  param.strHour = G::R(TextDefine::ID_LABEL_COMM_HOUR3);
  param.strMin = G::R(TextDefine::ID_LABEL_COMM_MIN);
  m_textTimeLeft->SetText(TimeUtil::GetTimeLeftFormat(static_cast<uint32_t>(left), &param, "", true).value_or(""));
}

void XiaKeXingMainUI::RefreshUI(bool focusFristCanGet) {
  RefreshTime();
  const uint32_t level = Data().GetSelfXiaKeXingLv();
  m_textLv->SetText(std::to_string(level));
  const net::CSXiaKeXingConfigEntry* current = Data().GetXiaKeXingConfigEntry(level);
  // Zero means either that the level has no entry or that it needs no more points, as at the top
  // level. The text below tells the two apart; the bar is full for both.
  const uint32_t need = current == nullptr ? 0 : current->UpNeedStma;
  const uint32_t points = Data().GetXiaKeStma();
  m_textProgress->SetText(current != nullptr && need == 0
                              ? G::R(TextDefine::ID_LABEL_XIAKEXING_MAX_LV)
                              : G::R(TextDefine::ID_LABEL_XIAKEXING_PROGRESS, points, need));
  // For a full width of 200, 30 of 120 points give 50, and 150 of 120 stop at 200. The zero test
  // also keeps the division from a zero divisor.
  const float fill = need == 0 ? m_maxProgressW
                               : m_maxProgressW * std::min(1.0f, static_cast<float>(points) / static_cast<float>(need));
  auto& bar = engine::ui::RectTransform::Of(*m_imgProgress);
  bar.SetSizeDelta({fill, bar.SizeDelta().y});

  m_itemReward->SetActive(false);
  m_cacheCfgs = Data().GetXiaKeXingConfigEntries();
  FillList(m_itemGroups, m_cacheCfgs.size(), &m_rewardRect->GetTransform(), m_itemReward,
           [&](XiaKeXingMainUIItemGroup& row, size_t i) {
             row.gameObject()->SetActive(true);
             row.SetData(&m_cacheCfgs[i], m_cacheCfgs.size());
           });
  if (focusFristCanGet) {
    // The list scrolls to the first claimable row, or else to the player's own: index 4 sets y to
    // four row heights, and level 7 with nothing to claim sets it to six.
    const int32_t first = Data().GetFristCanGet();
    const int32_t row = first != -1 ? first : static_cast<int32_t>(level) - 1;
    engine::ui::RectTransform::Of(*m_rewardRect).SetAnchoredPosition({m_rectX, static_cast<float>(row) * kRowHeight});
  }
  auto& strip = engine::ui::RectTransform::Of(*m_rectAward);
  const float reached = Data().IsXiaKeXingOpen() ? static_cast<float>(level) : 1.0f;
  strip.SetSizeDelta({strip.SizeDelta().x, kRowHeight * reached});
  RefreshGetAllBtn();
}

void XiaKeXingMainUI::RefreshGetAllBtn() {
  // Same test as the icon's red point, so the button and the icon agree.
  const bool claimable = Data().GetFristCanGet() != -1;
  if (auto* button = m_btnGetAll->GetComponent<engine::ui::Button>()) button->SetInteractable(claimable);
  UISpriteHelper::SetGray(*m_imgGetAll, !claimable);
  if (m_otlnGetAll == nullptr) return;
  std::string outline;
  // Called for the outline colour it writes to its second argument; the returned value is not
  // used.
  UICommonCfg::GetConfirmUIBtnIcon(claimable ? ConfirmUIBtnIconType::Green : ConfirmUIBtnIconType::IsGray, outline);
  m_otlnGetAll->SetEffectColor(UICommonCfg::ParseColor(outline));
}

void XiaKeXingMainUI::OnClickRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_XIAKEXING_TIME_RULE));
}

void XiaKeXingMainUI::OnClickBuyToken() { GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI(); }

void XiaKeXingMainUI::OnClickGetAll() {
  XiaKeXingNetMgr::Instance().XiaKeXingAwardReq(1, 0, XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL);
}

// ---- XiaKeXingUIController ----

void XiaKeXingUIController::RegUIMessage() {
  AddEventListener(IXiaKeXingUI_Event::ShowXiaKeXingMainUI, this, &XiaKeXingUIController::ShowXiaKeXingMainUI);
  AddEventListener(IXiaKeXingUI_Event::ShowBuyXiaKeLingUI, this, &XiaKeXingUIController::ShowBuyXiaKeLingUI);
}

void XiaKeXingUIController::ShowXiaKeXingMainUI() {
  // Tests only that a data push has arrived, so a closed pass still opens the window, and the
  // getters' fallbacks then apply: level 1, no points, end time 0.
  if (!XiaKeXingDataMgr::Instance().CheckDataValid(true)) return;
  UISys::Mgr().ShowWindowAsync<XiaKeXingMainUI>();
}

void XiaKeXingUIController::ShowBuyXiaKeLingUI() { UISys::Mgr().ShowWindowAsync<BuyXiaKeLingUI>(); }

}  // namespace LumoGame
