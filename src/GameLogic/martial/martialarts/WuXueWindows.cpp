/*
 * Implements three windows and a move cell on top of the player's martial-arts data and the config
 * tables. In each class ScriptGenerator binds the nodes first, and the icon or row template is
 * prepared from them afterwards, so Init can rely on both. The move-use window keeps a sorted list
 * of arts and one chosen entry, and turns a press of its button into an install or uninstall
 * request. The detail window works on its own copy of an art, while the item window reads the
 * player's data directly and closes itself when something it needs is not found.
 */
#include "GameLogic/martial/martialarts/WuXueWindows.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameLogic/martial/martialarts/WuXueItem.h"
#include "GameLogic/martial/martialarts/WuXueNetMgr.h"
#include "GameLogic/martial/martialarts/widgets/GongFaPropertyItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueEquipItem.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/MartialArt.h"

namespace LumoGame {

using ResDef::TextDefine;
using Kind = ResDef::WuXueConfigType;
using Pos = net::WuXueInstallPos;

namespace {

// Null when there is no current player, so callers check it before use. The result points into the
// player's data and is not owned by the caller.
PlayerWuXueData* WindowsWuXueData() {
  PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->WuXueData();
}

// Goes from art and level to the level row, and from its SkillID to the skill's description. A
// missing row or skill gives an empty string, so callers may ask for a level that has no row.
std::string SkillDescOf(uint32_t wuxueId, uint32_t level) {
  const ResDef::WuXueLevelUpConfig* row = WuXueConfigMgr::Instance().GetWuXueLevelUpConfigByIdAndLv(wuxueId, level);
  const auto* skill =
      row == nullptr ? nullptr : SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(row->SkillID));
  return skill == nullptr ? std::string() : std::string(skill->SkillDesc);
}

// The art's slot icon, made from its template under the anchor at anchored position zero.
WuXueEquipItem* MakeIcon(UIWindowBase& owner, engine::Node& anchor) {
  auto* icon = owner.CreateWidgetByType<WuXueEquipItem>(&anchor.GetTransform(), true);
  if (icon != nullptr) {
    // The icon becomes the anchor's first child, ahead of any children the anchor already has.
    icon->gameObject()->GetTransform().SetSiblingIndex(0);
    engine::ui::RectTransform::Of(*icon->gameObject()).SetAnchoredPosition({0, 0});
  }
  return icon;
}

// An art without base config counts as not being from the vault.
bool IsVault(const WuXueInfo& info) {
  return info.WuXueBaseConfigData() != nullptr &&
         info.WuXueBaseConfigData()->WuXueType() == static_cast<uint32_t>(Kind::DianCang);
}

// A free-standing copy of an art's state, another player's included.
std::shared_ptr<WuXueInfo> CopyOf(const WuXueInfo& info) {
  auto copy = std::make_shared<WuXueInfo>();
  copy->UpdateInfo({.m_wuxueId = info.WuXueID(),
                    .m_wuxueLevel = info.WuXueLevel(),
                    .m_isActive = info.IsActive(),
                    .m_wuXueInstallPos = info.WuXueInstallPos()});
  return copy;
}

}  // namespace

// ---- WuXueZhaoShiUseUI ----

void WuXueZhaoShiUseUI::ScriptGenerator() {
  Bind(m_rectContent, "m_rectContent");
  Bind(m_itemWuXue, "m_itemWuXue");
  Bind(m_textBtn, "m_textBtn");
  OnClick("m_btnEquip", &WuXueZhaoShiUseUI::OnClickEquip);
  OnClick("m_btnClose", &WuXueZhaoShiUseUI::Close);
}

// This node is the template that Init passes to FillList for the rows, so it must not be visible
// as a row itself.
void WuXueZhaoShiUseUI::BindMemberProperty() { m_itemWuXue->SetActive(false); }

// A data update runs Init again for the same slot, which also moves the choice back to the first
// row.
void WuXueZhaoShiUseUI::RegisterEvent() { AddUIEvent(IWuXueUI_Event::UpdateWuXueData, &WuXueZhaoShiUseUI::Refresh); }

