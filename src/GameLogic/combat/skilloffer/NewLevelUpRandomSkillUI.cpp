/*
 * Shows a set of offered skills as cells, lets the player take one, re-roll the offer or leave the
 * choice to a countdown, and passes the result to BattleCoreSys. Init sets up an offer: it takes
 * the pause hold, fills the cells, then shows the re-roll price and the automatic choice. A tap
 * and the countdown both report the skill with the offer's m_gid and end in Hide, which stops
 * timers, tweens and sound, releases the pause and tells the battle UI. Windows and cells are
 * reused between offers, so much of the code resets what the previous offer left behind. The two
 * window classes share this flow and supply their own cells.
 */
#include "GameLogic/combat/skilloffer/NewLevelUpRandomSkillUI.h"

#include <algorithm>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleEvents.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/combat/battleui/pages/YiXiDeUISkillItem.h"
#include "GameLogic/combat/skilloffer/RandomSkillView.h"
#include "GameLogic/combat/skilloffer/SkillItem.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Buff.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"

namespace LumoGame {

using namespace RandomSkillView;
using ResDef::TextDefine;

namespace {

constexpr const char* kAttackBg = "zd_board_jn_skill_02";
constexpr const char* kDefendBg = "zd_board_jn_skill_01";
constexpr const char* kSuperBg = "zd_board_jn_skill_03";
constexpr const char* kQuickAttackBg = "zd_board_jn_skill_y02";
constexpr const char* kQuickDefendBg = "zd_board_jn_skill_y01";
constexpr size_t kLearntIcons = 6;
constexpr const char* kQuickSuperBg = "zd_board_jn_skill_y03";

int32_t Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

// Can return null when the current level has no row, so both callers test the result.
const ResDef::LevelBaseConfig* CurrentLevelRow() {
  return LevelCfgMgr::Instance().GetLevelCfg(BattleSys::Instance().CurLevelID());
}

// A null image or an empty sprite name leaves the picture as it is; nothing is cleared.
void SetSprite(engine::ui::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) UISpriteHelper::Instance().SetSprite(*image, sprite);
}

}  // namespace

// ---- a cell ----

void NewLvUpSkillItem::ScriptGenerator() {
  Bind(m_imgNormal, "m_imgNormal");
  Bind(m_textName, "m_textName");
  Bind(m_goNew, "m_goNew");
  Bind(m_itemTemp, "m_itemTemp");
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_tfStarRoot, "m_tfStarRoot");
  Bind(m_goStar, "m_tfStarRoot/m_goStar");
  Bind(m_goRedStar, "m_goRedStar");
  // A quick cell stops here, so the description, the compose group and the confirm button are not
  // bound for it. That is why the description text is tested for null before use and ShowCompose
  // is called for full cells only.
  if (IsQuick()) return;
  Bind(m_textDes, "m_textDes");
  Bind(m_goCompose, "m_goCompose");
  Bind(m_imgComposeIcon, "m_goCompose/m_imgComposeIcon");
  Bind(m_textCompose, "m_goCompose/m_textCompose");
  OnClick("m_btnConfirm", &NewLvUpSkillItem::OnClickConfirmBtn);
}

void NewLvUpSkillItem::BindMemberProperty() {
  m_goNew->SetActive(false);
  m_goStar->SetActive(false);
  m_itemTemp->SetActive(false);
  // m_itemTemp stays hidden as a template; the icon that RefreshData fills is a separate widget
  // created under m_goSkillNode.
  m_skillItem = CreateWidgetByPrefab<SkillItem>(*m_itemTemp, &m_goSkillNode->GetTransform());
}

void NewLvUpSkillItem::SetInteractable(bool on) {
  // A cell whose object carries no button is left alone.
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) button->SetInteractable(on);
}

