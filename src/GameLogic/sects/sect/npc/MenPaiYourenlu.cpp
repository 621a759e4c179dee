/*
 * Builds the acquaintance list window and the single-NPC ladder window from the sect tables and
 * the player's NPC entries. Refresh copies the entries for the chosen filter into the window,
 * hands the row items pointers into that copy and then sums the bonuses. An item draws itself from
 * its pointer, keeps its flipped state there, and on a click opens the gift window, the meeting
 * prompt or the token purchase. Both windows draw favour levels through
 * MenPaiYourenluAttributeGroup. Items must be bound again after the copy is rebuilt, since the old
 * pointers do not carry over.
 */
#include "GameLogic/sects/sect/npc/MenPaiYourenlu.h"
#include "GameLogic/framework/events/IXiaKeXingUI.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/scene/Node.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingCfgMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameLogic/sects/sect/npc/MenPaiUIHelper.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// Width the favour bar keeps when there are no points, in the same unit as the bar's full width.
constexpr float kLadderSliver = 4.4f;
// Must equal the number of item nodes under a row's itemRoot, because InitAllItem multiplies the
// row index by it to find the row's first NPC.
constexpr size_t kPerRow = 2;

bool HaveXiaKeLing() { return XiaKeXingDataMgr::Instance().HaveBuyXiaKeLing(); }

// The whole part of the sect-NPC privilege's value: the unit of the meeting price (0 without the row).
uint32_t MeetPriceUnit() {
  const auto* row = XiaKeXingCfgMgr::Instance().GetPrivilegeCfgByType(ResDef::PrivilegeType::PRIVILEGE_MEN_PAI_NPC);
  // Values of 0 or below are caught before the cast, since uint32_t cannot hold a negative number.
  // A unit of 0 makes the meeting price 0 whatever the chapter.
  return row == nullptr || row->Param <= 0 ? 0 : static_cast<uint32_t>(row->Param);
}

void ShowBuyXiaKeLing() { GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI(); }

}  // namespace

// ---- a favour level of a ladder ----

void MenPaiYourenluAttributeItem::ScriptGenerator() { Bind(m_textContent, "m_textContent"); }

void MenPaiYourenluAttributeItem::SetText(const std::string& text) { m_textContent->SetText(text); }

void MenPaiYourenluAttributeGroup::ScriptGenerator() {
  Bind(m_rectActiveLine, "m_rectActiveLine");
  Bind(m_imgLine, "m_imgLine");
  Bind(m_imgActive, "m_imgActive");
  Bind(m_textTitle, "m_textTitle");
  Bind(m_tfAttrRoot, "m_tfAttrRoot");
  Bind(m_itemAttribute, "m_itemAttribute");
  // These two nodes are optional in the layout, so Init tests their pointers before use.
  BindOptional(m_goBottomLine, "m_goBottomLine");
  BindOptional(m_goHasActive, "m_goHasActive");
  // This node is the pattern that FillList builds the lines from; hidden, it does not show up as
  // an extra line.
  m_itemAttribute->SetActive(false);
}

// Unused bonus slots have DataType 0. Init skips the same slots when it builds the text lines, so
// the two tests must stay alike or the connecting line's height no longer matches the text.
size_t MenPaiYourenluAttributeGroup::AttrCount(const ResDef::MenPaiNpcHaoGanConfig& row) {
  return static_cast<size_t>(
      std::count_if(row.Attr.begin(), row.Attr.end(), [](const auto& a) { return a.DataType != 0; }));
}

// Level 0 counts as active once the NPC has been met. Other levels compare with the level held: at
// level 3, rows 1 to 3 are active and row 4 is not. With a null entry or a locked NPC no level is
// active, whatever level the entry holds.
bool MenPaiYourenluAttributeGroup::IsActive(const ResDef::MenPaiNpcHaoGanConfig& row,
                                            const net::CSMenPaiNpcEntry* entry) {
  if (entry == nullptr) return false;
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  if (!data.MenPaiNpcIsUnlock(entry->MenPaiNpcID)) return false;
  if (row.HaoGanDuLv == 0) return data.MenPaiNpcIsMeet(entry->MenPaiNpcID);
  return entry->HaoGanDuLv >= row.HaoGanDuLv;
}

