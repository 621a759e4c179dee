/*
 * Fills a collection entry from a WuXueInfo and lets the player activate it. RefreshData is the
 * centre: it stores the info, sets the parts that depend on the active state, then builds the
 * attribute lines and the icons of the collected arts. Pressing the button sends a study request
 * and raises a waiting flag, which WuXueActiveResult lowers when the result event comes.
 * UpdateWuXueData events run RefreshData again on the stored info, so the entry follows later
 * changes without its owner's help.
 */
#include "GameLogic/martial/martialarts/DianCangItem.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameLogic/martial/martialarts/WuXueNetMgr.h"
#include "GameLogic/martial/martialarts/widgets/GongFaPropertyItem.h"
#include "GameProto/res/MartialArt.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- DianCangAttrImpactItem ----

void DianCangAttrImpactItem::ScriptGenerator() { m_textProItem = &gameObject()->GetOrAddComponent<engine::ui::Text>(); }

// A missing attribute row gives an empty name, but the value is still shown. The plus sign is
// added for values above zero and stands outside the colour tag; zero and negative values get just
// a space. The second parameter is ignored.
void DianCangAttrImpactItem::ShowPro(const ResDef::ResAttrImpactData& impactData, bool) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impactData.DataType);
  const std::string name = def == nullptr ? std::string() : std::string(def->AttrName);
  m_textProItem->SetText(name + (impactData.Value > 0 ? " +<color=#258952>" : " <color=#258952>") +
                         GongFaPropertyItem::ValueText(impactData) + "</color>");
}

// ---- DianCangActiveSkillItem ----

void DianCangActiveSkillItem::ScriptGenerator() {
  Bind(m_imgZhaoshiZhiLiang, "m_imgZhaoshiZhiLiang");
  Bind(m_imgZhaoshi, "m_imgZhaoshi");
  Bind(m_goLvBg, "m_goLvBg");
  Bind(m_textLevel, "m_goLvBg/m_textLevel");
}

// The handler gets the clicked icon as its argument, so it needs no captured pointer.
void DianCangActiveSkillItem::BindMemberProperty() {
  BindClickEvent([](DianCangActiveSkillItem& item) { item.OnClickZhaoshi(); });
}

// Despite the parameter's name, the id is that of an art: it is looked up among the player's arts
// and then in the art table. The id is stored before the player check, so a click can open the
// details even when nothing could be drawn.
void DianCangActiveSkillItem::SetValue(uint32_t skillId) {
  m_curWuxueId = skillId;
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const WuXueInfo* info = player->WuXueData().GetWuXueInfoByWuXueID(skillId);
  // An art the player has data for shows its own state: coloured with a level when active, grey
  // without one when not.
  if (info != nullptr && info->WuXueBaseConfigData() != nullptr) {
    UISpriteHelper::Instance().SetSprite(*m_imgZhaoshi, info->WuXueBaseConfigData()->WuXueIcon());
    m_gray = !info->IsActive();
    UISpriteHelper::SetGray(*m_imgZhaoshi, m_gray);
    m_textLevel->SetText(lumo::Format("Lv.{0}", info->WuXueLevel()));
    m_goLvBg->SetActive(info->IsActive());
    return;
  }
  // With no usable player data the icon comes straight from the table. Such an art counts as not
  // learnt, so it is grey and its level is hidden.
  if (const ResDef::WuXueBaseConfig* row = WuXueConfigMgr::Instance().GetWuXueConfigByWuXueID(skillId)) {
    UISpriteHelper::Instance().SetSprite(*m_imgZhaoshi, row->Icon);
    m_gray = true;
    UISpriteHelper::SetGray(*m_imgZhaoshi, true);
    m_goLvBg->SetActive(false);
  }
}

bool DianCangActiveSkillItem::LevelShown() const { return m_goLvBg->ActiveSelf(); }

void DianCangActiveSkillItem::OnClickZhaoshi() {
  // Id 0 means SetValue has not given this icon an art yet.
  if (m_curWuxueId == 0) return;
  if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueDetailUI(m_curWuxueId, WuXueInfo{});
}

// ---- DianCangItem ----

void DianCangItem::ScriptGenerator() {
  Bind(m_imgZhaoshi, "info/m_btnZhaoshi/m_imgZhaoshi");
  Bind(m_imgZhaoshiQuality, "info/m_btnZhaoshi/m_imgZhaoshiQuality");
  Bind(m_textName, "info/m_textName");
  Bind(m_imgBg, "info/m_imgBg");
  Bind(m_imgNeiLi, "info/m_imgNeiLi");
  Bind(m_textNeiLi, "info/m_imgNeiLi/m_textNeiLi");
  Bind(m_textDesc, "info/m_textDesc");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_textBtnActive, "m_btnActive/m_textBtnActive");
  Bind(m_goActived, "m_goActived");
  Bind(m_tfAddPro, "m_tfAddPro");
  Bind(m_textProItem, "m_tfAddPro/m_textProItem");
  Bind(m_tfZhaoShi, "m_tfZhaoShi");
  Bind(m_itemZhaoshi, "m_tfZhaoShi/m_itemZhaoshi");
  OnClick("m_btnActive", &DianCangItem::OnClickActiveBtn);
  OnClick("info/m_btnZhaoshi", &DianCangItem::OnClickZhaoshi);
}

