/*
 * Runs the pop-up that decomposes a single piece. Init takes from the piece all that the pop-up
 * needs later: its lock state, its returns and its id, so the other methods no longer touch it. A
 * click on the button passes the checks and perhaps the daily question before SendDecompose posts
 * the request. The window stays open until the success event arrives, which scrolls the role page
 * and closes it.
 */
#include "GameLogic/growth/equipment/decompose/EquipDecomposeTipUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/growth/equipment/decompose/DecomposeItems.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Ref.h"

namespace LumoGame {

using ResDef::TextDefine;

void EquipDecomposeTipUI::Open(const GoodsInfoPtr& info, int32_t loopItemIndex) {
  // The window may be created later, so the lambda holds its own copy of the pointer and the
  // index. A negative index is not passed on, and OnDecomposeSuccess then skips the scrolling.
  UISys::Mgr().ShowWindowAsync<EquipDecomposeTipUI>([info, loopItemIndex](EquipDecomposeTipUI* window) {
    if (window == nullptr) return;
    window->Init(info);
    if (loopItemIndex >= 0) window->SetLoopItemBagIndex(loopItemIndex);
  });
}

void EquipDecomposeTipUI::ScriptGenerator() {
  OnClick("BG/m_btnClose", &EquipDecomposeTipUI::Close);
  OnClick("m_btnDecompose", &EquipDecomposeTipUI::OnClickDecompose);
  Bind(m_vlayContent, "m_vlayContent");
  Bind(m_itemDecompose, "m_vlayContent/m_itemDecompose");
  Bind(m_goRichTextReturn, "m_goRichTextReturn");
  Bind(m_richTextReturn, "m_goRichTextReturn/m_richTextReturn");
  Bind(m_textGet, "goBg/textGet");
  Bind(m_textTip, "goBg/textTip");
  // The bound line serves as the template for AdjustIconNum and stays hidden itself; DrawLines
  // switches on the lines in use.
  m_itemDecompose->SetActive(false);
}

void EquipDecomposeTipUI::RegisterEvent() {
  AddUIEvent(IEquipUI_Event::OnEquipDecomposeSuccess, &EquipDecomposeTipUI::OnDecomposeSuccess);
}

// English words need the room: both texts wrap, the tip smaller and wider.
void EquipDecomposeTipUI::OnCreate() {
  if (!LocalizationManager::Instance().IsEnglish()) return;
  using Wrap = engine::ui::TextSettings::Wrap;
  m_textGet->SetFontSize(22);
  m_textGet->SetHorizontalOverflow(Wrap::Wrap);
  m_textTip->SetFontSize(18);
  m_textTip->SetHorizontalOverflow(Wrap::Wrap);
  engine::ui::RectTransform::Of(m_textTip->GetNode()).SetSizeDelta({400, 30});
}

void EquipDecomposeTipUI::Init(const GoodsInfoPtr& info) {
  if (info == nullptr) {
    Close();
    return;
  }
  m_equipLock = info->EquipLockState();
  m_reforgeReturnQiHun = info->ReforgeReturnQiHun();
  // Cleared first, since AddPiece adds to what is there and a second Init would otherwise show a
  // summed return.
  m_decomposeDic.Clear();
  DecomposeReturns::AddPiece(*info, m_decomposeDic);
  ShowLines();
  m_selectItemGidList = {info->ItemGID()};
}

void EquipDecomposeTipUI::ShowLines() {
  // The line count must fit the map before DrawLines, which fills only the lines it is given.
  AdjustIconNum(m_decomposeItems, m_decomposeDic.Size(), &m_vlayContent->GetTransform(), m_itemDecompose);
  DecomposeReturns::DrawLines(m_decomposeItems, m_decomposeDic);
  m_goRichTextReturn->SetActive(m_reforgeReturnQiHun > 0);
  if (m_reforgeReturnQiHun > 0) {
    DecomposeReturns::ShowReforgeReturn(
        *m_richTextReturn, static_cast<int32_t>(TextDefine::ID_LABEL_EQUIP_REFORGE_RETURN4), m_reforgeReturnQiHun);
  }
}

void EquipDecomposeTipUI::OnClickDecompose() {
  if (m_selectItemGidList.empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
    return;
  }
  if (m_equipLock) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CAN_NOT_DEC_LOCK_ITEM);
    return;
  }
  if (DecomposeReturns::PassesDailyQiHun(m_decomposeDic)) {
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
    lumo::Ref<EquipDecomposeTipUI> self(this);
    // `self` is tested again when the player confirms, as the pop-up may be gone by then.
    DecomposeReturns::AskDailyLimit("EquipDecomposeTipUI", [self] {
      if (self) self->SendDecompose();
    });
    return;
  }
  SendDecompose();
}

void EquipDecomposeTipUI::SendDecompose() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundDecompose);
  // Sent before the request, so that an open decomposition window has its effect flag set when the
  // success event comes.
  if (auto* ui = GameEvent::Get<IEquipUI>()) ui->SetDecomposeEffectFlag(true);
  EquipNetMgr::Instance().EquipDecomposeReq(1, m_selectItemGidList);
}

// Any success closes the pop-up, also one another window caused.
void EquipDecomposeTipUI::OnDecomposeSuccess() {
  if (m_loopItemIndex >= 0) {
    if (auto* home = UISys::Mgr().GetWindow<GameMainUI>()) {
      if (auto* page = dynamic_cast<EquipPage*>(home->GetChildPage(GameMainButton::BtnRole))) {
        // Aims one item before the piece: index 7 scrolls to 6, and 0 stays 0 through the max.
        page->RefreshListToTargetItemIndex(std::max(m_loopItemIndex - 1, 0), 0);
      }
    }
  }
  Close();
}

}  // namespace LumoGame
