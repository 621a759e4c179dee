/*
 * Draws the reward cells, sends a roll to the server and moves the marker when the
 * GreatAdventureMove event arrives. A click sets m_isRolling and sends the request;
 * PlayCurrentDiceAni then either jumps or chains two timers into ActorMove, which walks one cell
 * per tween. Both ways end in ActorMove(0), the landing: it takes the position from the data
 * manager's board, redraws cells and laps, shows the award, frees the roll button and lowers the
 * mask. Anchors are counted from 0 and cell numbers from 1, and the toggles' choices live in the
 * data manager.
 */
#include "GameLogic/activities/greatadventure/GreatAdventurePage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// One die moves the marker at most this far; a larger move cannot be shown as one face and jumps
// instead.
constexpr uint32_t kMaxDieFace = 6;
constexpr int32_t kMaxFiveDice = 5;

GreatAdventureDataMgr& PageData() { return GreatAdventureDataMgr::Instance(); }

IGreatAdventureUI* PageUi() { return GameEvent::Get<IGreatAdventureUI>(); }

void RaiseMask(bool show) {
  if (auto* ui = PageUi()) ui->GreatAdvenetureMaskShow(show);
}

}  // namespace

// ---- GreatAdventureClip ----

void GreatAdventureClip::Play(const std::string& clip, bool loop) {
  // The clip is recorded even without an image. The sprite name is prefix plus clip, so
  // "greatadventure/dice_" and "idle4" give "greatadventure/dice_idle4"; loop is only stored and
  // does not change the sprite.
  m_clip = clip;
  m_loop = loop;
  if (m_image != nullptr) UISpriteHelper::Instance().SetSprite(*m_image, m_prefix + clip);
}

// ---- GreatAdventureGridItem ----

void GreatAdventureGridItem::ScriptGenerator() {
  Bind(m_imgAwardIcon, "m_tfGridItemRoot/m_GridAward/m_imgAwardIcon");
  Bind(m_goGetText, "m_tfGridItemRoot/m_GridAward/m_goGetText");
}

void GreatAdventureGridItem::BindMemberProperty() {
  OnClick("m_tfGridItemRoot/m_GridAward/m_imgAwardIcon", &GreatAdventureGridItem::ItemClick);
}

// A cell without a reward, or whose first reward names no item, shows nothing.
void GreatAdventureGridItem::Init(const net::CSChessboardGridEntry& entry) {
  const auto& items = entry.BootyList.AwardItem;
  if (items.empty() || items.front().AwardItemID == 0) {
    // Dropping the award too keeps ItemClick from opening the details of an earlier one.
    m_award.reset();
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // A copy, so the pointer ItemClick hands out does not depend on the board data still being
  // there.
  m_award = items.front();
  UISpriteHelper::Instance().SetSprite(*m_imgAwardIcon, BootyHelper::GetBaseShowData(*m_award).Icon);
  UISpriteHelper::SetGray(*m_imgAwardIcon, entry.IsGet != 0);
  m_goGetText->SetActive(entry.IsGet != 0);
}

bool GreatAdventureGridItem::Taken() const { return m_goGetText->ActiveSelf(); }

void GreatAdventureGridItem::ItemClick() {
  if (m_award) RewardItemEquip::ClickItemFunc(nullptr, &*m_award, -600, true, false);
}

// ---- GreatAdventurePage ----

void GreatAdventurePage::ScriptGenerator() {
  Bind(m_itemChessboard, "m_itemChessboard");
  Bind(m_itemGrid, "m_itemGrid");
  Bind(m_textCurrentDice, "Control/diceInfo/m_textCurrentDice");
  Bind(m_toggleJumpAnim, "Control/m_toggleJumpAnim");
  Bind(m_toggleFiveDice, "Control/m_toggleFiveDice");
  Bind(m_textRoundAward, "Control/m_btnRoundAward/m_textRoundAward");
  Bind(m_tfRed, "Control/m_btnRoundAward/m_tfRed");
  Bind(m_tfPlayer, "m_itemChessboard/m_rectInviteModel/m_tfPlayer");
  Bind(m_goCurrentDiceAni, "m_itemChessboard/m_goCurrentDiceAni");
  m_itemGrid->SetActive(false);
  OnClick("Control/m_btnDice", &GreatAdventurePage::OnClickDiceBtn);
  OnClick("Control/m_btnAddDice", &GreatAdventurePage::OnClickAddDiceBtn);
  OnClick("Control/m_btnRoundAward", &GreatAdventurePage::OnClickRoundAwardBtn);
}

void GreatAdventurePage::OnCreate() {
  UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRed->GetTransform());
}

