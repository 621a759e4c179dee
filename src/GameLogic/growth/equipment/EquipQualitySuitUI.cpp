/*
 * Fills a window that compares the suit bonus in force with the next one, for one of two suit
 * kinds. Switching the tab sets which labels are visible and then runs the show method of that
 * kind, which looks up the table row for the worn pieces and draws the current rows. It then
 * passes the current bonus list to its "next" method, which draws the following row with the
 * gains, or the maximum note. A null list stands for no bonus in force. The bonus lists point into
 * the table rows and are used only while one redraw runs.
 */
#include "GameLogic/growth/equipment/EquipQualitySuitUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/SharedSub.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A suit counts only from this many worn pieces: with five, the window shows no current bonus
// however good the pieces are.
constexpr int32_t kSuitPieces = 6;
constexpr int32_t kLowestNextQuality = 2;
// Any other AddType makes the value read as a percent.
constexpr uint8_t kAbsoluteVal = 1;

template <class Impacts>
EquipQualitySuitUI::ImpactList ListOf(const Impacts& impacts) {
  // Collects addresses, not copies, so the list is valid only as long as the container passed in.
  // Passing a temporary would leave dangling pointers.
  EquipQualitySuitUI::ImpactList list;
  for (const auto& impact : impacts) list.push_back(&impact);
  return list;
}

// The attribute's name, marked when the bonus is a share of the body's own value, and whether it reads as a percent.
std::pair<std::string, bool> NameOf(const ResDef::ResAttrImpactData& impact) {
  // An attribute without a config row gets an empty name and still produces a line; its percent
  // flag then rests on AddType alone.
  const auto* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.DataType);
  std::string name = row ? row->AttrName : "";
  if (impact.AddType == 2) name += G::R(TextDefine::ID_LABEL_STAR_BODY);
  const bool percent = (row && row->IsShowPercent == 1) || impact.AddType != kAbsoluteVal;
  return {name, percent};
}

// The gain over the current suit's record of the same attribute; the last such record decides.
float GainOver(const ResDef::ResAttrImpactData& next, const EquipQualitySuitUI::ImpactList* cur) {
  float gain = 0;
  if (cur == nullptr) return gain;
  for (const auto* record : *cur) {
    // With current records of 80 and then 100 for the attribute and a next value of 120, gain is
    // first 40 and ends as 20. An attribute that the current suit lacks keeps 0, so it is drawn
    // without a gain.
    if (record->DataType == next.DataType) gain = next.Value - record->Value;
  }
  return gain;
}

// Null while there is no current player, so both show methods test the result before reading from
// it.
PlayerEquipData* WornEquipment() {
  PlayerData* player = CurPlayerData();
  return player ? &player->EquipData() : nullptr;
}

}  // namespace

void EquipQualitySuitUI::Open(EnumSuitUITabType type) {
  // The type is captured by value because the callback can run after Open has returned. SetType
  // then replaces whichever tab the window is showing.
  UISys::Mgr().ShowWindowAsync<EquipQualitySuitUI>([type](EquipQualitySuitUI* window) {
    if (window != nullptr) window->SetType(static_cast<int32_t>(type));
  });
}

void EquipQualitySuitUI::ScriptGenerator() {
  OnClick("goBg/m_btnClose", &EquipQualitySuitUI::Close);
  Bind(m_textTitle, "goBg/m_textTitle");
  Bind(m_textTip, "goBg/m_textTip");
  Bind(m_imgCurStar, "goCur/imgCurTapBg/m_imgCurStar");
  Bind(m_textCurStar, "goCur/imgCurTapBg/m_imgCurStar/m_textCurStar");
  Bind(m_textCurStarSuit, "goCur/imgCurTapBg/CutTitle/m_textCurStarSuit");
  Bind(m_textCurSuit, "goCur/imgCurTapBg/CutTitle/m_textCurSuit");
  Bind(m_rectCurSuit, "goCur/imgCurBg/m_rectCurSuit");
  Bind(m_itemCurProperty, "goCur/imgCurBg/m_rectCurSuit/m_itemCurProperty");
  Bind(m_textCondition, "goCur/m_textCondition");
  Bind(m_goNext, "m_goNext");
  Bind(m_imgNextStar, "m_goNext/imgNextTapBg/m_imgNextStar");
  Bind(m_textNextStar, "m_goNext/imgNextTapBg/m_imgNextStar/m_textNextStar");
  Bind(m_textNextSuit, "m_goNext/imgNextTapBg/NextTitle/m_textNextSuit");
  Bind(m_textNextStarSuit, "m_goNext/imgNextTapBg/NextTitle/m_textNextStarSuit");
  Bind(m_rectNextSuit, "m_goNext/imgNextBg/m_rectNextSuit");
  Bind(m_itemNextProperty, "m_goNext/imgNextBg/m_rectNextSuit/m_itemNextProperty");
  Bind(m_goMax, "m_goMax");
  Bind(m_textMax, "m_goMax/m_textMax");
}

void EquipQualitySuitUI::BindMemberProperty() {
  // Each template lies inside the container that its rows are added to, so left active it would
  // appear as a line of its own without data.
  m_itemCurProperty->SetActive(false);
  m_itemNextProperty->SetActive(false);
}

