/*
 * Declares the battle HUD window and the state its parts share. Hits on bosses arrive through
 * ShowBossHpBar, which updates a list of hit bosses. OnUpdate then picks one entry, fills the bar
 * from it, and keeps the clock in step with the battle. Wave news arrives through
 * ShowMonsterWaveInfo, which starts warnings and updates the texts of the current chapter type.
 * Child nodes are held as plain pointers, some of which stay null when the layout or the mode
 * lacks them.
 */
#pragma once

// The battle HUD, up for the whole battle: the move stick, the two skill buttons and the MP bar, the hero's level
// and experience or the boss HP bar, gold, kills, time, progress and waves, warnings and the pause, double-speed
// and quit buttons. Mode pages hang on its page node.

#include <cstdint>
#include <vector>

#include "Engine/render/Color.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/combat/battleui/BattleSkillBar.h"
#include "GameLogic/combat/battleui/BossEdgeArrows.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace BattleCore {
struct LevelMonsterWaveParam;
struct LevelShowBossPosData;
}  // namespace BattleCore

namespace engine {
class Node;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

class AddExpParam;
class BattleEmojiPage;
class BattleMainPvpWidget;
class BattleMainExpDIsplay;
class BattleBianShenPage;
class BattleGodTreePage;
class BattleGuardBlitzPage;
class BattleHellLevelPage;
class BattleMiJingPage;
class BattleSkillItem;
class GameActor;
class PingNodeUI;
class TouchMove;

class BattleMainUI : public UIWindowTpl<BattleMainUI> {
 public:
  static constexpr const char* kName = "BattleMainUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool NeedBlur() const override { return false; }
  bool IsFixedUI() const override { return true; }
  // The back key closes the god tree's build panel when one is open over a slot.
  bool CloseTopPart() override;

  void OnStartLevel(int32_t progress);
  // Takes one last reading before the refresh timer is destroyed, except in the mode with its own
  // countdown. Does nothing when no refresh timer was started, as in endless battles.
  void OnLevelClear();

  // The boss bar or the hero's level node in the shared place at the top.
  void ShowBossOrHeroLvNode(bool isShowBossHpBar, bool isNeedShowBossAnim);
  // Ignores actors that are neither boss nor world boss, or that have no entity. The fill is HP
  // over max HP held within 0 and 1, so 250 of 1000 gives 0.25 and a max of 0 gives 0. The main
  // bar's fill is not set here: the value goes into the boss's list entry and UpdateSelectedBoss
  // applies it. A dead boss loses its entry, and the hero node returns once the list is empty.
  void ShowBossHpBar(const GameActor& actor, const DamageInfo& damage);
  void RefreshBossHpBar();
  // Takes the total layers and the layers left. With 5 in total and 3 left, 2 are spent and the
  // text reads x2, since the layer being drained is not counted. On the last layer the main bar
  // turns red, and the next bar and the text are hidden. Colours change just when the spent number
  // changes, so repeated hits on one layer keep them.
  void UpdateHpBarShow(int32_t maxCount, int32_t count);

  // Endless waves count on from the entry wave: entering at 20, battle wave 3 shows 23. The old
  // tip timer is destroyed first, or it would hide the new tip early. In the staged mode the
  // wave's stage is compared with the current one before SetWave, and the time left is calculated
  // after it.
  void ShowMonsterWaveInfo(const BattleCore::LevelMonsterWaveParam& param);
  void RefreshWaveCount(int32_t wave);
  // In the staged mode each call takes one second off the countdown, so it relies on the
  // one-second timer; the text turns red at 5 and the time node hides on the call after 0 is
  // reached. Other modes go to RefreshCountTime.
  void RefreshLeftTime();

  // Where the mode pages and widgets of other battle screens hang.
  engine::Node* PageNode() const { return m_goPageNode; }
  BattleGuardBlitzPage* GuardBlitzPage() const { return m_guardBlitzPage; }
  BattleMiJingPage* MiJingPage() const { return m_miJingPage; }
  BattleHellLevelPage* HellLevelPage() const { return m_hellLevelPage; }
  engine::Node* BianShenNode() const { return m_goBianShenNode; }
  engine::Node* PvpNode() const { return m_goPvpNode; }
  engine::Node* EmojiNode() const { return m_goEmojiNode; }
  BattleMainPvpWidget* PvpWidget() const { return m_pvpWidget; }
  PingNodeUI* PingBadge() const { return m_pingNode; }
  BattleEmojiPage* EmojiPage() const { return m_emojiPage; }
  engine::Node* UniqueSkillShowNode() const { return m_goUniqueSkillShow; }

