/*
 * Fills one row of the martial-arts page from a `WuXueInfo` and turns its buttons into requests.
 * `RefreshData` stores the raw pointer, then `Show` writes the name with the attributes or skill,
 * the buttons with level text and cost, and last the slot icon. A click checks what the client can
 * check, sets a waiting flag and calls `WuXueNetMgr`; the result event clears that flag and plays
 * an effect or a sound. The row does not own the art, which must live as long as the row shows it.
 * `WuXueItemJueJi` adds its own attribute lines to the same content.
 */
#include "GameLogic/martial/martialarts/WuXueItem.h"

#include <memory>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameLogic/martial/martialarts/WuXueNetMgr.h"
#include "GameLogic/martial/martialarts/widgets/GongFaPropertyItem.h"
#include "GameLogic/martial/martialarts/widgets/JueJiGroupItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueEquipItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXuePropertyItem.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/MartialArt.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::WuXueConfigType;

namespace {

// Matches the four entries of the level row's impact array, one attribute line for each.
constexpr int kAttrLines = 4;
constexpr uint32_t kLevelUpGold = 1;
constexpr uint32_t kLevelUpItem = 2;
constexpr uint8_t kFragmentActive = 2;

bool IsKind(uint32_t kind, WuXueConfigType type) { return kind == static_cast<uint32_t>(type); }

// Without a player the role counts as level 1, so an art that needs level 2 or more stays blocked.
int32_t RoleLevel() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 1 : static_cast<int32_t>(player->Level());
}

// The skill hangs on the level row, not on the base row, so its description and cost can change
// from level to level.
const ResDef::SkillBaseConfg* SkillOf(const WuXueInfo& info) {
  const WuXueLevelUpConfigData* level = info.WuXueLevelUpConfigData();
  return level == nullptr ? nullptr
                          : SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(level->SkillID()));
}

// "Name +value" or "Name value" as the technique rows and the windows write an attribute.
std::string AttrLine(const ResDef::ResAttrImpactData& impact) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.DataType);
  const std::string name = def == nullptr ? std::string() : std::string(def->AttrName);
  // Only a value above 0 gets the plus here; 0 or less gets a bare space. Without a definition the
  // name is empty, yet the value is still written.
  return name + (impact.Value > 0 ? " +" : " ") + GongFaPropertyItem::ValueText(impact);
}

// The goods object exists only for the tips window. The lambda holds it by shared pointer because
// the window may open after this function has returned. Id 0 and an item without a config row open
// nothing.
void OpenItemTips(int32_t itemId) {
  if (itemId == 0) return;
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(static_cast<uint32_t>(itemId), 0, 0);
  if (goods->ConfigData() == nullptr || goods->ConfigData()->ItemID() == 0) return;
  UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([goods](EquipPropertyTipsUI* tips) {
    if (tips != nullptr) tips->Init(goods, false, false);
  });
}

void ClickSound() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick); }

}  // namespace

// The shared slot icon takes its art by shared pointer; the rows hold the player's own, which outlive the call.
std::shared_ptr<WuXueInfo> Borrowed(WuXueInfo* info) {
  // Aliasing an empty shared pointer gives one that points at `info` but has no control block: its
  // use count is 0 and dropping it deletes nothing. Copies do not extend the art's life either,
  // and a weak pointer made from it is expired at once.
  return std::shared_ptr<WuXueInfo>(std::shared_ptr<WuXueInfo>{}, info);
}

namespace {}  // namespace

void ShowWuXueCostItemTips(const WuXueInfo& info) {
  const WuXueLevelUpConfigData* level = info.WuXueLevelUpConfigData();
  const WuXueBaseConfigData* base = info.WuXueBaseConfigData();
  if (info.IsActive()) {
    if (level != nullptr) OpenItemTips(level->CostItemID());
  } else if (base != nullptr) {
    OpenItemTips(base->ActiveCostItemID());
  }
}

// ---- WuXueItem ----

