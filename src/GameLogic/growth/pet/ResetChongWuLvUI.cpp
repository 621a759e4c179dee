/*
 * Shows what a pet's level reset costs and, once confirmed, sends the reset request. Init stores
 * the pet id and fills in the price through SetMaterailInfo, which writes to the bound icon and
 * text, so ScriptGenerator must have run before it.
 */
#include "GameLogic/growth/pet/ResetChongWuLvUI.h"

#include <string>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/pet/ChongWuNetMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

void ResetChongWuLvUI::ScriptGenerator() {
  OnClick("m_btnClose", &ResetChongWuLvUI::Close);
  OnClick("m_btnCancel", &ResetChongWuLvUI::Close);
  OnClick("m_btnMakeSure", &ResetChongWuLvUI::OnClickMakeSureBtn);
  Bind(m_imgMaterialIcon, "m_imgMaterialIcon");
  Bind(m_textMaterialCnt, "m_textMaterialCnt");
}

void ResetChongWuLvUI::Init(uint32_t petID) {
  m_petID = petID;
  SetMaterailInfo();
}

void ResetChongWuLvUI::SetMaterailInfo() {
  ChongWuConfigMgr& cfg = ChongWuConfigMgr::Instance();
  const auto type = static_cast<uint32_t>(cfg.ResetCurrencyType());
  // A currency type without a table row leaves the icon as it is; the amount below is still
  // written.
  if (const ResDef::CurrencyTypeConfig* row = ItemConfigMgr::Instance().GetCurrencyTypeCfg(type)) {
    UICommonCfg::SetSprite(*m_imgMaterialIcon, row->Icon);
  }
  m_textMaterialCnt->SetText(std::to_string(cfg.ResetCurrencyCnt()));
}

void ResetChongWuLvUI::OnClickMakeSureBtn() {
  ChongWuNetMgr::Instance().PetResetLevelReq(m_petID);
  Close();
}

}  // namespace LumoGame
