/*
 * Turns an award list into a queue of pets and shows them one by one. Init and the tap handler
 * both take the front item and pass it to RefreshData, which reads the pet id from the item's
 * function parameters and calls Present; InitByPetID goes to Present directly, without queue or
 * tip. Present builds the ChongWuInfo that the name, model and skill steps read.
 */
#include "GameLogic/growth/pet/ChongWuCatchResultUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

void ChongWuCatchResultUI::ScriptGenerator() {
  Bind(m_rectMainActorModel, "m_goScaleNode/bg3/m_rectMainActorModel");
  Bind(m_textName, "m_goScaleNode/Image/m_textName");
  Bind(m_tfSkillItemContent, "m_goScaleNode/m_goSkillProperty/m_tfSkillItemContent");
  Bind(m_itemSkillInfo, "m_goScaleNode/m_goSkillProperty/m_tfSkillItemContent/m_itemSkillInfo");
  OnClick("m_goScaleNode/m_btnMaskTips", &ChongWuCatchResultUI::OnClickMaskTipsBtn);
  // Serves only as the template for the skill icons that SetSkillInfo creates.
  m_itemSkillInfo->SetActive(false);
  m_mainPetModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetTransform(), true);
}

// A second catch while a pet is on show queues its pets and presents the next at once.
void ChongWuCatchResultUI::Init(const net::CSBootyAwardList& rewards, int32_t) {
  for (const net::CSBootyAwardItem& item : rewards.AwardItem) {
    auto data = ItemConfigData::GetItemConifgData(static_cast<uint32_t>(item.AwardItemID));
    // Items without a goods row never enter the queue, which is why RefreshData can use
    // GoodsConfig without a check.
    if (data == nullptr || data->GoodsConfig() == nullptr) continue;
    // Queues one entry per piece: an award with a count of 3 gives three presentations, and a
    // count of 0 gives none.
    for (int32_t i = 0; i < item.AwardItemCnt; ++i) m_goodsInfos.push_back(data);
  }
  if (m_goodsInfos.empty()) return;
  // Copies the shared pointer before the pop, so the item stays alive while RefreshData uses it.
  auto next = m_goodsInfos.front();
  m_goodsInfos.pop_front();
  RefreshData(*next);
}

void ChongWuCatchResultUI::InitByPetID(uint32_t petId) { Present(petId); }

void ChongWuCatchResultUI::RefreshData(const ItemConfigData& item) {
  const ResDef::GoodsConfig* goods = item.GoodsConfig();
  UIManager::ShowTipMsg(goods->FuncDesc);
  // For these goods the first function parameter is the pet's id.
  Present(static_cast<uint32_t>(goods->Func.ArrFuncParam[0]));
}

void ChongWuCatchResultUI::Present(uint32_t petId) {
  // Has to come first: it replaces the previous pet's info, and SetSkillInfo below reads m_info.
  m_info = std::make_unique<ChongWuInfo>(petId);
  if (const ResDef::PetBaseConfig* base = m_info->BaseConfig()) {
    m_textName->SetText(UICommonCfg::GetColorDesc(base->PetName, static_cast<int32_t>(m_info->Quality())));
    ShowModel(base->ModelID);
  }
  SetSkillInfo();
}

void ChongWuCatchResultUI::ShowModel(uint32_t modelId) {
  ChongWuShowModel(m_mainPetModel, modelId, 1.0f);
  ChongWuConfigMgr& cfg = ChongWuConfigMgr::Instance();
  // The table gives the scale in percent, so 150 becomes 1.5 on all three axes.
  const float scale = static_cast<float>(cfg.GetDeplayModelScale()) / 100.0f;
  m_rectMainActorModel->GetTransform().SetLocalScale(engine::Vec3(scale, scale, scale));
  if (m_mainPetModel != nullptr) {
    m_mainPetModel->ChangeLocalPos(
        engine::Vec3(static_cast<float>(cfg.GetPetRewardXOffset()), static_cast<float>(cfg.GetPetRewardYOffset()), 0));
  }
}

void ChongWuCatchResultUI::SetSkillInfo() {
  const auto& rows = m_info->SkillConfigs();
  // Matches the number of icons to the number of skills first, so the loop can index both lists
  // together.
  AdjustIconNum(m_skillItemsList, rows.size(), &m_tfSkillItemContent->GetTransform(), m_itemSkillInfo);
  for (size_t i = 0; i < rows.size(); ++i) {
    m_skillItemsList[i]->SetData(SkillConfigMgr::Instance().GetSkillBaseConfig(rows[i]->SkillID), true, {});
  }
}

void ChongWuCatchResultUI::OnClickMaskTipsBtn() {
  if (m_goodsInfos.empty()) {
    Close();
    return;
  }
  auto next = m_goodsInfos.front();
  m_goodsInfos.pop_front();
  RefreshData(*next);
}

}  // namespace LumoGame