void MenPaiYourenluAttributeGroup::Init(const ResDef::MenPaiNpcHaoGanConfig& row, const net::CSMenPaiNpcEntry* entry,
                                        const ResDef::MenPaiNpcHaoGanConfig* previous, bool listRow) {
  MenPaiUIHelper::SetHaoGanName(*m_textTitle, row.HaoGanName, row.TopColor, row.BottomColor);
  std::vector<std::string> lines;
  for (const auto& attr : row.Attr) {
    if (attr.DataType != 0) lines.push_back(MenPaiUIHelper::AttrLine(attr));
  }
  // A level without bonuses still gets one placeholder line, which the height calculation of the
  // next level counts on.
  if (lines.empty()) lines.push_back(G::R(TextDefine::ID_LABEL_COMM_NONE));
  FillList(m_attributeList, lines.size(), &m_tfAttrRoot->GetTransform(), m_itemAttribute,
           [&lines](MenPaiYourenluAttributeItem& item, size_t i) { item.SetText(lines[i]); });
  m_active = IsActive(row, entry);
  UICommonCfg::SetSprite(*m_imgLine, listRow ? (m_active ? "yrl_img_jindu_03" : "yrl_img_jindu_04")
                                             : (m_active ? "yrl_img_jindu_01" : "yrl_img_jindu_02"));
  UICommonCfg::SetSprite(*m_imgActive, m_active ? "yrl_img_jh" : "yrl_img_wjh");
  // The first level has no previous one and hides this line. For the others its length follows the
  // text of the previous level, not of this one.
  m_rectActiveLine->GetNode().SetActive(previous != nullptr);
  if (previous != nullptr) {
    // Each text line adds 25 to a base of 20: two bonuses give 70 and one gives 45. No bonuses
    // also give 45, because that level shows the single placeholder line.
    const size_t k = AttrCount(*previous);
    m_rectActiveLine->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                                k == 0 ? 45.0f : 25.0f * static_cast<float>(k) + 20.0f);
  }
  // Both optional nodes are used by the attribute window alone; a list row hides them if it has
  // them. The top level, with NeedHaoGanDu 0, has no level after it and so no bottom line.
  if (m_goHasActive != nullptr) m_goHasActive->SetActive(!listRow && m_active);
  if (m_goBottomLine != nullptr) m_goBottomLine->SetActive(!listRow && row.NeedHaoGanDu != 0);
}

// ---- one NPC of the list ----

void MenPaiYourenluItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textMenpai, "m_textMenpai");
  Bind(m_textNpc, "m_textNpc");
  Bind(m_goXiakelingLock, "m_goXiakelingLock");
  Bind(m_goCommonLock, "m_goCommonLock");
  Bind(m_goYuanman, "m_goYuanman");
  Bind(m_btnSwitch, "m_btnSwitch");
  Bind(m_goRedNote, "m_goRedNote");
  Bind(m_goLastGift, "m_goLastGift");
  Bind(m_goPicture, "m_goPicture");
  Bind(m_imgHeart, "m_imgHeart");
  Bind(m_textQinmidu, "m_textQinmidu");
  Bind(m_rectProgress, "m_rectProgress");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_goScrollAttributes, "m_goScrollAttributes");
  Bind(m_tfAttributeContent, "m_tfAttributeContent");
  Bind(m_itemAttributeGroup, "m_itemAttributeGroup");
  m_itemAttributeGroup->SetActive(false);
  // Read before the first draw, while the bar still has its layout width. RefreshHaoGanDu resizes
  // the bar, so a later reading would take a shortened width for the full one.
  m_progressWidth = m_rectProgress->SizeDelta().x;
  auto meet = [this] { ShowMeetTipUI(); };
  auto buyToken = [] { ShowBuyXiaKeLing(); };
  // The class's own OnClick() hides the inherited overloads, so these calls name UIWindowBase to
  // reach the one that takes a node name.
  UIWindowBase::OnClick("m_btnCommonMask", meet);
  UIWindowBase::OnClick("m_btnCommonMeet", meet);
  UIWindowBase::OnClick("m_btnXiakelingMask", buyToken);
  UIWindowBase::OnClick("m_btnXiakelingMeet", buyToken);
  UIWindowBase::OnClick("m_btnSwitch", [this] {
    if (m_info == nullptr) return;
    // The flag sits in the window's list entry, not in the item, so RefreshView keeps the side
    // shown until RefreshData creates new entries.
    m_info->IsShowAttribute = !m_info->IsShowAttribute;
    RefreshAttributeShow();
  });
  BindClickEvent([](MenPaiYourenluItem& item) { item.OnClick(); });
}

