/*
 * Init drives the slot: it picks one of two node groups from the art's type and config row, fills
 * that group and hides the other, then sets the equip marks. ShowRound and ShowBook share one lock
 * rule, m_isAllowLock together with an art that is not active. They read it while filling, so
 * SetIsAllowLock has to come before Init to affect that fill. The node pointers are used
 * unchecked, which makes ScriptGenerator a precondition of the rest.
 */
#include "GameLogic/martial/martialarts/widgets/WuXueEquipItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameProto/res/MartialArt.h"

namespace LumoGame {

void WuXueEquipItem::ScriptGenerator() {
  Bind(m_goZhaoShi, "m_goZhaoShi");
  Bind(m_imgzhaoShiQualityFrame, "m_imgzhaoShiQualityFrame");
  Bind(m_imgzhaoShiQuality, "m_imgzhaoShiQuality");
  Bind(m_imgZhaoShiIcon, "m_imgZhaoShiIcon");
  Bind(m_imgZhaoShiIconLock, "m_imgZhaoShiIconLock");
  Bind(m_goNotZhaoshi, "m_goNotZhaoshi");
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIconBg, "m_imgIconBg");
  Bind(m_imgNotZhaoShiIcon, "m_imgNotZhaoShiIcon");
  Bind(m_imgNotZhaoShiIconLock, "m_imgNotZhaoShiIconLock");
  Bind(m_imgHasEquip, "m_imgHasEquip");
  Bind(m_imgCurEquip, "m_imgCurEquip");
  Bind(m_goIsDianCang, "m_goIsDianCang");
}

// Any type outside 1 to 3 gives opaque white.
engine::Color WuXueEquipItem::GetColorByAttrType(uint32_t attrType) {
  switch (attrType) {
    case 1:
      return UICommonCfg::ParseColor("e2ffa3");
    case 2:
      return UICommonCfg::ParseColor("97d9ff");
    case 3:
      return UICommonCfg::ParseColor("ffd38d");
    default:
      return {1, 1, 1, 1};
  }
}

void WuXueEquipItem::Init(const std::shared_ptr<WuXueInfo>& info, bool curEquip, bool hasEquip,
                          const std::string& commonIcon) {
  // Without an art or its config data neither look is touched, so the slot keeps the group and
  // icon it had; the equip marks below are still updated.
  if (info != nullptr && info->WuXueBaseConfigData() != nullptr) {
    const auto type = static_cast<ResDef::WuXueConfigType>(info->WuXueBaseConfigData()->WuXueType());
    // The config row is required as well as the type: a move without a row falls through to the
    // book look, which has defaults for that case.
    const bool round = info->WuXueBaseConfigData()->WuXueBaseConfig() != nullptr &&
                       (type == ResDef::WuXueConfigType::ZhaoShi || type == ResDef::WuXueConfigType::JueXue ||
                        type == ResDef::WuXueConfigType::DianCang);
    if (round) {
      ShowRound(*info, commonIcon);
    } else {
      ShowBook(*info);
    }
  }
  SetEquipState(curEquip, hasEquip);
}

void WuXueEquipItem::ShowRound(const WuXueInfo& info, const std::string& commonIcon) {
  m_goZhaoShi->SetActive(true);
  m_goNotZhaoshi->SetActive(false);
  const WuXueBaseConfigData& base = *info.WuXueBaseConfigData();
  UICommonCfg::SetSprite(*m_imgZhaoShiIcon, commonIcon.empty() ? base.WuXueIcon() : commonIcon);
  // An active art is never locked, and with m_isAllowLock false an art that is not learnt is drawn
  // in full colour too.
  const bool locked = m_isAllowLock && !info.IsActive();
  m_imgzhaoShiQuality->SetGrey(locked);
  m_imgZhaoShiIcon->SetGrey(locked);
  m_imgZhaoShiIconLock->SetActive(locked);
}

void WuXueEquipItem::ShowBook(const WuXueInfo& info) {
  m_goZhaoShi->SetActive(false);
  m_goNotZhaoshi->SetActive(true);
  const WuXueBaseConfigData& base = *info.WuXueBaseConfigData();
  const bool hasRow = base.WuXueBaseConfig() != nullptr;
  const bool locked = m_isAllowLock && !info.IsActive();
  m_imgQuality->SetGrey(locked);
  m_imgNotZhaoShiIcon->SetGrey(locked);
  m_imgNotZhaoShiIconLock->SetActive(locked);
  // Without a row the book counts as attribute type 1 and quality 0.
  const uint32_t attrType = hasRow ? base.AttrType() : 1;
  const bool technique = static_cast<ResDef::WuXueConfigType>(base.WuXueType()) == ResDef::WuXueConfigType::GongFa;
  // The tint carries the attribute just for techniques and for books without a row. A technique of
  // type 2 gets 97d9ff, a missing row gets the type 1 colour e2ffa3, and another art with a row
  // stays white whatever its attribute type.
  m_imgNotZhaoShiIcon->SetColor(!hasRow || technique ? GetColorByAttrType(hasRow ? attrType : 1)
                                                     : engine::Color{1, 1, 1, 1});
  UICommonCfg::SetSprite(*m_imgQuality, attrType == 1   ? "wx_book_green"
                                        : attrType == 2 ? "wx_book_blue"
                                                        : "wx_book_red");
  UICommonCfg::SetSprite(*m_imgNotZhaoShiIcon, base.WuXueIcon());
  UICommonCfg::SetSprite(*m_imgQuality,
                         UICommonCfg::GetSkillQualityImgName(hasRow ? static_cast<int32_t>(base.Quality()) : 0));
}

void WuXueEquipItem::SetEquipState(bool curEquip, bool hasEquip) {
  // Each mark needs the other flag to be false, so the two are never lit together.
  m_imgHasEquip->SetActive(hasEquip && !curEquip);
  m_imgCurEquip->SetActive(curEquip && !hasEquip);
}

void WuXueEquipItem::PlayLevelUpEffect() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundWuXueLvUp); }

}  // namespace LumoGame
