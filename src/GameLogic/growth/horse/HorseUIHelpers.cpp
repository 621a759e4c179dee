/*
 * Sums attribute entries by type and shows the sums as rows comparing the present with the next
 * step, next to small layout and text helpers. MergeAttrs starts a dictionary, AddAttrs extends it
 * directly or through the costume and soul functions, and ShowNextAttrRows draws one dictionary
 * against another; ShowEntryRows works on plain four-slot arrays instead. A DataType of 0 marks an
 * empty slot, which the sums skip and ShowEntryRows hides. No state is kept here: dictionaries and
 * row vectors belong to the caller.
 */
#include "GameLogic/growth/horse/HorseUIHelpers.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UIBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"
#include "GameProto/res/Fashion.h"
#include "GameProto/res/Realm.h"

namespace LumoGame {

namespace {

void Merge(AttrDict& dict, const ResDef::ResAttrImpactData& entry) {
  if (entry.DataType == 0) return;
  // A level value of 100 and a stage value of 50 become 150 under the stage's add type.
  if (ResDef::ResAttrImpactData* present = dict.Find(entry.DataType)) {
    *present = {.DataType = entry.DataType, .AddType = entry.AddType, .Value = present->Value + entry.Value};
  } else {
    dict.Set(entry.DataType, entry);
  }
}

void ShowRow(EquipProTipItem& row, const ResDef::ResAttrImpactData& current, const ResDef::ResAttrImpactData* next) {
  EquipProTipItemParam param(&current, next, true, 0, false, false, false);
  row.gameObject()->SetActive(true);
  row.Init(param);
}

}  // namespace

AttrDict MergeAttrs(const std::array<ResDef::ResAttrImpactData, 4>& level,
                    const std::array<ResDef::ResAttrImpactData, 4>& stage) {
  AttrDict dict;
  for (const auto& entry : level) {
    // Level entries are set, not summed, so each type is expected once in this array.
    if (entry.DataType != 0) dict.Set(entry.DataType, entry);
  }
  for (const auto& entry : stage) Merge(dict, entry);
  return dict;
}

void AddAttrs(AttrDict& dict, std::span<const ResDef::ResAttrImpactData> entries, float times) {
  for (const auto& entry : entries) {
    if (entry.DataType == 0) continue;
    if (ResDef::ResAttrImpactData* sum = dict.Find(entry.DataType)) {
      // Only the value grows; the add type of the first entry stays, unlike in Merge. A value of 5
      // taken 3 times adds 15.
      sum->Value += entry.Value * times;
    } else {
      dict.Set(entry.DataType, {.DataType = entry.DataType, .AddType = entry.AddType, .Value = entry.Value * times});
    }
  }
}

void AddCostumeAttrs(AttrDict& dict, uint32_t fashionType) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  for (const auto& skin :
       player->FashionData().GetFashionInfosByFashionType(static_cast<FashionType>(fashionType), true)) {
    const FashionConfigData* cfg = skin->FashionCfgData();
    // A costume without config data or without a star row gives nothing.
    const ResDef::FashionUpQualityConfig* star = cfg == nullptr ? nullptr : cfg->FashionUpQualityConfig();
    if (star != nullptr) AddAttrs(dict, star->ImpactData);
  }
}

void AddSoulAttrs(AttrDict& dict, uint8_t soulType) {
  const SoulDataMgr& souls = SoulSys::Instance().GetDataMgr();
  for (const ResDef::SoulBaseConfig* row : SoulCfgMgr::Instance().GetSoulBaseCfgs(soulType)) {
    // A soul with no items used multiplies by 0, yet its types still enter the dictionary with
    // value 0, so they get a row later.
    AddAttrs(dict, row->SoulAttrList, static_cast<float>(souls.GetSoulUsedItemCnt(row->SoulID)));
  }
}

void ShowNextAttrRows(UIWindowBase& owner, std::vector<EquipProTipItem*>& rows, engine::Node& parent,
                      const engine::Node* proto, AttrDict& current, const AttrDict& next) {
  owner.AdjustIconNum(rows, next.Size(), &parent.GetTransform(), proto);
  size_t i = 0;
  for (const auto& [type, entry] : next) {
    if (i >= rows.size()) break;
    ResDef::ResAttrImpactData* now = current.Find(type);
    // The row needs a real current entry to compare with. Going from 10 to 15 passes the next
    // entry; an unchanged 10 passes null. Types found only in the current set get no row.
    if (now == nullptr) now = &current.Set(type, {.DataType = type, .AddType = entry.AddType, .Value = 0});
    ShowRow(*rows[i++], *now, entry.Value - now->Value == 0 ? nullptr : &entry);
  }
}

void ShowEntryRows(UIWindowBase& owner, std::vector<EquipProTipItem*>& rows, engine::Node& parent,
                   const engine::Node* proto, const std::array<ResDef::ResAttrImpactData, 4>& current,
                   const std::array<ResDef::ResAttrImpactData, 4>* next) {
  owner.AdjustIconNum(rows, current.size(), &parent.GetTransform(), proto);
  for (size_t i = 0; i < rows.size() && i < current.size(); ++i) {
    rows[i]->gameObject()->SetActive(current[i].DataType != 0);
    // Current and next are paired by slot, not by type, so both arrays must keep a type in the
    // same position.
    if (current[i].DataType != 0) ShowRow(*rows[i], current[i], next == nullptr ? nullptr : &(*next)[i]);
  }
}

// Each call creates another effect, so call it once per marker. Only a live effect is handed to
// the owner.
void AddRedPoint(UIWindowBase& owner, engine::Node* marker) {
  if (marker == nullptr) return;
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &marker->GetTransform());
  if (UIEffectHelper::IsAlive(effect)) owner.AddUIEffect(effect);
}

std::string HeldCountText(uint32_t itemId, uint32_t need) { return SummonCostText(itemId, need); }

void FitGrowthScreen(engine::Node& container, engine::Node& notchTop) {
  const bool miniGame = ZavPlatform::IsMiniGameScreen();
  // The mini-game offset takes precedence over the notch height.
  const int32_t notch = miniGame ? UISys::MiniGameScreenOffset() : ZavPlatform::IsNotchScreen() ? 50 : 0;
  auto& rect = engine::ui::RectTransform::Of(container);
  if (notch == 0) {
    notchTop.SetActive(false);
    rect.SetAnchoredPosition({0, 0});
    return;
  }
  // In a mini game the content still moves down, but the strip above it stays hidden.
  notchTop.SetActive(!miniGame);
  engine::ui::RectTransform::Of(notchTop).SetSizeDelta({750, static_cast<float>(notch)});
  rect.SetOffsetMax({375, static_cast<float>(-notch)});
  // A notch of 50 gives a strip of 750 by 50 and takes 50 off the container's height at the top.
  rect.SetSizeDelta({750, static_cast<float>(-notch)});
}

std::string PlusValue(const std::string& value) { return "+" + value; }

ResDef::CurrencyType CurrencyOf(uint32_t type) { return static_cast<ResDef::CurrencyType>(type); }

void RebuildLayoutNow(engine::Node* node) {
  if (node != nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*node));
}

}  // namespace LumoGame