// Fills the cell for the level the player would reach, not the one already held: with the skill at
// level 2, the row and the icon for level 3 are used, and an unlearnt skill at level 0 uses level
// 1. The ids are stored before the row is looked up, so the cell still knows its skill when no row
// exists.
void NewLvUpSkillItem::RefreshData(int32_t libraryId, uint32_t gid, int32_t index) {
  m_gid = gid;
  m_index = index;
  m_skillId = libraryId;
  const int32_t level = PlayerSkillLevel(libraryId);
  m_libraryConfig =
      SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(libraryId), level + 1);
  // Cleared before the null test, so a reused cell drops the previous offer's stars even when the
  // new skill has no row.
  ClearStars(*this, m_starList, *m_tfStarRoot, *m_goStar);
  if (m_libraryConfig == nullptr) return;
  const ResDef::RandomSkillLibraryConfig& row = *m_libraryConfig;
  const bool attack = row.ClasifyType == kClasifyAttack;
  // Whatever is not an attack skill gets the defence background here. ShowMarks replaces it
  // afterwards for a super weapon, so it has to run later.
  SetSprite(m_imgNormal, IsQuick() ? (attack ? kQuickAttackBg : kQuickDefendBg) : (attack ? kAttackBg : kDefendBg));
  ShowTexts(row);
  // This is a first value. ShowMarks overwrites it on every path except the one for a reward in a
  // quick cell, which returns at once and so keeps what is set here.
  m_goNew->SetActive(row.ClasifyType != kClasifyNone);
  if (!IsQuick()) ShowCompose(row);
  ShowMarks(row);
  if (m_skillItem != nullptr) {
    m_skillItem->RefreshData(libraryId, level + 1, false, true, false);
    m_skillItem->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
  }
}

// Picks the source of the name and description by FuncType: a buff, a skill, a reward or the row
// itself. Both strings are collected first and written together at the end.
void NewLvUpSkillItem::ShowTexts(const ResDef::RandomSkillLibraryConfig& row) {
  std::string name;
  std::string desc;
  // Turns false when the type is not handled or its config is missing. The method then returns
  // without writing, so the labels are not overwritten with empty strings.
  bool known = true;
  if (row.FuncType == kFuncBuff) {
    const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(row.BuffID);
    known = buff != nullptr && buff->buffConfig != nullptr;
    if (known) {
      name = G::R(TextDefine::LabelId21180012, buff->buffConfig->BuffName);
      desc = buff->buffConfig->BuffDesc;
    }
  } else if (row.FuncType == kFuncSkill) {
    const auto* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(row.SkillID));
    known = skill != nullptr;
    if (known) {
      name = G::R(row.IsSuperWeapon == 1 ? TextDefine::LabelId21180010 : TextDefine::LabelId21180011, skill->SkillName);
      desc = skill->SkillDesc;
    }
  } else if (row.FuncType == kFuncReward) {
    const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(row.RewardID));
    known = rows != nullptr && !rows->empty();
    if (known) {
      // A reward can have several rows; the first one alone gives the name and description.
      const BootyBaseShowData reward = BootyHelper::GetBaseShowData(*rows->front());
      name = G::R(TextDefine::LabelId21180012, reward.ItemName);
      desc = reward.Des;
    }
  } else if (row.FuncType == kFuncSubSkill) {
    // A sub-skill names itself in its own row: a cell reused from another offer must not keep that offer's texts.
    name = G::R(TextDefine::LabelId21180011, row.Name);
    desc = row.Desc;
  } else {
    known = false;
  }
  if (!known) return;
  m_textName->SetText(name);
  if (m_textDes != nullptr) m_textDes->SetText(desc);
}

std::string NewLvUpSkillItem::Name() const { return m_textName->GetText(); }

bool NewLvUpSkillItem::IsMarkedNew() const { return m_goNew->ActiveSelf(); }

std::string NewLvUpSkillItem::Desc() const { return m_textDes != nullptr ? m_textDes->GetText() : std::string(); }

