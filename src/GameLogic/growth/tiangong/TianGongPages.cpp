/*
 * Draws the three TianGong pages, basic, advance and linked bonus, from the role's data and the
 * config tables. The base page remembers only the selected ID; a selection, a data change or
 * showing the page leads to Refresh, which looks the entry up again and repaints. Lists are filled
 * by matching the number of widgets to the rows and then setting each by position. Clicks send
 * requests through TianGongNetMgr and change nothing on the page themselves; the repaint follows
 * from the data change event.
 */
#include "GameLogic/growth/tiangong/TianGongPages.h"

#include <cmath>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ITianGongUI.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/tiangong/TianGongConfigMgr.h"
#include "GameLogic/growth/tiangong/TianGongData.h"
#include "GameLogic/growth/tiangong/TianGongNetMgr.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint8_t kAbsoluteVal = 1;
constexpr const char* kCondColour = "89857e";

// Null when there is no current role, so callers test it before they read or show red points off.
TianGongData* PageData() { return CurPlayerData() == nullptr ? nullptr : &CurPlayerData()->TianGongData(); }

const ResDef::AttrDataConfig* Def(int32_t dataType) {
  return AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(dataType);
}

bool Percent(const ResDef::ResAttrImpactData& entry) {
  const ResDef::AttrDataConfig* def = Def(static_cast<int32_t>(entry.DataType));
  // An AddType other than 1 is always a percentage. With AddType 1 the attribute's own flag
  // decides, and an attribute without a row counts as a plain number.
  return entry.AddType != kAbsoluteVal || (def != nullptr && def->IsShowPercent == 1);
}

// Held over needed, white when enough and red when short.
std::string HeldOverNeed(uint32_t held, uint32_t need) {
  // Holding exactly the needed count is enough: 5 of 5 takes the enough text, 4 of 5 the short
  // one.
  return G::R(
      held < need ? TextDefine::ID_LABEL_TIANGONG_ITEM_NOT_ENOUGH_RGB : TextDefine::ID_LABEL_TIANGONG_ITEM_ENOUGH_RGB,
      held, need);
}

const ResDef::RandomSkillLibraryConfig* SkillRow(uint32_t id) {
  return SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
}

void RebuildLayout(engine::Node& node) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(node));
}

}  // namespace

// ---- TianGongPageBase ----

void TianGongPageBase::RegisterEvent() {
  AddUIEvent(ITianGongUI_Event::SetCurSelectTianGong, &TianGongPageBase::OnSelect);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &TianGongPageBase::OnEquipChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &TianGongPageBase::OnGoldChange);
  AddUIEvent(ITianGongUI_Event::TianGongDataChange, &TianGongPageBase::OnDataChange);
}

// The shared value is the ID of the TianGong to show, and nothing is drawn if none was set. It
// must be stored as uint32_t, because any_cast throws on another type, even a plain int.
void TianGongPageBase::OnPageShowed(int32_t, int32_t) {
  const std::any* shared = ShareData1();
  if (shared != nullptr && shared->has_value()) Refresh(std::any_cast<uint32_t>(*shared));
}

void TianGongPageBase::Refresh(uint32_t tianGongID) {
  TianGongData* data = PageData();
  // An ID without an entry is ignored, and the previous selection stays on the page.
  if (data == nullptr || data->GetTianGongInfo(tianGongID) == nullptr) return;
  // Set before the page's own Refresh runs, since that finds its entry through Info() and this ID.
  m_tianGongID = tianGongID;
  Refresh();
}

void TianGongPageBase::OnDataChange() {
  // An ID of 0 means nothing has been selected yet, so there is nothing to redraw.
  if (m_tianGongID != 0) Refresh(m_tianGongID);
}

// Looked up on each call and not cached, because a push may clear or move the entries that an
// older pointer refers to.
const TianGongInfo* TianGongPageBase::Info() const {
  const TianGongData* data = PageData();
  return data == nullptr ? nullptr : data->GetTianGongInfo(m_tianGongID);
}

// ---- TianGongBasePageUI ----