// Keeps the pointer without copying the data, so the window's list must stay in place while the
// item uses it.
void MenPaiYourenluItem::Init(YourenluNpcShowData* info) {
  m_info = info;
  RefreshView();
}

// Can be called at any time to redraw from the bound entry and the current manager state. An NPC
// missing from the table, or one without a sect row, leaves the item as it was last drawn.
void MenPaiYourenluItem::RefreshView() {
  if (m_info == nullptr) return;
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  const uint32_t npcId = m_info->NpcEntry.MenPaiNpcID;
  const ResDef::MenPaiNpcConfig* npc = cfg.GetNpcCfg(npcId);
  const ResDef::MenPaiBaseConfig* sect = npc == nullptr ? nullptr : cfg.GetMenPaiBaseCfg(npc->MenPaiID);
  if (sect == nullptr) return;
  m_textMenpai->SetText(sect->Name);
  m_textNpc->SetText(npc->Name);
  UICommonCfg::SetSprite(*m_imgIcon, npc->HalfBodyIcon);
  auto& picture = engine::ui::RectTransform::Of(m_imgIcon->GetNode());
  // Only the horizontal offset comes from the table; the vertical one stays as the layout set it.
  picture.SetAnchoredPosition({npc->YourenluPosX, picture.AnchoredPosition().y});
  const bool unlocked = data.MenPaiNpcIsUnlock(npcId);
  const bool token = HaveXiaKeLing();
  // At most one lock shows. A locked NPC shows the token lock while the player lacks the token,
  // and the common lock once the token is held.
  m_goXiakelingLock->SetActive(!unlocked && !token);
  m_goCommonLock->SetActive(!unlocked && token);
  m_goLastGift->SetActive(unlocked && data.MenPaiNpcIsLastGift(npcId));
  m_btnSwitch->SetActive(unlocked);
  m_goRedNote->SetActive(data.IsShowNpcRed(npcId));
  RefreshHaoGanDu();
  RefreshAttributeShow();
}

// Reads m_info without a null test, as RefreshAttributeShow does, so callers must test it first.
void MenPaiYourenluItem::RefreshHaoGanDu() {
  const net::CSMenPaiNpcEntry& entry = m_info->NpcEntry;
  const HaoGanBar bar = MenPaiUIHelper::GetHaoGanBar(entry.MenPaiNpcID, entry.HaoGanDuLv, entry.HaoGanDu);
  // Without a level row there is no name, colour or maximum to read, so fixed values are drawn.
  // The text 0/10 agrees with the denominator of 10 that HaoGanBar uses for a maximum of 0.
  if (bar.row == nullptr) {
    UICommonCfg::SetSprite(*m_imgHeart, "mp_img_smps");
    MenPaiUIHelper::SetHaoGanName(*m_textQinmidu, G::R(TextDefine::LabelId21180125), "F1ECE3", "F1ECE3");
    m_textProgress->SetText("0/10");
    MenPaiUIHelper::SetBarWidth(*m_rectProgress, m_progressWidth, 0, true, kLadderSliver);
    return;
  }
  MenPaiUIHelper::DrawHaoGanBar(bar, *m_imgHeart, *m_textQinmidu, *m_textProgress, *m_rectProgress, m_progressWidth,
                                kLadderSliver);
}

// The full-favour mark belongs to the picture side and goes away with it. The ladder is filled
// only while it is visible; flipping the item calls this again, so the ladder is then built from
// current data.
void MenPaiYourenluItem::RefreshAttributeShow() {
  const bool ladder = m_info->IsShowAttribute;
  m_goYuanman->SetActive(!ladder && MenPaiSys::Instance().IsNpcHaoGanMax(m_info->NpcEntry.MenPaiNpcID));
  m_goPicture->SetActive(!ladder);
  m_goScrollAttributes->SetActive(ladder);
  if (ladder) RefreshAttribute();
}

void MenPaiYourenluItem::RefreshAttribute() {
  const auto* rows = MenPaiCfgMgr::Instance().GetHaoGanCfgList(m_info->NpcEntry.MenPaiNpcID);
  // An NPC without rows gives a count of 0, which leaves the fill callback no index at which to
  // dereference `rows`.
  const size_t count = rows == nullptr ? 0 : rows->size();
  FillList(m_attributeGroupList, count, &m_tfAttributeContent->GetTransform(), m_itemAttributeGroup,
           [&](MenPaiYourenluAttributeGroup& group, size_t i) {
             group.Init(*(*rows)[i], &m_info->NpcEntry, i == 0 ? nullptr : (*rows)[i - 1], true);
           });
}