void GreatAdventurePage::BindMemberProperty() {
  // Node names count from 1 and the vector from 0: m_tfGrid1 becomes index 0 and m_tfGrid20 index
  // 19.
  for (int32_t i = 1; i <= gridNum; ++i) {
    m_gridObjs.push_back(&Require("m_itemChessboard/m_tfGrid" + std::to_string(i)));
  }
  m_playerClip = {
      Require("m_itemChessboard/m_rectInviteModel/m_tfPlayer/m_goPlayerAni").GetComponent<engine::ui::Image>(),
      "greatadventure/marker_"};
  m_diceClip = {m_goCurrentDiceAni->GetComponent<engine::ui::Image>(), "greatadventure/dice_"};
  m_goCurrentDiceAni->SetActive(false);
  // The toggles take their stored choices silently and before the listeners are added, so opening
  // the page writes nothing back.
  m_toggleFiveDice->SetIsOnWithoutNotify(PageData().isFiveDice);
  m_toggleJumpAnim->SetIsOnWithoutNotify(PageData().isJumpAni);
  m_toggleJumpAnim->OnValueChanged().AddListener(Cb(&GreatAdventurePage::OnToggleJumpAnimChange));
  m_toggleFiveDice->OnValueChanged().AddListener(Cb(&GreatAdventurePage::OnToggleFiveDiceChange));
  ShowAllGrid();
  // A move of 0 places the marker on the board's current cell. It needs the anchors and clips set
  // above.
  ActorMove(0);
  RecefDiceShow();
  ShowCurrentRoundAward();
}

void GreatAdventurePage::RegisterEvent() {
  AddUIEvent(IGreatAdventureUI_Event::GreatAdventureMove, &GreatAdventurePage::PlayCurrentDiceAni);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &GreatAdventurePage::RecefDiceShow);
  AddUIEvent(IGreatAdventureUI_Event::GreatAdventureRefreshRed, &GreatAdventurePage::ShowCurrentRoundAward);
}

void GreatAdventurePage::OnDestroy() {
  // Stops both dice timers, whose callbacks would otherwise run on a destroyed page.
  KillTimer(GreatAdventureDiceAni);
  KillTimer(WaitClose);
}

void GreatAdventurePage::ShowPage() { gameObject()->SetActive(true); }
void GreatAdventurePage::ConcealPage() { gameObject()->SetActive(false); }

engine::Node* GreatAdventurePage::Anchor(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < m_gridObjs.size() ? m_gridObjs[static_cast<size_t>(index)]
                                                                      : nullptr;
}

void GreatAdventurePage::OnClickAddDiceBtn() {
  if (auto* ui = PageUi()) ui->RefreshJumpPage(GreatAdventurePageEnum::GreatAdventureGiftPackPage);
}

void GreatAdventurePage::OnClickRoundAwardBtn() {
  if (auto* ui = PageUi()) ui->ShowGreatAdventureRoundUI();
}

void GreatAdventurePage::OnToggleJumpAnimChange(bool on) { PageData().isJumpAni = on; }
void GreatAdventurePage::OnToggleFiveDiceChange(bool on) { PageData().isFiveDice = on; }