void TianGongBasePageUI::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textSpecAttr, "m_textSpecAttr");
  Bind(m_textLevel, "m_textLevel");
  Bind(m_vlayAttr, "m_vlayAttr");
  Bind(m_itemAttr, "m_itemAttr");
  Bind(m_goMaterialTitle, "m_goMaterialTitle");
  Bind(m_goMaterialNode, "m_goMaterialNode");
  Bind(m_textMaterialName, "m_goMaterialNode/m_textMaterialName");
  Bind(m_textMaterialNum, "m_goMaterialNode/m_textMaterialNum");
  Bind(m_imgNeedIcon, "m_goCost/m_imgNeedIcon");
  Bind(m_textNeedNum, "m_goCost/m_textNeedNum");
  Bind(m_btnFight, "m_goBtns/m_btnFight");
  Bind(m_textFight, "m_goBtns/m_btnFight/m_textFight");
  Bind(m_tfRedFight, "m_goBtns/m_btnFight/m_tfRedFight");
  Bind(m_btnActive, "m_goBtns/m_btnActive");
  Bind(m_tfRedActive, "m_goBtns/m_btnActive/m_tfRedActive");
  Bind(m_btnLevelUp, "m_goBtns/m_btnLevelUp");
  Bind(m_tfRedLevelUp, "m_goBtns/m_btnLevelUp/m_tfRedLevelUp");
  OnClick("m_goBtns/m_btnFight", &TianGongBasePageUI::OnClickFight);
  OnClick("m_goBtns/m_btnActive", &TianGongBasePageUI::OnClickActive);
  OnClick("m_goBtns/m_btnLevelUp", &TianGongBasePageUI::OnClickLevelUp);
}

void TianGongBasePageUI::BindMemberProperty() {
  // The node is only the pattern that RefreshAttrs hands to AdjustIconNum for its rows; it stays
  // hidden itself.
  m_itemAttr->SetActive(false);
  m_materialItem = CreateWidgetByType<EquipItem>(&Require("m_goMaterialNode/m_tfItem").GetTransform(), true);
}

// Each part reads the same entry and paints its own nodes. Without an entry the page keeps what it
// last showed.
void TianGongBasePageUI::Refresh() {
  const TianGongInfo* info = Info();
  if (info == nullptr) return;
  RefreshBaseInfo(*info);
  RefreshAttrs(*info);
  RefreshMaterial(*info);
  RefreshButtons(*info);
}

void TianGongBasePageUI::RefreshBaseInfo(const TianGongInfo& info) {
  const ResDef::TianGongBaseLevelConfig* row = info.GetTianGongLevelConfig();
  if (row == nullptr) return;
  // Despite the field names, m_textName shows the level number, m_textSpecAttr the special
  // attribute's name and m_textLevel that attribute's value.
  m_textName->SetText(std::to_string(info.Level()));
  const ResDef::AttrDataConfig* def = Def(static_cast<int32_t>(row->SpecialAttrID));
  if (def == nullptr) return;
  m_textSpecAttr->SetText(def->AttrName);
  if (row->SpecialAttrType != 1 && row->SpecialAttrType != 2) return;
  const bool percent = def->IsShowPercent == 1;
  // Percent attributes are stored as fractions: 0.5 shows as 50%, while a plain 20 shows as 20.
  m_textLevel->SetText(
      lumo::Format("{0}{1}", percent ? row->SpecialAttrValue * 100 : row->SpecialAttrValue, percent ? "%" : ""));
}

// Shows the attributes of the current level, and for an active TianGong also what the next level
// would make of them. A missing level row gives a count of 0.
void TianGongBasePageUI::RefreshAttrs(const TianGongInfo& info) {
  const ResDef::TianGongBaseLevelConfig* row = info.GetTianGongLevelConfig();
  const size_t count = row == nullptr ? 0 : row->AttrList.size();
  AdjustIconNum(m_attrItems, count, &m_vlayAttr->GetTransform(), m_itemAttr);
  const ResDef::TianGongBaseLevelConfig* next = info.GetNextTianGongLevelConfig();
  // Bounded by the widgets on hand as well as by the row, so a short widget list is never overrun.
  for (size_t i = 0; i < count && i < m_attrItems.size(); ++i) {
    const ResDef::ResAttrImpactData& entry = row->AttrList[i];
    // DataType 0 marks an empty slot. Its widget is hidden and not skipped over, so widget i
    // always belongs to entry i. The others are switched on explicitly, as a reused widget may
    // have been hidden by an earlier refresh.
    m_attrItems[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType == 0) continue;
    const ResDef::AttrDataConfig* def = Def(static_cast<int32_t>(entry.DataType));
    EquipProTipItemParam param;
    param.m_proName = def == nullptr ? std::string() : def->AttrName + UITextFormatHelper::kLabelColon;
    param.m_isPercent = Percent(entry);
    param.m_val = entry.Value;
    param.m_isShowAdd = false;
    if (info.IsActive()) {
      // At the top level there is no next row, so the value is compared with itself and no change
      // shows. With 100 now and 120 next, m_changeVal is 120 and the change is shown; with 100 and
      // 100 it is not.
      param.m_changeVal = next != nullptr ? next->AttrList[i].Value : entry.Value;
      param.m_change = param.m_changeVal != entry.Value;
      param.m_isShowChangeVal = param.m_change;
    } else {
      // An inactive TianGong shows only what its first level gives, without a preview of the next.
      param.m_changeVal = 0;
      param.m_change = false;
      param.m_isShowChangeVal = false;
    }
    m_attrItems[i]->Init(param);
  }
}

