/*
 * Draws the treasure cell and the small pieces that the treasure windows share. A list cell copies
 * an entry, ShowEntry turns it into icon, stars, kind, name and level, and the cell then adds its
 * lock look, red dot and click. That order matters, because SetLock tints the stars that exist at
 * that moment and sets the effect node's visibility last. The text helpers at the end are shared
 * so that lines, costs and filters read the same in each window that uses them.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The two tints of the lock look; white is what an unlocked cell is put back to.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The null tests let SetLock run over a whole list of parts without checking each one.
void Tint(engine::ui::Image* image, const engine::Color& color) {
  if (image != nullptr) image->SetColor(color);
}

void Tint(engine::ui::Text* text, const engine::Color& color) {
  if (text != nullptr) text->SetColor(color);
}

}  // namespace

// ---- FaBaoEffectSlot ----

void FaBaoEffectSlot::Set(uint32_t faBaoId, engine::Node& holder) {
  // The old effect is removed before the new row is looked up. A treasure that has no row, or an
  // EffectID of 0, therefore leaves the slot empty and not with the previous treasure's effect.
  Clear();
  const ResDef::FaBaoNewBaseConfig* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(faBaoId);
  if (row == nullptr || row->EffectID == 0) return;
  m_effectGo = UIEffectHelper::CreateUIEffectGoById(row->EffectID, &holder.GetTransform());
}

// Resetting the pointer makes a second call harmless. That is needed because the owners clear the
// slot in OnDestroy and its destructor clears it again.
void FaBaoEffectSlot::Clear() {
  if (m_effectGo != nullptr) UIEffectHelper::DestroyGoUiEffect(m_effectGo);
  m_effectGo = nullptr;
}

// ---- FaBaoNewItemStar ----

void FaBaoNewItemStar::ScriptGenerator() { Bind(m_icon, "Image"); }

void FaBaoNewItemStar::SetGray(bool isGray) { m_icon->SetColor(isGray ? kGrey : kWhite); }

// ---- FaBaoNewItem ----

void FaBaoNewItem::ScriptGenerator() {
  // Most parts lie under "Item", which also takes the click, but m_imgFill and m_goRedPoint are
  // looked up directly under the cell.
  Bind(m_imgBg, "Item/m_imgBg");
  Bind(m_goEffect, "Item/m_goEffect");
  Bind(m_imgIcon, "Item/m_imgIcon");
  Bind(m_goBattle, "Item/m_goBattle");
  Bind(m_goStars, "Item/m_goStars");
  Bind(m_itemStar, "Item/m_goStars/m_itemStar");
  Bind(m_imgType, "Item/m_imgType");
  Bind(m_textType, "Item/m_imgType/m_textType");
  Bind(m_textName, "Item/m_textName");
  Bind(m_sliderProgress, "Item/m_sliderProgress");
  Bind(m_imgProgress, "Item/m_sliderProgress/m_imgProgress");
  Bind(m_imgFill, "m_imgFill");
  Bind(m_textProgress, "Item/m_sliderProgress/m_textProgress");
  Bind(m_imgSuiPian, "Item/m_sliderProgress/m_imgSuiPian");
  Bind(m_textLevel, "Item/m_textLevel");
  Bind(m_goRedPoint, "m_goRedPoint");
  // The star node is only the pattern for SetStarsCount and must not show itself. The red dot
  // starts hidden until a list asks for it.
  m_itemStar->SetActive(false);
  m_goRedPoint->SetActive(false);
  OnClick("Item", &FaBaoNewItem::OnClickBtn);
}

void FaBaoNewItem::SetBattleActive(bool active) { m_goBattle->SetActive(active); }
void FaBaoNewItem::SetEffectActive(bool active) { m_goEffect->SetActive(active); }
void FaBaoNewItem::SetIconImage(const std::string& spriteName) {
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, spriteName);
}
void FaBaoNewItem::SetIconScale(float scale) {
  m_imgIcon->GetNode().GetTransform().SetLocalScale(engine::Vec3(scale, scale, scale));
}
void FaBaoNewItem::SetStarsActive(bool active) { m_goStars->SetActive(active); }
// A negative count is raised to 0 before the cast, as -1 would turn into an enormous number of
// stars.
void FaBaoNewItem::SetStarsCount(int32_t count) {
  AdjustIconNum(m_stars, static_cast<size_t>(std::max(count, 0)), &m_goStars->GetTransform(), m_itemStar);
}
void FaBaoNewItem::SetTypeActive(bool active) { m_imgType->GetNode().SetActive(active); }

void FaBaoNewItem::SetType(int32_t kind) {
  // An unknown kind gives an empty name, and the label then keeps its present text.
  const std::string name = FaBaoNewText::KindName(kind);
  if (!name.empty()) m_textType->SetText(name);
}

void FaBaoNewItem::SetName(const std::string& text) { m_textName->SetText(text); }

void FaBaoNewItem::SetLevel(uint32_t level) {
  // Level 0 clears the label instead of showing a zero.
  m_textLevel->SetText(level == 0 ? std::string() : G::R(TextDefine::LabelId21180249, level));
}

// The name moves with the bar: at -86 while the bar is shown and at -98, 12 units away, when it is
// hidden.
void FaBaoNewItem::SetProgressActive(bool active) {
  m_sliderProgress->SetActive(active);
  engine::ui::RectTransform::Of(m_textName->GetNode()).SetAnchoredPosition({0, active ? -86.0f : -98.0f});
}

// The text shows the real numbers while the bar is kept within 0 and 1: 3 of 10 gives 0.3, and 12
// of 10 reads "12/10" with a full bar. A maximum below 1 also gives a full bar, which avoids
// dividing by zero.
void FaBaoNewItem::SetProgress(int32_t cur, int32_t max) {
  m_textProgress->SetText(lumo::Format("{0}/{1}", cur, max));
  const float value = max < 1 ? 1.0f : std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f);
  if (auto* slider = m_sliderProgress->GetComponent<engine::ui::Slider>()) slider->SetValue(value);
}

// Goes from the treasure to its chip item and takes that item's icon. If either lookup fails, the
// picture stays as it was.
void FaBaoNewItem::SetSuiPianIcon(uint32_t faBaoId) {
  const ResDef::FaBaoNewBaseConfig* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(faBaoId);
  if (row == nullptr) return;
  auto item = ItemConfigDataMgr::Instance().GetItemConfig(row->ChipID);
  if (item) UISpriteHelper::Instance().SetSprite(*m_imgSuiPian, item->IconName());
}

// Sets every tinted part in both directions, so a reused cell loses its grey look when it is
// unlocked. The name is the exception: it has its own pair of colours instead of the grey and
// white tint.
void FaBaoNewItem::SetLock(bool isLock) {
  const engine::Color& color = isLock ? kGrey : kWhite;
  for (engine::ui::Image* image : {m_imgBg, m_imgIcon, m_imgType, m_imgProgress, m_imgFill, m_imgSuiPian}) {
    Tint(image, color);
  }
  // Reaches only the stars made so far, so SetStarsCount has to come before SetLock.
  for (FaBaoNewItemStar* star : m_stars) star->SetGray(isLock);
  for (engine::ui::Text* text : {m_textType, m_textProgress, m_textLevel}) Tint(text, color);
  m_textName->SetColor(UICommonCfg::ParseColor(isLock ? "352A1D" : "654C30"));
  // Overrides an earlier SetEffectActive, so a locked cell hides its effect even if ShowEntry has
  // just turned it on.
  m_goEffect->SetActive(!isLock);
}

void FaBaoNewItem::SetRedPointActive(bool active) { m_goRedPoint->SetActive(active); }

// The id is stored beside the callback and handed back on a click, so one handler can serve many
// cells.
void FaBaoNewItem::SetCallback(Callback callback, uint32_t faBaoId) {
  m_callback = std::move(callback);
  m_faBaoId = faBaoId;
}

void FaBaoNewItem::OnClickBtn() {
  if (m_callback) m_callback(m_faBaoId);
}

// Without a base row nothing is touched. Lock look, red dot and callback are left to the caller,
// because they depend on the list and not on the entry.
void FaBaoNewItem::ShowEntry(const net::CSFaBaoNewEntry& entry) {
  FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
  const ResDef::FaBaoNewBaseConfig* row = cfg.GetFaBaoBaseConfig(entry.FaBaoID);
  if (row == nullptr) return;
  SetBattleActive(FaBaoNewDataMgr::Instance().IsBattle(entry.FaBaoID));
  SetEffectActive(true);
  SetEffect(entry.FaBaoID);
  SetIconImage(row->Icon);
  SetIconScale(cfg.FaBaoIconScale());
  SetStarsActive(true);
  SetStarsCount(static_cast<int32_t>(entry.Star));
  SetTypeActive(true);
  SetType(row->FaBaoType);
  SetName(row->FaBaoName);
  // The level shown comes from the entry's Quality field, while Star only sets the number of
  // stars.
  SetLevel(entry.Quality);
  SetProgressActive(false);
}

// ---- FaBaoNewEntryCell ----

void FaBaoNewEntryCell::ScriptGenerator() { m_item = CreateWidget<FaBaoNewItem>("FaBaoNewItem"); }

// The copy and the flag are set before RefreshView, which the subclass supplies and which draws
// from them.
void FaBaoNewEntryCell::Init(const net::CSFaBaoNewEntry& entry) {
  m_info = entry;
  m_hasInfo = true;
  RefreshView();
}

void FaBaoNewEntryCell::OnCellClick(uint32_t faBaoId) {
  if (!m_hasInfo) return;
  if (auto* ui = GameEvent::Get<IFaBaoNewUI>()) ui->ShowFaBaoNewDevelopUI(faBaoId);
}

// ---- FaBaoGePageUIItem ----

void FaBaoGePageUIItem::RefreshView() {
  // The inner cell is created in ScriptGenerator, so a refresh before that, or before Init, has
  // nothing to draw on or from.
  if (!m_hasInfo || m_item == nullptr) return;
  // ShowEntry would stop on its own for a missing row, but the lines after it would still set the
  // look, dot and click for a treasure that was not drawn.
  if (FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(m_info.FaBaoID) == nullptr) return;
  m_item->ShowEntry(m_info);
  m_item->SetLock(false);
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  m_item->SetRedPointActive(data.CanLvUp(m_info.FaBaoID) || data.CanStarUp(m_info.FaBaoID));
  // Set again on each refresh, so a cell that is given another entry opens that treasure and not
  // the former one.
  m_item->SetCallback([this](uint32_t id) { OnCellClick(id); }, m_info.FaBaoID);
}

// ---- FaBaoNewDevelopStar ----

void FaBaoNewDevelopStar::ScriptGenerator() { Bind(m_goActive, "m_goActive"); }

// Switches only the lit part; the star itself stays visible, so unlit stars still show.
void FaBaoNewDevelopStar::SetActive(bool isActive) { m_goActive->SetActive(isActive); }

// ---- FaBaoNewBattleAttrTextContent ----

void FaBaoNewBattleAttrTextContent::ScriptGenerator() { Bind(m_text, "m_textContent"); }

void FaBaoNewBattleAttrTextContent::SetText(const std::string& text) {
  if (m_text != nullptr) m_text->SetText(text);
}

// ---- FaBaoNewText ----

std::string FaBaoNewText::KindName(int32_t kind) {
  if (kind == 1) return G::R(TextDefine::LabelId21180242);
  if (kind == 2) return G::R(TextDefine::LabelId21180243);
  return {};
}

std::vector<std::string> FaBaoNewText::PropertyLines(uint32_t faBaoId, uint32_t star,
                                                     const std::optional<std::string>& gongMing) {
  std::vector<std::string> lines;
  // The skill line comes before the resonance line. With both texts there are two lines, with one
  // there is one, and the fallback is added only when neither was found, so the result is never
  // empty.
  if (auto skill = FaBaoNewDataMgr::StarSkillDescribe(faBaoId, star)) {
    lines.push_back(G::R(G::R(TextDefine::LabelId21180232, *skill)));
  }
  if (gongMing) lines.push_back(G::R(G::R(TextDefine::LabelId21180233, *gongMing)));
  if (lines.empty()) lines.push_back(G::R(TextDefine::LabelId21180231));
  return lines;
}

std::string FaBaoNewText::HeldNeeded(uint32_t held, uint32_t needed) {
  // Holding exactly the needed amount counts as enough: 5 of 5 takes the second label, 4 of 5 the
  // first.
  return G::R(held < needed ? TextDefine::LabelId21180248 : TextDefine::LabelId21180237, held, needed);
}

engine::ui::Dropdown* FaBaoNewText::MakeFilterDropdown(UIWindowBase& owner, const std::string& path) {
  // Reuses a dropdown already on the node or adds one, then wires its template and texts before
  // any option is filled in.
  auto& dropdown = owner.Require(path).GetOrAddComponent<engine::ui::Dropdown>();
  dropdown.SetTemplate(owner.Require(path + "/Template").GetComponent<engine::ui::RectTransform>());
  dropdown.SetItemText(owner.Require(path + "/Template/Viewport/Content/Item/Label").GetComponent<engine::ui::Text>());
  dropdown.SetCaptionText(owner.Require(path + "/Label").GetComponent<engine::ui::Text>());
  dropdown.ClearOptions();
  // The options stand in the order of their filter values, so the chosen index can be used as the
  // filter type directly. Another order would break that match.
  dropdown.AddOptions({FilterName(0), FilterName(1), FilterName(2)});
  // Choosing the first option silently keeps a listener from being told of a change while the
  // filter is being set up. The shown caption is refreshed separately for that reason.
  dropdown.SetValueWithoutNotify(0);
  dropdown.RefreshShownValue();
  return &dropdown;
}

std::string FaBaoNewText::FilterName(int32_t filterType) {
  if (filterType == 1) return G::R(TextDefine::LabelId21180253);
  if (filterType == 2) return G::R(TextDefine::LabelId21180254);
  return G::R(TextDefine::LabelId21180252);
}

bool FaBaoNewText::OfferQuickBuy(uint32_t itemId, uint32_t held, uint32_t needed) {
  // Having enough, or an item without a quick-buy entry, returns false without calling the shop.
  if (held >= needed) return false;
  const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(itemId);
  if (quick == nullptr) return false;
  // With a limit of 10 and 3 bought, 7 remain. The comparison comes before the subtraction because
  // the counts are unsigned in the result: 12 bought of 10 gives 0 and not a huge number. A limit
  // of 0 is passed on as 0.
  const uint32_t count = quick->m_limitCnt == 0                  ? 0
                         : quick->m_limitCnt > quick->m_buyedCnt ? quick->m_limitCnt - quick->m_buyedCnt
                                                                 : 0;
  if (auto* shop = GameEvent::Get<IShopUI>()) {
    shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(itemId), static_cast<int32_t>(count), 1);
  }
  return true;
}

}  // namespace LumoGame