void GreatAdventurePage::RecefDiceShow() {
  m_textCurrentDice->SetText(std::to_string(PageData().DiceHeld()));
  // The event also reaches ShowCurrentRoundAward through RegisterEvent; that method raises no
  // event itself, so this does not loop.
  if (auto* ui = PageUi()) ui->GreatAdventureRefreshRed();
}

void GreatAdventurePage::ShowCurrentRoundAward() {
  m_tfRed->SetActive(PageData().LapAwardReady());
  // Shows the laps walked against the next award's target, such as "3/5"; with no next award a
  // fixed text takes its place.
  if (const auto* next = PageData().GetRecentlyGreatAdventurRoundAward()) {
    m_textRoundAward->SetText(std::to_string(PageData().GetCurrTotalRound()) + "/" + std::to_string(next->CompleteCnt));
  } else {
    m_textRoundAward->SetText(G::R(TextDefine::LabelId21180281));
  }
}

// ---- the roll ----

void GreatAdventurePage::OnClickDiceBtn() {
  if (PageData().DiceHeld() == 0) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180280);
    return;
  }
  // Ignores clicks until ActorMove(0) or OnRollRefused clears the flag, so one roll is out at a
  // time.
  if (m_isRolling) return;
  m_isRolling = true;
  int32_t count = 1;
  if (PageData().isFiveDice) {
    const float most = GreatAdventureConfigMgr::Instance().GetValParm(GreatAdventureParam::DiceItem);
    // The configured number is capped at five: 3 sends 3 dice, 8 sends 5. Comparing as float first
    // keeps an oversized value out of the integer cast.
    count = most <= static_cast<float>(kMaxFiveDice) ? static_cast<int32_t>(most) : kMaxFiveDice;
  }
  GreatAdventureNetMgr::Instance().DiceRollReq(count, Cb(&GreatAdventurePage::OnRollRefused));
}

// A refused roll, or one that no answer followed, leaves the button working again.
void GreatAdventurePage::OnRollRefused() { m_isRolling = false; }

// A move of no cell or of more than one die can show jumps, as the toggles do.
void GreatAdventurePage::PlayCurrentDiceAni(uint32_t steps) {
  // Raised for both ways of moving; ActorMove(0) lowers it at the landing.
  RaiseMask(true);
  if (PageData().isJumpAni || PageData().isFiveDice || steps == 0 || steps > kMaxDieFace) {
    ActorMove(0);
    return;
  }
  // Kept for the two timers: a move of 4 shows the run clip for 0.53 s, then idle4 for 0.5 s, then
  // walks 4 cells.
  m_pendingSteps = steps;
  m_goCurrentDiceAni->SetActive(true);
  KillTimer(GreatAdventureDiceAni);
  m_diceClip.Play("run", false);
  GreatAdventureDiceAni = AddTimer(kDiceRunSeconds, &GreatAdventurePage::OnDiceRun);
}

void GreatAdventurePage::OnDiceRun() {
  m_diceClip.Play("idle" + std::to_string(m_pendingSteps), false);
  WaitClose = AddTimer(kDiceShowSeconds, &GreatAdventurePage::OnDiceShown);
}

void GreatAdventurePage::OnDiceShown() {
  m_goCurrentDiceAni->SetActive(false);
  ActorMove(m_pendingSteps);
}

