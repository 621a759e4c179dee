/*
 * Shows a piece's current extra attributes beside its re-rolled ones and sends the player's choice
 * between them. Init looks the piece up by its GID and fills both columns through ShowAttr. All
 * three buttons end in Decide, which sends the answer for the piece kept since Init and does not
 * close the window itself.
 */
#include "GameLogic/growth/forge/EquipXiLianUI.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/MartialArt.h"

namespace LumoGame {

void EquipXiLianUI::ScriptGenerator() {
  Bind(m_vlayBefore, "centerNode/before/m_vlayBefore");
  Bind(m_vlayAfter, "centerNode/after/m_vlayAfter");
  Bind(m_itemPro, "centerNode/m_itemPro");
  Bind(m_textConCost, "btnNode/m_btnContinue/m_textConCost");
  Bind(m_imgConCost, "btnNode/m_btnContinue/m_imgConCost");
  // Closing counts as an answer: it sends the same refusal as the continue button, so a click on
  // any of the three buttons tells the server something.
  OnClick("bkg/m_btnClose", [this] { Decide(false); });
  OnClick("btnNode/m_btnContinue", [this] { Decide(false); });
  OnClick("btnNode/m_btnOk", [this] { Decide(true); });
}

void EquipXiLianUI::BindMemberProperty() { m_itemPro->SetActive(false); }

void EquipXiLianUI::Init(uint32_t itemGid) {
  const PlayerData* player = CurPlayerData();
  m_goodsInfo = player ? player->EquipData().GetItemDataByGID(itemGid, true) : nullptr;
  if (m_goodsInfo == nullptr) {
    Close();
    return;
  }
  ShowAttr(m_beforeList, m_vlayBefore, m_goodsInfo->ExtraAttrData(), true);
  ShowAttr(m_afterList, m_vlayAfter, m_goodsInfo->ExtraXiLianAttrData(), false);
  // Continue only declines the new attributes here, so its cost text and icon are hidden.
  m_textConCost->SetActive(false);
  m_imgConCost->SetActive(false);
}

// Values carry the piece's prefix factor; a skill attribute takes its skill row's name and percent rule.
void EquipXiLianUI::ShowAttr(std::vector<EquipProTipItem*>& list, engine::Node* column,
                             const std::optional<net::CSExtraAttrData>& data, bool before) {
  if (!data) return;
  // The count field, not the length of the list, sets the number of lines, so ExtraAttrList must
  // hold at least that many entries.
  const auto count = static_cast<size_t>(data->ExtraAttrCount());
  AdjustIconNum(list, count, &column->GetTransform(), m_itemPro);
  const auto* prefix = m_goodsInfo->GetEquipPrefixParamConfig();
  // LevelParam is a share added to one: 0.2 gives a factor of 1.2 and shows a value of 50 as 60. A
  // piece without a prefix row keeps its plain values.
  const float factor = 1 + (prefix ? prefix->LevelParam : 0);
  for (size_t i = 0; i < count; ++i) {
    const auto& entry = data->ExtraAttrList[i];
    // An empty entry hides its line but keeps its place, so that list[i] still belongs to
    // ExtraAttrList[i].
    list[i]->gameObject()->SetActive(entry.AttrID != 0);
    if (entry.AttrID == 0) continue;
    const auto* zhaoShi = ItemConfigMgr::Instance().GetZhaoShiAttrConfig(entry.ZhaoShiID);
    EquipProTipItemParam param(entry, zhaoShi ? zhaoShi->ZhaoShiName : "", before, false, false, false, false,
                               entry.AttrValue * factor, 0, false, false);
    list[i]->Init(param);
    if (!before) list[i]->SetValColor(UICommonCfg::ParseColor("258952"));
  }
}

void EquipXiLianUI::Decide(bool agree) {
  if (m_goodsInfo != nullptr) EquipNetMgr::Instance().EquipDealXiLianReq(m_goodsInfo->ItemGID(), agree);
}

}  // namespace LumoGame