void WuXueItem::ScriptGenerator() {
  Bind(m_imgChoose, "m_imgChoose");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_btnLevelUp, "m_btnLevelUp");
  // The images sit on the button nodes, so both buttons must be bound before these two lines.
  // Later code allows for either image being null.
  m_imgActive = m_btnActive->GetComponent<engine::ui::Image>();
  m_imgLevelUp = m_btnLevelUp->GetComponent<engine::ui::Image>();
  Bind(m_textProName, "m_vlayPropertyGo/m_textProName");
  Bind(m_vlayProperty, "m_vlayPropertyGo/m_vlayProperty");
  Bind(m_textProVal, "m_vlayPropertyGo/m_vlayProperty/m_textProVal");
  Bind(m_goForceCost, "m_vlayPropertyGo/m_goForceCost");
  Bind(m_textForceCost, "m_vlayPropertyGo/m_goForceCost/m_textForceCost");
  Bind(m_textCost, "m_textCost");
  Bind(m_imgCost, "m_imgCost");
  Bind(m_textNeedLevel, "m_textNeedLevel");
  Bind(m_textMaxLevel, "m_textMaxLevel");
  Bind(m_textFrom, "m_textFrom");
  Bind(m_goDianCang, "m_goDianCang");
  OnClick("m_btnActive", &WuXueItem::OnClickActiveBtn);
  OnClick("m_btnLevelUp", &WuXueItem::OnClickLevelUpBtn);
  OnClick("m_imgCost", &WuXueItem::ShowItemDetailUI);
}

void WuXueItem::BindMemberProperty() {
  m_wuXueEquipItem = CreateWidgetByType<WuXueEquipItem>(&Require("m_goWuXueNode").GetTransform(), true);
  if (m_wuXueEquipItem != nullptr) m_wuXueEquipItem->BindClickEvent([this](WuXueEquipItem&) { ShowWuXueDetailUI(); });
  // This node is both the template of the attribute lines and the text of the skill description,
  // so it stays hidden until `ShowProperty` picks the second use.
  m_textProVal->GetNode().SetActive(false);
}

void WuXueItem::RegisterEvent() {
  // The results carry only success or failure, no art id, so a row knows its own reply by its
  // waiting flag.
  AddUIEvent(IWuXueUI_Event::WuXueLvUpResult, &WuXueItem::PlayLevelUpEffect);
  AddUIEvent(IWuXueUI_Event::WuXueActiveResult, &WuXueItem::WuXueActiveResult);
}

void WuXueItem::RefreshData(WuXueInfo* info, bool curEquip, bool hasEquip) {
  if (info == nullptr) return;
  m_wuXueInfo = info;
  m_curEquipped = curEquip;
  m_hasEquipped = hasEquip;
  m_goDianCang->SetActive(false);
  Show();
}

void WuXueItem::RefreshDataFromZhaoshi(WuXueInfo* info, bool curEquip, bool hasEquip) {
  // Must run first: it ends in `ShowWuXueState`, which switches the same buttons and texts on by
  // the art's state. The lines below then hide them, leaving a row without cost or actions. The
  // call is virtual, so a `WuXueItemJueJi` fills its group lines here too.
  RefreshData(info, curEquip, hasEquip);
  if (info == nullptr) return;
  m_btnActive->SetActive(false);
  m_btnLevelUp->SetActive(false);
  m_textCost->GetNode().SetActive(false);
  m_imgCost->GetNode().SetActive(false);
  m_textNeedLevel->GetNode().SetActive(false);
  m_textMaxLevel->GetNode().SetActive(false);
  m_textFrom->GetNode().SetActive(!info->IsActive());
}

void WuXueItem::ShowChooseImg(bool show) { m_imgChoose->SetActive(show); }

void WuXueItem::Show() {
  ShowProperty();
  ShowWuXueState();
  if (m_wuXueEquipItem == nullptr) return;
  m_wuXueEquipItem->SetIsAllowLock(true);
  m_wuXueEquipItem->Init(Borrowed(m_wuXueInfo), m_curEquipped, m_hasEquipped, {});
}

