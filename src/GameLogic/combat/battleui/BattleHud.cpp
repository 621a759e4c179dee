/*
 * Free functions that a battle screen calls to lay out its top, choose music, open the pause and
 * leave windows, play the level-up effect and refresh the mana bar, skill slots and transformation
 * page. They keep no state of their own: battle state is read afresh through BattleSys on each
 * call, and what must outlast a call, such as a running effect's id, belongs to the caller and
 * comes in by reference. Windows are opened through event interfaces, and nothing opens when the
 * interface is not there.
 */
#include "GameLogic/combat/battleui/BattleHud.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"
#include "GameLogic/combat/battleui/pages/BattleBianShenPage.h"
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UIBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame::BattleHud {

namespace {

using ResDef::TextDefine;

// Used only on a notch screen; a mini-game screen takes its inset from UISys instead.
constexpr float kNotchInset = 50;
constexpr float kDesignWidth = 750;
constexpr float kConsoleButtonDrop = 100;
// The width of a full bar; RefreshMpAndSkills scales it by the share of mana left.
constexpr float kMpBarWidth = 670;
constexpr float kMpBarHeight = 16;
constexpr uint32_t kLevelUpEffect = 3;
constexpr int32_t kMusicNormal = 3;
constexpr int32_t kMusicBoss = 4;
constexpr int32_t kMusicSpecial = 5;

BattleSys& Battle() { return BattleSys::Instance(); }

}  // namespace

// Moves the container's top edge down by the inset and returns that inset, 0 on a plain screen. On
// a notch screen the filler becomes 750 x 50 and the container's top offset -50.
float LayoutNotch(engine::Node& notchTop, engine::Node& container) {
  float inset = 0;
  if (ZavPlatform::IsMiniGameScreen()) {
    // Asked first, so a mini-game screen that also reports a notch uses its own offset and not the
    // fixed 50.
    inset = static_cast<float>(UISys::MiniGameScreenOffset());
  } else if (ZavPlatform::IsNotchScreen()) {
    inset = kNotchInset;
  }
  // The filler strip shows for a notch only; a mini-game screen gets the inset without it.
  notchTop.SetActive(inset != 0 && !ZavPlatform::IsMiniGameScreen());
  auto* rect = container.GetComponent<engine::ui::RectTransform>();
  if (inset != 0) {
    if (auto* filler = notchTop.GetComponent<engine::ui::RectTransform>()) filler->SetSizeDelta({kDesignWidth, inset});
    if (rect != nullptr) {
      rect->SetOffsetMax({rect->OffsetMax().x, -inset});
      rect->SetSizeDelta({rect->SizeDelta().x, -inset});
    }
  } else if (rect != nullptr) {
    rect->SetAnchoredPosition({0, 0});
  }
  return inset;
}

// Only the value 1 counts as on.
bool MusicOn() { return ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams.at(1) == 1; }

// The first match wins: a custom boss on a boss level still gets the special track, not the boss
// one.
int32_t BattleMusic() {
  if (Battle().IsMiJing() || Battle().IsCustomBoss()) return kMusicSpecial;
  if (Battle().GetLevelMgr().IsBossLevel() || Battle().IsWorldBoss()) return kMusicBoss;
  return kMusicNormal;
}

void PlayMusic(int32_t music) { AudioSys::GameMgr().PlayUiBgm(music); }

void PlayBattleMusic() { PlayMusic(BattleMusic()); }

// PlayMusic does not look at the player's setting, so it is applied here. The stop has to follow
// the play, or there would be no new track yet for it to act on.
void StartMusic(int32_t music) {
  PlayMusic(music);
  if (!MusicOn()) AudioSys::GameMgr().StopOrStartAllBgm(true);
}

// With no hero entity the answer is false, so a missing hero alone does not block the pause window
// or the leave question.
bool IsHeroDead() {
  BattleCore::ActorEntity* entity = Battle().GetMainPlayerEntity();
  return entity != nullptr && entity->IsDied();
}

// A choice, a reward or a question holds the battle, or a level-up's choice is about to show: the pause window and
// the leave question wait for it, so that each comes alone and none opens under or over another.
bool BattleIsHeld() { return Battle().IsPause() || Battle().GetLevelMgr().LearnSkillCtrl().IsShowing(); }

void OpenPause() {
  if (IsHeroDead() || BattleIsHeld()) return;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowPauseUI();
}

// The door asks the battle's one leave question, which holds the battle while it is open and pays the gold
// gathered when the player leaves.
void ConfirmGiveUp() {
  if (IsHeroDead() || BattleIsHeld()) return;
  if (auto* ui = GameEvent::Get<IBattleUI>())
    ui->ShowQuitBattleMakeSureUI(G::R(TextDefine::ID_LABEL_WORLD_BOSS_LEAVE_BATTLE));
}

void AddConsoleButton(UIWindowBase& owner, engine::Node& pauseButton) {
  // Desktop and editor builds open the console from the keyboard, as on the home screen.
  if (ZavPlatform::IsSDKVersion() || ZavPlatform::IsPcOrEditorPlatform()) return;
  // The copy shares the pause button's parent, so the local position below is in the same space: a
  // pause button at y -60 puts the copy at -160.
  engine::Transform* parent = pauseButton.GetTransform().Parent();
  engine::Node& copy = pauseButton.GetWorld().Clone(pauseButton, parent);
  copy.SetName("m_btnGm");
  engine::Vec3 pos = pauseButton.GetTransform().LocalPosition();
  pos.y -= kConsoleButtonDrop;
  copy.GetTransform().SetLocalPosition(pos);
  if (auto* button = copy.GetComponent<engine::ui::Button>()) {
    button->OnClick().RemoveAllListeners();  // the copy must not pause the battle too
    owner.OnClick(*button, lumo::Callback<void()>(&owner, [] {
      if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGmPannel();
    }));
  }
}

// The id is cleared even when the effect system is already gone, so a second call does nothing; 0
// means no effect.
void DestroyEffect(uint64_t& effectId) {
  if (effectId != 0 && EffectSys::HasInstance()) EffectSys::Instance().DestroyEffect(effectId, true);
  effectId = 0;
}

// The shake and the sound come before the checks, so they play even when the effect's row or the
// hero's actor is missing. In that case an earlier effect and its id are left as they were.
void PlayHeroLevelUp(uint64_t& effectId) {
  if (CameraMgr* camera = Battle().GetCameraMgr()) camera->Shake(CameraShakeType::eUnderAtk);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundInsideLvUp);
  const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kLevelUpEffect);
  BattleCore::ActorEntity* entity = Battle().GetMainPlayerEntity();
  GameActor* hero = entity != nullptr ? ActorManager::Instance().GetActorByEntity(entity) : nullptr;
  if (row == nullptr || hero == nullptr || !EffectSys::HasInstance()) return;
  // The previous effect goes first, since its id is overwritten next and it could no longer be
  // destroyed through it.
  DestroyEffect(effectId);
  effectId = EffectSys::Instance().CreateWorldPosEffect(
      row->EffectPath, hero->Position(), hero->Forward(), row->Scale, row->DurTime,
      SkillEffectSortlayer::SORTLAYER_ACTOR_BACK, row->DelayDestroyTime, EffectNumLimitParam::GetNoNumLimitParam());
}

