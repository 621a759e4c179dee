#pragma once

#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "Support/Ref.h"

namespace LumoGame {

class FuncOpenTypeList;

// The thirteenth step of the home pop-up queue: the review window, once per role, while the guide is offered.
class StoreCommentUIProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void StartProgress() override;

 private:
  void OnDataChanged() { RequestReCheck(); }
  void OnFuncOpenChanged(const FuncOpenTypeList&) { RequestReCheck(); }
  void OnWindowClosed() { EndProgress(); }
};

}  // namespace LumoGame
