/*
 * Shows one talent piece section by section and turns its buttons into network requests.
 * TianFuTipsUI is a thin window that passes the piece to TianFuTipsWidget, which keeps its own
 * copy. RefreshAllInfo first renews that copy from the data manager by GID, then fills each
 * section from it; it runs on Init and again on each equip or talent data event. The button
 * handlers read the same copy, and change nothing locally: the new state comes back through those
 * events.
 */
#include "GameLogic/growth/tianfu/TianFuTipsUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/tianfu/TianFuConfigMgr.h"
#include "GameLogic/growth/tianfu/TianFuConfirm.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Number of entries read from each AttrList, and so the number of rows in the two attribute
// sections; it must not exceed the length of AttrList.
constexpr size_t kAttrEntries = 4;
// The AddType whose values count as plain numbers; any other AddType is shown as a percentage.
constexpr uint8_t kAbsoluteVal = 1;

// Closing goes through the event interface, so neither the widget nor the refine confirmation
// needs a pointer to the window.
void CloseTips() {
  if (auto* ui = GameEvent::Get<ITianFuUI>()) ui->CloseTianFuTipsUI();
}

}  // namespace

// ---- TianFuTipsDesItem ----

void TianFuTipsDesItem::ScriptGenerator() { m_textDes = gameObject()->GetComponent<engine::ui::Text>(); }

// A line as tall as its wrapped text, so that a long description pushes the next heading down instead of running
// over it.
void TianFuTipsDesItem::Init(const std::string& des) {
  if (m_textDes == nullptr) return;
  m_textDes->SetText(des);
  if (auto* element = gameObject()->GetComponent<engine::ui::LayoutElement>()) {
    // Rounded up so that no part of a line is cut, and never below one line: a preferred height of
    // 71.2 gives 72, one of 18 gives 30. The text has to be set first, as the height is measured
    // from it.
    const float height = std::max(kLineHeight, std::ceil(m_textDes->PreferredHeight()));
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
  }
}

void TianFuTipsDesItem::SetColor(const engine::Color& colour) {
  if (m_textDes != nullptr) m_textDes->SetColor(colour);
}

// ---- TianFuTipsWidget ----

void TianFuTipsWidget::ScriptGenerator() {
  Bind(m_imgTopBg, "m_goTop/m_imgTopBg");
  Bind(m_itemEquipTemp, "m_goTop/m_itemEquipTemp");
  Bind(m_textEquipName, "m_goTop/m_textEquipName");
  Bind(m_textFight, "m_goTop/m_vlayGood/m_textFight");
  Bind(m_textType, "m_goTop/m_vlayGood/m_textType");
  Bind(m_textLevel, "m_goTop/m_vlayGood/m_textLevel");
  Bind(m_imgNeed, "m_goTop/m_vlayGood/textNeedNum/m_imgNeed");
  Bind(m_textNeedNum, "m_goTop/m_vlayGood/textNeedNum/m_textNeedNum");
  Bind(m_goDes, "m_goDes");
  Bind(m_goCurPro, "m_goCurPro");
  Bind(m_goAddPro, "m_goAddPro");
  Bind(m_goMaxLvPro, "m_goMaxLvPro");
  Bind(m_rectRemain, "m_goRemain/m_rectRemain");
  Bind(m_textName, "m_goRemain/m_rectRemain/m_textName");
  Bind(m_imgIcon, "m_goRemain/m_rectRemain/m_imgIcon");
  Bind(m_textValue, "m_goRemain/m_rectRemain/m_textValue");
  Bind(m_btnWear, "m_goBtn/m_btnWear");
  Bind(m_btnTiLian, "m_goBtn/m_btnTiLian");
  Bind(m_btnUnWear, "m_goBtn/m_btnUnWear");
  Bind(m_btnLevelUp, "m_goBtn/m_btnLevelUp");
  Bind(m_itemPro, "m_itemPro");
  Bind(m_textDes, "m_textDes");
  OnClick("m_goBtn/m_btnWear", &TianFuTipsWidget::OnWear);
  OnClick("m_goBtn/m_btnTiLian", &TianFuTipsWidget::OnTiLian);
  OnClick("m_goBtn/m_btnUnWear", &TianFuTipsWidget::OnUnWear);
  OnClick("m_goBtn/m_btnLevelUp", &TianFuTipsWidget::OnLevelUp);
}