// Shows the partner skill named by SkillIDVisual, where 0 means there is none. The group is hidden
// first and shown again on the last line, so each early return leaves it hidden instead of showing
// the partner of an earlier offer.
void NewLvUpSkillItem::ShowCompose(const ResDef::RandomSkillLibraryConfig& row) {
  m_goCompose->SetActive(false);
  if (row.SkillIDVisual == 0) return;
  // The partner is looked up at level 1, whatever level the player has, because only its icon and
  // name are needed.
  const auto* partner = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(row.SkillIDVisual, 1);
  if (partner == nullptr) return;
  if (partner->FuncType == kFuncBuff) {
    const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(partner->BuffID);
    if (buff == nullptr || buff->buffConfig == nullptr) return;
    SetSprite(m_imgComposeIcon, buff->buffConfig->BuffIcon);
    m_textCompose->SetText(buff->buffConfig->BuffName);
  } else if (partner->FuncType == kFuncSkill) {
    const auto* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(partner->SkillID));
    if (skill == nullptr) return;
    SetSprite(m_imgComposeIcon, skill->SkillIcon);
    m_textCompose->SetText(skill->SkillName);
  } else {
    // Partners that are neither a buff nor a skill have no icon source here, so the group stays
    // hidden.
    return;
  }
  m_goCompose->SetActive(true);
}

// Sets stars, red star and new mark by the kind of row. The order of the tests matters: reward
// comes first, then super weapon, then supply, and what is left counts as an ordinary skill with
// stars. A row that is both a super weapon and a supply is therefore shown as a super weapon.
void NewLvUpSkillItem::ShowMarks(const ResDef::RandomSkillLibraryConfig& row) {
  if (row.FuncType == kFuncReward) {
    if (IsQuick()) return;
    m_tfStarRoot->SetActive(false);
    m_goRedStar->SetActive(false);
    m_goNew->SetActive(false);
    return;
  }
  if (row.IsSuperWeapon == 1) {
    m_tfStarRoot->SetActive(false);
    m_goRedStar->SetActive(true);
    m_goNew->SetActive(false);
    SetSprite(m_imgNormal, IsQuick() ? kQuickSuperBg : kSuperBg);
    return;
  }
  m_goRedStar->SetActive(false);
  if (row.ClasifyType == kClasifySupply) {
    m_tfStarRoot->SetActive(false);
    m_goNew->SetActive(false);
    return;
  }
  m_tfStarRoot->SetActive(true);
  ShowStars(*this, m_starList, *m_tfStarRoot, *m_goStar, static_cast<int32_t>(row.ID), row.Level);
  // The row is one level above what the player holds, so level 1 means the skill is not learnt
  // yet. A skill held at level 2 arrives here with the level 3 row and gets no mark.
  m_goNew->SetActive(row.Level == 1);
}

// The confirm button reports the choice itself and asks the battle UI to hide the window, without
// going through the window's OnClickSkill.
void NewLvUpSkillItem::OnClickConfirmBtn() {
  BattleCoreSys::Instance().SelectRandomSkill(m_gid, m_skillId);
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->HideShowRandomSkillUI();
}

// ---- the window ----

void LvUpRandomSkillUIBase::ScriptGenerator() {
  Bind(m_scroll, "ChooseNode/m_scroll");
  Bind(m_rectContent, "ChooseNode/m_scroll/Viewport/m_rectContent");
  Bind(m_itemSkill, "m_itemSkill");
  Bind(m_reRandomInfo, "m_reRandomInfo");
  Bind(m_textICosttemCnt, "m_reRandomInfo/m_textICosttemCnt");
  Bind(m_textPriceItemCnt, "m_reRandomInfo/m_textPriceItemCnt");
  Bind(m_textAutoTimer, "ChooseNode/m_textAutoTimer");
  Bind(m_btnAutoSelec, "ChooseNode/m_btnAutoSelec");
  Bind(m_goAutoIcon, "ChooseNode/m_btnAutoSelec/m_goAutoIcon");
  OnClick("m_reRandomInfo/m_reRandomBtn", &LvUpRandomSkillUIBase::OnClickReRandomSkillBtn);
  OnClick("ChooseNode/m_btnAutoSelec", &LvUpRandomSkillUIBase::OnClickAutoSelec);
  // The cell template stays hidden; MakeCells builds the visible cells from it.
  m_itemSkill->SetActive(false);
}

