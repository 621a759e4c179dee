/*
 * Turns the data manager's skill list into cards and shows the price and remaining count of the
 * next re-roll. Init copies the skill ids and the offer size, then refreshes the cards and the
 * price; it runs on creation and again when the skill data event fires. Each card resolves its id
 * to a config row and draws itself from that row. A tap on the re-roll button just sends a
 * request, so the window changes when new data raises the event.
 */
#include "GameLogic/modes/grotto/MysticalGrottoGetSkillUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr int32_t kAttackClass = 1;
constexpr int32_t kNoClass = 3;
constexpr int32_t kScrollFrom = 3;  // the offer scrolls once it holds more cards than this
constexpr int32_t kDefaultCurrency = 3;

// Callers must allow for a null row. The window's cards pass level 0 and so take the second
// lookup.
const ResDef::RandomSkillLibraryConfig* RowOf(uint32_t skillId, int32_t level) {
  SkillConfigMgr& skills = SkillConfigMgr::Instance();
  return level != 0 ? skills.GetRandomSkillLibraryConfigById(skillId, level)
                    : skills.GetRandomSkillLibraryConfigBySkill(static_cast<int32_t>(skillId));
}

}  // namespace

void MysticalGrottoItemSkill::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgSkillIcon, "m_imgSkillIcon");
  Bind(m_textSkillName, "m_textSkillName");
  Bind(m_textSkillDes, "m_textSkillDes");
  Bind(m_tfStarRoot, "m_tfStarRoot");
  Bind(m_goStar, "m_tfStarRoot/m_goStar");
  Bind(m_goRedStar, "m_goRedStar");
}

void MysticalGrottoItemSkill::BindMemberProperty() { m_goStar->SetActive(false); }

void MysticalGrottoItemSkill::Init(uint32_t skillId, int32_t level) {
  m_skillID = skillId;
  m_skillLV = level;
  RefreshUI();
}

// A card can be filled again with another skill, so both branches set the red star and the star
// root; leaving one out would let the previous skill's look show through.
void MysticalGrottoItemSkill::RefreshUI() {
  const ResDef::RandomSkillLibraryConfig* row = RowOf(m_skillID, m_skillLV);
  gameObject()->SetActive(row != nullptr);
  if (row == nullptr) return;
  if (row->IsSuperWeapon == 1) {
    UICommonCfg::SetSprite(*m_imgBg, m_super);
    m_tfStarRoot->SetActive(false);
    // With a count of 0 no clone's index is below the count, so the stars left from an earlier
    // skill are all switched off.
    ShowStars(0, 0);
    m_goRedStar->SetActive(true);
  } else {
    m_goRedStar->SetActive(false);
    // A class 3 row skips ShowStars, and old clones stay out of sight under the inactive root. It
    // still gets the defend background, as does every class but 1.
    m_tfStarRoot->SetActive(row->ClasifyType != kNoClass);
    if (row->ClasifyType != kNoClass)
      ShowStars(SkillConfigMgr::Instance().GetRandomSkillLibraryMaxLevel(row->ID), row->Level);
    UICommonCfg::SetSprite(*m_imgBg, row->ClasifyType == kAttackClass ? m_attackBg : m_defendBg);
  }
  RefreshData(*row);
}

void MysticalGrottoItemSkill::RefreshData(const ResDef::RandomSkillLibraryConfig& row) {
  BattleUIHelper::SetSkillItemInfo(&row, m_imgSkillIcon, m_textSkillName, m_textSkillDes, true);
  // Both calls receive the same name and description labels, so this one must come second for its
  // texts to have the last word.
  BattleUIHelper::SetSubSkillTexts(row, m_textSkillName, m_textSkillDes);
}

// The pool grows and is never shrunk here. With count 5 and lit 2 on a pool of 3, two clones are
// added, stars 0 and 1 get the active sprite and 2 to 4 the unlit one; a later count of 3 just
// hides 3 and 4.
void MysticalGrottoItemSkill::ShowStars(int32_t count, int32_t lit) {
  // A negative count becomes 0 first: cast straight to size_t it would be huge, and the loop below
  // would keep cloning.
  const size_t want = count > 0 ? static_cast<size_t>(count) : 0;
  while (m_starList.size() < want) {
    engine::Node* star = ZEngineUtil::Instantiate(m_goStar);
    star->GetTransform().SetParent(&m_tfStarRoot->GetTransform(), false);
    m_starList.push_back(star);
  }
  // Stars are reused from card to card: those past the level go back to the template's unlit look.
  const auto* unlit = m_goStar->GetComponent<engine::ui::Image>();
  for (size_t i = 0; i < m_starList.size(); ++i) {
    m_starList[i]->SetActive(i < want);
    auto* image = m_starList[i]->GetComponent<engine::ui::Image>();
    if (image == nullptr) continue;
    if (static_cast<int32_t>(i) < lit) {
      UICommonCfg::SetSprite(*image, m_activeStar);
    } else if (unlit != nullptr) {
      image->SetSprite(unlit->GetSprite());
    }
  }
}

