/*
 * Turns a level and its experience into a bar fill from 0 to 1 and an "lv." text. InitExp sets the
 * state at once; RefreshExp first puts the display back to the state before the change, then
 * either jumps to the new state or starts a glide. The glide's callbacks read m_curlevel when they
 * run, so RefreshExp stores the target level there before it calls Tween. m_ltDescr is non-zero
 * from the start of a glide until it completes or StopAnim cancels it, and Animating reports just
 * that.
 */
#include "GameLogic/combat/battleui/BattleMainExpDIsplay.h"

#include "Engine/tween/Tween.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"

namespace LumoGame {

namespace {

constexpr float kTweenSeconds = 0.2f;

const ResDef::LevelBaseConfig* LevelCfg() { return BattleSys::Instance().GetCurLevelBaseCfg(); }

}  // namespace

void BattleMainExpDIsplay::ScriptGenerator() {
  Bind(m_sliderSli, "m_sliderSli");
  Bind(m_textLevel, "m_textLevel");
}

void BattleMainExpDIsplay::OnDestroy() { StopAnim(); }

// Cancels by the slider's node, not by the stored id, and clears m_ltDescr itself so that
// Animating turns false at once.
void BattleMainExpDIsplay::StopAnim() {
  if (m_sliderSli != nullptr) engine::Tween::Cancel(m_sliderSli->GetNode());
  m_ltDescr = 0;
}

void BattleMainExpDIsplay::SetBar(float value) {
  if (m_sliderSli != nullptr) m_sliderSli->SetValueWithoutNotify(value);
}

// Level 7 reads "lv.7", or "lv.Max" if 7 is the top of the current level's UpLevelID rows. Without
// a level row the old text stays.
void BattleMainExpDIsplay::TextDisplay(int32_t level) {
  const ResDef::LevelBaseConfig* cfg = LevelCfg();
  if (cfg == nullptr) return;
  const bool top = LevelCfgMgr::Instance().IsMaxInsideLv(cfg->UpLevelID, level);
  m_textLevel->SetText(top ? "lv.Max" : "lv." + std::to_string(level));
}

// PvP battles level along their own rows and leave the level text alone.
void BattleMainExpDIsplay::InitPvpExp(int32_t level, int32_t exp) {
  PvpConfigMgr& pvp = PvpConfigMgr::Instance();
  // The top level is tested first and gets a full bar whatever `exp` holds. Below it, 30 of a
  // row's 120 gives 0.25, a row with Exp 0 gives an empty bar instead of a division by zero, and a
  // level without a row leaves the bar as it was.
  if (pvp.GetPvpMaxLevelUpCfg(level) != nullptr) {
    SetBar(1);
  } else if (const ResDef::PvpLevelUpConfig* row = pvp.GetPvpLevelUpCfg(level)) {
    SetBar(row->Exp != 0 ? static_cast<float>(exp) / static_cast<float>(row->Exp) : 0.0f);
  }
}

void BattleMainExpDIsplay::InitExp(int32_t level, int32_t exp) {
  // Stored before the PvP branch returns, so CurLevel is right in PvP too.
  m_curlevel = level;
  if (BattleSys::Instance().IsPvp()) {
    InitPvpExp(level, exp);
    return;
  }
  const ResDef::LevelBaseConfig* cfg = LevelCfg();
  if (cfg == nullptr) return;
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  if (levels.IsMaxInsideLv(cfg->UpLevelID, level)) {
    SetBar(1);
  } else if (const ResDef::BattleLvUpConfig* row = levels.GetBattleLvUpConfig(cfg->UpLevelID, level)) {
    SetBar(row->Exp != 0 ? static_cast<float>(exp) / static_cast<float>(row->Exp) : 0.0f);
  }
  TextDisplay(m_curlevel);
}

void BattleMainExpDIsplay::RefreshExp(const AddExpParam& param) {
  InitExp(param.OldLv, param.BeginVal);
  // Lost levels are shown without a glide: OldLv 5 with Count -2 jumps to level 3 at TargetVal.
  if (param.Count < 0) {
    InitExp(param.OldLv + param.Count, param.TargetVal);
    return;
  }
  if (param.Count == 0 && param.TargetVal == 0) return;
  if (param.Count == 0 && param.TargetVal < 0) {
    InitExp(param.OldLv, param.TargetVal);
    return;
  }
  // InitExp above has set this to OldLv; the glide's callbacks need the level after the gain, so
  // OldLv 3 with Count 2 makes it 5.
  m_curlevel = param.OldLv + param.Count;
  const ResDef::LevelBaseConfig* cfg = LevelCfg();
  if (cfg == nullptr) return;
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  if (levels.IsMaxInsideLv(cfg->UpLevelID, param.OldLv)) {
    m_textLevel->SetText("lv.Max");
    return;
  }
  const ResDef::BattleLvUpConfig* oldRow = levels.GetBattleLvUpConfig(cfg->UpLevelID, param.OldLv);
  if (oldRow == nullptr) return;
  // A glide still running from an earlier gain would write the bar against the new one.
  StopAnim();
  if (param.OldLv < m_curlevel) {
    // A gain into the top level fills the bar and leaves the text on the old level until the next set.
    const bool toTop = levels.IsMaxInsideLv(cfg->UpLevelID, m_curlevel);
    // The bar runs from empty to full once, however many levels were gained; the rest, measured on
    // the new level's row, is set when the glide ends.
    Tween(0, 1, false, toTop ? -1 : param.TargetVal);
    return;
  }
  // Within one level both ends are measured on the same row: BeginVal 20 and TargetVal 50 of Exp
  // 100 glide from 0.2 to 0.5.
  const auto exp = static_cast<float>(oldRow->Exp);
  Tween(exp != 0 ? param.BeginVal / exp : 0, exp != 0 ? param.TargetVal / exp : 0, true, -1);
}

// One 0.2 s glide of the bar; `endExp` of 0 or more sets the bar from the new level's row when it ends.
void BattleMainExpDIsplay::Tween(float from, float to, bool setText, int32_t endExp) {
  auto tween = engine::Tween::Value(&m_sliderSli->GetNode(), from, to, kTweenSeconds, {this, [this, setText](float v) {
                                                                                         SetBar(v);
                                                                                         if (setText)
                                                                                           TextDisplay(m_curlevel);
                                                                                       }});
  tween.OnComplete({this, [this, endExp] {
                      m_ltDescr = 0;
                      if (endExp < 0) return;
                      const ResDef::LevelBaseConfig* cfg = LevelCfg();
                      // Looked up when the glide ends, for the level then in m_curlevel: an endExp
                      // of 40 on a row of 160 drops the full bar to 0.25. Without a usable row the
                      // bar stays full, but the text still moves on.
                      const ResDef::BattleLvUpConfig* row =
                          cfg != nullptr ? LevelCfgMgr::Instance().GetBattleLvUpConfig(cfg->UpLevelID, m_curlevel)
                                         : nullptr;
                      if (row != nullptr && row->Exp != 0)
                        SetBar(static_cast<float>(endExp) / static_cast<float>(row->Exp));
                      TextDisplay(m_curlevel);
                    }});
  m_ltDescr = static_cast<uint32_t>(tween.Id());
}

}  // namespace LumoGame
