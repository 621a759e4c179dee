/*
 * Shows one skill offer in the shop and sends its purchase. InitCfg looks up the library row for
 * the level after the role's present one, then fills in the icon and texts, the price and the
 * stars from it. The row, shop config and price stay in members, which the helper methods and
 * OnClickBuy read, so InitCfg has to run before a purchase. An offer already bought only has its
 * button disabled and greyed.
 */
#include "GameLogic/modes/xiandao/SkillInfoItem.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr const char* kSuperBg = "xdxd_jn03";
constexpr const char* kActiveStar = "zd_icon_tar_02";
constexpr int32_t kFuncSkill = 1;
constexpr int32_t kFuncBuff = 3;
constexpr int32_t kFuncReward = 4;

std::string PriceColour(int64_t price) {
  // Only a holding below the price turns it red: with a price of 50, 49 held is red and 50 is not.
  const bool short_ = XDXDDataMgr::Instance().MineKuangShiNum() < price;
  return std::string(short_ ? "<color=#FF0000>" : "<color=#F5ECE0>") + std::to_string(price) + "</color>";
}

}  // namespace

void SkillInfoItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  // The outline may be missing from the name's node, so InitCfg tests it before colouring.
  m_otlnName = m_textName->GetNode().GetComponent<engine::ui::Outline>();
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goStarRoot, "m_goStarRoot");
  Bind(m_itemStar, "m_goStarRoot/m_itemStar");
  Bind(m_goRedStar, "m_goRedStar");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_imgCurrency, "m_btnBuy/m_imgCurrency");
  // One node is bound twice: as the control that is enabled or disabled, and as the image that is
  // greyed.
  Bind(m_btnBuy, "m_btnBuy");
  Bind(m_imgBuy, "m_btnBuy");
  Bind(m_textPrice, "m_btnBuy/m_textPrice");
  m_imgNormal = gameObject()->GetComponent<engine::ui::Image>();
  OnClick("m_btnBuy", &SkillInfoItem::OnClickBuy);
}

void SkillInfoItem::OnCreate() {
  // The player's touch movement is interrupted as the item appears, provided the battle logic is
  // registered.
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->BreakTouchMove();
  m_btnBuy->SetInteractable(true);
  UISpriteHelper::SetGray(*m_imgBuy, false);
  m_textDesc->SetText("");
  m_textPrice->SetText("");
  // The star in the layout is only the template that ShowStars clones, so it stays hidden.
  m_itemStar->SetActive(false);
  m_goRedStar->SetActive(false);
}

void SkillInfoItem::InitCfg(int32_t skillId, uint32_t gid, bool bought, const ResDef::XianDaoShopConfig* shopConfig) {
  m_gid = gid;
  m_btnBuy->SetInteractable(!bought);
  UISpriteHelper::SetGray(*m_imgBuy, bought);
  // Stopping here keeps the offer as it was last drawn. The lookup below depends on the role's
  // current skill level, so running it after that level had changed could pick a different row.
  if (bought) return;
  m_skillId = skillId;
  m_shopConfig = shopConfig;
  BattleSys& battle = BattleSys::Instance();
  const int32_t level =
      battle.LogicVisual().GetPlayerSkillLevel(battle.RunDatas().m_ownRoleId, static_cast<uint32_t>(skillId));
  // The offer is for the next level: a skill at level 2 shows the row for level 3.
  m_libraryConfig =
      SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(skillId), level + 1);
  // Stars are the item's own clones and are removed before the null check, so a repeated call
  // neither piles them up nor leaves old ones behind when no row is found.
  for (engine::Node* star : m_starList) star->GetWorld().Destroy(*star);
  m_starList.clear();
  if (m_libraryConfig == nullptr) return;
  const auto* goods =
      XianDaoConfigMgr::Instance().GetXianDaoSkillGoodsConfigs(m_libraryConfig->ID, static_cast<uint32_t>(level + 1));
  // The helpers from here on dereference m_libraryConfig, so they may run only after the null
  // check above.
  ShowLibraryRow();
  // Without a goods row the base price stays 0, and the background and outline keep their present
  // look.
  uint32_t basePrice = 0;
  if (goods != nullptr) {
    UICommonCfg::SetSprite(*m_imgNormal, UICommonCfg::GetXianDaoQualityIcon(goods->Quality));
    if (m_otlnName != nullptr)
      m_otlnName->SetEffectColor(
          UICommonCfg::ParseColor(goods->Quality == 1 || goods->Quality == 2 ? "2d1f5c" : "5e2d30"));
    basePrice = goods->BaseBuyPrice;
  }
  SetCurrencyInfo(basePrice);
  m_imgIcon->GetNode().SetActive(true);
  // This comes after the quality background is set, because a super weapon replaces that sprite
  // with its own.
  ShowStars();
}

