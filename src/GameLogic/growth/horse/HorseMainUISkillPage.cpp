/*
 * Shows the mount's skill slots and leads to the windows that learn, upgrade and unload skills.
 * ScriptGenerator creates, for each slot the config can ever grant, one row for a learnt skill and
 * one for a free slot, plus the icons of the top strip where their nodes exist. UpdateHorseSkill
 * then walks these parallel lists by slot index and decides which row is visible, so their indexes
 * must stay in step. A click opens another window or, after a confirmation, sends a request; the
 * page itself is redrawn on the skill and equipment events and whenever it becomes visible.
 */
#include "GameLogic/growth/horse/HorseMainUISkillPage.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseNetMsgMgr.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Shared by the top strip and the free rows. Both test for a locked slot before calling it, as
// there is no such test here.
void OpenChooser() {
  if (auto* ui = GameEvent::Get<IHorseUI>()) ui->ShowSelectHorseSkillUI(true);
}

}  // namespace

// ---- HorseSkillIconItem ----

void HorseSkillIconItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgIcon");
}

// The gid finds the learnt skill, and that skill's m_skillID finds its config row. If either step
// fails, the icon keeps its previous picture.
void HorseSkillIconItem::Init(uint32_t skillGid) {
  const HorseSkillData* skill = HorseSys::Instance().GetDataMgr().GetSkillData(skillGid);
  const auto* row = skill == nullptr ? nullptr : HorseCfgMgr::Instance().GetHorseSkillConfig(skill->m_skillID);
  if (row != nullptr) InitIcon(static_cast<int32_t>(row->Quality), row->SkillIcon);
}

// Separate from Init so that a caller can supply another quality and picture, as the skill row
// does with those of an item.
void HorseSkillIconItem::InitIcon(int32_t quality, const std::string& icon) {
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(quality));
  UICommonCfg::SetSprite(*m_imgIcon, icon);
}

// Hides just the picture; the quality frame behind it stays.
void HorseSkillIconItem::ShowIcon(bool show) { m_imgIcon->GetNode().SetActive(show); }

// ---- HorseSkillAttrLines ----

void HorseSkillAttrLines::Make(UIWindowBase& owner, engine::Node& parent, engine::Node& proto) {
  proto.SetActive(false);
  // Five lines match the five entries of the attribute array that Show receives.
  owner.AdjustIconNum(m_attrItemList, 5, &parent.GetTransform(), &proto);
}

void HorseSkillAttrLines::Show(const std::array<ResDef::ResAttrImpactData, 5>& attrs) {
  for (size_t i = 0; i < m_attrItemList.size() && i < attrs.size(); ++i) {
    const auto info = attrs[i].DataType == 0 ? std::nullopt : AttrHelper::GetAttrDisplayInfo(&attrs[i]);
    m_attrItemList[i]->gameObject()->SetActive(info.has_value());
    if (info) m_attrItemList[i]->SetData(*info);
  }
}

// ---- HorseMainUISkillItem ----

void HorseMainUISkillItem::ScriptGenerator() {
  Bind(m_rectUpLevelRed, "m_rectBtnNode/m_btnUpLevel/m_rectUpLevelRed");
  Bind(m_textName, "SkillInfo/m_textName");
  Bind(m_textLevel, "SkillInfo/m_textLevel");
  OnClick("m_rectBtnNode/m_btnOff", &HorseMainUISkillItem::OnClickOffBtn);
  OnClick("m_rectBtnNode/m_btnUpLevel", &HorseMainUISkillItem::OnClickUpLevelBtn);
  m_iconItem = CreateWidget<HorseSkillIconItem>(&Require("m_goSkillItem"));
  AddRedPoint(*this, m_rectUpLevelRed);
  m_attrs.Make(*this, Require("m_gridAttr"), Require("TemplateAttrItem/m_itemAttr"));
}

// Two ids are kept for the buttons: m_skillGid names this learnt skill in requests, m_skillID
// looks up its upgrade row.
void HorseMainUISkillItem::UpdateSkill(uint32_t skillGid) {
  HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  const HorseSkillData* skill = HorseSys::Instance().GetDataMgr().GetSkillData(skillGid);
  const auto* row = skill == nullptr ? nullptr : cfg.GetHorseSkillConfig(skill->m_skillID);
  if (row == nullptr) return;
  m_skillGid = skillGid;
  m_skillID = skill->m_skillID;
  // The row shows the item that belongs to the skill's quality and active group, whereas the top
  // strip uses the skill's own SkillIcon. Without a goods row the former icon remains.
  const uint32_t book = cfg.GetHorseSkillItemId(static_cast<uint32_t>(row->Quality), skill->m_activeGroupID);
  if (const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(book))) {
    m_iconItem->InitIcon(static_cast<int32_t>(goods->Quality), UICommonCfg::ItemCfgIconNameBySex(goods));
  }
  m_textName->SetText(row->SkillName);
  m_textLevel->SetText(G::R("Lv{0}", row->IconLv));
  m_attrs.Show(row->AttrList);
  m_rectUpLevelRed->SetActive(skill->CheckCanUp());
}