void GreatAdventurePage::ActorMove(uint32_t steps) {
  if (steps > 0) {
    // Each call starts a tween to the next cell, and OnStepDone calls again with one less. From
    // index 18 a move of 3 goes to 19, 0 and 1, then ActorMove(0) lands.
    m_walkLeft = steps;
    m_playerClip.Play("run", false);
    m_currGridID = m_currGridID + 1 >= gridNum ? 0 : m_currGridID + 1;
    const float seconds = GreatAdventureConfigMgr::Instance().GetValParm(GreatAdventureParam::StepSeconds);
    auto& marker = engine::ui::RectTransform::Of(*m_tfPlayer);
    const engine::Vec2 target = engine::ui::RectTransform::Of(*Anchor(m_currGridID)).AnchoredPosition();
    KeepTween(engine::Tween::To<engine::Vec2>(this, marker.AnchoredPosition(), target, seconds,
                                              {this, &GreatAdventurePage::SetMarkerPosition})
                  .OnComplete({this, &GreatAdventurePage::OnStepDone})
                  .Id());
    return;
  }
  // The landing takes the cell from the board rather than from the steps counted, so the marker
  // ends where the server put it. The cells are redrawn only now, so a reward is not marked as
  // taken while the marker is still on its way.
  m_currGridID = BoardStep();
  PlaceMarker(m_currGridID);
  m_playerClip.Play("idle", true);
  ShowAllGrid();
  ShowCurrentRoundAward();
  SetPlayerTurn(m_currGridID + 1);
  PageData().ShowAward();
  m_isRolling = false;
  RaiseMask(false);
}

void GreatAdventurePage::OnStepDone() {
  // ActorMove goes first and advances m_currGridID, so the marker turns for the cell it now heads
  // to. After the last step the turn repeats the one just made at the landing.
  ActorMove(m_walkLeft - 1);
  SetPlayerTurn(m_currGridID + 1);
}

// The board's step on the ring; one past the board's anchors goes round.
int32_t GreatAdventurePage::BoardStep() const {
  // A total of 47 steps gives index 7, which is cell number 8.
  return static_cast<int32_t>(PageData().GetCurrTotalStep() % static_cast<uint32_t>(gridNum));
}

// The anchors and the marker's parent both cover the board, so their anchored positions compare.
void GreatAdventurePage::PlaceMarker(int32_t anchor) {
  if (engine::Node* node = Anchor(anchor)) SetMarkerPosition(engine::ui::RectTransform::Of(*node).AnchoredPosition());
}

void GreatAdventurePage::SetMarkerPosition(engine::Vec2 position) {
  engine::ui::RectTransform::Of(*m_tfPlayer).SetAnchoredPosition(position);
}

engine::Vec2 GreatAdventurePage::MarkerPosition() const {
  return engine::ui::RectTransform::Of(*m_tfPlayer).AnchoredPosition();
}

void GreatAdventurePage::SetPlayerTurn(int32_t cellNumber) {
  const auto* entry = PageData().GetGridEntryData(cellNumber);
  if (entry == nullptr) return;
  auto scale = m_tfPlayer->GetTransform().LocalScale();
  // Only the sign of x changes; taking the absolute value first lets repeated calls keep size and
  // direction. With x at -1.2, a TurnTo of 1 gives 1.2 and any other value -1.2.
  scale.x = entry->TurnTo == 1 ? std::abs(scale.x) : -std::abs(scale.x);
  m_tfPlayer->GetTransform().SetLocalScale(scale);
}

void GreatAdventurePage::ShowAllGrid() {
  const auto& board = PageData().Board();
  if (!board) return;
  // Created once, when the first board is there, and refilled on later calls; cells beyond the
  // board's entries are hidden.
  if (m_gridItems.empty()) CreatAllGrid();
  for (size_t i = 0; i < m_gridItems.size(); ++i) {
    if (i < board->ChessboardData.size()) {
      m_gridItems[i]->Init(board->ChessboardData[i]);
    } else {
      m_gridItems[i]->gameObject()->SetActive(false);
    }
  }
}

void GreatAdventurePage::CreatAllGrid() {
  for (engine::Node* anchor : m_gridObjs) {
    if (auto* item = CreateWidgetByPrefab<GreatAdventureGridItem>(*m_itemGrid, &anchor->GetTransform(), true)) {
      item->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
      m_gridItems.push_back(item);
    }
  }
}

}  // namespace LumoGame