// The icon, name and description of what the library row gives: its buff, its skill or the first reward.
void SkillInfoItem::ShowLibraryRow() {
  const ResDef::RandomSkillLibraryConfig& row = *m_libraryConfig;
  // Type 2 fills in nothing. Type 4 and every value not named here fall to the reward branch, and
  // a failed lookup in any branch leaves the icon and texts as they were.
  const int32_t func = static_cast<int32_t>(row.FuncType);
  if (func == kFuncBuff) {
    const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(row.BuffID);
    if (buff == nullptr || buff->buffConfig == nullptr) return;
    UICommonCfg::SetSprite(*m_imgIcon, buff->buffConfig->BuffIcon);
    m_textDesc->SetText(buff->buffConfig->BuffDesc);
    m_textName->SetText(buff->buffConfig->BuffName);
  } else if (func == kFuncSkill) {
    const auto* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(row.SkillID));
    if (skill == nullptr) return;
    UICommonCfg::SetSprite(*m_imgIcon, skill->SkillIcon);
    m_textDesc->SetText(skill->SkillDesc);
    m_textName->SetText(skill->SkillName);
  } else if (func != 2) {
    const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(row.RewardID));
    if (rows == nullptr || rows->empty()) return;
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(*rows->front());
    UICommonCfg::SetSprite(*m_imgIcon, show.Icon);
    m_textDesc->SetText(show.Des);
    m_textName->SetText(show.ItemName);
  }
}

void SkillInfoItem::ShowStars() {
  const ResDef::RandomSkillLibraryConfig& row = *m_libraryConfig;
  // The cases are tested in order and the first match decides: rewards show no star at all, super
  // weapons the red star, classes 2 and 3 neither, and the remaining rows a line of ordinary
  // stars.
  if (static_cast<int32_t>(row.FuncType) == kFuncReward) {
    m_goStarRoot->SetActive(false);
    m_goRedStar->SetActive(false);
    return;
  }
  if (row.IsSuperWeapon == 1) {
    m_goStarRoot->SetActive(false);
    m_goRedStar->SetActive(true);
    UICommonCfg::SetSprite(*m_imgNormal, kSuperBg);
    return;
  }
  m_goRedStar->SetActive(false);
  const int32_t clasify = static_cast<int32_t>(row.ClasifyType);
  if (clasify == 2 || clasify == 3) {
    m_goStarRoot->SetActive(false);
    return;
  }
  m_goStarRoot->SetActive(true);
  const int32_t maxLevel = SkillConfigMgr::Instance().GetRandomSkillLibraryMaxLevel(row.ID);
  // One star is made per reachable level and the first row.Level of them are lit: a level 2 row
  // with a maximum of 5 gives two lit stars and three plain ones.
  for (int32_t i = 0; i < maxLevel; ++i) {
    engine::Node* star = &m_itemStar->GetWorld().Clone(*m_itemStar, &m_goStarRoot->GetTransform());
    // The template is inactive, so each clone has to be switched on.
    star->SetActive(true);
    if (i < row.Level) {
      if (auto* image = star->GetComponent<engine::ui::Image>()) UICommonCfg::SetSprite(*image, kActiveStar);
    }
    m_starList.push_back(star);
  }
}

void SkillInfoItem::SetCurrencyInfo(uint32_t basePrice) {
  const auto* ore = XianDaoConfigMgr::Instance().GetParamConfig(XianDaoParam::OreItem);
  const auto* item = ore ? CollectItemConfigMgr::Instance().GetItemCfg(ore->FuncParam) : nullptr;
  if (item != nullptr) UICommonCfg::SetSprite(*m_imgCurrency, item->Icon);
  // The cast drops the fraction: a weight of 0.5 on a base price of 75 gives 37. Without a shop
  // config m_price keeps its earlier value.
  if (m_shopConfig != nullptr)
    m_price = static_cast<int32_t>(m_shopConfig->BuyPriceWeight * static_cast<float>(basePrice));
  m_textPrice->SetText(PriceColour(m_price));
}

void SkillInfoItem::OnClickBuy() {
  // This is the same comparison PriceColour makes, so a shop offer priced in red is refused with a
  // tip. Without a shop config the holding is not checked and the choice is sent directly.
  if (m_shopConfig != nullptr && XDXDDataMgr::Instance().MineKuangShiNum() < m_price) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180370);
    return;
  }
  // The choice is sent with the ids InitCfg stored. Nothing is deducted or greyed here; the button
  // changes when InitCfg is called with bought set.
  BattleCoreSys::Instance().SelectRandomSkill(m_gid, m_skillId);
}

bool SkillInfoItem::BuyEnabled() const { return m_btnBuy->IsInteractable(); }
std::string SkillInfoItem::PriceText() const { return m_textPrice->GetText(); }
std::string SkillInfoItem::NameText() const { return m_textName->GetText(); }

}  // namespace LumoGame