// The order matters. Create reads the cost and price ids that InitReRandomSkillInfo uses,
// m_maxRandomNum must be known before the re-roll row is shown, and m_gid must be set before the
// cells copy it. UpdateAutoState has to follow Create, which hides the controls that it may show
// again.
void LvUpRandomSkillUIBase::Init(const BattleCore::LevelEventParam& offer) {
  Create();
  const auto privilege = PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(
      static_cast<uint32_t>(ResDef::PrivilegeType::PRIVILEGE_SKILL_RERAND));
  const ResDef::LevelBaseConfig* level = CurrentLevelRow();
  // The privilege adds to the level's own allowance. A missing row or a negative count adds 0,
  // which also keeps a negative number out of the unsigned sum: privilege 1 with level count 2
  // gives 3, and with -1 gives 1.
  m_maxRandomNum = privilege.value + static_cast<uint32_t>(level ? std::max(level->MaxRerandSkillCount, 0) : 0);
  m_gid = offer.GID;
  InitYiXiDe();
  if (!IsQuick()) {
    m_scroll->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    // The list grows from 0.8 to full size in 0.2 seconds, unscaled so that the game's time scale
    // does not affect it. The id is kept so that Hide can cancel it.
    m_tweenscale = KeepTween(engine::Tween::Scale(*m_scroll, {1, 1, 1}, 0.2f).SetUnscaled().Id());
  }
  ShowSkillList(offer);
  InitReRandomSkillInfo();
  UpdateAutoState(BattleSys::Instance().IsAutoSelec());
  engine::ui::ShowHoldingStream(*gameObject());
}

void LvUpRandomSkillUIBase::Create() {
  if (!IsQuick()) {
    BattleEvents::BreakTouchMove();
  }
  m_btnAutoSelec->SetActive(false);
  m_textAutoTimer->GetNode().SetActive(false);
  // Paired with the release in Hide; OnDestroy releases as well, in case the window goes away
  // without a Hide.
  m_pause.Acquire();
  if (AudioSys::HasInstance()) m_soundId = AudioSys::GameMgr().PlayUISoundEffect(SysSoundBattleXuanJiNeng);
  m_rerandomSkillCostItemID = Param(ResDef::FuncIdDef::RerandomSkillCostItemID);
  m_rerandomSkillLadderPriceID = Param(ResDef::FuncIdDef::RerandomSkillLadderPriceID);
}

// An offer of fewer than three skills shows the skills it has.
void LvUpRandomSkillUIBase::ShowSkillList(const BattleCore::LevelEventParam& offer) {
  const size_t count = std::min<size_t>(static_cast<size_t>(m_showNum), offer.SkillList.size());
  m_listItem = MakeCells(count);
  for (size_t i = 0; i < m_listItem.size(); ++i) {
    NewLvUpSkillItem& cell = *m_listItem[i];
    const int32_t skill = offer.SkillList[i];
    // OnClickSkill switches the tapped cell off, so a reused cell has to be switched on again for
    // the new offer.
    cell.SetInteractable(true);
    cell.RefreshData(skill, m_gid, static_cast<int32_t>(i));
    // The skill id travels with the click and is read back in OnClickSkill with any_cast<int32_t>.
    // It must stay exactly that type, since any_cast throws on any other.
    cell.BindClickEvent([this](NewLvUpSkillItem& clicked) { OnClickSkill(clicked); }, skill);
  }
  if (auto* scroll = m_scroll->GetComponent<engine::ui::ScrollRect>()) {
    scroll->SetHorizontal(false);
    scroll->SetVertical(false);
  }
}