// These two nodes are the templates that FillList uses for lines and icons. They are hidden so
// that they don't appear as extra, empty entries.
void DianCangItem::BindMemberProperty() {
  m_textProItem->SetActive(false);
  m_itemZhaoshi->SetActive(false);
}

void DianCangItem::RegisterEvent() {
  AddUIEvent(IWuXueUI_Event::WuXueActiveResult, &DianCangItem::WuXueActiveResult);
  AddUIEvent(IWuXueUI_Event::UpdateWuXueData, &DianCangItem::OnWuXueData);
}

// Events may come before the first RefreshData, when there is no info to redraw.
void DianCangItem::OnWuXueData() {
  if (m_wuXueInfo != nullptr) RefreshData(m_wuXueInfo);
}

// An info without a base row is refused before anything changes, so the entry keeps its previous
// art. The pointer is stored early because SetAttrImpactItem and SetActiveSkill read it without a
// check of their own.
void DianCangItem::RefreshData(WuXueInfo* info) {
  if (info == nullptr || info->WuXueBaseConfigData() == nullptr) return;
  m_wuXueInfo = info;
  const bool active = info->IsActive();
  const WuXueBaseConfigData* base = info->WuXueBaseConfigData();
  m_goActived->SetActive(active);
  m_btnActive->SetActive(!active);
  UISpriteHelper::Instance().SetSprite(*m_imgZhaoshi, base->WuXueIcon());
  // The level is appended just for an active art; otherwise the name stands alone.
  m_textName->SetText(base->WuXueName() + (active ? G::R(TextDefine::ID_LABEL_WUXUE_LEVEL, info->WuXueLevel()) : ""));
  m_imgBg->SetActive(active);
  m_imgNeiLi->SetActive(active);
  m_textNeiLi->GetNode().SetActive(active);
  // Decides both the button's colour and whether OnClickActiveBtn reacts. Without a player the
  // previous answer is kept, which is false at first.
  if (PlayerData* player = CurPlayerData()) m_isCanActive = player->WuXueData().CheckDianCangCanActive(info);
  if (auto* image = m_btnActive->GetComponent<engine::ui::Image>()) UISpriteHelper::SetGray(*image, !m_isCanActive);
  m_textDesc->SetText(base->Desc());
  // The cost is reached in two steps, from the level row to its skill id and from there to the
  // skill's row. If either row is missing the text is empty.
  const WuXueLevelUpConfigData* level = info->WuXueLevelUpConfigData();
  const auto* skill = level == nullptr
                          ? nullptr
                          : SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(level->SkillID()));
  m_textNeiLi->SetText(skill == nullptr ? std::string() : std::to_string(skill->CostMP));
  SetAttrImpactItem();
  SetActiveSkill();
}

// Bonuses of zero are filtered out first, because FillList needs the final number of lines: values
// 5, 0 and 3 give two lines.
void DianCangItem::SetAttrImpactItem() {
  const WuXueLevelUpConfigData* level = m_wuXueInfo->WuXueLevelUpConfigData();
  const auto* impacts = level == nullptr ? nullptr : level->ImpactData();
  if (impacts == nullptr) return;
  std::vector<ResDef::ResAttrImpactData> lines;
  for (const auto& impact : *impacts) {
    if (impact.Value != 0) lines.push_back(impact);
  }
  FillList(m_dianCangAttrImpactItems, lines.size(), &m_tfAddPro->GetTransform(), m_textProItem,
           [&](DianCangAttrImpactItem& line, size_t i) { line.ShowPro(lines[i], false); });
}

// The ids are arts, not battle skills, and WuXueBaseConfigData has already dropped those that
// aren't positive.
void DianCangItem::SetActiveSkill() {
  const std::vector<uint32_t>& ids = m_wuXueInfo->WuXueBaseConfigData()->CollectSkillList();
  FillList(m_dianCangActiveSkillItems, ids.size(), &m_tfZhaoShi->GetTransform(), m_itemZhaoshi,
           [&](DianCangActiveSkillItem& icon, size_t i) { icon.SetValue(ids[i]); });
}

// The grey button can still be clicked, so the condition is tested again here. The flag goes up
// before the request is sent, so the result finds it set.
void DianCangItem::OnClickActiveBtn() {
  if (m_wuXueInfo == nullptr || !m_isCanActive) return;
  m_isActive = true;
  WuXueNetMgr::Instance().StudyWuXueReq(m_wuXueInfo->WuXueID());
}

void DianCangItem::OnClickZhaoshi() {
  if (m_wuXueInfo == nullptr || m_wuXueInfo->WuXueID() == 0) return;
  if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueDetailUI(m_wuXueInfo->WuXueID(), WuXueInfo{});
}

// The event says whether activation succeeded but not for which art, so entries that aren't
// waiting ignore it. The flag is lowered on failure as well; otherwise the entry would react to a
// later result meant for another one. The display isn't touched here, since that is left to
// UpdateWuXueData.
void DianCangItem::WuXueActiveResult(bool success) {
  if (!m_isActive) return;
  m_isActive = false;
  AudioSys::GameMgr().PlayUISoundEffect(success ? SysSoundWuXueActive : SysSoundClick);
}

}  // namespace LumoGame