// The unlock test comes first, so an unlocked NPC opens the gift window even without the token.
// Only for a locked one does the token decide between the meeting prompt and the purchase window.
void MenPaiYourenluItem::OnClick() {
  if (m_info == nullptr) return;
  if (MenPaiDataMgr::Instance().MenPaiNpcIsUnlock(NpcId())) {
    OpenNpcGiftUI();
  } else if (HaveXiaKeLing()) {
    ShowMeetTipUI();
  } else {
    ShowBuyXiaKeLing();
  }
}

void MenPaiYourenluItem::OpenNpcGiftUI() {
  // Only opening the last-gift NPC hides the red mark; opening another one leaves it alone.
  if (MenPaiDataMgr::Instance().MenPaiNpcIsLastGift(NpcId())) MenPaiDataMgr::Instance().HideYourenluRed();
  if (auto* ui = GameEvent::Get<IMenPaiUI>()) ui->ShowNpcGiftUI(NpcId(), false);
}

// Tests the token itself because the two common-lock buttons call it directly, without passing
// through OnClick.
void MenPaiYourenluItem::ShowMeetTipUI() {
  if (m_info == nullptr || !HaveXiaKeLing()) return;
  const auto currency = static_cast<ResDef::CurrencyType>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::MenPaiNpcAcquaintanceMoneyType)));
  const uint32_t price = AcquaintancePrice();
  const uint32_t npcId = NpcId();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = G::R(TextDefine::ID_LABEL_XIALV_IS_NOT_FRIEND, price);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle), {});
  // The callback holds copies of the currency, price and NPC id, so it acts on what the prompt
  // showed even if the item is bound to another NPC meanwhile.
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm), [currency, price, npcId] {
                        // Too little currency opens the quick purchase window and sends nothing;
                        // the player has to confirm again afterwards. The request carries only the
                        // NPC id, not the price.
                        if (!ActorHelper::CheckCurrencyEnough(currency, price, false)) {
                          if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
                        } else {
                          MenPaiNetMsgMgr::Instance().XiaLvAcquaintanceReq(npcId);
                        }
                      });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// Collects the inputs for the static overload from the tables and the player's progress. With no
// NPC bound, or no sect row for it, the result is 0.
uint32_t MenPaiYourenluItem::AcquaintancePrice() const {
  if (m_info == nullptr) return 0;
  const ResDef::MenPaiNpcConfig* npc = MenPaiCfgMgr::Instance().GetNpcCfg(NpcId());
  const ResDef::MenPaiBaseConfig* sect =
      npc == nullptr ? nullptr : MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(npc->MenPaiID);
  if (sect == nullptr) return 0;
  return AcquaintancePrice(sect->UnlockChapter, ActorHelper::GetCurUnlockChapterID(1, 1), MeetPriceUnit());
}

// One unit less for each normal chapter passed, down to one unit; chapter 1 counts as 100 passed.
uint32_t MenPaiYourenluItem::AcquaintancePrice(uint32_t unlockChapter, int32_t curChapter, uint32_t unit) {
  // With unlockChapter 5 and unit 10, being at chapter 3 means 2 passed, so 5 + 1 - 2 = 4 steps
  // and a price of 40. At chapter 6, 5 are passed, which leaves 1 step and a price of 10. At
  // chapter 1 the difference is -94, and the lower bound again gives 10.
  const int64_t passed = curChapter == 1 ? 100 : static_cast<int64_t>(curChapter) - 1;
  // Signed 64-bit arithmetic lets the difference fall below zero before the bound of 1 applies; an
  // unsigned subtraction would wrap to a huge number of steps.
  const int64_t steps = std::max<int64_t>(1, static_cast<int64_t>(unlockChapter) + 1 - passed);
  // A product too large for 32 bits becomes the highest price instead of wrapping to a small one
  // in the cast.
  return static_cast<uint32_t>(std::min<int64_t>(steps * unit, UINT32_MAX));
}

// ---- a row of two ----

void MenPaiYourenluItemGroup::ScriptGenerator() {
  engine::Node* root = nullptr;
  Bind(root, "itemRoot");
  // Slot numbers follow the child order of itemRoot, so reordering the nodes changes which NPC
  // appears where. Each direct child is taken as an item, so no decoration may sit beside them.
  for (engine::Transform* child : root->GetTransform().Children()) {
    m_menPaiYourenluItemList.push_back(CreateWidget<MenPaiYourenluItem>(&child->GetNode()));
  }
}