void LvUpRandomSkillUIBase::InitReRandomSkillInfo() {
  const int32_t used = BattleSys::Instance().RunDatas().GetUseRerandSkillCount();
  // Testing for a negative count first keeps the cast from turning it into a huge number. With a
  // limit of 3, one used re-roll shows the row with 2 left, and three used hide it.
  const bool show = used >= 0 && static_cast<uint32_t>(used) < m_maxRandomNum;
  m_reRandomInfo->SetActive(show);
  if (show) ShowReRandomLeft(static_cast<int32_t>(m_maxRandomNum) - used);
  m_costIhasNum = ActorHelper::GetItemNum(static_cast<uint32_t>(m_rerandomSkillCostItemID));
  m_textICosttemCnt->GetNode().SetActive(m_costIhasNum != 0);
  m_textPriceItemCnt->GetNode().SetActive(m_costIhasNum == 0);
  // An item in the bag goes before currency: holding 4 gives "1/4", one needed out of four. The
  // currency type and amount are loaded only when no item is held, which is also the only case
  // where OnClickReRandomSkillBtn reads them.
  if (m_costIhasNum != 0) {
    m_textICosttemCnt->SetText("1/" + std::to_string(m_costIhasNum));
  } else if (const auto* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(m_rerandomSkillLadderPriceID, 1)) {
    m_costType = price->CurrencyType;
    m_cost = price->CurrencyNum;
    m_textPriceItemCnt->SetText(std::to_string(price->CurrencyNum));
  }
  m_useRandomNum = used;
}

// Brings the controls and the countdown in line with the setting. The level row decides only
// whether the button and the text are visible; the countdown itself depends on isAuto alone.
void LvUpRandomSkillUIBase::UpdateAutoState(bool isAuto) {
  const ResDef::LevelBaseConfig* level = CurrentLevelRow();
  const bool shown = level != nullptr && level->IsAutoSelec == 1;
  m_btnAutoSelec->SetActive(shown);
  m_textAutoTimer->GetNode().SetActive(shown);
  m_goAutoIcon->SetActive(isAuto);
  // The old timer goes first in both cases, so switching the setting or reusing the window
  // restarts the countdown and cannot leave two running.
  GameTimerMgr::Instance().DestroyTimer(m_autoSelecTimer);
  if (!isAuto) {
    if (IsQuick()) m_textAutoTimer->SetText("");
    return;
  }
  m_timeCnt = Param(ResDef::FuncIdDef::BattleChestSkillCloseTime);
  SetTimeText();
  // Ticks once a second in unscaled time, so the countdown does not depend on the game's time
  // scale.
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_autoSelecTimer,
                                                  IsQuick() ? "QuickRandomAutoSelec" : "RandomAutoSelec", 1.0f,
                                                  {this, &LvUpRandomSkillUIBase::RefreshTime});
}

void LvUpRandomSkillUIBase::SetTimeText() {
  m_textAutoTimer->SetText(G::R(TextDefine::ID_LABEL_Battle_AutoSelec, m_timeCnt));
}

// Counts down before testing. Starting from 3, the first two ticks show 2 and 1, and the third
// reaches 0 and chooses, so 0 is not displayed. A start value of 0 or less still waits one tick.
// The timer is destroyed before the choice so that it cannot fire again during the tween.
void LvUpRandomSkillUIBase::RefreshTime() {
  --m_timeCnt;
  if (m_timeCnt <= 0) {
    GameTimerMgr::Instance().DestroyTimer(m_autoSelecTimer);
    AutoSelec();
    return;
  }
  SetTimeText();
}

void LvUpRandomSkillUIBase::AutoSelec() {
  std::vector<RandomSkillCard> cards;
  for (NewLvUpSkillItem* cell : m_listItem) cards.push_back({cell->GetCfg(), cell->GetIndex()});
  // Besides having nothing to choose, an empty list would give the clamp below an upper bound of
  // -1, under its lower bound of 0.
  if (cards.empty()) return;
  const int32_t index =
      std::clamp(BattleUIHelper::AutoSelectRandomSkillIndex(cards), 0, static_cast<int32_t>(m_listItem.size()) - 1);
  NewLvUpSkillItem* cell = m_listItem[static_cast<size_t>(index)];
  // Copied now, because the choice is sent when the tween completes and should not depend on what
  // the cell holds by then.
  const int32_t skill = cell->SkillId();
  m_autoSelec = KeepTween(engine::Tween::Scale(*cell->gameObject(), {0.8f, 0.8f, 0.8f}, 0.1f)
                              .SetUnscaled()
                              .OnComplete({this,
                                           [this, skill] {
                                             // Cleared before Hide, which would otherwise try to
                                             // cancel the tween whose completion is running.
                                             m_autoSelec = 0;
                                             m_skillId = skill;
                                             BattleCoreSys::Instance().SelectRandomSkill(m_gid, m_skillId);
                                             Hide();
                                           }})
                              .Id());
}