// Asks before unloading: the dialog names the price and the item given back, and the request is
// sent from its confirm button. Without an upgrade row or a goods row for the returned item no
// dialog opens.
void HorseMainUISkillItem::OnClickOffBtn() {
  const auto* upgrade = HorseCfgMgr::Instance().GetHorseSkillUpgradeConfig(m_skillID);
  if (upgrade == nullptr) return;
  const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(upgrade->UnloadReturnItemID));
  if (goods == nullptr) return;
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_HORSE_SKILL_SURE_UNLOAD_TITLE);
  const std::string money = UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(upgrade->UnloadMoneyType), true) +
                            std::to_string(upgrade->UnloadMoneyNum);
  // The text takes two arguments, the price and the returned item. An item named Saddle with a
  // count of 2 is passed as "Saddlex2".
  param.m_content = texts.GetText(TextDefine::ID_LABEL_HORSE_SKILL_SURE_UNLOAD_CONTENT,
                                  {money, G::R("{0}x{1}", goods->Name, upgrade->UnloadReturnItemNum)});
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  std::string outline;
  const std::string grey = UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Hoary, outline);
  // Button 0 cancels and has an empty callback, so it sends nothing.
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL), grey, {});
  // Has to be taken here, because the call for the confirm button's icon is given the same outline
  // variable.
  param.m_arrBtnOutLineColor[0] = outline;
  // Copied so that the dialog keeps the skill it was opened for. Capturing the row instead would
  // read m_skillGid at the time of confirming, when the row may already show another skill.
  const uint32_t gid = m_skillGid;
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline),
                      [gid] { HorseNetMsgMgr::Instance().HorseSkillUnloadReq(gid); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void HorseMainUISkillItem::OnClickUpLevelBtn() {
  const auto* upgrade = HorseCfgMgr::Instance().GetHorseSkillUpgradeConfig(m_skillID);
  if (upgrade == nullptr) return;
  // An UpgradeSkillID of 0 means that no higher level follows.
  if (upgrade->UpgradeSkillID == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_HORSESKILL_MAX_LEVEL);
  } else if (auto* ui = GameEvent::Get<IHorseUI>()) {
    ui->ShowHorseSkillUpLevelPage(m_skillGid);
  }
}

// ---- HorseMainUINoSkillItem ----

void HorseMainUINoSkillItem::ScriptGenerator() {
  Bind(m_goLearnSkill, "imgRange/m_goLearnSkill");
  Bind(m_goLock, "imgRange/m_goLock");
  Bind(m_textTip, "m_textTip");
}

void HorseMainUINoSkillItem::UpdateSkillItem(bool isLock, int32_t index) {
  m_goLearnSkill->SetActive(!isLock);
  m_goLock->SetActive(isLock);
  if (!isLock) {
    m_textTip->SetText(G::R(TextDefine::ID_TIPS_HORSESKILL_CAN_LEARN_SKILL));
    return;
  }
  const HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  // The index counts from 0 and the config counts slots, so index 2 asks for the stage that grants
  // 3 skills.
  const auto slots = static_cast<uint32_t>(index + 1);
  uint32_t stage = cfg.GetMinLevelLearnSkillNum(slots);
  // Where no stage has exactly this many slots (stages of 2, 4 and 6 open slot 5 with the third), the row names
  // the stage that opens it rather than "stage 0".
  if (stage == 0) stage = cfg.GetFirstStageWithSkillNum(slots);
  m_textTip->SetText(G::R(TextDefine::ID_TIPS_HORSESKILL_UNLOCK_NEED_LEVEL, stage));
}

// ---- HorseAddSkillIconItem ----

void HorseAddSkillIconItem::ScriptGenerator() {
  Bind(m_imgAddStateIcon, "m_imgAddStateIcon");
  Bind(m_imglockIcon, "m_imglockIcon");
  Bind(m_tfAddRedNode, "m_tfAddRedNode");
  m_tfAddRedNode->SetActive(false);
  // Bound once at creation. The handler reads m_isLock at the time of the tap, so ShowLock can
  // change the state without binding again.
  AddOnClickEvent();
}

// One tap handler however often the slot is refreshed; a locked slot ignores taps.
void HorseAddSkillIconItem::AddOnClickEvent() {
  BindClickEvent([](HorseAddSkillIconItem& item) {
    if (!item.m_isLock) OpenChooser();
  });
}

// The flag and the two icons change together, so what the slot shows agrees with how it answers a
// tap.
void HorseAddSkillIconItem::ShowLock(bool isLock) {
  m_isLock = isLock;
  m_imglockIcon->SetActive(isLock);
  m_imgAddStateIcon->SetActive(!isLock);
}

