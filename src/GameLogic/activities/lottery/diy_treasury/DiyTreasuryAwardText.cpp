/*
 * Turns a reward item into a name, quality and icon, first from its item configuration and,
 * failing that, from the general reward display data.
 */
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryAwardText.h"

#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {

std::optional<DiyAwardLabel> DiyAwardLabelOf(const net::CSBootyAwardItem& item) {
  GoodsInfo info;
  info.UpdateData(item);
  if (const auto& config = info.ConfigData()) {
    DiyAwardLabel label{
        .name = config->ItemName(), .quality = static_cast<int32_t>(config->Quality()), .icon = config->IconName()};
    // Equipment replaces the configured quality with that of the item itself. A prefix "Fierce" on
    // an item named "Sword" gives "Fierce·Sword"; an empty prefix leaves the plain name.
    if (config->EquipCfg() != nullptr) {
      label.quality = info.EquipQuality();
      const auto* prefix = info.GetEquipPrefixParamConfig();
      if (prefix != nullptr && !prefix->PrefixName.empty()) label.name = prefix->PrefixName + "·" + label.name;
    }
    return label;
  }
  // Currencies have no item row; their show data names them.
  const BootyBaseShowData shown = BootyHelper::GetBaseShowData(item);
  // An empty name means there is nothing to show, so callers get no label instead of a blank one.
  if (shown.ItemName.empty()) return std::nullopt;
  return DiyAwardLabel{.name = shown.ItemName, .quality = shown.Quality, .icon = shown.Icon};
}

}  // namespace LumoGame