void WuXueItem::ShowProperty() {
  const WuXueBaseConfigData* base = m_wuXueInfo->WuXueBaseConfigData();
  const WuXueLevelUpConfigData* level = m_wuXueInfo->WuXueLevelUpConfigData();
  const std::string name = base == nullptr ? std::string() : base->WuXueName();
  m_textProName->SetText(name + G::R(TextDefine::ID_LABEL_WUXUE_LEVEL, m_wuXueInfo->WuXueLevel()));
  auto* layout = m_vlayProperty->GetComponent<engine::ui::VerticalLayoutGroup>();
  // Changes the top padding alone: the current padding is read, edited and written back, so the
  // other three sides keep the prefab's values.
  auto setTop = [layout](int top) {
    if (layout == nullptr) return;
    engine::ui::RectOffset padding = layout->Padding();
    padding.top = top;
    layout->SetPadding(padding);
  };
  const uint32_t kind = base == nullptr ? 1 : base->WuXueType();
  if (IsKind(kind, WuXueConfigType::ZhaoShi) || IsKind(kind, WuXueConfigType::DianCang)) {
    m_goForceCost->SetActive(true);
    setTop(0);
    const ResDef::SkillBaseConfg* skill = SkillOf(*m_wuXueInfo);
    m_textProVal->GetNode().SetActive(true);
    m_textProVal->SetText(skill == nullptr ? std::string() : std::string(skill->SkillDesc));
    m_textForceCost->SetText(skill == nullptr ? std::string() : std::to_string(skill->CostMP));
    // Asks for zero attribute lines, because this row may have shown an art of another kind before
    // and would otherwise keep its lines next to the skill text.
    AdjustIconNum(m_proList, 0, &m_vlayProperty->GetTransform(), &m_textProVal->GetNode());
    return;
  }
  m_textProVal->GetNode().SetActive(false);
  m_goForceCost->SetActive(false);
  setTop(20);
  AdjustIconNum(m_proList, kAttrLines, &m_vlayProperty->GetTransform(), &m_textProVal->GetNode());
  const auto* impacts = level == nullptr ? nullptr : level->ImpactData();
  // Walks the lines, not the entries, so a line left over from an earlier art is hidden when its
  // entry is unused. With entries 0 and 1 filled and 2 and 3 of type 0, the first two lines show
  // and the last two are switched off.
  for (size_t i = 0; i < m_proList.size(); ++i) {
    const bool shown =
        impacts != nullptr && i < impacts->size() && (*impacts)[i].DataType != 0 && (*impacts)[i].Value != 0;
    m_proList[i]->gameObject()->SetActive(shown);
    if (shown) m_proList[i]->ShowProperty(AttrLine((*impacts)[i]));
  }
}

// A not-learnt art shows its learn button: its press and its grey state are what the row offers for it.
void WuXueItem::ShowWuXueState() {
  const bool active = m_wuXueInfo->IsActive();
  m_btnLevelUp->SetActive(active);
  m_btnActive->SetActive(!active);
  const WuXueBaseConfigData* base = m_wuXueInfo->WuXueBaseConfigData();
  m_textFrom->SetText(base != nullptr && base->WuXueBaseConfig() != nullptr ? base->WuXueBaseConfig()->FromDesc
                                                                            : std::string());
  // Has to follow the two button lines above, since at the highest level it hides the level-up
  // button they have just shown.
  SetNeedLevelState();
  ShowCostItemAndCount();
}

void WuXueItem::SetNeedLevelState() {
  const bool active = m_wuXueInfo->IsActive();
  const WuXueLevelUpConfigData* level = m_wuXueInfo->WuXueLevelUpConfigData();
  // -1 stands both for the highest level and for a missing level holder. A learnt art then shows
  // the highest-level text and no button, while one not yet learnt keeps its learn button and
  // source text.
  const int32_t need = level == nullptr ? -1 : level->NeedRoleLevel();
  if (need == -1) {
    SetTextState(false, false, true, active);
    m_btnLevelUp->SetActive(false);
    if (active) m_btnActive->SetActive(false);
    return;
  }
  if (!active) {
    SetTextState(false, false, false, false);
    const WuXueBaseConfigData* base = m_wuXueInfo->WuXueBaseConfigData();
    const int32_t held = base == nullptr ? 0 : static_cast<int32_t>(ActorHelper::GetItemNum(base->ActiveCostItemID()));
    // Grey is only a look and does not stop the press, so `OnClickActiveBtn` makes its own check.
    // With 7 of 10 needed items held, 7 < 10 greys the button; at 10 it is normal again. Without a
    // base holder it is not greyed.
    if (m_imgActive != nullptr)
      UISpriteHelper::SetGray(*m_imgActive, base != nullptr && held < base->ActiveCostItemNum());
    return;
  }
  // Reaching the level exactly is enough: with a need of 25, role level 24 shows the needed level
  // and a grey button, while 25 gives 25 < 25, false, and shows the cost instead.
  const bool short_ = RoleLevel() < need;
  if (short_) m_textNeedLevel->SetText(G::R(TextDefine::ID_LABEL_WUXUE_NEED_ROLE_LV, need));
  SetTextState(!short_, short_, false, true);
  if (m_imgLevelUp != nullptr) UISpriteHelper::SetGray(*m_imgLevelUp, short_);
}