// Rebuilds the window for one slot: collects the moves and vault arts, sorts them, fills one row
// per art and chooses the first. The order matters, because the rows and the choice point at
// entries of m_zhaoshiInfos and so have to be set after it is filled and sorted.
void WuXueZhaoShiUseUI::Init(Pos pos) {
  m_zhaoshiInfos.clear();
  PlayerWuXueData* data = WindowsWuXueData();
  if (data != nullptr) {
    for (Kind kind : {Kind::ZhaoShi, Kind::DianCang}) {
      if (const WuXueInfoList* list = data->GetWuXueInfosByWuXueType(kind, false)) {
        m_zhaoshiInfos.insert(m_zhaoshiInfos.end(), list->begin(), list->end());
      }
    }
  }
  m_pos = pos;
  // Says whether the slot itself is occupied, whichever art gets chosen later; the button label
  // and the row marks depend on it.
  m_isEquipped = data != nullptr && data->GetCurEquipZhaoShiWuXueInfo(pos) != nullptr;
  // Installed arts come first, whichever slot they are in, then vault arts, then the lower id. For
  // example, a free move 5, an installed move 12 and a free vault art 30 are listed as 12, 30, 5.
  std::sort(m_zhaoshiInfos.begin(), m_zhaoshiInfos.end(), [](const auto& a, const auto& b) {
    const bool aIn = a->WuXueInstallPos() != Pos::WUXUE_INSTALL_POS_NONE;
    const bool bIn = b->WuXueInstallPos() != Pos::WUXUE_INSTALL_POS_NONE;
    if (aIn != bIn) return aIn;
    const bool aVault = IsVault(*a);
    const bool bVault = IsVault(*b);
    if (aVault != bVault) return aVault;
    return a->WuXueID() < b->WuXueID();
  });
  FillList(m_chooseWuXueItems, m_zhaoshiInfos.size(), &m_rectContent->GetTransform(), m_itemWuXue,
           [this](WuXueItem& row, size_t i) {
             WuXueInfo* info = m_zhaoshiInfos[i].get();
             // An art is marked either as sitting in this slot or as installed elsewhere, never
             // both; an art that is not installed gets neither mark.
             const bool here = m_isEquipped && info->WuXueInstallPos() == m_pos;
             if (here) m_curEquippedId = info->WuXueID();
             row.RefreshDataFromZhaoshi(info, here, !here && info->WuXueInstallPos() != Pos::WUXUE_INSTALL_POS_NONE);
             // The raw pointer stays valid while m_zhaoshiInfos holds the art. The next Init
             // clears that list and binds the rows to the new entries.
             row.BindClickEvent([this, info](WuXueItem&) { Choose(info); });
           });
  // Sorting puts installed arts in front, so one of them is preselected if there is any. An empty
  // list chooses null, which still updates the label.
  Choose(m_zhaoshiInfos.empty() ? nullptr : m_zhaoshiInfos.front().get());
}

// Stores the choice, then updates the button and the highlights from it. Rows are matched by art
// id, and a null choice removes the highlight from all of them.
void WuXueZhaoShiUseUI::Choose(WuXueInfo* info) {
  m_chooseWuXueInfo = info;
  SetButtonLabel();
  for (WuXueItem* row : m_chooseWuXueItems) {
    row->ShowChooseImg(info != nullptr && row->Info() != nullptr && row->Info()->WuXueID() == info->WuXueID());
  }
}

bool WuXueZhaoShiUseUI::ChosenIsHere() const {
  return m_isEquipped && m_chooseWuXueInfo != nullptr && m_chooseWuXueInfo->WuXueInstallPos() == m_pos;
}

// The later checks override the earlier ones. With art 12 in the slot, choosing 12 gives the
// unload label and choosing 30 the exchange label; with an empty slot the label is equip.
void WuXueZhaoShiUseUI::SetButtonLabel() {
  TextDefine label = TextDefine::ID_LABEL_WUXUE_EXCHANGE;
  if (!m_isEquipped) label = TextDefine::ID_LABEL_EQUIP;
  if (ChosenIsHere()) label = TextDefine::ID_LABEL_UNLOAD;
  m_textBtn->SetText(G::R(label));
}

std::string WuXueZhaoShiUseUI::ButtonText() const { return m_textBtn->GetText(); }

// Sends the request that matches the button label: uninstall when the chosen art sits in this
// slot, install otherwise. The window closes in every case without waiting for an answer, and with
// nothing chosen it only closes.
void WuXueZhaoShiUseUI::OnClickEquip() {
  if (m_chooseWuXueInfo != nullptr) {
    if (ChosenIsHere()) {
      WuXueNetMgr::Instance().UnInstallWuXueReq(m_pos);
    } else {
      WuXueNetMgr::Instance().InstallWuXueReq(m_chooseWuXueInfo->WuXueID(), m_pos, m_curEquippedId);
    }
  }
  Close();
}

// ---- WuXueDetailUI ----

void WuXueDetailUI::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goItemNode, "m_goItemNode");
  Bind(m_textName, "m_textName");
  Bind(m_textTap, "m_textTap");
  Bind(m_textMaxLv, "m_textMaxLv");
  Bind(m_goCur, "m_goCur");
  Bind(m_textCurEffect, "m_textCurEffect");
  Bind(m_textCurTab, "m_textCurTab");
  Bind(m_goNext, "m_goNext");
  Bind(m_textNextEffect, "m_textNextEffect");
  OnClick("m_btnClose", &WuXueDetailUI::Close);
}