void MenPaiYourenluItemGroup::ShowItem(size_t i, bool shown) {
  if (MenPaiYourenluItem* item = GetItem(i)) item->gameObject()->SetActive(shown);
}

void MenpaiYourenluPropertyItem::ScriptGenerator() {
  Bind(m_textValue, "m_textValue");
  engine::Node* icon = nullptr;
  Bind(icon, "m_imgIcon");
  // The icon is bound only to be hidden: a totals line shows text alone.
  icon->SetActive(false);
}

void MenpaiYourenluPropertyItem::SetText(const std::string& text) { m_textValue->SetText(text); }

// ---- the list window ----

void MenPaiYourenlu::ScriptGenerator() {
  FitNotch("m_rectContainer");
  engine::Node& dropdown = Require("m_ddDropdown");
  m_ddDropdown = &dropdown.GetOrAddComponent<engine::ui::Dropdown>();
  engine::Node* list = FindChild(&dropdown.GetTransform(), "Template");
  engine::Node* label = FindChild(&dropdown.GetTransform(), "Template/Viewport/Content/Item/ItemLabel");
  // A layout without the option list or its label stops the window here, before either null
  // pointer is dereferenced.
  if (list == nullptr || label == nullptr) throw std::runtime_error("MenPaiYourenlu: the filter's option list");
  m_ddDropdown->SetTemplate(list->GetComponent<engine::ui::RectTransform>());
  m_ddDropdown->SetItemText(label->GetComponent<engine::ui::Text>());
  engine::ui::Text* caption = nullptr;
  Bind(caption, "m_textFilter");
  m_ddDropdown->SetCaptionText(caption);
  Bind(m_tfRowRoot, "m_tfRowRoot");
  Bind(m_itemFriendGroup, "m_itemFriendGroup");
  Bind(m_gridZonghe, "m_gridZonghe");
  Bind(m_itemShuxing, "m_itemShuxing");
  m_itemFriendGroup->SetActive(false);
  m_itemShuxing->SetActive(false);
  m_ddDropdown->ClearOptions();
  // An option's position is the filter value that RefreshData passes to GetAllNpcData, so
  // reordering or inserting options changes what the later ones select.
  m_ddDropdown->AddOptions(
      {G::R(TextDefine::ID_LABEL_MENPAI_SHAIXUAN_All), G::R(TextDefine::ID_LABEL_MENPAI_SHAIXUAN_LEADER),
       G::R(TextDefine::ID_LABEL_MENPAI_SHAIXUAN_ELDER), G::R(TextDefine::ID_LABEL_MENPAI_SHAIXUAN_PETERXS),
       G::R(TextDefine::ID_LABEL_MENPAI_SHAIXUAN_BROTHER)});
  // The first option is set without notification and before the listener is added, so no Refresh
  // runs during setup; OnCreate makes the first one.
  m_ddDropdown->SetValueWithoutNotify(0);
  m_ddDropdown->OnValueChanged().AddListener({this, [this](int) { Refresh(); }});
  OnClick("m_btnClose", &MenPaiYourenlu::Close);
}

// Changed NPC data rebuilds the list and the totals. The other two events only redraw the items,
// so a flipped item stays flipped.
void MenPaiYourenlu::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiNpcDataChange, &MenPaiYourenlu::Refresh);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiRedChange, &MenPaiYourenlu::OnRedChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MenPaiYourenlu::RefreshAllItem);
}

void MenPaiYourenlu::OnCreate() { Refresh(); }

// Leaves the rebuild to the dropdown's change listener instead of calling Refresh itself.
void MenPaiYourenlu::SetFilter(int32_t value) { m_ddDropdown->SetValue(value); }

// RefreshData must come first: the items take pointers into the list it fills, and the totals are
// summed from the entries it fetches.
void MenPaiYourenlu::Refresh() {
  RefreshData();
  InitAllItem();
  RefreshZongheShuxing();
}

// A new filter or an NPC change folds every flipped row back.
void MenPaiYourenlu::RefreshData() {
  m_csMenPaiNpcEntryList = MenPaiDataMgr::Instance().GetAllNpcData(static_cast<uint32_t>(m_ddDropdown->Value()));
  m_npcDataList.clear();
  // push_back can move the elements already stored, so items receive their addresses only after
  // this loop has finished, in InitAllItem.
  for (const net::CSMenPaiNpcEntry& entry : m_csMenPaiNpcEntryList) m_npcDataList.push_back({entry, false});
}

