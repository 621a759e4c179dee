/*
 * Draws one floor card from an event record, picks what a tap on it does, and times both the new
 * face and its rewards to the flip animation. StartOpenCard raises the delay flags; a Refresh that
 * follows it queues its picture changes through AtMiddle and AtEnd, and the animator's events run
 * these queues in AnimEvent. With no flip under way the same steps run at once. Floor, boss and
 * item state come from the shared cellar info, and requests go to the server through the net
 * managers.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarCardItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/animation/Animator.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarConfigMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarNetMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using EventType = net::WXDungeonEventTypeGroup;

namespace {

// Event records carry their type as a plain integer, so the enum values are converted for
// comparing.
constexpr int32_t Type(EventType type) { return static_cast<int32_t>(type); }

FiveElementCellarInfo& CardCellarInfo() { return FiveElementCellarDataMgr::Instance().GetFiveElemInfo(); }

// The parts of a buff's text between its "+" signs, empty parts left out.
std::vector<std::string> PlusParts(const std::string& desc) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The bound includes the size itself because a closing "+" moves the start there; substr then
  // gives an empty part, which is left out. "Attack+10" gives "Attack" and "10", while "+5" gives
  // just "5".
  while (start <= desc.size()) {
    const size_t plus = desc.find('+', start);
    const std::string part = desc.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    if (!part.empty()) parts.push_back(part);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return parts;
}

}  // namespace

void FiveElemCellarCardItem::ScriptGenerator() {
  Bind(m_goImgContent, "animeNode/m_imgContent");
  Bind(m_imgContent, "animeNode/m_imgContent");
  Bind(m_imgCard, "animeNode/m_imgContent/m_imgCard");
  Bind(m_textName, "animeNode/m_imgContent/m_textName");
  Bind(m_textDesc, "animeNode/m_imgContent/m_textDesc");
  Bind(m_goParent, "animeNode/m_goParent");
  Bind(m_imgCardBack, "animeNode/bg");
  Bind(m_animator, "animeNode");
  OnClick("m_btnClick", &FiveElemCellarCardItem::OnClickClickBtn);
}

// The card has index -1 until its owner calls Init with a real one. Init runs here already so that
// the card has a tap handler and a hidden taken mark from the start.
void FiveElemCellarCardItem::BindMemberProperty() {
  m_animator->SetEnabled(true);
  m_animator->AddEventListener({this, &FiveElemCellarCardItem::OnAnimatorEvent});
  Init(-1);
}

void FiveElemCellarCardItem::OnAnimatorEvent(const engine::AnimationEvent& event) { AnimEvent(event.intValue); }

void FiveElemCellarCardItem::Init(int32_t index) {
  m_isOpen = false;
  m_itemID = 0;
  m_itemType = Type(EventType::WX_DUNGEON_EVENT_TYPE_NONE);
  m_index = index;
  m_goParent->SetActive(false);
  // Steps still waiting from an earlier flip are dropped, or they would draw the former card's
  // content onto this one.
  m_openAniVerticalDelayEvent.clear();
  m_openAniFinishDelayEvent.clear();
  m_clickEvent = [this] { OnOpenClickHandle(); };
  // The loop walks a copy of the list, so that destroying an effect can't disturb the iteration if
  // it leaves the widget's own list.
  for (UIEffectGo* effect : std::vector<UIEffectGo*>(UIEffects())) DestroyUIEffect(effect);
}

void FiveElemCellarCardItem::AtMiddle(Action step) {
  // The card must be open as well as flipping: a card refreshed as face down changes at once even
  // if the middle flag is still up.
  if (m_needVerDelayShow && m_isOpen) {
    m_openAniVerticalDelayEvent.push_back(std::move(step));
  } else {
    step();
  }
}

void FiveElemCellarCardItem::AtEnd(Action step) {
  // Unlike AtMiddle this looks at the flag alone, which stays up until the end event has run its
  // queue.
  if (m_needDelayShow) {
    m_openAniFinishDelayEvent.push_back(std::move(step));
  } else {
    step();
  }
}

// Floors and qualities past the art take its last picture.
void FiveElemCellarCardItem::SetBack(int32_t entry, bool turned) {
  // The name is copied into the step, which may run long after this call has returned.
  const std::string name(
      FiveElemCellarConfigMgr::CardBackAt(FiveElemCellarConfigMgr::GetCardBackImgMap(turned), entry));
  AtMiddle([this, name] { UICommonCfg::SetSprite(*m_imgCardBack, name); });
}

// A text "name+value" shows the name and, on the next line, "+value"; a text without "+" shows whole.
void FiveElemCellarCardItem::SetBuffText(const std::string& desc) {
  // "Attack+10" shows "Attack" above "+10". Parts after the second are dropped, so "A+1+2" shows
  // "A" above "+1", and "+5" has a single part and shows whole.
  const std::vector<std::string> parts = PlusParts(desc);
  m_textDesc->SetText(parts.size() < 2 ? desc : parts[0] + "\n+" + parts[1]);
}

// To have the new face wait for the flip, StartOpenCard must come before this call; otherwise the
// queued steps find no flip and run at once. The open state is set before the back is chosen,
// because AtMiddle depends on it.
void FiveElemCellarCardItem::Refresh(const net::CSWuXingDungeonEventData& event) {
  m_itemType = event.EventType;
  m_isOpen = m_itemType != Type(EventType::WX_DUNGEON_EVENT_TYPE_NONE);
  // The awards are kept because the end of the flip shows them, after this call is over.
  m_awardList = event.BootyAwardList;
  const int32_t layer = CardCellarInfo().CurLayer();
  // Floors count from 1 and the art from 0, so floor 1 takes entry 0. A booty is left out here
  // because its back follows the item's quality below.
  if (layer > 0 && m_itemType != Type(EventType::WX_DUNGEON_EVENT_TYPE_BOOTY)) SetBack(layer - 1, m_isOpen);
  m_imgCard->GetNode().SetActive(!event.Icon.empty());
  const bool buff = m_itemType == Type(EventType::WX_DUNGEON_EVENT_TYPE_BUFF) ||
                    m_itemType == Type(EventType::WX_DUNGEON_EVENT_TYPE_SPIRIT_BUFF);
  const bool boss = m_itemType == Type(EventType::WX_DUNGEON_EVENT_TYPE_BOSS);
  // A fallen guardian has no fight left to price.
  m_textDesc->GetNode().SetActive(buff || (boss && CardCellarInfo().BossState() != 2));
  if (!event.Icon.empty()) UICommonCfg::SetSprite(*m_imgCard, event.Icon);
  const bool exploring = CardCellarInfo().IsStartExplore();
  switch (static_cast<EventType>(m_itemType)) {
    case EventType::WX_DUNGEON_EVENT_TYPE_NONE:
      // Buff and booty cards set no handler of their own and keep the current one, which after
      // Init is this same one.
      m_clickEvent = [this] { OnOpenClickHandle(); };
      break;
    case EventType::WX_DUNGEON_EVENT_TYPE_BOSS:
      m_textName->SetText("BOSS");
      m_textDesc->SetText(G::R(TextDefine::ID_LABEL_FIVE_ELEM_BOSS_FIGHT_COST, FiveElementCellarUI::BossFightCost()));
      RefreshBoss(exploring);
      break;
    case EventType::WX_DUNGEON_EVENT_TYPE_BUFF:
    case EventType::WX_DUNGEON_EVENT_TYPE_SPIRIT_BUFF:
      m_textName->SetText("BUFF");
      SetBuffText(event.Desc);
      break;
    case EventType::WX_DUNGEON_EVENT_TYPE_BOOTY: {
      // The card shows just the first award; the whole list appears in the reward window at the
      // end of the flip.
      const net::CSBootyAwardItem* first = m_awardList.AwardItem.empty() ? nullptr : &m_awardList.AwardItem.front();
      if (first != nullptr) {
        const BootyBaseShowData show = BootyHelper::GetBaseShowData(*first);
        m_imgCard->GetNode().SetActive(!show.Icon.empty());
        if (!show.Icon.empty()) UICommonCfg::SetSprite(*m_imgCard, show.Icon);
        m_textName->SetText(show.ItemName);
        // A negative id becomes 0, which the tap handler reads as no item; cast directly it would
        // turn into a huge positive number.
        m_itemID = static_cast<uint32_t>(std::max(show.ItemId, 0));
        // Quality 2 takes entry 0 and quality 5 entry 3; anything below 2 is held at 0. The turned
        // art is used whatever the card's state.
        SetBack(std::max(0, show.Quality - 2), true);
      }
      if (exploring) AtEnd([this] { m_goParent->SetActive(true); });
      break;
    }
    case EventType::WX_DUNGEON_EVENT_TYPE_PORTAL:
      m_textName->SetText(G::R(TextDefine::ID_LABEL_FIVE_ELEM_NEXT_FLOOR));
      m_clickEvent = [] { FiveElementCellarNetMgr::Instance().FiveElemNextFloorReq(); };
      break;
    case EventType::WX_DUNGEON_EVENT_TYPE_FINALAWARD:
      m_textName->SetText("");
      if (CardCellarInfo().IsRecFinalReward()) {
        if (exploring) m_goParent->SetActive(true);
      } else {
        m_clickEvent = [] {
          // The claim is tested again at the tap, since the reward may have been received after
          // this card was drawn.
          if (!CardCellarInfo().IsRecFinalReward()) FiveElementCellarNetMgr::Instance().FiveElemGetFinalRewardReq();
        };
      }
      break;
    default:
      break;
  }
}

// A fallen guardian's card is taken, as a reward card is, and a tap on it tells why no fight begins; so does a tap
// on the guardian of the preview, whose card says what a fight costs before the floor is explored.
void FiveElemCellarCardItem::RefreshBoss(bool exploring) {
  if (!exploring) {
    m_clickEvent = [] { UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIVE_ELEM_BOSS_BEFORE_START); };
    return;
  }
  if (CardCellarInfo().BossState() == 2) {
    // In a flip the mark waits for the end, so it does not give away the card before its face is
    // seen.
    AtEnd([this] { m_goParent->SetActive(true); });
    m_clickEvent = [] { UIManager::ShowTipMsg(TextDefine::ID_TIPS_SRV_CELLAR_BOSS_CLOSED); };
  } else {
    m_clickEvent = [] { OnBossClickHandle(); };
  }
}

void FiveElemCellarCardItem::OnClickClickBtn() {
  // Taps are dropped while the cards shuffle, whatever handler is set.
  if (CardCellarInfo().IsPlayingShuffleAnim()) return;
  if (m_clickEvent) m_clickEvent();
}

// The item count is checked first, so with none left even a tap in the preview ends in the tip.
// Before exploring, a tap shows the item's details if the card has one; while exploring, it asks
// the server to turn a closed card. Nothing is flipped here.
void FiveElemCellarCardItem::OnOpenClickHandle() {
  if (CardCellarInfo().HeZuiChuCount() < 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIVE_ELEM_EXPLORE_ITEM_EMPTY);
    return;
  }
  if (!CardCellarInfo().IsStartExplore()) {
    if (m_itemID != 0) EquipItem::SimpleClickFunc(m_itemID, 0, true, 1, true);
    return;
  }
  if (!m_isOpen) FiveElementCellarNetMgr::Instance().FiveElemExploreReq(m_index);
}

// The floor's guardian is fought in the level of the cellar's boss chapter, for the explore items a fight costs;
// the server checks the floor, the items and the fights left, and pays the boss's rewards for a win. With none left
// the tap offers the purchase that the fight needs, as the count's buy button does.
void FiveElemCellarCardItem::OnBossClickHandle() {
  FiveElemCellarConfigMgr& params = FiveElemCellarConfigMgr::Instance();
  const int32_t cost = FiveElementCellarUI::BossFightCost();
  const int32_t items = CardCellarInfo().HeZuiChuCount();
  // If a fight costs 3, then 0 items open the purchase offer, 2 items give the tip and 3 go on to
  // the level request.
  if (items < cost) {
    if (items <= 0) return FiveElementCellarUI::OfferExploreItems(true);
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIVE_ELEM_EXPLORE_ITEM_EMPTY);
    return;
  }
  const int32_t chapter = params.GetIntParam(ResDef::WuXingDungeonFuncID::WX_DUNGEON_CHAPTER_ID);
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfgByChapterID(chapter);
  // A chapter without a level row sends no request and the tap ends silently.
  if (level == nullptr) return;
  LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(level->LevelID), 1);
}

void FiveElemCellarCardItem::ShowContent(bool isShow) {
  AtMiddle([this, isShow] { m_goImgContent->SetActive(isShow); });
}

// Three flags are raised because they end at different moments: the middle event clears the
// vertical one, the end event the other two. IsFlipping reads the two delay flags.
void FiveElemCellarCardItem::StartOpenCard() {
  PlayAni("Open");
  m_isOpen = true;
  m_needShowReward = true;
  m_needDelayShow = true;
  m_needVerDelayShow = true;
}

void FiveElemCellarCardItem::PlayAni(const char* trigger) { m_animator->SetTrigger(trigger); }

void FiveElemCellarCardItem::AnimEvent(int32_t id) {
  if (id == kFlipMiddle) {
    std::vector<Action> steps;
    // The queue is swapped out before it runs, so each step runs once and a step that queued
    // another would not alter the vector being walked.
    steps.swap(m_openAniVerticalDelayEvent);
    for (Action& step : steps) step();
    // This follows the queued steps, so an open card ends with its content visible even if one of
    // them hid it.
    if (m_isOpen) m_goImgContent->SetActive(true);
    m_needVerDelayShow = false;
    return;
  }
  if (id != kFlipEnd) return;
  // Only StartOpenCard raises this flag, so a plain Refresh of a card already turned opens no
  // reward window. The flag drops below even when there are no awards.
  if (m_needShowReward && !m_awardList.AwardItem.empty()) {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(m_awardList, false, false, AdType::AD_TYPE_SIGN);
  }
  m_needShowReward = false;
  // The mark is worked out afresh from the type and boss state before the end steps run, so a step
  // that turns it on has the last word.
  m_goParent->SetActive(
      m_itemType == Type(EventType::WX_DUNGEON_EVENT_TYPE_BOOTY) ||
      (m_itemType == Type(EventType::WX_DUNGEON_EVENT_TYPE_BOSS) && CardCellarInfo().BossState() == 2));
  std::vector<Action> steps;
  steps.swap(m_openAniFinishDelayEvent);
  for (Action& step : steps) step();
  m_needDelayShow = false;
  // Both sides return to zero rotation, whatever angle the flip left them at.
  InitPos();
}

void FiveElemCellarCardItem::InitPos() {
  m_goImgContent->GetTransform().SetLocalEulerAngles({0, 0, 0});
  m_imgCardBack->GetNode().GetTransform().SetLocalEulerAngles({0, 0, 0});
}

bool FiveElemCellarCardItem::FaceShown() const { return m_goImgContent->ActiveSelf(); }
bool FiveElemCellarCardItem::TakenShown() const { return m_goParent->ActiveSelf(); }

}  // namespace LumoGame
