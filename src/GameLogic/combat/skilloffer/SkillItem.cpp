/*
 * Fills one icon cell from either of two sources: a random-skill library row or a shop's goods
 * offer. For a library row, RefreshData picks the config that supplies name and icon by the row's
 * FuncType, and hides the whole cell when that config is absent. For goods, RefrashData writes
 * item, count and price, and SetHasBuy then puts the bought state on top. Several widgets are
 * optional, so the goods path checks them before use.
 */
#include "GameLogic/combat/skilloffer/SkillItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/skilloffer/RandomSkillView.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Buff.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

namespace {

// A missing image or an empty sprite name leaves everything as it was, so callers can pass
// optional widgets straight in.
void SetIcon(engine::ui::Image* image, const std::string& sprite, bool nativeSize = false) {
  if (image != nullptr && !sprite.empty()) UISpriteHelper::Instance().SetSprite(*image, sprite, nativeSize, false);
}

}  // namespace

void SkillItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  // The icon sits either directly under the quality frame or under a mask inside it; the second
  // path is tried only when the first finds nothing.
  if (!BindOptional(m_imgIcon, "m_imgQuality/m_imgIcon")) Bind(m_imgIcon, "m_imgQuality/ImgIconMask/m_imgIcon");
  Bind(m_textName, "m_textName");
  BindOptional(m_dimgChoose, "m_dimgChoose");
  BindOptional(m_textNum, "m_textNum");
  BindOptional(m_imgCost, "m_imgCost");
  BindOptional(m_textCost, "m_textCost");
  BindOptional(m_imgHasBuy, "m_imgHasBuy");
}

void SkillItem::OnDestroy() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseSkillTipUI();
}

void SkillItem::RefreshData(int32_t librarySkillId, int32_t level, bool showName, bool showQuality, bool /*showTip*/) {
  SkillConfigMgr& skills = SkillConfigMgr::Instance();
  const ResDef::RandomSkillLibraryConfig* row =
      skills.GetRandomSkillLibraryConfigById(static_cast<uint32_t>(librarySkillId), level);
  // Without a row the cell hides and still reports the id and level of its last valid entry.
  if (row == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // Shown again before filling, since an earlier call may have hidden this same cell.
  gameObject()->SetActive(true);
  m_curLibrarySkillId = librarySkillId;
  m_curLibrarySkillLevel = level;
  m_CurRandomSkillType = row->FuncType;
  bool shown = true;
  switch (row->FuncType) {
    case RandomSkillView::kFuncSkill: {
      const auto* skill = skills.GetSkillBaseConfig(static_cast<uint32_t>(row->SkillID));
      // The && keeps ShowNamed from running without a config; ShowNamed itself returns true, so
      // only a missing config hides the cell.
      shown = skill != nullptr && ShowNamed(skill->SkillName, skill->SkillIcon, showName, showQuality);
      break;
    }
    case RandomSkillView::kFuncSubSkill: {
      const auto* sub = skills.GetSubSkillConfig(static_cast<uint32_t>(row->SkillID));
      // The name comes from the library row here; the sub-skill config gives only the icon.
      shown = sub != nullptr && ShowNamed(row->Name, sub->SkillIcon, showName, showQuality);
      break;
    }
    case RandomSkillView::kFuncBuff: {
      const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(row->BuffID);
      // Both the wrapper and the config inside it can be null, so both are tested before the name
      // is read.
      shown = buff != nullptr && buff->buffConfig != nullptr &&
              ShowNamed(buff->buffConfig->BuffName, buff->buffConfig->BuffIcon, showName, showQuality);
      break;
    }
    case RandomSkillView::kFuncReward:
      shown = ShowReward(row->RewardID, showName, showQuality);
      break;
    default:
      break;
  }
  if (!shown) gameObject()->SetActive(false);
}

bool SkillItem::ShowNamed(const std::string& name, const std::string& icon, bool showName, bool showQuality) {
  m_textName->SetText(name);
  SetIcon(m_imgIcon, icon);
  m_imgQuality->GetNode().SetActive(showQuality);
  m_textName->GetNode().SetActive(showName);
  return true;
}

bool SkillItem::ShowReward(int32_t rewardId, bool showName, bool showQuality) {
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(rewardId));
  // Fails before any widget is touched, and RefreshData then hides the cell.
  if (rows == nullptr || rows->empty()) return false;
  // Only the first row stands for the reward, however many the id has.
  const BootyBaseShowData reward = BootyHelper::GetBaseShowData(*rows->front());
  SetIcon(m_imgIcon, reward.Icon, true);
  m_textName->GetNode().SetActive(showName);
  if (showName) m_textName->SetText(reward.ItemName);
  m_imgQuality->GetNode().SetActive(showQuality);
  return true;
}

void SkillItem::RefrashData(const ResDef::ItemAttributeData& attr) {
  // An unknown item keeps the icon, frame and name as they are, while count and price below are
  // still written.
  if (auto item = ItemConfigData::GetItemConifgData(attr.GoodID)) {
    SetIcon(m_imgIcon, item->IconName());
    UISpriteHelper::Instance().SetSprite(*m_imgQuality,
                                         UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(item->Quality())));
    m_textName->SetText(item->ItemName());
  }
  if (m_textNum != nullptr) m_textNum->SetText("X" + std::to_string(attr.GoodNum));
  const auto currency = static_cast<ResDef::CurrencyType>(attr.CurrencyType);
  if (m_textCost != nullptr) {
    m_textCost->SetText("X" + std::to_string(attr.CurrencyNum));
    const bool enough = ActorHelper::CheckCurrencyEnough(currency, attr.CurrencyNum, false);
    // White when the player can pay, red when not; both are set so that a reused cell loses its
    // earlier colour.
    m_textCost->SetColor(enough ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
  }
  SetIcon(m_imgCost, UICommonCfg::GetCurrencyIconName(attr.CurrencyType));
}

void SkillItem::SetHasBuy(int32_t index) {
  const bool bought = ShopDataMgr::Instance().CheckHasBuyByIndex(index);
  if (m_imgHasBuy != nullptr) m_imgHasBuy->SetActive(bought);
  // Only the bought state writes the frame, so this belongs after RefrashData, which would paint
  // the item's own quality over the grey.
  if (bought) UISpriteHelper::Instance().SetSprite(*m_imgQuality, "quality_gray");
}

}  // namespace LumoGame
