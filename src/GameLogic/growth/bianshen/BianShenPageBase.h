#pragma once

// What the three pages of the form window share: the form they show, given by the page group's shared parameter
// and the selection event, and their refresh on form, bag and gold changes. A page without a form yet does nothing.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"

namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class BianShenInfo;
class EquipProTipItem;

class BianShenPageBase : public ChildPageBase {
 public:
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void Refresh(uint32_t bianShenType);
  void Refresh();
  const BianShenInfo* Info() const { return m_bianShenInfo; }

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;
  virtual void RefreshPage() = 0;
  // Four attribute lines of `current`, each with the matching entry of `next` as its change; with `showChange`
  // off the change shows nowhere.
  void ShowAttrLines(const std::array<ResDef::ResAttrImpactData, 4>* current,
                     const std::array<ResDef::ResAttrImpactData, 4>* next, bool showChange);
  virtual bool RefreshesOnGold() const { return true; }

  const BianShenInfo* m_bianShenInfo = nullptr;
  std::vector<EquipProTipItem*> m_attrItems;

 private:
  void OnDataChange();
  void OnSelect(uint32_t type);
  void OnBagChange();
  void OnGold(uint32_t oldVal, uint32_t newVal);
};

}  // namespace LumoGame
