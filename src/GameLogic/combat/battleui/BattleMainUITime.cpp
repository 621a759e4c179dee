// The battle HUD's time, progress and wave displays, by chapter type, and the warnings of incoming waves.

#include <cmath>
#include <cstdio>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/mijing/MiJingConfigMgr.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

constexpr const char* kTimeSeparator = " : ";
constexpr float kXianDaoRedSeconds = 5;
constexpr int32_t kWaveMany = 1;
constexpr int32_t kWaveBoss = 3;
constexpr int32_t kMusicBossWarning = 5;
constexpr int32_t kTongRenSingleBattleMaxWave = 6;
constexpr float kWarningStep = 0.5f;
const engine::Vec3 kWarningScale(0.8f, 0.8f, 0);

BattleSys& Battle() { return BattleSys::Instance(); }

std::string Percent(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", value);
  return text;
}

}  // namespace

void BattleMainUI::BindTimeAndWaves() {
  Bind(m_goTime, "m_goTime");
  Bind(m_textTime, "m_textTime");
  Bind(m_goProgress, "m_goProgress");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_goEndlessProgress, "m_goEndlessProgress");
  Bind(m_textEndlessProgress, "m_textEndlessProgress");
  Bind(m_goWaveTips, "m_goWaveTips");
  Bind(m_textWaveTips, "m_textWaveTips");
  Bind(m_goXianDaoWaveTips, "m_goXianDaoWaveTips");
  Bind(m_textXianDaoWaveTips, "m_textXianDaoWaveTips");
  Bind(m_goManyEnemy, "m_goManyEnemy");
  Bind(m_goBossWarning, "m_goBossWarning");
  Bind(m_imgBossWarning, "m_imgBossWarning");
}

void BattleMainUI::StartTimeDisplays() {
  GameTimerMgr& timers = GameTimerMgr::Instance();
  if (Battle().IsNormal()) {
    UICommonCfg::SetSprite(*m_imgMonster, "battleui/icon_guaiwu");
    UICommonCfg::SetSprite(*m_imgCurrency, "battleui/icon_jz");
    timers.CreateLoopTimer(m_leftTimeTimer, "m_leftTimeTimer", 1, {this, &BattleMainUI::RefreshLeftTime});
    m_goProgress->SetActive(true);
    m_goEndlessProgress->SetActive(false);
    RefreshLeftTime();
  } else if (Battle().IsEndless()) {
    m_currentWave = EndlessDataMgr::Instance().CurrentEnterWave();
    m_textTime->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_PROGRESS, m_currentWave));
    UICommonCfg::SetSprite(*m_imgMonster, "battleui/wjtz_icon_jishashu");
    m_goProgress->SetActive(false);
    m_goEndlessProgress->SetActive(true);
  } else if (Battle().IsXianDaoXunDan()) {
    const auto* ore = XianDaoConfigMgr::Instance().GetParamConfig(XianDaoParam::OreItem);
    const auto* item = ore ? CollectItemConfigMgr::Instance().GetItemCfg(ore->FuncParam) : nullptr;
    if (item != nullptr) UICommonCfg::SetSprite(*m_imgCurrency, item->Icon);
    timers.CreateLoopTimer(m_leftTimeTimer, "m_leftTimeTimer", 1, {this, &BattleMainUI::RefreshLeftTime});
    m_goKill->SetActive(false);
    m_goProgress->SetActive(false);
    m_goEndlessProgress->SetActive(false);
    m_goXianDaoWaveTips->SetActive(true);
  }
}

void BattleMainUI::RefreshLeftTime() {
  if (Battle().IsXianDaoXunDan()) {
    m_goTime->SetActive(m_xianDaoLeftTime > 0);
    if (m_xianDaoLeftTime <= 0) return;
    m_xianDaoLeftTime -= 1;
    const char* color = m_xianDaoLeftTime <= kXianDaoRedSeconds ? "<color=#FF0000>" : "<color=#F5ECE0>";
    m_textTime->SetText(color + TimeUtil::GetFormatTimeAuto(m_xianDaoLeftTime, kTimeSeparator) + "</color>");
    return;
  }
  RefreshCountTime();
}

// The clock stops where the level ended, the time its report sends and its result shows; the battle may run on
// behind the result.
void BattleMainUI::OnLevelClear() {
  if (m_leftTimeTimer == nullptr) return;
  if (!Battle().IsXianDaoXunDan()) RefreshCountTime();
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
}

// The progress is the level's wave clock against its last wave's time, stopping at 100%. The clock beside it
// counts the battle itself, the time the result window reports, so that the two never disagree: the wave clock
// stands while a wave that must be killed is alive, and stops for good at the boss. A level whose waves all come
// at its start (a lone boss) has no progress to count, and its plate stays hidden rather than reading 0.0% to the end.
void BattleMainUI::RefreshCountTime() {
  const float t = Battle().GetBattleMonsterRunTime();
  const float total = Battle().GetMaxRefreshMonsterTime();
  m_goTime->SetActive(true);
  if (Battle().IsNormal()) {
    m_textTime->SetText(TimeUtil::GetFormatTimeAuto(Battle().GetShownBattleTime(), kTimeSeparator));
    m_goProgress->SetActive(total > 0);
  }
  if (t > total && total > 0) {
    m_textProgress->SetText("100%");
    return;
  }
  if (Battle().IsNormal() && total > 0) m_textProgress->SetText(Percent(t / total * 100));
  if (Battle().IsMiJing()) CheckMiJingEndCountDown(t);
}