// Visibility is set first and the content drawn after it, because the wake-up method hides the
// star images again when there is no suit to show. In the reverse order they would reappear. A
// type that is neither of the two kinds hides both sets of labels and leaves the other content as
// it was.
void EquipQualitySuitUI::SwitchTab(int32_t type) {
  const bool wakeUp = type == static_cast<int32_t>(EnumSuitUITabType::TYPE_CUILIAN);
  const bool quality = type == static_cast<int32_t>(EnumSuitUITabType::TYPE_PINZHI);
  m_imgCurStar->GetNode().SetActive(wakeUp);
  m_imgNextStar->GetNode().SetActive(wakeUp);
  m_textCurStarSuit->GetNode().SetActive(wakeUp);
  m_textNextStarSuit->GetNode().SetActive(wakeUp);
  m_textCurSuit->GetNode().SetActive(quality);
  m_textNextSuit->GetNode().SetActive(quality);
  if (quality) ShowQualitySuit();
  if (wakeUp) ShowWakeUpSuit();
}

void EquipQualitySuitUI::ShowQualitySuit() {
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_EQUIP_QUALITY_SUIT));
  m_textTip->SetText(G::R(TextDefine::ID_LABEL_EQUIP_QUALITY_SUIT_BOTTOM_TEXT));
  const PlayerEquipData* worn = WornEquipment();
  // The weakest piece decides: one piece of quality 2 among five of quality 4 gives a lookup with
  // 2. Without a player both values are 0.
  const int32_t pinJie = worn ? worn->GetEquippedMinPinJie() : 0;
  const int32_t quality = worn ? worn->GetEquippedMinQuality() : 0;
  bool applies = worn && worn->GetEquippedCount() >= kSuitPieces;
  m_textCondition->GetNode().SetActive(!applies);
  const auto* row =
      ItemConfigMgr::Instance().GetEquipQualitySuitCfg(static_cast<uint32_t>(pinJie), static_cast<uint32_t>(quality));
  // Six pieces are not enough if the table has no row for this grade and quality. Clearing the
  // flag here also keeps the code below from reading the null row.
  if (row == nullptr) {
    m_textCondition->SetText(G::R(TextDefine::ID_LABEL_EQUIP_NEED_QUALITY_SUIT));
    m_textCondition->GetNode().SetActive(true);
    applies = false;
  }
  m_rectCurSuit->SetActive(applies);
  if (!applies) {
    m_textCurSuit->SetText(G::R(TextDefine::ID_LABEL_COMM_NONE));
    // The next suit is shown even when none is in force. The null list makes every gain 0.
    ShowNextQualitySuit(pinJie, quality, nullptr);
    return;
  }
  m_textCondition->GetNode().SetActive(false);
  m_textCurSuit->SetText(G::R(TextDefine::ID_LABEL_EQUIP_QUALITY_SUIT_SIX, UICommonCfg::GetEquipPinJieName(pinJie),
                              UICommonCfg::GetColorName(quality)));
  const ImpactList cur = ListOf(row->ImpactData);
  ShowCurRows(cur);
  ShowNextQualitySuit(pinJie, quality, &cur);
}

void EquipQualitySuitUI::ShowNextQualitySuit(int32_t pinJie, int32_t quality, const ImpactList* cur) {
  // The step up keeps the grade and raises the quality by one, but never goes below 2: quality 0
  // or 1 gives 2, and quality 3 gives 4.
  const int32_t next = std::max(quality + 1, kLowestNextQuality);
  const auto* row =
      ItemConfigMgr::Instance().GetEquipQualitySuitCfg(static_cast<uint32_t>(pinJie), static_cast<uint32_t>(next));
  // No row one quality higher is taken as the top of this grade; a higher grade is not tried.
  if (row == nullptr) {
    ShowMax(TextDefine::ID_LABEL_EQUIP_MAX_QUALITY_SUIT);
    return;
  }
  m_goMax->SetActive(false);
  m_textNextSuit->SetText(G::R(TextDefine::ID_LABEL_EQUIP_QUALITY_SUIT_SIX, UICommonCfg::GetEquipPinJieName(pinJie),
                               UICommonCfg::GetColorName(next)));
  ShowNextRows(ListOf(row->ImpactData), cur);
}