// Needs m_goItemNode, so it depends on ScriptGenerator having bound the nodes. The icon may be
// null, which ShowInfo checks.
void WuXueDetailUI::BindMemberProperty() { m_equipItem = MakeIcon(*this, *m_goItemNode); }

// An art the player holds is shown with its current state; for any other id a new info is created.
// It is kept in m_shown because ShowInfo passes its address on to the icon.
void WuXueDetailUI::Init(uint32_t wuxueId) {
  PlayerWuXueData* data = WindowsWuXueData();
  const WuXueInfo* held = data == nullptr ? nullptr : data->GetWuXueInfoByWuXueID(wuxueId);
  m_shown = held != nullptr ? CopyOf(*held) : WuXueInfo::Create(wuxueId);
  ShowInfo(*m_shown);
}

void WuXueDetailUI::Init(const WuXueInfo& info) {
  m_shown = CopyOf(info);
  ShowInfo(*m_shown);
}

void WuXueDetailUI::ShowInfo(const WuXueInfo& info) {
  const WuXueBaseConfigData* base = info.WuXueBaseConfigData();
  const uint32_t kind = base == nullptr ? 1 : base->WuXueType();
  m_textTap->SetText(PlayerWuXueData::GetWuXueTapName(static_cast<Kind>(kind)));
  m_textName->SetText(base == nullptr ? std::string() : base->WuXueName());
  if (m_equipItem != nullptr) m_equipItem->Init(Borrowed(const_cast<WuXueInfo*>(&info)), false, false, {});
  const WuXueLevelUpConfigData* level = info.WuXueLevelUpConfigData();
  // A missing level config counts as the top level, just like a required role level of -1. The
  // maximum label and the next-level block are never shown together.
  const bool top = level == nullptr || level->NeedRoleLevel() == -1;
  m_textMaxLv->SetActive(top);
  m_goNext->SetActive(!top);
  m_goCur->SetActive(true);
  const bool skillKind = kind == static_cast<uint32_t>(Kind::DianCang) || kind == static_cast<uint32_t>(Kind::ZhaoShi);
  const bool hasRow = level != nullptr && level->LevelUpConfig() != nullptr;
  const uint32_t id = info.WuXueID();
  // Moves and vault arts are described by the text of their skill, the other types by their list
  // of attribute bonuses.
  if (skillKind) {
    m_textCurEffect->SetText(hasRow ? SkillDescOf(id, static_cast<uint32_t>(level->Level())) : std::string());
    // At level 3 this reads the row of level 4; without a current row it previews level 1. At the
    // top level the text is still set, but its block is hidden.
    m_textNextEffect->SetText(SkillDescOf(id, hasRow ? static_cast<uint32_t>(level->Level()) + 1 : 1));
  } else {
    // Both texts are cleared first because ShowPro may not be called below, and the previous art's
    // bonuses would then remain.
    m_textCurEffect->SetText({});
    m_textNextEffect->SetText({});
    if (hasRow) ShowPro(level->ImpactData(), true);
    const auto* next = hasRow ? WuXueConfigMgr::Instance().GetWuXueLevelUpConfigByIdAndLv(
                                    id, static_cast<uint32_t>(level->Level()) + 1)
                              : nullptr;
    if (!top && next != nullptr) ShowPro(&next->ImpactData, false);
  }
  RebuildLayout();
}

// Builds one line per bonus and writes them to the current or the next text; null leaves that text
// alone.
void WuXueDetailUI::ShowPro(const std::array<ResDef::ResAttrImpactData, 4>* proValList, bool isCur) {
  if (proValList == nullptr) return;
  std::string text;
  for (const ResDef::ResAttrImpactData& impact : *proValList) {
    // Zero marks an entry with nothing to show, so the list may have fewer lines than its four
    // entries.
    if (impact.Value == 0) continue;
    const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.DataType);
    const std::string name = def == nullptr ? std::string() : std::string(def->AttrName);
    // A positive value gets an explicit plus, as in +120; a negative one already brings its minus
    // from the number, as in -5.
    const std::string value = (impact.Value > 0 ? " +" : " ") + GongFaPropertyItem::ValueText(impact);
    if (!text.empty()) text += "\n";
    text += G::R(TextDefine::ID_LABEL_WUXUE_PROPERTY_RGB_GREEN, name, value);
  }
  (isCur ? m_textCurEffect : m_textNextEffect)->SetText(text);
}