  TouchMove* Stick() const { return m_touchMove; }
  BattleSkillItem* LeftSkill() const { return m_skillBar ? m_skillBar->LeftSkill() : nullptr; }
  BattleSkillItem* RightSkill() const { return m_skillBar ? m_skillBar->RightSkill() : nullptr; }
  BattleMainExpDIsplay* ExpDisplay() const { return m_expDisplay; }
  // Refers to the live list, so references to its entries do not survive a boss being added or
  // removed.
  const std::vector<BattleMonsterHpInfo>& MonsterHpInfos() const { return m_monsterHpInfosList; }
  uint32_t CurShowBossBarID() const { return m_curShowBossBarID; }
  bool IsShowingBossHp() const { return m_showBossHp; }
  int32_t LastHpBg() const { return m_lastHpBg; }
  int32_t CurrentWave() const { return m_currentWave; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnUpdate() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnVisible() override;

 private:
  void BindTop();
  void BindBoss();
  void BindTimeAndWaves();
  void CreatePingBadge();
  void ApplyChapterLayout();
  void RefreshDoubleSpeedBtn();
  void OnFrame();
  void RefreshGold();
  void RefreshPing();
  void RefreshMpAndSkills();
  void OnInsideExpChange(const AddExpParam& param);
  void OnKillAny();
  void RefreshBianShenPage();
  void OnBianShenStart(uint32_t type, uint32_t actorId);
  void OnBianShenEnd(uint32_t type);
  void OnRefreshKillNum(uint64_t num);
  void OnRefreshCollectGold(uint64_t num);
  void OnRefreshKuangShi(int64_t num);
  void OnTeamGainChg(uint64_t roleId, bool gain);
  void OnBossTips(const BattleCore::LevelShowBossPosData& data);
  void MarkGoldDirty() { m_goldDrity = true; }
  void PlayBossAppearSound();
  void OnClickDoubleSpeed();
  void OnBossDie();
  void OnActorCountChg(GameActor* actor);
  void RefreshDebugText();
  static bool ShowsDebugText();
  void OnShowBattleGm(bool show);
  bool ShowsHeroLvNode() const;

  // Boss bar
  void CheckMoreMonsterHp(uint32_t actorId, float fill, bool dead);
  // Hit marks are cleared together once a shared timer passes one second, and that frame leaves
  // the bar as it was. With fewer than two marked bosses the bar stays on the last one hit, or on
  // the first in the list if that one is gone.
  void UpdateSelectedBoss();
  // Closes part of the gap each frame: at 0.1 s the step is 0.4, so a bar at 1.0 trailing one at
  // 0.5 moves to 0.8. The step is capped at 1 so a long frame cannot overshoot.
  void UpdateChangeBar();
  // Adds just the growth since the last call: with a cap of 1000, 2 full caps and 300 over make
  // 2300, and after an old total of 2000 the level gains 300.
  void UpdateBossDamageTotal();
  // Draws from one colour fewer and shifts past the last one: after colour 4, a draw of 3 stays 3
  // and a draw of 4 becomes 5.
  engine::Color RandomHpColor();
  engine::Color CurHpColor();

  // Time and waves
  void StartTimeDisplays();
  void RefreshCountTime();
  void FollowTheBattleClock();
  // Compares whole seconds for equality: with a limit of 300 and a countdown of 10, it announces
  // while the run time truncates to 290.
  void CheckMiJingEndCountDown(float runTime);
  void ShowManyEnemyComingAnim();
  void ShowBossComingAnim();
  void HideWaveTips();

  TouchMove* m_touchMove = nullptr;
  BattleSkillBar* m_skillBar = nullptr;
  BattleMainExpDIsplay* m_expDisplay = nullptr;
  BattleBianShenPage* m_bianShenPage = nullptr;

  int32_t m_level = 0;
  bool m_goldDrity = false;
  int32_t m_curChapterType = 0;
  int32_t m_showPingMinVal = 100;
  float m_pingGapTime = 5;
  float m_pingLastTime = 0;
  std::vector<uint64_t> m_effBossGoIDs;
  BossEdgeArrows m_bossArrows;
  uint64_t m_lvUpEffectGoId = 0;
  GameTimerPtr m_frameTimer;

  std::vector<BattleMonsterHpInfo> m_monsterHpInfosList;
  uint32_t m_curShowBossBarID = 0;
  float m_startCheckTime = 0;
  // True while the hero's node has the shared place, so an empty boss list does not switch the
  // nodes again every frame.
  bool m_isShowPlayerInfoBar = true;
  bool m_showBossHp = false;
  int32_t m_curHpIndex = 0;
  int32_t m_lastHpBg = 0;
  int32_t m_bossRemainHp = 0;
  int64_t m_oldDamage = 0;

  int32_t m_currentWave = 0;
  float m_xianDaoLeftTime = 0;
  GameTimerPtr m_leftTimeTimer;
  GameTimerPtr m_waveTipsTimer;
  uint32_t m_tweenManyEnemy = 0;
  uint32_t m_tweenBossImg = 0;
  uint32_t m_tweenBossNode = 0;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_goGold = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Text* m_textGold = nullptr;
  engine::Node* m_goKill = nullptr;
  engine::ui::Image* m_imgMonster = nullptr;
  engine::ui::Text* m_textKill = nullptr;
  engine::Node* m_goSkillNode = nullptr;
  engine::Node* m_goTime = nullptr;
  // Holds the wave text instead of a time in endless battles.
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_btnDoubleSpeed = nullptr;
  engine::ui::Image* m_imgDoubleSpeed = nullptr;
  engine::Node* m_imgDoubleSpeedState = nullptr;
  engine::Node* m_goHeroLv = nullptr;
  engine::Node* m_goPing = nullptr;
  PingNodeUI* m_pingNode = nullptr;
  engine::Node* m_goEmojiNode = nullptr;
  engine::ui::Text* m_textWorldBossDamage = nullptr;
  engine::Node* m_goPvpNode = nullptr;
  BattleMainPvpWidget* m_pvpWidget = nullptr;
  BattleEmojiPage* m_emojiPage = nullptr;
  engine::Node* m_goPageNode = nullptr;
  BattleGuardBlitzPage* m_guardBlitzPage = nullptr;
  BattleMiJingPage* m_miJingPage = nullptr;
  engine::Node* m_goHellNode = nullptr;
  BattleHellLevelPage* m_hellLevelPage = nullptr;
  engine::Node* m_goBianShenNode = nullptr;
  engine::Node* m_goProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_goEndlessProgress = nullptr;
  engine::ui::Text* m_textEndlessProgress = nullptr;
  engine::Node* m_goManyEnemy = nullptr;
  engine::Node* m_goBossWarning = nullptr;
  engine::ui::Image* m_imgBossWarning = nullptr;
  engine::Node* m_goWaveTips = nullptr;
  engine::ui::Text* m_textWaveTips = nullptr;
  engine::Node* m_goTeamGain = nullptr;
  engine::ui::Text* m_textTeamGain = nullptr;
  engine::Node* m_goDebug = nullptr;
  engine::ui::Text* m_textDebug = nullptr;
  engine::Node* m_goUniqueSkillShow = nullptr;
  engine::Node* m_goXianDaoWaveTips = nullptr;
  engine::ui::Text* m_textXianDaoWaveTips = nullptr;
  engine::Node* m_btnPause = nullptr;
  engine::Node* m_btnQuit = nullptr;
  engine::Node* m_goTouch = nullptr;
  // Boss HP bar
  engine::Node* m_goBossHp = nullptr;
  engine::ui::Image* m_imgBossHp = nullptr;
  // Optional in the layout; UpdateChangeBar returns early when it is null.
  engine::ui::Image* m_imgBossHpChange = nullptr;
  engine::ui::Image* m_imgBossHpNext = nullptr;
  engine::ui::Text* m_textBossHpCount = nullptr;
  BattleGodTreePage* m_godTreePage = nullptr;  // the god tree's page, in its battles only
};

}  // namespace LumoGame
