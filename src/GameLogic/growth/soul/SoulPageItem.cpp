/*
 * Fills one soul row and handles the tap that feeds the soul. Fill takes the used count and the
 * limit from its caller, reads the held count itself, and multiplies the soul's attributes by the
 * used count. An ordinary soul shows them in the two attribute lines, an awakening soul in the
 * m_goAttr3 block. The level text is bound here but left for derived classes to write.
 */
#include "GameLogic/growth/soul/SoulPageItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/ProgressBarUI.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameLogic/growth/soul/SoulNetMsgMgr.h"
#include "GameProto/res/Realm.h"

namespace LumoGame {

namespace {

constexpr float kSingleLineX = 200;
constexpr uint8_t kAddPercent = 2;

void RebuildNow(engine::Node* node) {
  if (node != nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*node));
}

}  // namespace

void SoulPageItem::OnClickSoul(int32_t soulId, int32_t itemId) {
  const auto item = static_cast<uint32_t>(itemId);
  // The order matters: a held item is used at once, and the shop is asked only when the item is
  // lacking.
  if (ActorHelper::CheckItemEnough(item, 1, true, false)) {
    SoulNetMsgMgr::Instance().SoulUseItemReq(soulId, 1);
  } else if (ShopDataMgr::Instance().ShopItemSoldOut(item)) {
    EquipItem::SimpleClickFunc(item, 0, true, 1, true);
  } else {
    ShowItemShortTip(item);
  }
}

void SoulPageItem::ScriptGenerator() {
  Bind(m_textName, "bkg/BaseInfo/m_textName");
  Bind(m_textLevel, "bkg/BaseInfo/m_textLevel");
  Bind(m_goAttr3, "bkg/m_goAttr3");
  Bind(m_goPresent, "bkg/m_goAttr3/m_goPresent");
  Bind(m_goNum, "bkg/m_goAttr3/m_goNum");
  Bind(m_textNamePrecent, "m_textNamePrecent");
  Bind(m_textValPrecent, "m_textValPrecent");
  Bind(m_textNameNum, "m_textNameNum");
  Bind(m_textValNum, "m_textValNum");
  m_rewardItem = CreateWidget<RewardItemEx>(&Require("bkg/Image/m_itemReward"));
  m_attrItems = {CreateWidget<HorseMainUISoulPageItemAttr>(&Require("bkg/OtherAttr/m_itemAttr1")),
                 CreateWidget<HorseMainUISoulPageItemAttr>(&Require("bkg/OtherAttr/m_itemAttr2"))};
  m_progressUI = CreateWidget<ProgressBarUI>(&Require("bkg/m_itemProgressBar"));
}

void SoulPageItem::Fill(const ResDef::SoulBaseConfig& row, int32_t used, int32_t limit,
                        ResDef::TextDefine percentName) {
  // This is the number in the player's possession, shown on the reward icon; `used` is what the
  // soul has already taken and drives the attributes and the progress bar.
  const int32_t held = static_cast<int32_t>(ActorHelper::GetItemNum(static_cast<uint32_t>(row.ItemID)));
  m_rewardItem->InitItem(row.ItemID, held);
  m_rewardItem->SetDefalutCB(row.ItemID, held);
  const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(row.ItemID);
  m_textName->SetText(goods == nullptr ? std::string() : goods->Name);
  const bool awake = row.IsAwakeSoul >= 1;
  m_goAttr3->SetActive(awake);
  for (size_t i = 0; i < m_attrItems.size(); ++i) {
    HorseMainUISoulPageItemAttr* line = m_attrItems[i];
    // A line counts as filled only if the list reaches it and its DataType is not 0. The size test
    // comes first so that a shorter list is never read past its end.
    const bool shown = i < row.SoulAttrList.size() && row.SoulAttrList[i].DataType != 0;
    line->gameObject()->SetActive(shown && !awake);
    if (shown) {
      // The entry is copied before scaling, since multiplying in place would change the shared
      // table row and grow on each refill. A value of 5 with 3 items used shows 15; with none used
      // it shows 0.
      ResDef::ResAttrImpactData entry = row.SoulAttrList[i];
      entry.Value *= static_cast<float>(used);
      const auto info = AttrHelper::GetAttrDisplayInfo(&entry);
      // The awakening block has one percentage field and one plain field, so AddType decides which
      // of them an entry goes to, not its position in the list. Two entries of the same kind would
      // write the same field, and the later one would stay.
      if (info && !awake) {
        if (i == 0) {
          auto& rect = engine::ui::RectTransform::Of(*line->gameObject());
          rect.SetAnchoredPosition({kSingleLineX, rect.AnchoredPosition().y});
        }
        line->SetData(*info);
      } else if (info && entry.AddType == kAddPercent) {
        m_textNamePrecent->SetText(G::R(percentName) + info->attrName);
        m_textValPrecent->SetText(info->strVal);
      } else if (info) {
        m_textNameNum->SetText(info->attrName);
        m_textValNum->SetText(info->strVal);
      }
    }
    line->ForceRebuildLayout();
  }
  m_progressUI->SetVale(used, limit);
  // The texts have just changed, so the layouts are rebuilt at once for their new lengths.
  RebuildNow(m_goNum);
  RebuildNow(m_goPresent);
}

}  // namespace LumoGame
