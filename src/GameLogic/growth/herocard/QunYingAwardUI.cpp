/*
 * Turns a card-draw reply into a result window and offers the same draw again. Init sorts the
 * awards into cards and chips, then prices the repeat, fills the card items and plays the sounds;
 * pricing, layout and sound all depend on how many cards were found, so the awards must be read
 * first. SetAgainCost runs again on the player's equip-change event, and OnClickAgainBtn uses the
 * type, count and price left by these two to decide whether to send a request.
 */
#include "GameLogic/growth/herocard/QunYingAwardUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameLogic/growth/herocard/CardItem.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kCardAward = 17;
constexpr int32_t kChipAward = 16;
constexpr size_t kFive = 5;
// Neighbouring indices are neighbouring corners, mirrored about x = 0: index 1 at (200, 60) faces
// index 4 at (-200, 60).
const engine::Vec2 kPentagon[kFive] = {{0, 240}, {200, 60}, {100, -200}, {-100, -200}, {-200, 60}};

}  // namespace

// ---- QunYingAwardUIItem ----

void QunYingAwardUIItem::ScriptGenerator() { Bind(m_tfEffectNode, "m_tfEffectNode"); }

int32_t QunYingAwardUIItem::GetCardEffectId(int32_t quality) {
  // Quality 6 gives 126 - 6 = 120, 5 gives 121 and 4 gives 122; any other quality also gives 122,
  // though SetValue asks only for 4 to 6.
  return quality >= 4 && quality <= 6 ? 126 - quality : 122;
}

void QunYingAwardUIItem::SetPos(engine::Node& node, size_t index, bool five) {
  // Outside a five-card result, or past the last corner, the item sits at offset (0, 0).
  engine::ui::RectTransform::Of(node).SetAnchoredPosition(five && index < kFive ? kPentagon[index]
                                                                                : engine::Vec2{0, 0});
}

// Qualities 4 to 6 show their effect; any other removes the effect of an earlier result.
void QunYingAwardUIItem::SetValue(const CardEntry* card, size_t index, bool five) {
  // The card widget is made once and reused by later results; a null from its creation is
  // tolerated below.
  if (m_cardItem == nullptr) m_cardItem = CreateWidgetByType<CardItem>(&gameObject()->GetTransform(), true);
  if (m_cardItem != nullptr) m_cardItem->SetIcon(card);
  SetPos(*gameObject(), index, five);
  // The old effect goes first even when the new card has the same quality, so the item doesn't end
  // up with two.
  if (m_goEffectRed != nullptr) {
    UIEffectHelper::DestroyGoUiEffect(m_goEffectRed);
    m_goEffectRed = nullptr;
  }
  // A null card counts as quality 0 and so gets no effect.
  const int32_t quality = card == nullptr ? 0 : static_cast<int32_t>(card->Config().Quality);
  if (quality >= 4 && quality <= 6) {
    m_goEffectRed = UIEffectHelper::CreateUIEffectGoById(static_cast<uint32_t>(GetCardEffectId(quality)),
                                                         &m_tfEffectNode->GetTransform());
  }
}

// ---- QunYingAwardUI ----

void QunYingAwardUI::ScriptGenerator() {
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goAwardItem, "m_goAwardItem");
  Bind(m_tfSuipian, "m_tfSuipian");
  Bind(m_imgSuipian, "m_imgSuipian");
  Bind(m_textSPNum, "m_textSPNum");
  Bind(m_imgCostQuan, "m_imgCostQuan");
  Bind(m_textCostNumQuan, "m_textCostNumQuan");
  Bind(m_imgCostIcon, "m_imgCostIcon");
  Bind(m_textCostNum, "m_textCostNum");
  m_goAwardItem->SetActive(false);
  OnClick("m_btnAgain", &QunYingAwardUI::OnClickAgainBtn);
  OnClick("m_btnGet", &QunYingAwardUI::Close);
}

void QunYingAwardUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &QunYingAwardUI::SetAgainCost);
}

void QunYingAwardUI::OnDestroy() {
  if (m_soundId != 0 && AudioSys::HasInstance()) AudioSys::GameMgr().StopAudioClip(m_soundId);
}

void QunYingAwardUI::Init(const net::CSTakeCardTakeRes& res) {
  m_cruCSTakeCardBaseData = res.TakeCardBaseData;
  m_curTakeCardType = res.TakeCardType;
  // Reset first, so a second result in the same window doesn't add to the one before.
  m_cardEntries.clear();
  m_spnum = 0;
  for (const auto& award : res.AwardList.AwardItem) {
    if (award.AwardItemType == kCardAward) {
      m_cardEntries.push_back(QunYingDataMgr::Instance().GetCardEntryById(static_cast<uint32_t>(award.AwardItemID)));
    } else if (award.AwardItemType == kChipAward) {
      m_spnum = award.AwardItemCnt;
    }
  }
  m_textSPNum->SetText(lumo::Format("X {0}", m_spnum));
  // A single card puts the chip line at y -220; every other number of cards, none included, moves
  // it to -420.
  engine::ui::RectTransform::Of(*m_tfSuipian)
      .SetAnchoredPosition(m_cardEntries.size() == 1 ? engine::Vec2{0, -220} : engine::Vec2{0, -420});
  // Needs the draw type and the card list set above, since both decide the price.
  SetAgainCost();
  const bool five = m_cardEntries.size() == kFive;
  FillList(qunYingAwardUIItems, m_cardEntries.size(), &m_tfAwardNode->GetTransform(), m_goAwardItem,
           [&](QunYingAwardUIItem& item, size_t i) { item.SetValue(m_cardEntries[i], i, five); });
  PlaySounds();
  UISpriteHelper::Instance().SetSprite(
      *m_imgSuipian, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_CARDCHIP)));
}

