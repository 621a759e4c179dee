/*
 * Provides what the holiday pages share: the themed banner, the countdown, the button label
 * colours and the tier row. A page binds its banner before updating it and listens for theme
 * changes to redraw it. A tier row is drawn wholly from the Tier that its subclass passes to Draw,
 * and its taps go back to the subclass through OnClickGetBtn.
 */
#include "GameLogic/activities/holiday/pages/HolidayPageWidgets.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A missing image or an empty sprite name leaves the present picture as it is.
void SetHolidaySprite(engine::ui::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) UISpriteHelper::Instance().SetSprite(*image, sprite);
}

}  // namespace

// ---- HolidayPageBase ----

void HolidayPageBase::BindBanner() { Bind(m_imgActive, "ActiveImage/m_imgActive"); }

void HolidayPageBase::ListenToTheme() {
  // Only the banner follows this event; row backgrounds take the new theme when their rows are
  // next drawn.
  AddUIEvent(IHolidayActUI_Event::OnFestActCfgChange, &HolidayPageBase::UpdateBannerImg);
}

void HolidayPageBase::UpdateBannerImg() { SetHolidaySprite(m_imgActive, HolidayActDataMgr::Instance().ImgBannerStr()); }

void HolidayPageBase::StartHolidayCountdown(engine::ui::Text* text, int64_t endTime) {
  // The countdown takes the seconds remaining, not the end time, and they are measured by the
  // server's clock.
  StartCountdown(text, endTime - TimeUtil::GetServerSeconds(), TimeStyle::ChineseDayHourMinSec,
                 TextDefine::ID_LABEL_WELFARE_TAB_TIME, TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
}

void SetHolidayLabelColour(engine::ui::Text& label, bool open) {
  label.SetColor(UICommonCfg::ParseColor(open ? "fffbeb" : "f1f1f1"));
  // The outline is optional; a label without one only changes its text colour.
  if (auto* outline = label.GetNode().GetComponent<engine::ui::Outline>()) {
    outline->SetEffectColor(UICommonCfg::ParseColor(open ? "cd6811" : "616161"));
  }
}

// ---- HolidayTierRow ----

void HolidayTierRow::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_imgCostType, "ImageTitle/m_imgCostType");
  Bind(m_textCostNum, "ImageTitle/m_textCostNum");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  m_imgItemBg = gameObject()->GetComponent<engine::ui::Image>();
  m_goRewardItem->SetActive(false);
  // The lambda makes a virtual call, so the tap reaches the subclass's handler.
  OnClick("BtnNode/m_btnGet", [this] { OnClickGetBtn(); });
}

void HolidayTierRow::Draw(const Tier& tier) {
  m_textTitle->SetText(tier.title);
  UISpriteHelper::Instance().SetSprite(*m_imgCostType, UICommonCfg::GetCurrencyIconName(tier.currencyType, false));
  SetHolidaySprite(m_imgItemBg, HolidayActDataMgr::Instance().ItemBgStr());
  m_textCostNum->SetText(std::to_string(tier.target));
  // The shown count is capped at the target, and reaching it exactly already takes the second
  // colour: 150 of 100 reads 100/100, 99 of 100 keeps the first.
  m_textProgress->SetText(lumo::Format(tier.reached < tier.target
                                           ? "<color=#D5330E>{0}</color>/<color=#443B29>{1}</color>"
                                           : "<color=#1B9256>{0}</color>/<color=#443B29>{1}</color>",
                                       std::min(tier.reached, tier.target), tier.target));
  // Progress is hidden only if the tier is claimed and also asks for it; otherwise a claimed tier
  // still shows it.
  m_textProgress->GetNode().SetActive(!(tier.claimed && tier.progressOnlyUnclaimed));
  // The button and the claimed mark exclude each other. An unclaimed tier that is not done keeps
  // its button, greyed and with the undone text.
  m_btnGet->SetActive(!tier.claimed);
  UISpriteHelper::SetGray(*m_btnGet, !tier.done);
  m_textGet->SetText(G::R(tier.done ? TextDefine::ID_LABEL_ACHIEVE_GET : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
  SetHolidayLabelColour(*m_textGet, tier.done);
  m_goAwarded->SetActive(tier.claimed);
  const auto& awards = tier.awards.AwardItem;
  FillList(m_resPanels, awards.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](HolidayLimitChargeAwardItem& item, size_t i) { item.SetValue(awards[i]); });
}

std::string HolidayTierRow::ProgressText() const { return m_textProgress->GetText(); }
bool HolidayTierRow::ButtonShown() const { return m_btnGet->ActiveSelf(); }
bool HolidayTierRow::ClaimedShown() const { return m_goAwarded->ActiveSelf(); }

}  // namespace LumoGame