void TianFuTipsWidget::BindMemberProperty() {
  // These two nodes are only templates for the rows made later, so they stay hidden themselves.
  // m_textDes is the template for both the description line and the QiHun bonus lines.
  m_itemPro->SetActive(false);
  m_textDes->SetActive(false);
  m_equipItem = CreateWidgetByType<EquipItem>(&m_itemEquipTemp->GetTransform(), true);
  if (m_equipItem != nullptr) {
    m_equipItem->transform()->SetAsFirstSibling();
    m_equipItem->transform()->SetLocalPosition({0, 0, 0});
  }
  m_desItem = CreateWidgetByPrefab<TianFuTipsDesItem>(*m_textDes, &m_goDes->GetTransform(), true);
  if (m_desItem != nullptr) m_desItem->transform()->SetLocalPosition({0, 0, 0});
}

void TianFuTipsWidget::RegisterEvent() {
  // A change of worn pieces and a change of talent data arrive as separate events; both need the
  // full refresh, because wearing a piece also changes which buttons are shown.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &TianFuTipsWidget::RefreshAllInfo);
  AddUIEvent(ITianFuUI_Event::UpdateTianFuData, &TianFuTipsWidget::RefreshAllInfo);
}

void TianFuTipsWidget::Init(const TianFuInfo& info) {
  m_tianFuInfo = info;
  RefreshAllInfo();
}

// A piece moved between the bag and a position is a new piece of the model; one that is gone keeps its last look.
void TianFuTipsWidget::ResolvePiece() {
  if (!m_tianFuInfo) return;
  const TianFuDataMgr& data = TianFuDataMgr::Instance();
  const uint32_t gid = m_tianFuInfo->TianFuGID();
  // Worn pieces are asked before the bag, so a GID known to both would be shown as worn. The GID
  // is taken beforehand because the assignment replaces the copy it was read from.
  if (const TianFuInfo* worn = data.GetEquipTianFuInfo(gid)) {
    m_tianFuInfo = *worn;
  } else if (const TianFuInfo* bag = data.GetTianFuInfo(gid)) {
    m_tianFuInfo = *bag;
  }
}

void TianFuTipsWidget::RefreshAllInfo() {
  // The copy is renewed before p is bound to it, so all the sections below describe the same state
  // of the piece.
  ResolvePiece();
  if (!m_tianFuInfo) return;
  const TianFuInfo& p = *m_tianFuInfo;
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(p.ItemID()));
  // Without a goods entry the description keeps its previous text; the other sections are still
  // refreshed.
  if (goods != nullptr && m_desItem != nullptr) m_desItem->Init(goods->Desc);
  RefreshHeader(p);
  RefreshCurPro(p);
  RefreshAddPro(p);
  RefreshMaxLvPro(p);
  RefreshRemain(p);
  // Position 0 means the piece is in the bag. A worn piece can be levelled up or taken off, a bag
  // piece can be worn or refined, so two of the four buttons show at a time.
  const bool worn = p.EquipPos() != 0;
  m_btnLevelUp->SetActive(worn);
  m_btnUnWear->SetActive(worn);
  m_btnWear->SetActive(!worn);
  m_btnTiLian->SetActive(!worn);
}