// The countdown is stopped before anything else, so that it cannot start a second choice after the
// tap.
void LvUpRandomSkillUIBase::OnClickSkill(NewLvUpSkillItem& cell) {
  GameTimerMgr::Instance().DestroyTimer(m_autoSelecTimer);
  cell.SetInteractable(false);
  m_skillId = std::any_cast<int32_t>(cell.EventParam1());
  BattleCoreSys::Instance().SelectRandomSkill(m_gid, m_skillId);
  // Hiding is put off to a frame timer, so the window is not switched off inside its own cell's
  // click handler. The null test keeps a further tap from starting a second timer.
  if (GameTimer::IsNull(m_closeTimer))
    m_closeTimer = GameTimerMgr::Instance().CreateOnceFrameTimer("LvUpRandomSkillClose", {this, [this] { Hide(); }});
}

// With an item in hand the request goes out at once. Otherwise the currency must suffice, and the
// request is sent from the confirm dialog's callback, so closing that dialog without confirming
// leaves the offer as it was.
void LvUpRandomSkillUIBase::OnClickReRandomSkillBtn() {
  if (m_costIhasNum != 0) return SendReRandom();
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_costType), static_cast<uint32_t>(m_cost),
                                        true)) {
    return;
  }
  ActorHelper::ShowConfirmUICostDiamond(static_cast<ResDef::CurrencyType>(m_costType), static_cast<uint32_t>(m_cost),
                                        {this, &LvUpRandomSkillUIBase::SendReRandom});
}

// Sends the request and changes nothing in the window. The new count, the re-roll and the hiding
// all happen in RefreshReRandomSkillInfo.
void LvUpRandomSkillUIBase::SendReRandom() {
  LevelNetMsgMgr::Instance().LevelReRandomSkillReq(static_cast<int32_t>(BattleSys::Instance().CurLevelID()));
}

void LvUpRandomSkillUIBase::RefreshReRandomSkillInfo(int32_t reRandNum) {
  m_useRandomNum = reRandNum;
  // Uses the same m_gid, so the re-roll applies to the offer being shown; the window then hides.
  BattleCoreSys::Instance().ReRandomSkill(m_gid);
  Hide();
}

void LvUpRandomSkillUIBase::OnClickAutoSelec() {
  const bool on = !BattleSys::Instance().IsAutoSelec();
  // The setting is stored in BattleSys, not in the window, and Init reads it back from there for
  // the next offer.
  BattleSys::Instance().SetIsAutoSelec(on);
  UpdateAutoState(on);
}

// The window's object stays with the window manager and is reused by the next offer.
void LvUpRandomSkillUIBase::Hide() {
  // Undoes what Init and Create started. Tween and sound ids use 0 for none and are reset after
  // the stop, so a later call does not act on an old id. The pause is released before the battle
  // UI is told, so its handler runs with this window's hold already gone.
  if (gameObject() != nullptr) gameObject()->SetActive(false);
  if (m_tweenscale != 0) engine::Tween::Cancel(m_tweenscale);
  if (m_autoSelec != 0) engine::Tween::Cancel(m_autoSelec);
  m_tweenscale = 0;
  m_autoSelec = 0;
  GameTimerMgr::Instance().DestroyTimer(m_autoSelecTimer);
  GameTimerMgr::Instance().DestroyTimer(m_closeTimer);
  if (m_soundId != 0 && AudioSys::HasInstance()) AudioSys::GameMgr().StopAudioClip(m_soundId);
  m_soundId = 0;
  m_pause.Release();
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnLvUpRandomSkillUIClose();
}