// Shows the item for activation or for the next level, whichever applies to the entry, with the
// count held against the count needed.
void TianGongBasePageUI::RefreshMaterial(const TianGongInfo& info) {
  const uint32_t itemId = info.ActiveOrLvUpItemID();
  const uint32_t need = info.ActiveOrLvUpItemNum();
  // The material block goes away only when both the ID and the count are 0.
  const bool show = itemId != 0 || need != 0;
  m_goMaterialTitle->SetActive(show);
  m_goMaterialNode->SetActive(show);
  if (!show) return;
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
  const std::string name = goods == nullptr ? std::string() : goods->Name;
  // The colon is added only behind a real name, so an item without a row does not leave a lone
  // colon.
  m_textMaterialName->SetText(name.empty() ? name : name + UITextFormatHelper::kLabelColon);
  const uint32_t held = ActorHelper::GetItemNum(itemId);
  m_textMaterialNum->SetText(HeldOverNeed(held, need));
  if (m_materialItem != nullptr) {
    m_materialItem->RefreshDataByItemId(itemId, 0, 1);
    // The ID and count are captured by value because the click comes long after this call has
    // ended. The count is therefore the one held at the last refresh.
    m_materialItem->BindClickEvent(
        [itemId, held](UILoopItemWidget&) { EquipItem::SimpleClickFunc(itemId, 0, true, held, true); });
  }
  // For an inactive entry this writes 0 with the gold icon, but RefreshButtons hides the whole
  // cost node in that state.
  m_textNeedNum->SetText(std::to_string(info.LvUpItemMoneyNum()));
  UICommonCfg::SetSprite(*m_imgNeedIcon,
                         UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(info.LvUpItemMoneyType())));
}

// An inactive entry offers only activation. An active one offers wear or take off with the cost
// line, and the level-up button as long as its level row names an item or a count.
void TianGongBasePageUI::RefreshButtons(const TianGongInfo& info) {
  const TianGongData* data = PageData();
  const bool active = info.IsActive();
  Require("m_goCost").SetActive(active);
  m_btnFight->SetActive(active);
  m_btnLevelUp->SetActive(active && (info.ActiveOrLvUpItemID() != 0 || info.ActiveOrLvUpItemNum() != 0));
  m_btnActive->SetActive(!active);
  m_textFight->SetText(G::R(info.IsWear() ? TextDefine::ID_LABEL_UNLOAD : TextDefine::ID_LABEL_PET_FIGHT));
  // The red points ask the same data checks that serve the window's entry point, so a button and
  // the entry cannot disagree about the same state.
  m_tfRedFight->SetActive(data != nullptr && data->CheckTianGongCanFight(&info));
  m_tfRedActive->SetActive(data != nullptr && data->CheckTianGongCanActive(&info));
  m_tfRedLevelUp->SetActive(data != nullptr && data->CheckTianGongCanLvUp(&info));
}

// One button both wears and takes off, decided by the entry's state at the click. Its label
// changes later, when the changed data triggers a repaint.
void TianGongBasePageUI::OnClickFight() {
  const TianGongInfo* info = Info();
  if (info == nullptr) return;
  if (info->IsWear()) {
    TianGongNetMgr::Instance().UnWearTianGongReq(info->TianGongID());
  } else {
    TianGongNetMgr::Instance().WearTianGongReq(info->TianGongID());
  }
}

void TianGongBasePageUI::OnClickActive() {
  const TianGongInfo* info = Info();
  // Passing true lets the check tell the player what is missing, unlike the silent red-point
  // check.
  if (info != nullptr && info->CheckActiveOrLvUpNeedItem(true)) {
    TianGongNetMgr::Instance().ActivateTianGongReq(info->TianGongID());
  }
}