void MenPaiYourenlu::InitAllItem() {
  // Rounds up for two to a row: 5 NPCs give 6 / 2 = 3 rows, while an empty list gives 1 / 2 = 0.
  const size_t rows = (m_npcDataList.size() + 1) / kPerRow;
  FillList(m_rows, rows, &m_tfRowRoot->GetTransform(), m_itemFriendGroup,
           [this](MenPaiYourenluItemGroup& row, size_t r) {
             for (size_t i = 0; i < row.Count(); ++i) {
               // With 5 NPCs, row 2 covers indexes 4 and 5. Index 5 is past the end, so that slot
               // is hidden and not bound.
               const size_t at = r * kPerRow + i;
               row.ShowItem(i, at < m_npcDataList.size());
               if (at < m_npcDataList.size()) row.GetItem(i)->Init(&m_npcDataList[at]);
             }
           });
}

void MenPaiYourenlu::RefreshAllItem() {
  for (MenPaiYourenluItemGroup* row : m_rows) {
    for (size_t i = 0; i < row->Count(); ++i) row->GetItem(i)->RefreshView();
  }
}

void MenPaiYourenlu::OnRedChange(MenPaiRedType /*type*/) { RefreshAllItem(); }

void MenPaiYourenlu::RefreshZongheShuxing() {
  const ActorAttrImpactMgr totals = MenPaiDataMgr::Instance().GetAllNpcAttrs(&m_csMenPaiNpcEntryList);
  const auto& impacts = totals.listEffect();
  FillList(m_yourenluList, impacts.size(), &m_gridZonghe->GetTransform(), m_itemShuxing,
           [&impacts](MenpaiYourenluPropertyItem& line, size_t i) {
             const ActorAttrImpactData& impact = *impacts[i];
             const ResDef::AttrDataConfig* def =
                 AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.m_dataType);
             // Either condition is enough for a percentage. A flat impact (m_addType 1) of 12.7 on
             // an attribute not marked as a percentage is floored to 12. If the attribute has no
             // config row, its name is empty and m_addType alone decides the format.
             const bool percent = (def != nullptr && def->IsShowPercent == 1) || impact.m_addType != 1;
             const std::string value = percent ? MenPaiUIHelper::PercentText(impact.m_value)
                                               : std::to_string(static_cast<int64_t>(std::floor(impact.m_value)));
             line.SetText(G::R(TextDefine::LabelId21180124, def == nullptr ? std::string() : def->AttrName, value));
           });
}

// ---- one NPC's ladder ----

void MenpaiYourenluAttrUI::ScriptGenerator() {
  Bind(m_tfAttributeContent, "m_tfAttributeContent");
  Bind(m_itemAttribute, "m_itemAttribute");
  m_itemAttribute->SetActive(false);
  OnClick("m_btnClose", &MenpaiYourenluAttrUI::Close);
}

// An id of 0 draws nothing, so levels from an earlier call would stay.
void MenpaiYourenluAttrUI::Init(uint32_t npcId) {
  m_npcId = npcId;
  RefreshView();
}

void MenpaiYourenluAttrUI::RefreshView() {
  if (m_npcId == 0) return;
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  const ResDef::MenPaiNpcConfig* npc = cfg.GetNpcCfg(m_npcId);
  const auto* rows = cfg.GetHaoGanCfgList(m_npcId);
  // All three lookups must succeed; otherwise the count is 0 and the ladder is filled with no
  // levels.
  const bool known = npc != nullptr && cfg.GetMenPaiBaseCfg(npc->MenPaiID) != nullptr && rows != nullptr;
  // May be null for an NPC without an entry; the levels are then still listed, each as not
  // reached.
  const net::CSMenPaiNpcEntry* entry = MenPaiDataMgr::Instance().GetNcpData(m_npcId);
  FillList(m_haoGanDuList, known ? rows->size() : 0, &m_tfAttributeContent->GetTransform(), m_itemAttribute,
           [&](MenPaiYourenluAttributeGroup& level, size_t i) {
             level.Init(*(*rows)[i], entry, i == 0 ? nullptr : (*rows)[i - 1], false);
           });
}

}  // namespace LumoGame