void MysticalGrottoGetSkillUI::ScriptGenerator() {
  Bind(m_scrollContent, "m_scrollContent");
  Bind(m_imgMask, "m_scrollContent/m_imgMask");
  Bind(m_tfRoot, "m_scrollContent/m_imgMask/m_tfRoot");
  Bind(m_itemSkill, "m_itemSkill");
  Bind(m_textNum, "m_btnRandom/m_textNum");
  Bind(m_imgIcon, "m_btnRandom/m_imgIcon");
  Bind(m_btnRandom, "m_btnRandom");
  Bind(m_imgBtnRandom, "m_btnRandom");
  Bind(m_textSurplusCount, "m_textSurplusCount");
  OnClick("m_btnRandom", &MysticalGrottoGetSkillUI::OnClickRandom);
  OnClick("m_btnClose", &MysticalGrottoGetSkillUI::Close);
}

void MysticalGrottoGetSkillUI::BindMemberProperty() { m_itemSkill->SetActive(false); }

void MysticalGrottoGetSkillUI::RegisterEvent() {
  AddUIEvent(IMysticalGrottoUI_Event::OnRefreshMysticalGrottoSkillData, &MysticalGrottoGetSkillUI::Init);
}

void MysticalGrottoGetSkillUI::Init() {
  const MysticalGrottoDataMgr& data = MysticalGrottoDataMgr::Instance();
  m_data.clear();
  for (const auto& [family, skill] : data.GetSkillList()) m_data.push_back(skill);
  m_canChooseNum = static_cast<int32_t>(data.m_skillCnt);
  // Scrolling depends on the offer size the server gave, not on the cards really built, and the
  // mask takes touches under the same condition.
  const bool scrolls = m_canChooseNum > kScrollFrom;
  if (auto* scroll = m_scrollContent->GetComponent<engine::ui::ScrollRect>()) scroll->SetVertical(scrolls);
  m_imgMask->SetRaycastTarget(scrolls);
  RefreshUI();
  RefreshPrice();
}

// A card for each offered skill; a count beyond the skills the grotto lists shows no further card.
void MysticalGrottoGetSkillUI::RefreshUI() {
  // The clamp to 0 must come before the cast. An offer size of 3 with two listed skills gives two
  // cards, and a negative size gives none.
  const size_t count = std::min(static_cast<size_t>(std::max(m_canChooseNum, 0)), m_data.size());
  FillList(m_itemRandomChestSkillList, count, &m_tfRoot->GetTransform(), m_itemSkill,
           [&](MysticalGrottoItemSkill& card, size_t i) {
             // Activation comes before Init because Init hides a card whose skill has no config
             // row; the other way round would bring that card back.
             card.gameObject()->SetActive(true);
             card.Init(m_data[i], 0);
           });
}

void MysticalGrottoGetSkillUI::RefreshPrice() {
  using Param = ResDef::MysticalGrottoParam;
  MysticalGrottoConfigMgr& cfg = MysticalGrottoConfigMgr::Instance();
  const auto used = static_cast<int32_t>(MysticalGrottoDataMgr::Instance().m_randomSkillCnt);
  // Prices are asked for by the number of the coming re-roll, counted from 1: after 2 used ones
  // this looks up step 3. Without a price row the button shows the default currency and 0.
  const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(
      cfg.GetMysticalGrottoParamcfgByID(Param::MYSTICAL_GROTTO_PARAM_RANDOM_SKILL_PRICEID), used + 1);
  UICommonCfg::SetSprite(*m_imgIcon, UICommonCfg::GetCurrencyIconName(price ? price->CurrencyType : kDefaultCurrency));
  m_textNum->SetText(std::to_string(price ? price->CurrencyNum : 0));
  // With a limit of 5 and 5 used, 0 is left and the button turns gray; if more were used than the
  // limit, the text still says 0.
  const int32_t left = cfg.GetMysticalGrottoParamcfgByID(Param::MYSTICAL_GROTTO_PARAM_RANDOM_SKILL_NUM) - used;
  m_textSurplusCount->SetText(G::R(ResDef::TextDefine::ID_LABEL_MYSTICALGROTTO_HOW_COUNT_NUM, std::max(left, 0)));
  UISpriteHelper::SetGray(*m_imgBtnRandom, left < 1);
}

// The server decides whether a re-roll is left and paid for.
void MysticalGrottoGetSkillUI::OnClickRandom() { MysticalGrottoNetMgr::Instance().MysticalGrottoRandomSkillReq(); }

// The flag lives in the shared data manager, so it outlasts this window and has to be cleared on
// the way out. A refresh through Init leaves it alone.
void MysticalGrottoGetSkillUI::OnDestroy() { MysticalGrottoDataMgr::Instance().isFirstStart = false; }

}  // namespace LumoGame
