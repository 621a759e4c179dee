/*
 * Shows won skills as a list of cells while a countdown runs and the battle pause is held. Init
 * stores the list, fills the cells from it by index and starts the timer. Each tick lowers the
 * count, and the last tick and the close button both end in Hide, which stops the timer, releases
 * the pause and reports the close to the battle UI. Since the window is kept and filled again,
 * Init has to undo what closing left behind.
 */
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/combat/skilloffer/RandomSkillView.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr const char* kAttackBg = "zd_board_jnbx_skill_02";
constexpr const char* kDefendBg = "zd_board_jnbx_skill_01";
constexpr const char* kSuperBg = "zd_board_jnbx_skill_03";

}  // namespace

// ---- a cell ----

void ItemtemRandomChestSkill::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgSkillIcon, "m_imgSkillIcon");
  Bind(m_textSkillName, "m_textSkillName");
  Bind(m_textSkillDes, "m_textSkillDes");
  Bind(m_tfStarRoot, "m_tfStarRoot");
  Bind(m_goStar, "m_tfStarRoot/m_goStar");
  Bind(m_goRedStar, "m_goRedStar");
  // The bound star is only the pattern for the copies made under the same root, so it stays hidden
  // itself.
  m_goStar->SetActive(false);
}

void ItemtemRandomChestSkill::Init(int32_t libraryId, int32_t level) {
  m_skillID = libraryId;
  m_skillLV = level;
  RefreshUI();
}

void ItemtemRandomChestSkill::RefreshUI() {
  using namespace RandomSkillView;
  // The row is looked up by id and level together, so row->Level is also the number of lit stars;
  // a pair without a row hides the cell.
  const auto* row =
      SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(m_skillID), m_skillLV);
  if (row == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The super weapon test comes first and overrides the kind: such a row shows the red star and no
  // star row, whatever its ClasifyType.
  if (row->IsSuperWeapon == 1) {
    UISpriteHelper::Instance().SetSprite(*m_imgBg, kSuperBg);
    m_tfStarRoot->SetActive(false);
    ClearStars(*this, m_starList, *m_tfStarRoot, *m_goStar);
    m_goRedStar->SetActive(true);
  } else {
    m_goRedStar->SetActive(false);
    const bool supply = row->ClasifyType == kClasifySupply;
    m_tfStarRoot->SetActive(!supply);
    if (!supply) {
      ShowStars(*this, m_starList, *m_tfStarRoot, *m_goStar, static_cast<int32_t>(row->ID), row->Level);
      // Only attack is tested, so any other kind that gets here, kClasifyNone included, takes the
      // defence background.
      UISpriteHelper::Instance().SetSprite(*m_imgBg, row->ClasifyType == kClasifyAttack ? kAttackBg : kDefendBg);
    }
  }
  BattleUIHelper::SetSkillItemInfo(row, m_imgSkillIcon, m_textSkillName, m_textSkillDes, true);
  // A cell kept from an earlier chest must not go on naming that chest's skill.
  BattleUIHelper::SetSubSkillTexts(*row, m_textSkillName, m_textSkillDes);
}

// ---- the window ----

void RandomChestSkillUI::ScriptGenerator() {
  Bind(m_tfRoot, "m_tfRoot");
  Bind(m_itemRandomChestSkill, "m_tfRoot/m_itemRandomChestSkill");
  Bind(m_textTime, "m_goBottom/m_textTime");
  Bind(m_btnClose, "m_btnClose");
  OnClick("m_btnClose", &RandomChestSkillUI::CloseWindow);
}

void RandomChestSkillUI::Init(const std::vector<SkillItemCfg>& list) {
  m_itemRandomChestSkill->SetActive(false);
  m_timeCnt =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::BattleChestSkillCloseTime));
  SetTimeText();
  m_pause.Acquire();
  // A second Init while the timer still runs only resets the count; another timer would lower it
  // twice per tick.
  if (GameTimer::IsNull(m_gameTimer)) {
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_gameTimer, "RandomChestSkillAutoClose", 1.0f,
                                                    {this, &RandomChestSkillUI::RefreshTime});
  }
  // The cells read m_data by index while the list is filled, so the copy has to be made first.
  m_data = list;
  m_canChooseNum = static_cast<int32_t>(m_data.size());
  FillList(m_itemRandomChestSkillList, m_data.size(), &m_tfRoot->GetTransform(), m_itemRandomChestSkill,
           [this](ItemtemRandomChestSkill& cell, size_t i) { cell.Init(m_data[i].m_skillID, m_data[i].m_skillLv); });
  engine::ui::ShowHoldingStream(*gameObject());
  // CloseWindow switched the button off, and the same window may be opening again.
  m_btnClose->SetInteractable(true);
}

void RandomChestSkillUI::SetTimeText() {
  m_textTime->SetText(G::R(ResDef::TextDefine::ID_LABEL_Battle_ChestAutoClose, m_timeCnt));
}

void RandomChestSkillUI::RefreshTime() {
  // With a count of 3 the text shows 3, 2 and 1, and the third tick hides the window instead of
  // showing 0.
  --m_timeCnt;
  if (m_timeCnt <= 0) {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    Hide();
    return;
  }
  SetTimeText();
}

void RandomChestSkillUI::CloseWindow() {
  // Switched off before hiding, so a further click cannot report the close again.
  m_btnClose->SetInteractable(false);
  Hide();
}

// The window stays with the window manager for the next box; only its object hides.
void RandomChestSkillUI::Hide() {
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  m_pause.Release();
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnMiJiResultUIClose();
  if (gameObject() != nullptr) gameObject()->SetActive(false);
}

void RandomChestSkillUI::OnDestroy() {
  // A window already hidden has made its report, so Hide runs here only while the object is still
  // active.
  if (gameObject() != nullptr && gameObject()->ActiveSelf()) Hide();
  m_pause.Release();
}

void RandomChestSkillUI::OnLoadingDestroy() {
  // Hide is not used on this path, yet the battle UI still has to hear of the close, or its queue
  // would go on waiting.
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnMiJiResultUIClose();
}

}  // namespace LumoGame
