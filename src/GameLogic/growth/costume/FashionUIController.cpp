/*
 * Listens for the costume events and opens the matching window asynchronously, filling it in the
 * callback once it exists. For a costume's up-star step it passes a handle whose function rebuilds
 * the parameter set from the player's current data, so the window can ask again after each costume
 * update. The button stored in that set leads back here, where cost and last star are checked
 * before the request goes to the server. Nothing here changes the costume itself.
 */
#include "GameLogic/growth/costume/FashionUIController.h"

#include <algorithm>

#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/costume/FashionActiveUI.h"
#include "GameLogic/growth/costume/FashionNetMgr.h"
#include "GameLogic/growth/costume/UpStarUI.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Serves both as the length of the star row and as the cap when looking up the next star's row.
constexpr int32_t kFashionStarCount = 10;

// Null when there is no current player, so callers test one pointer for both a missing player and
// a missing costume.
FashionInfo* PlayerFashion(uint32_t fashionId) {
  PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : player->FashionData().GetFashionInfoByFashionId(fashionId);
}

// The passive skill told of: the current star's at the last star, else the next star's.
int32_t DescribedSkill(const FashionInfo& info, const ResDef::FashionUpQualityConfig* current) {
  // At star 3 of a costume that can still rise, this reads the row of star 4; at the last star
  // there is no next row to tell of, so the current one is used.
  const ResDef::FashionUpQualityConfig* row =
      info.IsMaxStar() ? current
                       : ItemConfigMgr::Instance().GetFashionUpQualityConfig(info.FashionID(), info.FashionStar() + 1);
  // Zero stands for no skill, and the caller then leaves the description empty.
  return row == nullptr ? 0 : row->PassiveSkillID[0];
}

}  // namespace

void FashionUIController::RegUIMessage() {
  AddEventListener(IFashionUI_Event::ShowFashionActiveUI, this, &FashionUIController::ShowFashionActiveUI);
  AddEventListener(IFashionUI_Event::ShowUpStarUI, this, &FashionUIController::ShowUpStarUI);
  AddEventListener(IFashionUI_Event::ShowUpStarUIEx, this, &FashionUIController::ShowUpStarUIEx);
  AddEventListener(IFashionUI_Event::ShowFashionUpStarUI, this, &FashionUIController::ShowFashionUpStarUI);
}

void FashionUIController::ShowFashionActiveUI(uint32_t fashionId) {
  // The callback may run after this method has returned, so the id is captured by value; the
  // window can arrive as null.
  UISys::Mgr().ShowWindowAsync<FashionActiveUI>([fashionId](FashionActiveUI* window) {
    if (window != nullptr) window->Init(fashionId);
  });
}

void FashionUIController::ShowUpStarUI(const UpStarParam& param) {
  // The set is copied into the callback because the event's reference may be gone by then. Init
  // gets a pointer to that copy and copies it again into the window, so the pointer need not
  // outlive the call.
  UISys::Mgr().ShowWindowAsync<UpStarUI>([param](UpStarUI* window) {
    if (window != nullptr) window->Init(&param);
  });
}

void FashionUIController::ShowUpStarUIEx(const UpStarDataHanlde& dataHanlde) {
  UISys::Mgr().ShowWindowAsync<UpStarUI>([dataHanlde](UpStarUI* window) {
    if (window != nullptr) window->Init(dataHanlde);
  });
}

void FashionUIController::ShowFashionUpStarUI(uint32_t fashionId) {
  if (fashionId == 0) return;
  UpStarDataHanlde handle;
  // Captures just the id and looks the costume up on each call, so a refresh shows the new star
  // instead of the one at opening.
  handle.GetDataFunc = [fashionId] { return FashionUpStarParam(fashionId); };
  handle.RefrshEventType = IFashionUI_Event::UpdateFashionData.Id();
  ShowUpStarUIEx(handle);
}

// The second material pays with the first one's count, as the cost check and the server count it, so its cell
// shows that count rather than the row's own.
UpStarParam FashionUIController::FashionUpStarParam(uint32_t fashionId) {
  UpStarParam param;
  const FashionInfo* info = PlayerFashion(fashionId);
  // The default set has material id 0, no button action and empty texts, which the window shows as
  // hidden cost, attribute and description blocks.
  if (info == nullptr || info->FashionCfgData() == nullptr) return param;
  const FashionConfigData& cfg = *info->FashionCfgData();
  const auto star = static_cast<int32_t>(info->FashionStar());
  param.m_defaultStarCnt = kFashionStarCount;
  param.m_curStarCnt = star;
  param.m_fashionInfo = info;
  param.m_textTitleName = cfg.FashionName();
  param.m_textProTitle = G::R(TextDefine::ID_LABEL_COMM_ATTR_DESC);
  param.m_textMaterialTitle = G::R(TextDefine::ID_LABEL_COMM_CONSUME_DESC);
  if (const auto* impact = cfg.ImpactData()) param.m_attrImpactDatas = *impact;
  // Star 3 asks for row 4, while star 10 stays at row 10 and so never asks for a row past the cap.
  const auto nextStar = static_cast<uint32_t>(std::min(star + 1, kFashionStarCount));
  if (const auto* next = ItemConfigMgr::Instance().GetFashionUpQualityConfig(fashionId, nextStar)) {
    param.m_nextAttrImpactDatas = next->ImpactData;
  }
  param.m_materialItemID = cfg.UpQualityConsumeItemId();
  param.m_materialNeedItemCnt = cfg.UpQualityConsumeItemCnt();
  param.m_materialItemID2 = cfg.UpQualityOtherConsumeItemId();
  param.m_materialNeedItemCnt2 = cfg.UpQualityConsumeItemCnt();
  param.m_textMaxStar = G::R(TextDefine::ID_TIPS_FASHION_STAR_MAX);
  param.m_isMaxStar = info->IsMaxStar();
  const int32_t skill = DescribedSkill(*info, cfg.FashionUpQualityConfig());
  // The description texts are set only when both the skill id and its row exist; otherwise
  // m_textDes stays empty and the window hides that block.
  if (skill != 0) {
    if (const auto* row = SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(skill))) {
      param.m_textDesTitle = G::R(TextDefine::ID_TITLE_HORSE_PASSIVE_SKILL);
      param.m_textDes = G::R(TextDefine::ID_DESC_HORSE_PASSIVE_COLOR, row->SkillDesc);
    }
  }
  param.BtnCB = [fashionId] { FashionUpStarAction(fashionId); };
  return param;
}

void FashionUIController::FashionUpStarAction(uint32_t fashionId) {
  const FashionInfo* info = PlayerFashion(fashionId);
  // The cost check comes first, so a costume that fails it returns here without reaching the
  // last-star tip below.
  if (info == nullptr || !info->CheckUpStarCost(true)) return;
  if (info->IsMaxStar()) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_TIPS_FASHION_STAR_MAX));
    return;
  }
  // Only sends the request; an open window redraws when UpdateFashionData arrives.
  FashionNetMgr::Instance().UpQualityFashionReq(static_cast<int32_t>(fashionId));
}

}  // namespace LumoGame