void TianFuTipsWidget::RefreshHeader(const TianFuInfo& p) {
  const int32_t quality = p.QiYuanQuality();
  const BootyBaseShowData shown =
      BootyHelper::GetBaseShowData(static_cast<int32_t>(p.ItemID()), 1, TianFuInfo::GetBootyItemType());
  if (m_equipItem != nullptr) m_equipItem->RefreshData(shown, 0, 0, {});
  // Kept as a member because OnTiLian puts the name into its confirmation text.
  m_itemName = shown.ItemName;
  m_textEquipName->SetText(m_itemName);
  m_textEquipName->SetColor(UICommonCfg::GetHasOutlineQualityColor(quality));
  UICommonCfg::SetSprite(*m_imgTopBg, UICommonCfg::GetEquipTipQualityImgName(quality));
  // The fight value is floored, not rounded: 1234.9 is shown as 1234.
  m_textFight->SetText(G::R(TextDefine::ID_LABEL_TIANFU_FIGHT) +
                       std::to_string(static_cast<int64_t>(std::floor(p.GetFight()))));
  m_textType->SetText(
      G::R(TextDefine::ID_LABEL_EQUIP_PRO_TYPE, TianFuInfo::GetTianFuTypeName(static_cast<int32_t>(p.DataType()))));
  m_textLevel->SetText(G::R(TextDefine::ID_LABEL_TIANFU_LEVEL) + std::to_string(p.Level()));
  UICommonCfg::SetSprite(*m_imgNeed, UICommonCfg::GetCurrencyIconName(TianFuInfo::GetCurrencyType()));
  m_textNeedNum->SetText(std::to_string(p.GetUpLevelNeedNum()));
}

// Each line shows the value at the piece's level and the gain of the next level, both with strength and bonus.
void TianFuTipsWidget::RefreshCurPro(const TianFuInfo& p) {
  TianFuConfigMgr& cfg = TianFuConfigMgr::Instance();
  const ResDef::QiYuanQiHunAttrConfig* cur = cfg.GetQiYuanQiHunAttrConfig(p.Level(), p.AttrCfgType());
  // With no attribute row for this level the section keeps the lines it had.
  if (cur == nullptr) return;
  const ResDef::QiYuanQiHunAttrConfig* next = cfg.GetQiYuanQiHunAttrConfig(p.Level() + 1, p.AttrCfgType());
  // The QiHun bonus is added to 1 and the strength multiplies the sum: a bonus of 0.2 and a
  // strength of 1.5 give 1.8, so a configured 100 becomes 180.
  const float factor = (1 + p.QiHunBonus()) * p.AttrStrength();
  // Row i always belongs to entry i, and the loop indexes the list without a size check, so it
  // must hold kAttrEntries rows after this call. Rows of empty entries are hidden, not removed,
  // which keeps the two in step.
  AdjustIconNum(m_curProList, kAttrEntries, &m_goCurPro->GetTransform(), m_itemPro);
  for (size_t i = 0; i < kAttrEntries; ++i) {
    const ResDef::ResAttrImpactData& entry = cur->AttrList[i];
    EquipProTipItem* row = m_curProList[i];
    row->gameObject()->SetActive(!IsEmptyTalentAttr(entry));
    if (IsEmptyTalentAttr(entry)) continue;
    const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.DataType);
    const float value = factor * entry.Value;
    // At the last configured level, or where the next level has no such entry, the next value
    // equals the current one; the gain is then 0 and no change is shown.
    const float nextValue =
        next != nullptr && !IsEmptyTalentAttr(next->AttrList[i]) ? factor * next->AttrList[i].Value : value;
    EquipProTipItemParam param;
    param.m_proName = def == nullptr ? std::string() : def->AttrName;
    param.m_val = value;
    // An attribute marked as a percentage in its definition is shown as one whatever its AddType,
    // with the gain unrounded.
    if (def != nullptr && def->IsShowPercent == 1) {
      param.m_isPercent = true;
      param.m_changeVal = nextValue - value;
    } else {
      param.m_isPercent = entry.AddType != kAbsoluteVal;
      // For plain numbers the gain is the difference of the two floored values: 10.6 to 12.3 gives
      // 12 - 10 = 2, not 1.7. From 10.2 to 10.9 it is 0, so that step counts as no change.
      param.m_changeVal = entry.AddType == kAbsoluteVal ? std::floor(nextValue) - std::floor(value) : nextValue - value;
    }
    param.m_change = param.m_changeVal != 0;
    param.m_isShowChangeVal = param.m_change;
    param.m_autoSetArrowIcon = true;
    row->Init(param);
  }
}

