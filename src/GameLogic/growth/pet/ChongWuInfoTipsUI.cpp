/*
 * Shows the tips window of a pet or pet fragment item, and a small window for a single pet skill.
 * OpenFor turns the item into a pet id before it asks for the window, and the loaded window is
 * filled through one of two Init overloads, which differ in where the pet and its model come from.
 * Both store m_petId and end in Fill, which stores m_goodsInfo before the refresh steps that read
 * these two members. ScriptGenerator has to run before Init, since the refresh steps write through
 * the nodes it binds.
 */
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"

#include <iterator>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kPetTipsGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS

// The board of each grade, 1 to 7.
constexpr const char* kPetTipsBoards[] = {"common_tips_board_01_white",  "common_tips_board_01_green",
                                          "common_tips_board_01_blue",   "common_tips_board_01_purple",
                                          "common_tips_board_01_orange", "common_tips_board_01_red",
                                          "common_tips_board_01_golden"};

// The pet a pet item or fragment names, 0 for any other item.
const ResDef::GoodsConfig* PetTipsGoodsRow(const GoodsInfo* goods) {
  // Null stands for a missing item and for an item without config data alike, so callers need a
  // single test on the row.
  return goods == nullptr || !goods->ConfigData() ? nullptr : goods->ConfigData()->GoodsConfig();
}

// Answers the pet id held in the first function parameter of a pet item or fragment; 0 means there
// is no pet to show.
uint32_t PetTipsPetOf(const GoodsInfo* goods) {
  const ResDef::GoodsConfig* row = PetTipsGoodsRow(goods);
  if (row == nullptr) return 0;
  using enum ResDef::GoodsFuncType;
  const auto func = static_cast<ResDef::GoodsFuncType>(row->Func.FuncValue);
  if (func != GOODS_FUNCTYPE_PET && func != GOODS_FUNCTYPE_PET_SUIPIAN) return 0;
  // The parameter is signed: without the test a value of -1 would be cast to 4294967295 and pass
  // for a pet id.
  return row->Func.ArrFuncParam[0] > 0 ? static_cast<uint32_t>(row->Func.ArrFuncParam[0]) : 0;
}

}  // namespace

bool ChongWuInfoTipsUI::OpenFor(const std::shared_ptr<GoodsInfo>& goods, bool showUseBtn) {
  const uint32_t petId = PetTipsPetOf(goods.get());
  if (petId == 0) return false;
  // The window arrives later, so the lambda holds its own shared_ptr to the item, which keeps it
  // alive until Init has run. True therefore means that the window was asked for, not that it is
  // on screen.
  UISys::Mgr().ShowWindowAsync<ChongWuInfoTipsUI>([goods, petId, showUseBtn](ChongWuInfoTipsUI* window) {
    if (window != nullptr) window->Init(petId, goods, showUseBtn);
  });
  return true;
}

void ChongWuInfoTipsUI::ScriptGenerator() {
  OnClick("m_btnClose", &ChongWuInfoTipsUI::Close);
  Bind(m_rectMainActorModel, "bg1/ModelNode/m_rectMainActorModel");
  Bind(m_textName, "m_textName");
  Bind(m_imgMiddleBg, "m_imgMiddleBg");
  Bind(m_textGoodQuality, "m_textGoodQuality");
  Bind(m_textGoodUse, "m_textGoodUse");
  Bind(m_textDes, "m_textDes");
  Bind(m_tfSkillItemContent, "m_tfSkillItemContent");
  Bind(m_itemSkillInfo, "m_itemSkillInfo");
  Bind(m_btnUse, "m_btnUse");
  OnClick("m_btnUse", &ChongWuInfoTipsUI::OnClickUse);
  // Hidden until Fill decides by showUseBtn, so the button does not show on a window that is not
  // filled yet.
  m_btnUse->SetActive(false);
  // This node is the pattern SetSkillData hands to AdjustIconNum for the skill cells, so it must
  // not show as a cell itself.
  m_itemSkillInfo->SetActive(false);
  // The model widget is parented to m_rectMainActorModel, so this has to follow the Bind of that
  // node.
  m_mainPetModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetTransform(), true);
  m_rewardItem = CreateWidgetByType<RewardItemNew>(&Require("bg1/m_imgMiddleBg/m_goGoodNode").GetTransform(), true);
}

void ChongWuInfoTipsUI::Init(uint32_t petId, const std::shared_ptr<GoodsInfo>& goods, bool showUseBtn) {
  m_petId = petId;
  const ChongWuInfo* info = ChongWuDataMgr::Instance().GetChongWuInfo(petId);
  const ResDef::PetBaseConfig* base = info == nullptr ? nullptr : info->BaseConfig();
  // Model id 0 stands for a pet that is unknown or has no base row.
  Fill(goods, info, base == nullptr ? 0 : base->ModelID, showUseBtn);
}

void ChongWuInfoTipsUI::Init(uint32_t petId, const std::shared_ptr<GoodsInfo>& goods, const ChongWuInfo* info,
                             bool showUseBtn) {
  m_petId = petId;
  uint32_t model = 0;
  if (info != nullptr) {
    const ResDef::PetHuanHuaConfig* skin = info->GetCurHuanHuaCfg();
    const ResDef::PetBaseConfig* base = info->BaseConfig();
    // The worn skin wins over the base model: with a skin row of ModelID 20 and a base row of
    // ModelID 10 the window shows 20, and without a skin 10.
    model = skin != nullptr ? skin->ModelID : (base == nullptr ? 0 : base->ModelID);
  }
  Fill(goods, info, model, showUseBtn);
}