// Between two ticks of the refresh timer the clock follows the battle's own time, and stands where the level ended,
// so that it reads what the result window reports.
void BattleMainUI::FollowTheBattleClock() {
  if (m_textTime == nullptr || !Battle().IsNormal()) return;
  const std::string shown = TimeUtil::GetFormatTimeAuto(Battle().GetShownBattleTime(), kTimeSeparator);
  if (m_textTime->GetText() != shown) m_textTime->SetText(shown);
}

// The secret realm announces its end once the level's time left comes down to the end countdown's seconds.
void BattleMainUI::CheckMiJingEndCountDown(float runTime) {
  const ResDef::LevelBaseConfig* level = Battle().GetCurLevelBaseCfg();
  if (level == nullptr) return;
  const auto countDown =
      static_cast<int32_t>(MiJingConfigMgr::Instance().GetMiJingParam(ResDef::MiJingFuncID::MiJingBattleEndCountdown));
  const int32_t left = level->TimeLimit - static_cast<int32_t>(runTime);
  if (countDown <= 0 || left != countDown) return;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnEnterStageLeftTime(static_cast<uint32_t>(countDown), true);
}

void BattleMainUI::ShowMonsterWaveInfo(const BattleCore::LevelMonsterWaveParam& param) {
  if (static_cast<int32_t>(param.waveType) == kWaveBoss) {
    ShowBossComingAnim();
  } else if (static_cast<int32_t>(param.waveType) == kWaveMany) {
    ShowManyEnemyComingAnim();
  }
  if (Battle().IsEndless()) {
    // The kernel counts the waves of this battle; the battle entered after the entry wave.
    m_currentWave = EndlessDataMgr::Instance().CurrentEnterWave() + param.curWave;
    const std::string text = G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_PROGRESS, m_currentWave);
    m_textTime->SetText(text);
    m_textWaveTips->SetText(text);
    m_goWaveTips->SetActive(true);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    timers.DestroyTimer(m_waveTipsTimer);
    const float interval =
        ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::EndlessNewWaveTipTime));
    m_waveTipsTimer = timers.CreateOnceTimer("RefreshWaveTips", interval, {this, &BattleMainUI::HideWaveTips});
  }
  if (Battle().IsXianDaoXunDan()) {
    const ResDef::LevelBaseConfig* level = Battle().GetCurLevelBaseCfg();
    const ResDef::LevelWaveConfig* wave =
        level != nullptr ? LevelCfgMgr::Instance().GetLevelWaves(level->LevelID, static_cast<uint32_t>(param.curWave))
                         : nullptr;
    if (wave != nullptr) m_textXianDaoWaveTips->SetText(G::R(TextDefine::ID_LABEL_XDXD_STAGE_TIPS, wave->StageID));
    // A wave of a later stage restarts the stage's time.
    XDXDDataMgr& xianDao = XDXDDataMgr::Instance();
    const bool laterStage = wave != nullptr && wave->StageID > xianDao.CurXianDaoStageId();
    xianDao.SetWave(param.curWave);
    if (laterStage) m_xianDaoLeftTime = static_cast<float>(xianDao.CalculateLeftTime());
  }
}

void BattleMainUI::HideWaveTips() { m_goWaveTips->SetActive(false); }

void BattleMainUI::RefreshWaveCount(int32_t wave) {
  if (!Battle().IsEndless()) return;
  const int32_t maxWave = LevelCfgMgr::Instance().GetTongRenZhenParam(kTongRenSingleBattleMaxWave);
  m_textEndlessProgress->SetText(std::to_string(wave) + "/" + std::to_string(maxWave));
}

void BattleMainUI::ShowManyEnemyComingAnim() {
  m_goManyEnemy->SetActive(true);
  engine::Node* node = m_goManyEnemy;
  m_tweenManyEnemy = static_cast<uint32_t>(engine::Tween::Scale(*node, kWarningScale, kWarningStep)
                                               .SetLoops(3, engine::LoopType::PingPong)
                                               .SetUnscaled()
                                               .OnComplete({this, [node] { node->SetActive(false); }})
                                               .Id());
}

void BattleMainUI::ShowBossComingAnim() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundBattleYuJing);
  AudioSys::GameMgr().PlayUiBgm(kMusicBossWarning);
  m_goBossWarning->SetActive(true);
  engine::Node* image = &m_imgBossWarning->GetNode();
  image->SetActive(true);
  engine::ui::Image* img = m_imgBossWarning;
  m_tweenBossImg = static_cast<uint32_t>(engine::Tween::Value(this, img->GetColor().a, 1, kWarningStep,
                                                              {this,
                                                               [img](float a) {
                                                                 engine::Color c = img->GetColor();
                                                                 c.a = a;
                                                                 img->SetColor(c);
                                                               }})
                                             .SetLoops(5, engine::LoopType::PingPong)
                                             .SetUnscaled()
                                             .OnComplete({this, [image] { image->SetActive(false); }})
                                             .Id());
  engine::Node* node = m_goBossWarning;
  m_tweenBossNode = static_cast<uint32_t>(engine::Tween::Scale(*node, kWarningScale, kWarningStep)
                                              .SetLoops(5, engine::LoopType::PingPong)
                                              .SetUnscaled()
                                              .OnComplete({this, [node] { node->SetActive(false); }})
                                              .Id());
}

}  // namespace LumoGame
