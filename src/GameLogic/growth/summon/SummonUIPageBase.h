#pragma once

// The base of the summon window's pages: a page that is hidden while its data changes refreshes once it shows.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace LumoGame {

class SummonUI;

class SummonUIPageBase : public UIWindowWidget {
 public:
  void InitOwner(SummonUI* owner) { m_ownerUI = owner; }
  void MakeDirty();
  void OnVisible() override;

  virtual void RefreshWhenDirty() {}
  virtual void RefreshLayout() {}
  virtual int32_t GetFuncOpenType() { return 0; }

 protected:
  // The summon the owning window has selected; 0 before it has one.
  uint32_t SelectedId() const;

  SummonUI* m_ownerUI = nullptr;
  bool m_dirty = true;
};

}  // namespace LumoGame