void LvUpRandomSkillUIBase::OnDestroy() {
  // Hide runs only if the window is still showing, so a window that was closed normally does not
  // send the close notice twice. The release after it also covers an object that is inactive or
  // already gone.
  if (gameObject() != nullptr && gameObject()->ActiveSelf()) Hide();
  m_pause.Release();
}

void LvUpRandomSkillUIBase::OnLoadingDestroy() {
  // Sends the same notice as Hide but touches no timer, tween or pause hold.
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnLvUpRandomSkillUIClose();
}

// ---- the two windows ----

void NewLevelUpRandomSkillUI::ScriptGenerator() {
  // The base call binds the shared nodes, among them m_rectContent and m_itemSkill, which
  // MakeCells uses.
  LvUpRandomSkillUIBase::ScriptGenerator();
  Bind(m_reRandomtipsNum, "m_reRandomInfo/m_reRandomtipsNum");
  Bind(m_itemSkillIconTemp, "m_goBottomNode/m_itemSkillIconTemp");
  Bind(m_tfattackSkillListRoot, "m_goBottomNode/attackNode/m_tfattackSkillListRoot");
  Bind(m_tfdefendSkillListRoot, "m_goBottomNode/defendNode/m_tfdefendSkillListRoot");
  m_itemSkillIconTemp->SetActive(false);
}

std::vector<NewLvUpSkillItem*> NewLevelUpRandomSkillUI::MakeCells(size_t count) {
  // m_cells keeps the cells from one offer to the next and is brought to the wanted number; the
  // caller gets a copy of the pointer list.
  AdjustIconNum(m_cells, count, &m_rectContent->GetTransform(), m_itemSkill);
  return m_cells;
}

void NewLevelUpRandomSkillUI::ShowReRandomLeft(int32_t left) { m_reRandomtipsNum->SetText(std::to_string(left)); }

// The random skills learnt in this battle, attack and defence apart, six of each at most.
void NewLevelUpRandomSkillUI::InitYiXiDe() {
  const BattleRunData* run = BattleSys::Instance().RunDatas().GetRunData(OwnRoleId());
  // Without run data the list is empty, and all icons end up in their reset state.
  const std::vector<uint32_t> learnt = run ? run->GetSkillList() : std::vector<uint32_t>{};
  AdjustIconNum(m_skillAttackItemList, kLearntIcons, &m_tfattackSkillListRoot->GetTransform(), m_itemSkillIconTemp);
  AdjustIconNum(m_skillDefendItemList, kLearntIcons, &m_tfdefendSkillListRoot->GetTransform(), m_itemSkillIconTemp);
  std::vector<uint32_t> attack;
  std::vector<uint32_t> defend;
  for (uint32_t id : learnt) {
    // The level 1 row is enough to tell attack from defence. Ids without a row are skipped, and
    // skills of any other class appear in neither list.
    const auto* first = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
    if (first == nullptr) continue;
    if (first->ClasifyType == kClasifyAttack) attack.push_back(id);
    if (first->ClasifyType == kClasifyDefence) defend.push_back(id);
  }
  // All icons are reset before any is filled, because they still show the previous offer's skills.
  // With four attack skills learnt, icons 0 to 3 are filled and 4 and 5 stay reset; with eight,
  // the last two are not shown.
  for (auto* list : {&m_skillAttackItemList, &m_skillDefendItemList}) {
    for (YiXiDeUISkillItem* icon : *list) icon->SetResetState();
  }
  for (size_t i = 0; i < attack.size() && i < m_skillAttackItemList.size(); ++i)
    m_skillAttackItemList[i]->Init(attack[i]);
  for (size_t i = 0; i < defend.size() && i < m_skillDefendItemList.size(); ++i)
    m_skillDefendItemList[i]->Init(defend[i]);
}

std::vector<NewLvUpSkillItem*> QuickNewLevelUpRandomSkillUI::MakeCells(size_t count) {
  AdjustIconNum(m_cells, count, &m_rectContent->GetTransform(), m_itemSkill);
  // Building the result from a range copies the pointers one by one, so each converts to
  // NewLvUpSkillItem* as the return type needs.
  return {m_cells.begin(), m_cells.end()};
}

}  // namespace LumoGame