// Tests player level, item and money in that order and stops at the first that fails, so the
// player gets one message at a time. The request goes out only when all three hold.
void TianGongBasePageUI::OnClickLevelUp() {
  const TianGongInfo* info = Info();
  const PlayerData* player = CurPlayerData();
  if (info == nullptr || player == nullptr) return;
  // The level is compared here and not through CheckLvUpNeedLv because the tip also needs the
  // required number.
  if (player->Level() < info->LvUpNeedPlayerLv()) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_TIANGONG_NEED_PLAYER_LV),
                          {std::to_string(info->LvUpNeedPlayerLv())});
    return;
  }
  if (!info->CheckActiveOrLvUpNeedItem(true)) return;
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(info->LvUpItemMoneyType()),
                                        info->LvUpItemMoneyNum(), true)) {
    return;
  }
  TianGongNetMgr::Instance().TianGongUpLvReq(info->TianGongID());
}

// ---- TianGongJinJieAttrImpactItem ----

void TianGongJinJieAttrImpactItem::BindMemberProperty() {
  // The text component sits on the widget's own node and is added if the prefab lacks it.
  m_attrTextItem = &gameObject()->GetOrAddComponent<RichTextItem>();
}

// Builds one line from the attribute's name, its value and, when a row to compare with is given,
// that row's value in brackets behind an up arrow. A percent value of 0.5 against 0.75 reads as
// the name, +50%, then the arrow and 75% in brackets.
void TianGongJinJieAttrImpactItem::ShowPro(const ResDef::ResAttrImpactData& entry,
                                           const ResDef::ResAttrImpactData* compare) {
  const ResDef::AttrDataConfig* def = Def(static_cast<int32_t>(entry.DataType));
  const std::string name = def == nullptr ? std::string() : def->AttrName;
  const bool percent = Percent(entry);
  const auto valueText = [percent](float value) {
    // Plain values are rounded down to whole numbers, so 12.9 shows as 12. Percentages keep their
    // fraction.
    return percent ? lumo::Format("{0}%", value * 100) : std::to_string(static_cast<int64_t>(std::floor(value)));
  };
  // A plus is written for positive values only; a negative one brings its own minus sign, and zero
  // gets just the space.
  const std::string value = (entry.Value > 0 ? " +" : " ") + valueText(entry.Value);
  const std::string line = compare == nullptr
                               ? lumo::Format("{0}{1}", name, value)
                               : lumo::Format("{0}{1}({2}{3})", name, value, RichTextCfgHelper::m_iconUpJianTouName,
                                              valueText(compare->Value));
  if (m_attrTextItem != nullptr) m_attrTextItem->UpdateLabel(line);
}

// ---- TianGongJinJieSkillEffectItem ----

void TianGongJinJieSkillEffectItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_goNoActive, "m_goNoActive");
  Bind(m_textNoActiveDesc, "m_goNoActive/m_textNoActiveDesc");
  Bind(m_goActive, "m_goActive");
  Bind(m_textActiveDesc, "m_goActive/m_textActiveDesc");
}

// Paints one skill effect of a stage. The index is the row's zero-based place among the stages
// that show an effect, and the title counts it from 1.
void TianGongJinJieSkillEffectItem::Refresh(const TianGongInfo* info, const ResDef::TianGongJinJieConfig* row,
                                            int32_t index) {
  if (info == nullptr || row == nullptr) return;
  m_textTitle->SetText(
      G::R(TextDefine::ID_LABEL_TIANGONG_JINJIE_EFFECT_DESC, info->GetTianGongName(), row->StarLv, index + 1));
  const ResDef::RandomSkillLibraryConfig* skill = SkillRow(row->FuShenSkillID);
  const std::string desc = skill == nullptr ? std::string() : skill->Desc;
  // Both variants get the text and only one of them is shown, so the switch below needs no further
  // painting.
  m_textNoActiveDesc->SetText(desc);
  m_textActiveDesc->SetText(desc);
  // The effect stays reached after later advances: at star 3 the rows for stars 1 to 3 are active
  // and the row for star 4 is not.
  const bool reached = info->StarLv() >= row->StarLv;
  m_goNoActive->SetActive(!reached);
  m_goActive->SetActive(reached);
}

// ---- TianGongActiveSkillItem ----

void TianGongActiveSkillItem::ScriptGenerator() {
  Bind(m_imgZhaoshi, "m_imgZhaoshi");
  Bind(m_textLevel, "m_textLevel");
  OnClick("m_imgZhaoshi", &TianGongActiveSkillItem::OnClickArt);
}