// The skill ids of the two slots, left then right, with 0 wherever no data is found.
std::array<uint32_t, 2> EquippedSkills() {
  std::array<uint32_t, 2> skills{};
  BattleRunData* run = Battle().RunDatas().GetRunData(0);
  // In PvP the battle's own record of the player, looked up by role id, decides. If it has none,
  // both slots stay 0; the run's list is not used as a fallback.
  if (Battle().IsPvp()) {
    const BattleCore::BattleLogicData* logic = Battle().LogicVisual().GetBattleLogicData();
    const BattleCore::BattlePvpPlayerInfo* info =
        run != nullptr ? logic->m_battlePvpLevelData.GetPlayerBattleInfo(run->m_roleID) : nullptr;
    if (info != nullptr) {
      for (size_t i = 0; i < skills.size(); ++i) skills[i] = info->CurEquipZhaoShi[i].m_skillID;
    }
    return skills;
  }
  if (run != nullptr && run->GetPlayerParam() != nullptr) {
    const auto& list = run->GetPlayerParam()->m_zhaoShiList;
    for (size_t i = 0; i < skills.size(); ++i) skills[i] = list[i].m_skillID;
  }
  return skills;
}

void RefreshMpAndSkills(engine::ui::RectTransform& mpBar, engine::ui::Text& mpText, BattleSkillItem* left,
                        BattleSkillItem* right) {
  // Without a hero entity the bar, the text and both skill items keep what they last showed.
  BattleCore::ActorEntity* entity = Battle().GetMainPlayerEntity();
  if (entity == nullptr) return;
  const BattleCore::FP mp = entity->Data().MP();
  const BattleCore::FP maxMp = entity->Data().AttrData().MaxMP;
  // A maximum of 0 gives an empty bar instead of a division by zero. With 45 of 120 mana the ratio
  // is 0.375 and the bar 251.25 wide; the clamp limits the bar only, and the text shows the real
  // numbers.
  float ratio = maxMp == BattleCore::FP::Zero ? 0.0f : (mp / maxMp).AsFloat();
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  mpBar.SetSizeDelta({ratio * kMpBarWidth, kMpBarHeight});
  mpText.SetText(std::to_string(mp.AsInt()) + "/" + maxMp.ToString());
  const std::array<uint32_t, 2> skills = EquippedSkills();
  const float curMp = mp.AsFloat();
  // Either item may be null and is then skipped. An empty slot still gets its refresh, with skill
  // id 0.
  if (left != nullptr) left->RefreshState(skills[0], curMp);
  if (right != nullptr) right->RefreshState(skills[1], curMp);
}

void RefreshBianShenPage(BattleBianShenPage* page) {
  if (page == nullptr) return;
  // Hidden in PvP and in XianDaoXunDan, and while the feature is not open. HasInstance is asked
  // before Instance, so a missing manager counts as not open.
  const bool shown = !Battle().IsPvp() && !Battle().IsXianDaoXunDan() && FuncOpenMgr::HasInstance() &&
                     FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_BIANSHEN);
  page->Show(shown);
  // A hidden page is not refreshed, so its content is brought up to date on the first call that
  // shows it.
  if (shown) page->RefreshUI();
}

}  // namespace LumoGame::BattleHud