// At most one of cost, needed level and highest level shows, and only for a learnt art; two flags
// set together hide all three. An art not learnt shows just its source text, whatever the other
// flags say. For example, (true, false, false, true) leaves the cost text and its icon alone
// visible.
void WuXueItem::SetTextState(bool cost, bool needLv, bool maxLv, bool isActive) {
  const bool showCost = cost && isActive && !needLv && !maxLv;
  m_textCost->GetNode().SetActive(showCost);
  m_imgCost->GetNode().SetActive(showCost);
  m_textNeedLevel->GetNode().SetActive(isActive && needLv && !maxLv && !cost);
  m_textMaxLevel->GetNode().SetActive(isActive && maxLv && !needLv && !cost);
  m_textFrom->GetNode().SetActive(!isActive);
}

// Writes only the content of the cost text and icon. Whether they are visible was settled by
// `SetTextState` just before, so a hidden cost may still be filled.
void WuXueItem::ShowCostItemAndCount() {
  const WuXueLevelUpConfigData* level = m_wuXueInfo->WuXueLevelUpConfigData();
  const WuXueBaseConfigData* base = m_wuXueInfo->WuXueBaseConfigData();
  int32_t itemId = 0;
  int32_t need = 0;
  if (m_wuXueInfo->IsActive() && level != nullptr && level->LevelUpType() == kLevelUpGold) {
    UICommonCfg::SetSprite(*m_imgCost,
                           UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_GOLD)));
    // Clamped before the cast, because -1 as an unsigned 32-bit number would become 4294967295 and
    // no purse would cover it.
    const auto gold = static_cast<uint32_t>(std::max(level->NeedGoldNum(), 0));
    const bool enough = ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_GOLD, gold, false);
    m_textCost->SetText(enough ? std::to_string(gold) : lumo::Format("<color=#FF0000>{0}</color>", gold));
    return;
  }
  if (m_wuXueInfo->IsActive()) {
    if (level != nullptr && level->LevelUpType() != kLevelUpItem) return;
    itemId = level == nullptr ? 0 : level->CostItemID();
    need = level == nullptr ? 0 : level->CostItemNum();
  } else if (base != nullptr) {
    itemId = base->ActiveCostItemID();
    need = base->ActiveCostItemNum();
  }
  // Equal counts are enough: 5 held of 5 needed takes the first text, 3 of 5 the second. Both
  // texts receive held first, then needed.
  const auto held = static_cast<int32_t>(ActorHelper::GetItemNum(static_cast<uint32_t>(itemId)));
  m_textCost->SetText(
      G::R(held >= need ? TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB : TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB,
           held, need));
  UICommonCfg::SetSprite(*m_imgCost,
                         UICommonCfg::ItemCfgIconNameBySex(ItemConfigMgr::Instance().GetGoodsConfig(itemId)));
}

void WuXueItem::OnClickLevelUpBtn() {
  if (m_wuXueInfo == nullptr) return;
  const WuXueLevelUpConfigData* level = m_wuXueInfo->WuXueLevelUpConfigData();
  // A need of -1 is below every role level, so the level check lets it pass; at the highest level
  // it is the hidden button that keeps the player from getting here.
  const int32_t need = level == nullptr ? -1 : level->NeedRoleLevel();
  if (RoleLevel() < need) {
    UIManager::ShowErrTips(G::R(TextDefine::ID_LABEL_WUXUE_ROLE_LEVEL_NOT_ENOUGH));
    ClickSound();
    return;
  }
  const uint32_t id = m_wuXueInfo->WuXueID();
  // Gold is the path of every type but 2, and of a holder without a row the type reads 2, so that
  // case goes on to the item check.
  if (level != nullptr && level->LevelUpType() != kLevelUpItem) {
    if (!ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_GOLD,
                                          static_cast<uint32_t>(std::max(level->NeedGoldNum(), 0)), true)) {
      ClickSound();
      return;
    }
    m_isLevelUp = true;
    WuXueNetMgr::Instance().UpWuXueLvReq(id);
    return;
  }
  const auto itemId = static_cast<uint32_t>(level == nullptr ? 0 : level->CostItemID());
  const auto count = static_cast<uint32_t>(level == nullptr ? 0 : std::max(level->CostItemNum(), 0));
  const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(itemId);
  // When the shop can supply the full count, `CheckItemEnough` decides; otherwise the held count
  // alone does. If 5 are needed and the shop can sell only 3, the second branch runs and fewer
  // than 5 held ends with the error tip.
  if (quick != nullptr && quick->GetCanBuyCnt(count) >= count) {
    if (!ActorHelper::CheckItemEnough(itemId, count, true, false)) {
      ClickSound();
      return;
    }
  } else if (ActorHelper::GetItemNum(itemId) < count) {
    UIManager::ShowErrTips(G::R(TextDefine::ID_LABEL_WUXUE_ROLE_ITEM_NOT_ENOUGH_LEVELUP));
    ClickSound();
    return;
  }
  // Set before the request, so that a failure reported during the call still finds the row
  // waiting; set afterwards, the flag could stay on with no reply left to clear it.
  m_isLevelUp = true;
  WuXueNetMgr::Instance().UpWuXueLvReq(id);
}