// Shows a martial art in one of two ways: from the role's own entry if there is one, otherwise
// from the config table as an art not yet gained. With neither, the icon and label keep what they
// had.
void TianGongActiveSkillItem::SetValue(uint32_t skillId) {
  // Stored before the role is tested, because the click handler needs the ID whatever is drawn.
  m_curWuxueId = skillId;
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  if (const WuXueInfo* art = player->WuXueData().GetWuXueInfoByWuXueID(skillId)) {
    const WuXueBaseConfigData* base = art->WuXueBaseConfigData();
    UICommonCfg::SetSprite(*m_imgZhaoshi, base == nullptr ? std::string() : base->WuXueIcon());
    // An art the role has an entry for can still be inactive; it is then grey and its level label
    // hidden, the same look as one the role lacks.
    UISpriteHelper::SetGray(*m_imgZhaoshi, !art->IsActive());
    m_textLevel->SetText(lumo::Format("Lv.{0}", art->WuXueLevel()));
    m_textLevel->GetNode().SetActive(art->IsActive());
  } else if (const ResDef::WuXueBaseConfig* def = WuXueConfigMgr::Instance().GetWuXueConfigByWuXueID(skillId)) {
    UICommonCfg::SetSprite(*m_imgZhaoshi, def->Icon);
    UISpriteHelper::SetGray(*m_imgZhaoshi, true);
    m_textLevel->GetNode().SetActive(false);
  }
}

void TianGongActiveSkillItem::OnClickArt() {
  // The WuXueInfo passed along is a default one, so the ID is the only thing that tells the detail
  // window which art was clicked.
  if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueDetailUI(m_curWuxueId, WuXueInfo{});
}

// ---- TianGongJinJiePageUI ----

void TianGongJinJiePageUI::ScriptGenerator() {
  Bind(m_rectTopInfo, "m_rectTopInfo");
  Bind(m_imgZhaoshi, "m_rectTopInfo/m_imgSkillFrame/m_imgZhaoshi");
  Bind(m_imgSkillFrame, "m_rectTopInfo/m_imgSkillFrame");
  Bind(m_textName, "m_rectTopInfo/m_textName");
  Bind(m_goActived, "m_rectTopInfo/m_goActived");
  Bind(m_textCondTitle, "m_rectTopInfo/cond/m_textCondTitle");
  Bind(m_textCond, "m_rectTopInfo/cond/m_textCond");
  Bind(m_richTextDesc, "m_rectTopInfo/m_richTextDesc");
  Bind(m_tfAddPro, "m_tfAddPro");
  Bind(m_itemRichTextPro, "m_tfAddPro/m_itemRichTextPro");
  Bind(m_tfZhaoShi, "m_tfZhaoShi");
  Bind(m_itemZhaoshi, "m_tfZhaoShi/m_itemZhaoshi");
  Bind(m_goActiveBtn, "m_goActiveBtn");
  Bind(m_imgConsume, "m_goActiveBtn/m_imgConsume");
  Bind(m_textConsume, "m_goActiveBtn/m_textConsume");
  Bind(m_textActive, "m_goActiveBtn/m_btnActive/m_textActive");
  Bind(m_itemRedActive, "m_goActiveBtn/m_btnActive/m_itemRedActive");
  Bind(m_goMaxTip, "m_goMaxTip");
  Bind(m_tfSkillDesc, "m_scrollSkill/m_tfSkillDesc");
  Bind(m_itemSkillDesc, "m_goTemplates/m_itemSkillDesc");
  OnClick("m_goActiveBtn/m_btnActive", &TianGongJinJiePageUI::OnClickActive);
  OnClick("m_goActiveBtn/m_imgConsume", &TianGongJinJiePageUI::OnClickConsume);
}

// Hides the templates, paints the current stage and the three lists, then decides between the
// advance button and the notice for the last stage.
void TianGongJinJiePageUI::Refresh() {
  const TianGongInfo* info = Info();
  if (info == nullptr) return;
  m_itemRichTextPro->SetActive(false);
  m_itemZhaoshi->SetActive(false);
  m_itemSkillDesc->SetActive(false);
  const ResDef::TianGongJinJieConfig* cur = info->GetTianGongJinJieConfig();
  if (cur != nullptr) RefreshStage(*info, *cur);
  RefreshAttrs(*info);
  RefreshSkills(*info);
  // Called even without a stage row; the null then brings the list of arts down to none.
  RefreshArts(cur);
  // At the last stage no row follows, so the condition title and the button give way to the
  // notice.
  const bool last = info->IsMaxStarLv();
  m_textCondTitle->GetNode().SetActive(!last);
  m_goActiveBtn->SetActive(!last);
  m_goMaxTip->SetActive(last);
  const TianGongData* data = PageData();
  m_itemRedActive->SetActive(data != nullptr && data->CheckTianGongCanJinJie(info));
  // The rebuild comes last because the texts set above decide how much room the block needs.
  RebuildLayout(*m_rectTopInfo);
}

