/*
 * Looks up effect components on a scene object and hands them out as interface pointers, with null
 * for a null object. The two line getters return the same interface, so the getter chosen decides
 * which kind of line is searched for.
 */
#include "GameComponents/script/ScriptBehaviourImp.h"

#include "Engine/scene/Node.h"
#include "GameComponents/effects/EffectTiming.h"
#include "GameComponents/effects/LineControllers.h"

namespace LumoGame {
namespace {

// On the object itself, or the first on it or its active descendants.
template <class T>
T* Find(engine::Node* object, bool includeChild) {
  if (object == nullptr) {
    return nullptr;
  }
  return includeChild ? object->GetComponentInChildren<T>(false) : object->GetComponent<T>();
}

}  // namespace

ILineRenderController* ScriptBehaviourImp::GetLineRenderCmpt(engine::Node* object, bool includeChild) {
  return Find<LineRenderController>(object, includeChild);
}

ILineRenderController* ScriptBehaviourImp::GetComplexLineRenderCmpt(engine::Node* object, bool includeChild) {
  return Find<ComplexLineRenderController>(object, includeChild);
}

ILocalTrailRender* ScriptBehaviourImp::GetLocalTrailRender(engine::Node* object, bool includeChild) {
  return Find<LocalTrailRender>(object, includeChild);
}

// Searches the object itself only, so a component on a child is not found.
IEffectDestroy* ScriptBehaviourImp::GetEffectDestroyCmpt(engine::Node* object) {
  return Find<EffectDestroyCtr>(object, false);
}

}  // namespace LumoGame