void TianFuTipsWidget::RefreshAddPro(const TianFuInfo& p) {
  const net::CSQiHunEntry* entry = p.QiHunEntry();
  // The bonus section needs a QiHun piece that also has its server entry; otherwise it is hidden
  // and its old lines are left untouched.
  m_goAddPro->SetActive(p.IsQiHun() && entry != nullptr);
  if (!p.IsQiHun() || entry == nullptr) return;
  const std::vector<net::CSAddQiYuanAttrEntry>& adds = entry->AddQiYuanAttrList;
  AdjustIconNum(m_addProList, adds.size(), &m_goAddPro->GetTransform(), m_textDes);
  for (size_t k = 0; k < adds.size() && k < m_addProList.size(); ++k) {
    TianFuTipsDesItem* line = m_addProList[k];
    // The template is inactive, so each line in use is switched on explicitly.
    line->gameObject()->SetActive(true);
    // The rate is stored as a fraction and passed to the text as a percentage: 0.25 becomes 25.
    line->Init(G::R(TextDefine::ID_LABEL_TIANFU_PRO_UP, TianFuInfo::GetQiYuanName(adds[k].QiYuanType),
                    adds[k].AddAttrRate * 100));
    line->SetColor(UICommonCfg::GetHasOutlineQualityColor(static_cast<int32_t>(adds[k].Quality)));
  }
}

// The top level is counted on the piece's own attribute plan.
void TianFuTipsWidget::RefreshMaxLvPro(const TianFuInfo& p) {
  const ResDef::QiYuanQiHunAttrConfig* top = nullptr;
  // For a QiHun piece top stays null, which hides the section; a plan with no row for its top
  // level ends the same way.
  if (!p.IsQiHun()) {
    const uint32_t plan = p.AttrCfgType();
    top = TianFuConfigMgr::Instance().GetQiYuanQiHunAttrConfig(TianFuInfo::GetQiYuanQiHunMaxLv(plan), plan);
  }
  m_goMaxLvPro->SetActive(top != nullptr);
  if (top == nullptr) return;
  // The same factor as in RefreshCurPro, so the two sections differ by level alone and can be
  // compared line by line.
  const float factor = (1 + p.QiHunBonus()) * p.AttrStrength();
  AdjustIconNum(m_maxLvProList, kAttrEntries, &m_goMaxLvPro->GetTransform());
  for (size_t i = 0; i < kAttrEntries; ++i) {
    const ResDef::ResAttrImpactData& entry = top->AttrList[i];
    EquipDesItem* line = m_maxLvProList[i];
    line->gameObject()->SetActive(!IsEmptyTalentAttr(entry));
    if (IsEmptyTalentAttr(entry)) continue;
    const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.DataType);
    // Either sign of a percentage is enough: the attribute definition or an AddType other than
    // kAbsoluteVal. Without a definition the name is empty and AddType alone decides.
    const bool percent = (def != nullptr && def->IsShowPercent == 1) || entry.AddType != kAbsoluteVal;
    line->Init(def == nullptr ? std::string() : def->AttrName, factor * entry.Value, percent, true);
  }
}

void TianFuTipsWidget::RefreshRemain(const TianFuInfo& p) {
  const bool worn = p.EquipPos() != 0;
  m_textName->SetText(G::R(worn ? TextDefine::ID_LABEL_TIANFU_REMAIN : TextDefine::ID_LABEL_TIANFU_TILIAN_GET));
  // One row serves two meanings: the cost of the next level for a worn piece, the amount refining
  // returns for a bag piece. The label above switches on the same flag.
  m_textValue->SetText(std::to_string(worn ? p.GetUpLevelNeedNum() : p.GetTiLianGetNum()));
  UICommonCfg::SetSprite(*m_imgIcon, UICommonCfg::GetCurrencyIconName(TianFuInfo::GetCurrencyType()));
  // The label and the number have just changed, so the row is laid out again at once instead of
  // keeping the spacing of the old texts.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectRemain));
}

void TianFuTipsWidget::OnWear() {
  if (!m_tianFuInfo) return;
  const TianFuInfo& p = *m_tianFuInfo;
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  // A QiHun piece has one fixed position and skips the room checks. A QiYuan piece is refused
  // first when the positions are full, then when GetRandomCanEquipPos finds none for its type and
  // returns 0. The tips close in each case, refused or not.
  if (p.IsQiHun()) {
    TianFuNetMgr::Instance().WearQiHunReq(TianFuDataMgr::kQiHunPos, p.TianFuGID());
  } else if (data.CheckEquipPosIsMax()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TIANFU_MAX_POS);
  } else if (const uint32_t pos = data.GetRandomCanEquipPos(p.GetQiYuanType()); pos == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TIANFU_MAX_NUM);
  } else {
    TianFuNetMgr::Instance().WearQiYuanReq(pos, p.TianFuGID());
  }
  CloseTips();
}