void TianGongJinJiePageUI::RefreshStage(const TianGongInfo& info, const ResDef::TianGongJinJieConfig& cur) {
  if (const ResDef::GoodsConfig* goods =
          ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(cur.NeedItemID))) {
    UICommonCfg::SetSprite(*m_imgConsume, UICommonCfg::ItemCfgIconNameBySex(goods));
  }
  // Cost and item come from the current stage's row, the one CheckActiveOrShenJieNeedItem tests,
  // so the displayed count and the red point agree.
  m_textConsume->SetText(HeldOverNeed(ActorHelper::GetItemNum(cur.NeedItemID), cur.NeedItemCnt));
  m_textName->SetText(G::R(TextDefine::ID_LABEL_TIANGONG_JINJIE_NAME, info.GetTianGongName(), info.StarLv()));
  m_goActived->SetActive(info.StarLv() == 0);
  // The first advance, from star 0, is labelled as an activation; later ones as a break.
  m_textActive->SetText(
      G::R(info.StarLv() == 0 ? TextDefine::ID_LABEL_FASHION_ACTIVE : TextDefine::ID_LABEL_BIANSHEN_BREAK));
  const ResDef::RandomSkillLibraryConfig* skill = SkillRow(cur.JiejiSkillID);
  // What follows belongs to the stage's skill, so a stage without a skill row stops here with its
  // name, item and button text already set.
  if (skill == nullptr) return;
  auto& desc = m_richTextDesc->GetOrAddComponent<RichTextItem>();
  desc.UpdateLabel(cur.SkillDesc);
  m_textCond->SetText(std::to_string(cur.OpenLv));
  const engine::Color grey = UICommonCfg::ParseColor(kCondColour);
  m_textCond->SetColor(grey);
  m_textCondTitle->SetColor(grey);
  UICommonCfg::SetSprite(*m_imgZhaoshi, skill->BuffIcon);
  if (const ResDef::TianGongTypeConfig* type = info.GetTianGongBaseConfig()) {
    UICommonCfg::SetSprite(*m_imgSkillFrame, type->SkillFrameUrl);
  }
}

// Before the first advance the next stage's attributes show alone; after it the current stage's with the next's.
void TianGongJinJiePageUI::RefreshAttrs(const TianGongInfo& info) {
  const ResDef::TianGongJinJieConfig* cur = info.GetTianGongJinJieConfig();
  const ResDef::TianGongJinJieConfig* next = info.GetTianGongNextJinJieConfig();
  // At star 0 the list is the star 1 row with nothing beside it. At star 3 it is the star 3 row,
  // with star 4 in brackets. At the last stage the comparison row is null, so the values stand
  // alone.
  const ResDef::TianGongJinJieConfig* list = info.StarLv() == 0 ? next : cur;
  const ResDef::TianGongJinJieConfig* compare = info.StarLv() == 0 ? nullptr : next;
  const size_t count = list == nullptr ? 0 : list->AddAttrList.size();
  AdjustIconNum(m_tianGongAttrImpactItems, count, &m_tfAddPro->GetTransform(), m_itemRichTextPro);
  for (size_t i = 0; i < count && i < m_tianGongAttrImpactItems.size(); ++i) {
    const ResDef::ResAttrImpactData& entry = list->AddAttrList[i];
    // As on the basic page, an empty slot hides its widget and keeps widget and entry at the same
    // position.
    m_tianGongAttrImpactItems[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType != 0) {
      m_tianGongAttrImpactItems[i]->ShowPro(entry, compare == nullptr ? nullptr : &compare->AddAttrList[i]);
    }
  }
}