void ChongWuInfoTipsUI::Fill(const std::shared_ptr<GoodsInfo>& goods, const ChongWuInfo* info, uint32_t modelId,
                             bool showUseBtn) {
  // Without an item nothing is drawn, and the use button keeps its state.
  if (!goods) return;
  // Must come before RefreshData, which dereferences m_goodsInfo without a check.
  m_goodsInfo = goods;
  m_textDes->SetText(goods->ConfigData() ? goods->ConfigData()->Desc() : std::string());
  if (m_rewardItem != nullptr && goods->ConfigData()) {
    const BootyBaseShowData data =
        BootyHelper::GetBaseShowData(static_cast<int32_t>(goods->ItemID()), 0, kPetTipsGoodsKind);
    m_rewardItem->InitItem(&data, false, true, false);
    m_rewardItem->ActiveName(false);
    m_rewardItem->ActiveNum(false);
  }
  // An unknown pet still gets the item's description, cell and button; name, grade, skills and
  // model are left as they were.
  if (info != nullptr) {
    RefreshData(*info);
    RefreshQualityInfo(info->Quality());
    SetSkillData();
    ShowModel(modelId);
  }
  m_btnUse->SetActive(showUseBtn);
}

void ChongWuInfoTipsUI::RefreshData(const ChongWuInfo& info) {
  const ResDef::PetBaseConfig* base = info.BaseConfig();
  const auto grade = static_cast<int32_t>(info.Quality());
  m_textName->SetText(UICommonCfg::GetColorDesc(base == nullptr ? std::string() : base->PetName, grade));
  m_textGoodQuality->SetText(G::R(TextDefine::LabelId21180078) + UICommonCfg::GetEquipQualityName(grade));
  // An item without config data counts as usable from level 1.
  const uint32_t useLevel = m_goodsInfo->ConfigData() ? m_goodsInfo->ConfigData()->WearMinLv() : 1;
  m_textGoodUse->SetText(G::R(TextDefine::ID_LABEL_EQUIP_LEVEL, useLevel));
}

void ChongWuInfoTipsUI::RefreshQualityInfo(uint32_t grade) {
  // Grades start at 1 while the array starts at 0: grade 5 takes index 4, the orange board. Grade
  // 0 or 8 would read outside the array, so the board stays as it is.
  if (grade < 1 || grade > std::size(kPetTipsBoards)) return;
  UICommonCfg::SetSprite(*m_imgMiddleBg, kPetTipsBoards[grade - 1]);
}

// Every skill of the pet by name alone: no lock line in the tips.
void ChongWuInfoTipsUI::SetSkillData() {
  const auto* rows = ChongWuConfigMgr::Instance().GetSkillUnLockConfigs(m_petId);
  const size_t count = rows == nullptr ? 0 : rows->size();
  // The list has to be brought to count cells first, because the loop indexes it by the row
  // number.
  AdjustIconNum(m_skillItemsList, count, &m_tfSkillItemContent->GetTransform(), m_itemSkillInfo);
  for (size_t i = 0; i < count; ++i) {
    const ResDef::SkillBaseConfg* skill = SkillConfigMgr::Instance().GetSkillBaseConfig((*rows)[i]->SkillID);
    // A skill missing from the table is skipped, yet its cell keeps its place, so later skills
    // stay in line with their rows.
    if (skill != nullptr) m_skillItemsList[i]->SetData(skill, false, std::string());
  }
}

void ChongWuInfoTipsUI::ShowModel(uint32_t modelId) {
  // The configured scale is a percentage: 150 gives 1.5 on all three axes.
  const float scale = static_cast<float>(ChongWuConfigMgr::Instance().GetDeplayModelScale()) / 100.0f;
  m_rectMainActorModel->GetTransform().SetLocalScale(engine::Vec3(scale, scale, scale));
  // The parent node already carries the scale, so the model itself is asked for at 1.0.
  ChongWuShowModel(m_mainPetModel, modelId, 1.0f);
}

// A way whose function is closed shows its tip and keeps the window open.
void ChongWuInfoTipsUI::OnClickUse() {
  const ResDef::GoodsConfig* goods = PetTipsGoodsRow(m_goodsInfo.get());
  // An item without a jump panel has nowhere to lead, and the button then just closes the window.
  if (goods != nullptr && goods->UseJumpPanel != 0) {
    const ResDef::GetGoodsWayConfig* way = ItemConfigMgr::Instance().GetGetGoodsWayConfig(goods->UseJumpPanel);
    if (way == nullptr || !FuncOpenMgr::Instance().CheckFuncOpenUint(way->FuncID, true)) return;
    UIJumpMsg::Instance().JumpUI(std::vector<uint32_t>(way->ParameterList.begin(), way->ParameterList.end()));
  }
  Close();
}

// ---- ChongWuSkillDetailUI ----

void ChongWuSkillDetailUI::ScriptGenerator() {
  OnClick("m_btnClose", &ChongWuSkillDetailUI::Close);
  Bind(m_imgSkillIcon, "m_imgSkillIcon");
  Bind(m_textSkillName, "m_textSkillName");
  Bind(m_textCurEffect, "m_textCurEffect");
}

void ChongWuSkillDetailUI::Init(uint32_t skillId) {
  const ResDef::SkillBaseConfg* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  // An unknown skill leaves the window's texts and icon untouched.
  if (skill == nullptr) return;
  m_textSkillName->SetText(skill->SkillName);
  m_textCurEffect->SetText(skill->SkillDesc);
  UICommonCfg::SetSprite(*m_imgSkillIcon, skill->SkillIcon);
}

}  // namespace LumoGame
