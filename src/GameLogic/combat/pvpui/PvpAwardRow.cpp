/*
 * Fills a reward row from a ready-made State and an award list, and passes a press of the get
 * button on only while the reward can be claimed. A derived row builds the State, calls Fill and
 * supplies OnGetClick, which sends its claim. ScriptGenerator has to run before Fill, which writes
 * straight through the bound pointers. Icon filling is a free function, so rows that don't derive
 * from PvpAwardRow use it too.
 */
#include "GameLogic/combat/pvpui/PvpAwardRow.h"

#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveAwardItem.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

void FillAwardIcons(UIWindowBase& owner, std::vector<AchieveAwardItem*>& icons, engine::Node& parent,
                    engine::Node& proto, const net::CSBootyAwardList& awards, bool defaultAniOff) {
  proto.SetActive(false);
  owner.FillList(icons, awards.AwardItem.size(), &parent.GetTransform(), &proto, [&](AchieveAwardItem& icon, size_t i) {
    icon.SetValue(awards.AwardItem[i]);
    // This works one way: with defaultAniOff false the icon's setting is left as it is, not
    // switched back on.
    if (defaultAniOff) icon.EnableDefaultAni(false);
  });
}

void PvpAwardRow::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  Bind(m_tfAwardNode, "ScrollView/Viewport/m_tfAwardNode");
  Bind(m_goRewardItem, "ScrollView/Viewport/m_tfAwardNode/m_goRewardItem");
  OnClick("BtnNode/m_btnGet", &PvpAwardRow::OnGetPressed);
}

void PvpAwardRow::Fill(State state, const net::CSBootyAwardList& awards, bool defaultAniOff) {
  m_state = std::move(state);
  m_textTitle->SetText(m_state.title);
  m_sliderProgress->GetNode().SetActive(m_state.showBar);
  if (m_state.showBar) {
    // A target of 0 gives an empty bar instead of a division by zero. The casts keep the fraction,
    // so 3 of 10 gives 0.3.
    const float ratio = m_state.target > 0 ? static_cast<float>(m_state.count) / static_cast<float>(m_state.target) : 0;
    m_sliderProgress->SetValueWithoutNotify(ratio);
    m_textProgress->SetText(lumo::Format("{0}/{1}", m_state.count, m_state.target));
  }
  m_btnGet->SetActive(!m_state.isGet);
  m_goAwarded->SetActive(m_state.isGet);
  using ResDef::TextDefine;
  m_textGet->SetText(TextConfigMgr::Instance().GetText(m_state.canGet ? TextDefine::ID_LABEL_ACHIEVE_GET
                                                                      : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
  UISpriteHelper::SetGray(*m_btnGet, !m_state.canGet);
  FillAwardIcons(*this, m_rewards, *m_tfAwardNode, *m_goRewardItem, awards, defaultAniOff);
}

// Fill greys the button, but this test is what holds back a claim that isn't ready.
void PvpAwardRow::OnGetPressed() {
  if (m_state.canGet) OnGetClick();
}

}  // namespace LumoGame