void TianGongJinJiePageUI::RefreshSkills(const TianGongInfo& info) {
  const auto rows = TianGongConfigMgr::Instance().GetTianGongJinJieConfigByTianGongID(info.TianGongID());
  if (rows.empty()) return;
  AdjustIconNum(m_tianGongSkillEffectItemList, rows.size(), &m_tfSkillDesc->GetTransform(), m_itemSkillDesc);
  for (size_t i = 0; i < rows.size() && i < m_tianGongSkillEffectItemList.size(); ++i) {
    m_tianGongSkillEffectItemList[i]->gameObject()->SetActive(true);
    // The position in the filtered list is passed, not the star: flagged stages 2 and 4 are
    // numbered 1 and 2 in their titles, each with its own star beside the number.
    m_tianGongSkillEffectItemList[i]->Refresh(&info, rows[i], static_cast<int32_t>(i));
  }
}

void TianGongJinJiePageUI::RefreshArts(const ResDef::TianGongJinJieConfig* cur) {
  const size_t count = cur == nullptr ? 0 : cur->NeedJueXueList.size();
  AdjustIconNum(m_dianCangActiveSkillItems, count, &m_tfZhaoShi->GetTransform(), m_itemZhaoshi);
  for (size_t i = 0; i < count && i < m_dianCangActiveSkillItems.size(); ++i) {
    const uint32_t art = cur->NeedJueXueList[i].ID;
    // Slots with ID 0 name no art and are hidden, matching the way CheckStarLvUpNeed skips them.
    m_dianCangActiveSkillItems[i]->gameObject()->SetActive(art != 0);
    if (art != 0) m_dianCangActiveSkillItems[i]->SetValue(art);
  }
}

// Sends the request without testing the conditions here, unlike the level-up button; whether the
// advance goes through is the server's decision.
void TianGongJinJiePageUI::OnClickActive() {
  if (const TianGongInfo* info = Info()) TianGongNetMgr::Instance().TianGongUpStarLvReq(info->TianGongID());
}

void TianGongJinJiePageUI::OnClickConsume() {
  const TianGongInfo* info = Info();
  const ResDef::TianGongJinJieConfig* cur = info == nullptr ? nullptr : info->GetTianGongJinJieConfig();
  // Does nothing unless the current stage exists and its item has a row in the goods table.
  if (cur == nullptr || ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(cur->NeedItemID)) == nullptr) {
    return;
  }
  EquipItem::SimpleClickFunc(cur->NeedItemID, 0, true, 1, true);
}

// ---- TianGongLianXieIconItem ----

void TianGongLianXieIconItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textTitle, "m_textTitle");
}

void TianGongLianXieIconItem::Show(const std::string& icon, const std::string& title) {
  UICommonCfg::SetSprite(*m_imgIcon, icon);
  m_textTitle->SetText(title);
}

// ---- TianGongLianXieItem ----

void TianGongLianXieItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textCondDesc, "m_textCondDesc");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_tfRedActive, "m_btnActive/m_tfRedActive");
  Bind(m_goActived, "m_goActived");
  Bind(m_textAddDesc, "m_textAddDesc");
  OnClick("m_btnActive", &TianGongLianXieItem::OnClickActive);
}

void TianGongLianXieItem::Refresh(const ResDef::TianGongLianXieConfig& cfg) {
  // Keeps a pointer to the table's row and not a copy; the click handler reads the bonus ID from
  // it later.
  m_cfg = &cfg;
  m_textTitle->SetText(cfg.LianXieName);
  m_textCondDesc->SetText(cfg.CondDesc);
  // AddDesc is itself the format pattern. The bonus is stored as a fraction, so 0.5 goes in as 50,
  // and the percent sign is appended after the whole text.
  std::string add = lumo::Format(cfg.AddDesc, cfg.BaseAttrAdd * 100) + "%";
  if (const ResDef::RandomSkillLibraryConfig* skill = SkillRow(cfg.FuShenSkillID);
      skill != nullptr && !skill->Desc.empty()) {
    add += "\n" + skill->Desc;
  }
  m_textAddDesc->SetText(add);
  const TianGongData* data = PageData();
  const net::CSLianXieEntry* entry = data == nullptr ? nullptr : data->GetTianGongLianXieData(cfg.LianXieID);
  if (entry == nullptr) {
    m_goActived->SetActive(false);
  } else {
    // State 0 means conditions unmet: the button shows and the condition is red. State 1 can be
    // activated: the condition turns green and the red point lights. State 2 is active: the button
    // goes, the activated mark appears and the bonus text turns green too.
    m_btnActive->SetActive(entry->State == 0 || entry->State == 1);
    const engine::Color green = UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_TIANGONG_COLOR_GREEN));
    const engine::Color red = UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_TIANGONG_COLOR_RED));
    m_textCondDesc->SetColor(entry->State == 0 ? red : green);
    m_goActived->SetActive(entry->State == 2);
    m_textAddDesc->SetColor(entry->State == 2 ? green : red);
    m_tfRedActive->SetActive(entry->State == 1);
  }
  // The texts vary in length, so the item settles its own size here, before the page lays out the
  // list that contains it.
  RebuildLayout(*gameObject());
}