void TianFuTipsWidget::OnUnWear() {
  if (m_tianFuInfo) {
    if (m_tianFuInfo->IsQiHun()) {
      // Taking off a QiHun piece needs its position as well as its GID; for a QiYuan piece the GID
      // is enough.
      TianFuNetMgr::Instance().UnWearQiHunReq(m_tianFuInfo->EquipPos(), m_tianFuInfo->TianFuGID());
    } else {
      TianFuNetMgr::Instance().UnWearQiYuanReq(m_tianFuInfo->TianFuGID());
    }
  }
  CloseTips();
}

void TianFuTipsWidget::OnLevelUp() {
  if (!m_tianFuInfo) {
    CloseTips();
    return;
  }
  const TianFuInfo& p = *m_tianFuInfo;
  // Two separate limits with their own messages, and the first one reached decides which is shown.
  // Both are tested before the currency, so a piece at a limit never leads to a message about
  // missing currency.
  if (p.Level() >= p.MaxLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TIANFU_MAX_LIMIT_LV);
    return;
  }
  if (p.IsMaxLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TIANFU_MAX_LV);
    return;
  }
  const auto currency = static_cast<ResDef::CurrencyType>(TianFuInfo::GetCurrencyType());
  // The cost checked is that of the next level alone, matching the single level asked for below.
  // The tips stay open after the request, so the player can go on levelling once the data event
  // has refreshed them.
  if (!ActorHelper::CheckCurrencyEnough(currency, p.GetUpLevelNeedNum(), true)) return;
  if (p.IsQiHun()) {
    TianFuNetMgr::Instance().UpLevelQiHunReq(p.TianFuGID(), 1);
  } else {
    TianFuNetMgr::Instance().QiYuanUpLevelReq(p.TianFuGID(), 1);
  }
}

void TianFuTipsWidget::OnTiLian() {
  if (!m_tianFuInfo) return;
  // GID and kind are copied out for the callback, which does not capture the widget: by the time
  // the player confirms, the widget may be closed or its piece replaced.
  const uint32_t gid = m_tianFuInfo->TianFuGID();
  const bool qiHun = m_tianFuInfo->IsQiHun();
  TianFuConfirm confirm;
  confirm.title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  confirm.content = G::R(TextDefine::ID_LABEL_TIANFU_SURE_TILIAN,
                         UICommonCfg::GetColorDesc(m_itemName, m_tianFuInfo->QiYuanQuality()));
  // The same text serves as the tag and as the visible label, so changing the text entry changes
  // the tag too.
  confirm.showOnceTag = G::R(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE);
  confirm.showOnceText = confirm.showOnceTag;
  confirm.onConfirm = [gid, qiHun] {
    if (qiHun) {
      TianFuNetMgr::Instance().QiHunTiLianReq({gid});
    } else {
      TianFuNetMgr::Instance().QiYuanTiLianReq({gid});
    }
    // The tips close only on confirmation; cancelling leaves them open on the same piece.
    CloseTips();
  };
  confirm.Show();
}

// ---- TianFuTipsUI ----

void TianFuTipsUI::ScriptGenerator() { OnClick("m_btnClose", &TianFuTipsUI::Close); }

void TianFuTipsUI::BindMemberProperty() { m_curTipsWidget = CreateWidget<TianFuTipsWidget>("m_itemProperty"); }

// Any successful item use closes the tips, whichever item it was.
void TianFuTipsUI::RegisterEvent() { AddUIEvent(IShopUI_Event::UseItemSuccessRes, &TianFuTipsUI::Close); }

void TianFuTipsUI::Init(const TianFuInfo& info) {
  if (m_curTipsWidget != nullptr) m_curTipsWidget->Init(info);
}

}  // namespace LumoGame