// The reward sound of an earlier result stops first; the window's own stops when it closes.
void QunYingAwardUI::PlaySounds() {
  if (!AudioSys::HasInstance()) return;
  if (m_soundId != 0) AudioSys::GameMgr().StopAudioClip(m_soundId);
  const bool one = m_cardEntries.size() == 1;
  // This sound's id is not kept, so only the reward sound below can be stopped later.
  AudioSys::GameMgr().PlayUISoundEffect(one ? SysSoundTakeCardOne : SysSoundTakeCardFive);
  m_soundId = AudioSys::GameMgr().PlayUISoundEffect(one ? SysSoundTakeCardOneReward : SysSoundTakeCardFiveReward);
}

void QunYingAwardUI::SetAgainCost() {
  const auto* row = CardConfigMgr::Instance().GetTakeCardCfgById(m_curTakeCardType == 2 ? 2 : 1);
  if (row == nullptr) return;
  UISpriteHelper::Instance().SetSprite(*m_imgCostQuan,
                                       BootyHelper::GetBaseShowData(static_cast<int32_t>(row->CostItemID), 1, 1).Icon);
  if (const PlayerData* player = CurPlayerData()) m_itemCount = player->GetItemNum(row->CostItemID);
  m_isUseItem = m_itemCount != 0;
  m_imgCostQuan->GetNode().SetActive(m_isUseItem);
  m_textCostNumQuan->GetNode().SetActive(m_isUseItem);
  m_CostType = row->MoneyType;
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon, UICommonCfg::GetCurrencyIconName(m_CostType));
  // Clamped before the cast, because a negative count such as -1 would wrap to 4294967295.
  const auto multi = static_cast<uint32_t>(std::max(0, row->MultyTakeCnt));
  if (m_cardEntries.size() <= 1) {
    m_CostNum = static_cast<int32_t>(row->MoneyValOnce);
    if (m_isUseItem) {
      m_textCostNumQuan->SetText("1");
      m_CostNum = 0;
    }
  } else {
    // Items pay first and currency covers the rest: with multi 5, 3 items and a price of 100 each,
    // covered is 3 and m_CostNum is 100 * (5 - 3) = 200.
    const uint32_t covered = std::min(m_itemCount, multi);
    m_CostNum = static_cast<int32_t>(row->MoneyValOnce * (multi - covered));
    if (m_isUseItem) m_textCostNumQuan->SetText(std::to_string(covered));
  }
  // A price of 0, as when items cover the draw, hides the currency icon and number.
  m_imgCostIcon->GetNode().SetActive(m_CostNum > 0);
  m_textCostNum->GetNode().SetActive(m_CostNum > 0);
  m_textCostNum->SetText(std::to_string(m_CostNum));
}

void QunYingAwardUI::OnClickAgainBtn() {
  const auto* row = CardConfigMgr::Instance().GetTakeCardCfgById(m_curTakeCardType);
  if (!m_cruCSTakeCardBaseData || row == nullptr) return;
  const auto count = static_cast<uint32_t>(m_cardEntries.size());
  const auto& state = *m_cruCSTakeCardBaseData;
  // Only a single draw can be free: it needs a free count left and a non-zero GetTime that server
  // time has reached. A free draw skips both the daily limit and the payment check.
  const bool free = count == 1 && state.GetTime != 0 && state.RemainFreeCount != 0 &&
                    static_cast<int64_t>(state.GetTime) <= TimeUtil::GetServerSeconds();
  if (!free && static_cast<int64_t>(state.TodayTakeCardCnt) >= row->MaxNumDaily) {
    const TextDefine tip =
        m_curTakeCardType == 1 ? TextDefine::ID_LABEL_QYL_NORMAL_WINE_LIMIT : TextDefine::ID_LABEL_QYL_HIGH_WINE_LIMIT;
    UIManager::ShowTipMsg(static_cast<int32_t>(tip), {std::to_string(row->MaxNumDaily)});
    return;
  }
  // Enough items for every card skip the currency check; with fewer, the check is on m_CostNum,
  // which SetAgainCost has already reduced by the items held.
  if (free || (m_isUseItem && m_itemCount >= count) ||
      ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_CostType), static_cast<uint32_t>(m_CostNum),
                                       true)) {
    QunYingNetMgr::Instance().SendCardTakeReq(m_curTakeCardType, count);
  }
}

}  // namespace LumoGame