void TianGongLianXieItem::OnClickActive() {
  if (m_cfg != nullptr) TianGongNetMgr::Instance().LianXieActivateReq(m_cfg->LianXieID);
}

// ---- TianGongLianXiePageUI ----

void TianGongLianXiePageUI::ScriptGenerator() {
  Bind(m_rectSkillItem, "m_scrollLianXie/m_rectSkillItem");
  Bind(m_itemLianXie, "m_goTemplates/m_itemLianXie");
}

void TianGongLianXiePageUI::BindMemberProperty() {
  m_itemLianXie->SetActive(false);
  // The icon nodes are numbered from 1 while the list starts at 0, so m_itemIcon1 becomes element
  // 0.
  for (size_t i = 1; i <= kIcons; ++i) {
    m_iconItemList.push_back(CreateWidget<TianGongLianXieIconItem>("icons/m_itemIcon" + std::to_string(i)));
  }
}

// A pending timer would call Relayout on this page, so it has to go before the page does.
void TianGongLianXiePageUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_onceTimer); }

// The base draws only if a TianGong ID was shared. The linked bonuses do not depend on the
// selection, so they are drawn in any case.
void TianGongLianXiePageUI::OnPageShowed(int32_t oldShowType, int32_t newShowType) {
  TianGongPageBase::OnPageShowed(oldShowType, newShowType);
  RefreshLianXieItem();
}

void TianGongLianXiePageUI::Refresh() {
  RefreshBase();
  RefreshLianXieItem();
}

void TianGongLianXiePageUI::RefreshBase() {
  const TianGongData* data = PageData();
  if (Info() == nullptr || data == nullptr) return;
  const auto rows = TianGongConfigMgr::Instance().GetTianGongTypeAllConfig();
  // Icons follow the order of the type table and not that of the role's list, where active entries
  // come first. An icon therefore keeps its place when its TianGong is activated. Rows beyond the
  // available icons are not shown.
  for (size_t i = 0; i < rows.size() && i < m_iconItemList.size(); ++i) {
    if (m_iconItemList[i] == nullptr) continue;
    const TianGongInfo* entry = data->GetTianGongInfo(rows[i]->TianGongID);
    std::string title;
    if (entry != nullptr) {
      // An active TianGong is titled with its name and star, an inactive one with its name in the
      // not-active wording. Without an entry the title stays empty.
      title = entry->IsActive()
                  ? G::R(TextDefine::ID_LABEL_TIANGONG_JINJIE_NAME, entry->GetTianGongName(), entry->StarLv())
                  : G::R(TextDefine::ID_LABEL_TIANGONG_LIANXIE_NOACTIVE, entry->GetTianGongName());
    }
    m_iconItemList[i]->Show(rows[i]->IconUrl, title);
  }
}

// Makes one item for each row of the linked-bonus table, whatever its state, and schedules the
// layout of the whole list.
void TianGongLianXiePageUI::RefreshLianXieItem() {
  const auto rows = TianGongConfigMgr::Instance().GetTianGongLianXieAllConfig();
  AdjustIconNum(m_lianXieItemList, rows.size(), &m_rectSkillItem->GetTransform(), m_itemLianXie);
  for (size_t i = 0; i < rows.size() && i < m_lianXieItemList.size(); ++i) {
    m_lianXieItemList[i]->gameObject()->SetActive(true);
    m_lianXieItemList[i]->Refresh(*rows[i]);
  }
  // The earlier timer is dropped first, so repeated refreshes, such as the two on showing the
  // page, leave one relayout pending and not several.
  GameTimerMgr::Instance().DestroyTimer(m_onceTimer);
  m_onceTimer =
      GameTimerMgr::Instance().CreateOnceFrameTimer("TianGongLianXieUI", {this, &TianGongLianXiePageUI::Relayout});
}

// Runs from the timer, after the items have been filled and have rebuilt their own layouts, so the
// list is arranged by their final heights.
void TianGongLianXiePageUI::Relayout() { RebuildLayout(*m_rectSkillItem); }

}  // namespace LumoGame