// ---- HorseMainUISkillPage ----

void HorseMainUISkillPage::ScriptGenerator() {
  Bind(m_rectItemParent, "ScrollRect/Viewport/m_rectItemParent");
  engine::Node& learnt = Require("TemplateItem/m_itemSkillItem");
  engine::Node& free = Require("TemplateItem/m_itemNoSkillItem");
  learnt.SetActive(false);
  free.SetActive(false);
  // The count is the config's maximum, not that of the current stage, so a stage that opens more
  // slots needs no new widgets. Both row lists get the same size, which lets one index serve both.
  const size_t slots = HorseCfgMgr::Instance().MaxLearnSkillNum();
  AdjustIconNum(m_skillItemList, slots, &m_rectItemParent->GetTransform(), &learnt);
  AdjustIconNum(m_noSkillItemList, slots, &m_rectItemParent->GetTransform(), &free);
  for (size_t i = 1; i <= slots; ++i) {
    engine::Node* slot = Lookup("m_TsfAddItem_" + std::to_string(i));
    // The strip may have fewer nodes than there are slots. As a missing one adds no entry, entry i
    // belongs to slot i + 1 only if the nodes are numbered without a gap.
    if (slot == nullptr) continue;
    m_horeskilladditemlist.push_back(CreateWidget<HorseAddSkillIconItem>(slot));
    HorseSkillIconItem* icon = CreateWidget<HorseSkillIconItem>(FindChild(&slot->GetTransform(), "m_goSkillIcon"));
    if (icon != nullptr) icon->gameObject()->SetActive(false);
    // The icon is added even if it is null, which keeps this list as long as the one above;
    // UpdateHorseSkill tests for null.
    m_topskillItemList.push_back(icon);
  }
}

void HorseMainUISkillPage::RegisterEvent() {
  AddUIEvent(IHorseLogic_Event::OnHorseSkillDataChange, &HorseMainUISkillPage::UpdateHorseSkill);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HorseMainUISkillPage::UpdateHorseSkill);
}

// The skill page refreshes every time it shows rather than only when dirty.
void HorseMainUISkillPage::OnVisible() {
  // Calls the widget's version directly, so an OnVisible in the page base classes between them is
  // not run.
  UIWindowWidget::OnVisible();
  UpdateHorseSkill();
}

// Sorts the slots into three groups. With 2 skills learnt, 4 slots open and 6 in total, indexes 0
// and 1 show skills, 2 and 3 are free to learn, and 4 and 5 are locked.
void HorseMainUISkillPage::UpdateHorseSkill() {
  HorseSys& horse = HorseSys::Instance();
  if (horse.GetCurHorseStageCfg() == nullptr) return;
  const auto& skills = horse.GetDataMgr().GetSkillDic();
  const size_t learnt = skills.Size();
  const size_t open = horse.GetCurCanLearnSkillNum();
  std::vector<uint32_t> gids;
  // The dictionary has no access by position, so its keys are copied out. Slot i shows the skill
  // that comes i-th in the dictionary's order.
  for (const auto& [gid, skill] : skills) gids.push_back(gid);
  for (size_t i = 0; i < m_skillItemList.size(); ++i) {
    const bool isLearnt = i < learnt;
    const bool isLock = i >= open;
    // The top strip can be shorter than the rows, in which case the row is updated without an
    // icon.
    HorseSkillIconItem* icon = i < m_topskillItemList.size() ? m_topskillItemList[i] : nullptr;
    if (isLearnt) {
      m_skillItemList[i]->UpdateSkill(gids[i]);
      if (icon != nullptr) icon->Init(gids[i]);
    } else {
      if (i < m_horeskilladditemlist.size()) m_horeskilladditemlist[i]->ShowLock(isLock);
      m_noSkillItemList[i]->UpdateSkillItem(isLock, static_cast<int32_t>(i));
      // Bound again on each refresh because the lock state travels as the second event parameter;
      // a slot opened by a new stage would otherwise still carry the old value.
      m_noSkillItemList[i]->BindClickEvent([this](HorseMainUINoSkillItem& item) { OnClickNoSkillItem(item); },
                                           static_cast<int32_t>(i), isLock);
    }
    if (icon != nullptr) icon->gameObject()->SetActive(isLearnt);
    // For each index exactly one of the two rows is visible.
    m_skillItemList[i]->gameObject()->SetActive(isLearnt);
    m_noSkillItemList[i]->gameObject()->SetActive(!isLearnt);
  }
}

void HorseMainUISkillPage::OnClickNoSkillItem(HorseMainUINoSkillItem& item) {
  // The parameter must be the bool bound in UpdateHorseSkill, since any_cast throws on any other
  // type. Taps on a locked slot do nothing.
  if (!std::any_cast<bool>(item.EventParam2())) OpenChooser();
}

}  // namespace LumoGame
