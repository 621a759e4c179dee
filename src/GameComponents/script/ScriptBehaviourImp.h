#pragma once

// The one place that names the effect components behind the script behaviour facade: line controllers, the
// anchored trail and the effect's destroy controller, each handed back as the interface it implements.

#include "GameBase/script/ZScriptBehaviour.h"

namespace LumoGame {

class ScriptBehaviourImp : public IScriptBehaviour {
 public:
  ILineRenderController* GetLineRenderCmpt(engine::Node* object, bool includeChild) override;
  ILineRenderController* GetComplexLineRenderCmpt(engine::Node* object, bool includeChild) override;
  ILocalTrailRender* GetLocalTrailRender(engine::Node* object, bool includeChild) override;
  IEffectDestroy* GetEffectDestroyCmpt(engine::Node* object) override;
};

}  // namespace LumoGame