// Shows where an art comes from instead of its level comparison. Init has to run first, because it
// sets the same visibilities and the tab text that are replaced here.
void WuXueDetailUI::ShowFrom(uint32_t wuxueId) {
  Init(wuxueId);
  m_goNext->SetActive(false);
  m_textMaxLv->SetActive(false);
  m_goCur->SetActive(true);
  m_textCurTab->SetText(G::R(TextDefine::ID_LABEL_WUXUE_SKILL_EFFECT));
  if (const ResDef::WuXueBaseConfig* row = WuXueConfigMgr::Instance().GetWuXueConfigByWuXueID(wuxueId)) {
    m_textTap->SetText(row->FromDesc);
  }
  RebuildLayout();
}

// Called after the texts and visibilities have changed, so that the background is laid out for the
// new content at once.
void WuXueDetailUI::RebuildLayout() {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_imgBg));
}

std::string WuXueDetailUI::CurEffect() const { return m_textCurEffect->GetText(); }
std::string WuXueDetailUI::NextEffect() const { return m_textNextEffect->GetText(); }
bool WuXueDetailUI::NextShown() const { return m_goNext->ActiveSelf(); }

// ---- WuXueItemDetailUI ----

void WuXueItemDetailUI::ScriptGenerator() {
  Bind(m_goItemNode, "m_goItemNode");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_textGetWay, "m_textGetWay");
  Bind(m_textName, "m_textName");
  Bind(m_textNum, "m_textNum");
  OnClick("m_btnClose", &WuXueItemDetailUI::Close);
}

void WuXueItemDetailUI::BindMemberProperty() { m_equipItem = MakeIcon(*this, *m_goItemNode); }

// Closes without setting any text when the player, the art or the goods row is not found. The
// goods row belongs to the item that the art's level-up costs.
void WuXueItemDetailUI::Init(uint32_t wuxueId) {
  PlayerData* player = CurPlayerData();
  const WuXueInfo* info = player == nullptr ? nullptr : player->WuXueData().GetWuXueInfoByWuXueID(wuxueId);
  if (info == nullptr) {
    Close();
    return;
  }
  const WuXueLevelUpConfigData* level = info->WuXueLevelUpConfigData();
  const int32_t itemId = level == nullptr ? 0 : level->CostItemID();
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId);
  if (goods == nullptr) {
    Close();
    return;
  }
  const WuXueBaseConfigData* base = info->WuXueBaseConfigData();
  const ResDef::WuXueBaseConfig* row = base == nullptr ? nullptr : base->WuXueBaseConfig();
  // An active art shows the level-up item's texts and the number held. An inactive one shows the
  // art's own texts and counts the item needed to activate it.
  if (info->IsActive()) {
    m_textDesc->SetText(goods->FuncDesc);
    m_textGetWay->SetText(goods->GetDesc);
    m_textName->SetText(goods->Name);
    m_textNum->SetText(std::to_string(player->GetItemNum(static_cast<uint32_t>(itemId))));
  } else {
    m_textDesc->SetText(row == nullptr ? std::string() : std::string(row->Desc));
    m_textGetWay->SetText(row == nullptr ? std::string() : std::string(row->FromDesc));
    m_textName->SetText(row == nullptr ? std::string() : std::string(row->Name));
    m_textNum->SetText(std::to_string(player->GetItemNum(static_cast<uint32_t>(base->ActiveCostItemID()))));
  }
  if (m_equipItem != nullptr) {
    m_equipItem->Init(Borrowed(const_cast<WuXueInfo*>(info)), false, false,
                      info->IsActive() ? std::string(goods->IconName_Man) : std::string());
  }
}

// ---- ZhaoShiItem ----

void ZhaoShiItem::ScriptGenerator() {
  Bind(m_imgZhaoShiIcon, "m_imgZhaoShiIcon");
  Bind(m_textLv, "m_textLv");
  // The handler is bound once and reads m_info at the moment of the press, so it follows later
  // Init calls; before the first Init a press does nothing.
  BindClickEvent([](ZhaoShiItem& item) {
    if (item.m_info == nullptr) return;
    if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueDetailUI(item.m_info->WuXueID(), *item.m_info);
  });
}

void ZhaoShiItem::Init(const WuXueInfo& info) {
  // The cell keeps its own copy, so the caller's info may change or go away before the press.
  m_info = CopyOf(info);
  if (info.WuXueBaseConfigData() != nullptr)
    UICommonCfg::SetSprite(*m_imgZhaoShiIcon, info.WuXueBaseConfigData()->WuXueIcon());
  m_textLv->SetText(G::R(TextDefine::ID_LABEL_COMM_LV_EN, info.WuXueLevel()));
}

}  // namespace LumoGame