void EquipQualitySuitUI::ShowWakeUpSuit() {
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_EQUIP_WAKEUP_SUIT));
  m_textTip->SetText(G::R(TextDefine::ID_LABEL_EQUIP_WAKEUP_SUIT_BOTTOM_TEXT));
  m_textCondition->SetText(G::R(TextDefine::ID_LABEL_EQUIP_NEED_WAKEUP_SUIT));
  const PlayerEquipData* worn = WornEquipment();
  const GoodsInfoPtr piece = worn ? worn->GetMinStarLvInfo() : nullptr;
  if (piece == nullptr) {
    m_imgCurStar->GetNode().SetActive(false);
    m_textCurStarSuit->SetText(G::R(TextDefine::ID_LABEL_COMM_NONE));
    m_textCondition->GetNode().SetActive(true);
    return;
  }
  const auto* row = piece->GetEquipMinStarLvSuitConfig();
  // Reading worn needs no test here: a piece was found, and that happens only when worn is not
  // null.
  const bool applies = worn->GetEquippedCount() >= kSuitPieces && row != nullptr;
  m_rectCurSuit->SetActive(applies);
  m_textCondition->GetNode().SetActive(!applies);
  if (!applies) {
    // SwitchTab has just turned this image on, so it must be hidden again when there is no star
    // level to show.
    m_imgCurStar->GetNode().SetActive(false);
    m_textCurStarSuit->SetText(G::R(TextDefine::ID_LABEL_COMM_NONE));
    ShowNextWakeUpSuit(piece.get(), nullptr);
    return;
  }
  m_imgCurStar->GetNode().SetActive(true);
  m_imgNextStar->GetNode().SetActive(true);
  m_textCurStar->SetText(std::to_string(row->WakeUpStep));
  UISpriteHelper::Instance().SetSprite(*m_imgCurStar, UICommonCfg::GetEquipStarImageName(piece.get(), true, false));
  m_textCurStarSuit->SetText(row->SuitName + G::R(TextDefine::ID_LABEL_EQUIP_SUIT));
  const ImpactList cur = ListOf(row->ImpactData);
  ShowCurRows(cur);
  ShowNextWakeUpSuit(piece.get(), &cur);
}

// Takes a plain pointer and does not keep it; the caller's own pointer holds the piece for the
// length of the call.
void EquipQualitySuitUI::ShowNextWakeUpSuit(GoodsInfo* piece, const ImpactList* cur) {
  const uint32_t next = piece->EquipNextWakeUpStarLv();
  const auto* row = ItemConfigMgr::Instance().GetEquipStarLvSuitConfig(next);
  // A next level equal to the present one also means the top is reached. Without that test the
  // window would offer the current suit as its own successor, with no gains.
  if (row == nullptr || next == piece->EquipWakeUpStarLv()) {
    ShowMax(TextDefine::ID_LABEL_EQUIP_MAX_WAKEUP_SUIT);
    m_imgNextStar->GetNode().SetActive(false);
    return;
  }
  m_imgNextStar->GetNode().SetActive(true);
  m_textNextStar->SetText(std::to_string(row->WakeUpStep));
  UISpriteHelper::Instance().SetSprite(*m_imgNextStar, UICommonCfg::GetEquipStarImageName(piece, false, true));
  // An earlier draw may have ended in ShowMax, so the note has to be switched off on this path.
  m_goMax->SetActive(false);
  m_textNextStarSuit->SetText(row->SuitName + G::R(TextDefine::ID_LABEL_EQUIP_SUIT));
  ShowNextRows(ListOf(row->ImpactData), cur);
}

// The reverse is split in two: the callers hide the note, and ShowNextRows turns the row container
// back on. A new path that draws a next suit has to do both.
void EquipQualitySuitUI::ShowMax(ResDef::TextDefine text) {
  m_textMax->SetText(G::R(text));
  m_goMax->SetActive(true);
  m_rectNextSuit->SetActive(false);
}

// Current rows show the bonus alone: no arrow and no change.
void EquipQualitySuitUI::ShowCurRows(const ImpactList& list) {
  // The row widgets are kept between draws and fitted to the new list, so the loop checks the size
  // of both.
  AdjustIconNum(m_curProList, list.size(), &m_rectCurSuit->GetTransform(), m_itemCurProperty);
  for (size_t i = 0; i < m_curProList.size() && i < list.size(); ++i) {
    const auto& impact = *list[i];
    // A record with DataType 0 is an empty slot and its row is hidden. Setting the state on each
    // pass matters because a reused row may have been hidden for the previous suit.
    m_curProList[i]->gameObject()->SetActive(impact.DataType != 0);
    if (impact.DataType == 0) continue;
    auto [name, percent] = NameOf(impact);
    EquipProTipItemParam param(name, false, percent, true, false, false, false, impact.Value, 0, 0, false, true, false);
    m_curProList[i]->Init(param);
  }
}

void EquipQualitySuitUI::ShowNextRows(const ImpactList& list, const ImpactList* cur) {
  m_rectNextSuit->SetActive(true);
  AdjustIconNum(m_nextProList, list.size(), &m_rectNextSuit->GetTransform(), m_itemNextProperty);
  for (size_t i = 0; i < m_nextProList.size() && i < list.size(); ++i) {
    const auto& impact = *list[i];
    m_nextProList[i]->gameObject()->SetActive(impact.DataType != 0);
    if (impact.DataType == 0) continue;
    auto [name, percent] = NameOf(impact);
    const float gain = GainOver(impact, cur);
    // The two tests on the gain differ for a loss: a gain of 20 sets both flags, -5 sets only the
    // second, and 0 sets neither.
    EquipProTipItemParam param(name, gain > 0, percent, true, gain != 0, false, false, impact.Value, gain, 0, false,
                               true, false);
    m_nextProList[i]->Init(param);
  }
}

}  // namespace LumoGame