void WuXueItem::OnClickActiveBtn() {
  if (m_wuXueInfo == nullptr) return;
  const WuXueBaseConfigData* base = m_wuXueInfo->WuXueBaseConfigData();
  // Only activation type 2 has its item count checked on the client; other types, and an art
  // without a base holder, go straight to the request.
  if (base != nullptr && base->ActiveType() == kFragmentActive &&
      static_cast<int32_t>(ActorHelper::GetItemNum(static_cast<uint32_t>(base->ActiveCostItemID()))) <
          base->ActiveCostItemNum()) {
    UIManager::ShowErrTips(G::R(TextDefine::ID_LABEL_WUXUE_ROLE_ITEM_NOT_ENOUGH_ACTIVE));
    ClickSound();
    return;
  }
  m_isActive = true;
  WuXueNetMgr::Instance().StudyWuXueReq(m_wuXueInfo->WuXueID());
}

void WuXueItem::PlayLevelUpEffect(bool success) {
  if (!m_isLevelUp) return;
  // Cleared before anything else, so one request yields one effect or sound and a later result for
  // another row is ignored here.
  m_isLevelUp = false;
  if (!success) {
    ClickSound();
  } else if (m_wuXueEquipItem != nullptr) {
    m_wuXueEquipItem->PlayLevelUpEffect();
  }
}

void WuXueItem::WuXueActiveResult(bool success) {
  if (!m_isActive) return;
  m_isActive = false;
  AudioSys::GameMgr().PlayUISoundEffect(success ? SysSoundWuXueActive : SysSoundClick);
}

void WuXueItem::ShowItemDetailUI() {
  if (m_wuXueInfo != nullptr) ShowWuXueCostItemTips(*m_wuXueInfo);
}

void WuXueItem::ShowWuXueDetailUI() {
  if (m_wuXueInfo == nullptr) return;
  // The detail window is for learnt arts only; pressing the icon of any other art gives a short
  // message instead.
  if (!m_wuXueInfo->IsActive()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180063);
    return;
  }
  if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowWuXueDetailUI(m_wuXueInfo->WuXueID(), WuXueInfo{});
}

// ---- WuXueItemJueJi ----

void WuXueItemJueJi::ScriptGenerator() {
  // The base binds first because this row contains the whole layout of the plain one and only adds
  // the group nodes.
  WuXueItem::ScriptGenerator();
  Bind(m_rectGroup, "m_rectGroup");
  Bind(m_itemGroup, "m_rectGroup/m_itemGroup");
}

void WuXueItemJueJi::RefreshData(WuXueInfo* info, bool curEquip, bool hasEquip) {
  WuXueItem::RefreshData(info, curEquip, hasEquip);
  // The base ignores a null `info` and keeps the art it had, so the member is tested here rather
  // than the argument.
  if (m_wuXueInfo == nullptr) return;
  m_itemGroup->SetActive(false);
  std::vector<ResDef::ResAttrImpactData> lines;
  if (const WuXueLevelUpConfigData* level = m_wuXueInfo->WuXueLevelUpConfigData()) {
    if (const auto* impacts = level->ImpactData()) {
      for (const auto& impact : *impacts) {
        if (impact.DataType != 0) lines.push_back(impact);
      }
    }
  }
  FillList(m_groupItems, lines.size(), &m_rectGroup->GetTransform(), m_itemGroup,
           [&](JueJiGroupItem& line, size_t i) { line.RefreshData(lines[i].DataType, lines[i].Value); });
}

}  // namespace LumoGame
