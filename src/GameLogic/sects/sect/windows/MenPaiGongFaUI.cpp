/*
 * Lists the martial arts of one sect and lets the player learn them. InitUI stores the sect's
 * config pointers, and RefreshList fills one row for each, again whenever the art data changes. A
 * row sends its own study request and marks itself as waiting, because the result event is
 * registered by every row. A tap travels through the row's callback to the window, which fills the
 * one shared description panel and moves it level with that row.
 */
#include "GameLogic/sects/sect/windows/MenPaiGongFaUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameLogic/martial/martialarts/WuXueNetMgr.h"
#include "GameLogic/martial/martialarts/widgets/WuXueEquipItem.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

constexpr float kTipsBelow = 80;

std::string OfficeName(const ResDef::MenPaiWuXueConfig& config) {
  const std::string* name = MenPaiCfgMgr::Instance().GetOfficeName(config.MenPaiID, config.NeedOffice);
  return name == nullptr ? std::string() : *name;
}

// The icon, name and kind of a sect art, as the rows and the description panel show them.
void FillArt(const ResDef::MenPaiWuXueConfig& config, WuXueEquipItem* icon, engine::ui::Text& name,
             engine::ui::Text& type) {
  std::shared_ptr<WuXueInfo> info = WuXueInfo::Create(config.WuXueID);
  if (icon != nullptr) icon->Init(info, false, false, "");
  const WuXueBaseConfigData* base = info == nullptr ? nullptr : info->WuXueBaseConfigData();
  name.SetText(base == nullptr ? std::string() : base->WuXueName());
  // Without base data the name is blank and the kind falls back to type 1.
  type.SetText(PlayerWuXueData::GetWuXueTapName(static_cast<WuXueConfigType>(base == nullptr ? 1 : base->WuXueType())));
}

}  // namespace

void MenPaiGongFaUIItem::ScriptGenerator() {
  m_itemWuXueEquip = CreateWidget<WuXueEquipItem>("m_itemWuXueEquip");
  Bind(m_textName, "m_textName");
  Bind(m_textType, "m_textType");
  Bind(m_textOffice, "m_textOffice");
  Bind(m_goLearned, "m_goLearned");
  Bind(m_btnLearn, "m_btnLearn");
  Bind(m_itemGongfaRed, "m_itemGongfaRed");
  if (LocalizationManager::Instance().IsEnglish()) {
    m_textOffice->SetFontSize(20);
    m_textType->SetFontSize(20);
  }
  OnClick("m_btnLearn", &MenPaiGongFaUIItem::OnClickLearnBtn);
  // The window supplies the callback and UpdataItem the config; until both are there a tap does
  // nothing.
  OnClick("m_btnItem", [this] {
    if (m_cb && m_cfgCache != nullptr) m_cb(*this);
  });
}

void MenPaiGongFaUIItem::RegisterEvent() {
  AddUIEvent(IWuXueUI_Event::WuXueActiveResult, &MenPaiGongFaUIItem::OnActiveResult);
}

// A missing config or player also counts as not learned.
bool MenPaiGongFaUIItem::Learned() const {
  PlayerData* player = CurPlayerData();
  return m_cfgCache != nullptr && player != nullptr && player->WuXueData().CheckIsActive(m_cfgCache->WuXueID);
}

void MenPaiGongFaUIItem::UpdataItem(const ResDef::MenPaiWuXueConfig* config) {
  if (config == nullptr) return;
  m_cfgCache = config;
  FillArt(*config, m_itemWuXueEquip, *m_textName, *m_textType);
  const uint32_t office = MenPaiDataMgr::Instance().GetCurMenPaiOfficeLv();
  // Levels compare as numbers and reaching the required one is enough: with NeedOffice 3, levels 3
  // and 5 pass, while level 2 gets the "not enough" text around the office name.
  const bool allowed = office >= config->NeedOffice;
  m_textOffice->SetText(allowed ? OfficeName(*config)
                                : G::R(TextDefine::ID_COLOR_MENPAI_GONGFA_LV_NOT_ENOUGH, OfficeName(*config)));
  const bool learned = Learned();
  m_goLearned->SetActive(learned);
  m_btnLearn->SetActive(!learned);
  // The red point check takes no art, so the office test limits the mark to rows whose requirement
  // is met.
  m_itemGongfaRed->SetActive(MenPaiSys::Instance().CheckGongfaRedPoint() && allowed);
}

void MenPaiGongFaUIItem::OnClickLearnBtn() {
  if (m_cfgCache == nullptr) return;
  // The learn button is shown on every art not yet learned, even when the office is too low, so
  // the level has to be tested here. The click sound plays at once only on refusal; otherwise
  // OnActiveResult plays the sound for the outcome.
  if (MenPaiDataMgr::Instance().GetCurMenPaiOfficeLv() < m_cfgCache->NeedOffice) {
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
    UIManager::ShowTipMsg(G::R(TextDefine::ID_TIPS_MENPAI_WUXUE_NEED_OFFICE, OfficeName(*m_cfgCache)));
    return;
  }
  // Set before the request goes out, so the flag is already there whenever the result comes.
  m_isActive = true;
  WuXueNetMgr::Instance().StudyWuXueReq(m_cfgCache->WuXueID);
}

// Only the row that asked answers with a sound.
void MenPaiGongFaUIItem::OnActiveResult(bool success) {
  if (!m_isActive) return;
  // Cleared on failure too, so one request answers one result and the player can try again.
  m_isActive = false;
  AudioSys::GameMgr().PlayUISoundEffect(success ? SysSoundWuXueActive : SysSoundClick);
}

void MenPaiGongFaTipsUI::ScriptGenerator() {
  m_itemWuXueEquip = CreateWidget<WuXueEquipItem>("m_itemWuXueEquip");
  Bind(m_textName, "m_textName");
  Bind(m_textType, "m_textType");
  Bind(m_textDesc, "m_textDesc");
  // The panel is only hidden, since ClickItem fills and shows the same one again.
  OnClick("m_btnClose", [this] { gameObject()->SetActive(false); });
}

void MenPaiGongFaTipsUI::Fill(const ResDef::MenPaiWuXueConfig& config) {
  FillArt(config, m_itemWuXueEquip, *m_textName, *m_textType);
  m_textDesc->SetText(WuXueConfigMgr::Instance().GetWuXueDesc(config.WuXueID, 1));
}

void MenPaiGongFaUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_itemGongFa, "m_itemGongFa");
  Bind(m_itemWuXueTips, "m_itemWuXueTips");
  // The node is the template for the rows and must not appear in the list itself.
  m_itemGongFa->SetActive(false);
  m_gongFaTips = CreateWidget<MenPaiGongFaTipsUI>(m_itemWuXueTips, false);
  m_itemWuXueTips->SetActive(false);
  OnClick("m_btnClose", &MenPaiGongFaUI::Close);
}

void MenPaiGongFaUI::RegisterEvent() { AddUIEvent(IWuXueUI_Event::UpdateWuXueData, &MenPaiGongFaUI::RefreshList); }

void MenPaiGongFaUI::InitUI(uint32_t menpaiId) {
  const auto* rows = MenPaiCfgMgr::Instance().GetAllMenPaiWuXueCfgs(menpaiId);
  // Copies the pointers, not the configs they point to. An unknown sect gives an empty list rather
  // than keeping the rows of the sect before.
  m_dataCache = rows == nullptr ? std::vector<const ResDef::MenPaiWuXueConfig*>{} : *rows;
  RefreshList();
}

void MenPaiGongFaUI::RefreshList() {
  FillList(m_items, m_dataCache.size(), &m_tfItemRoot->GetTransform(), m_itemGongFa,
           [this](MenPaiGongFaUIItem& item, size_t i) {
             item.UpdataItem(m_dataCache[i]);
             // Set on every refresh, so rows that FillList has just added get the callback as
             // well.
             item.SetCallback([this](MenPaiGongFaUIItem& row) { ClickItem(row); });
           });
}

// The panel follows the tapped row's height, 80 units lower.
void MenPaiGongFaUI::ClickItem(MenPaiGongFaUIItem& item) {
  if (item.Config() == nullptr || m_gongFaTips == nullptr) return;
  m_gongFaTips->Fill(*item.Config());
  m_itemWuXueTips->SetActive(true);
  engine::Transform& panel = m_itemWuXueTips->GetTransform();
  const auto rowWorld = item.transform()->Position();
  auto world = panel.Position();
  // Only the height is taken from the row; the panel keeps its own x and z.
  world.y = rowWorld.y;
  panel.SetPosition(world);
  auto& rect = engine::ui::RectTransform::Of(*m_itemWuXueTips);
  // The offset is in layout units, so it is applied to the anchored position and not to the world
  // position. It must follow SetPosition: if the row's height puts the panel at an anchored y of
  // 200, it ends at 120. Since the height is taken from the row on each tap, repeated taps do not
  // push the panel further down.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, rect.AnchoredPosition().y - kTipsBelow});
}

bool MenPaiGongFaUI::TipsShown() const { return m_itemWuXueTips->ActiveSelf(); }

}  // namespace LumoGame
