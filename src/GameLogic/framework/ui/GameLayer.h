#pragma once

// The engine layers that the UI and the battle presentation put objects on, named once for the project and
// read by id.

#include <string>

namespace LumoGame {

// A layer looked up by name on first use.
class LayerCache {
 public:
  explicit LayerCache(const char* name) : m_name(name) {}
  int LayerId();
  const std::string& Name() const { return m_name; }

 private:
  std::string m_name;
  bool m_cached = false;
  int m_layerId = 0;
};

class GameLayer {
 public:
  // Names the project's layers on the engine; runs once, on first use of any layer.
  static void RegisterLayers();

  static int DefaultLayer() { return m_default.LayerId(); }
  static int EffectLayer() { return m_effect.LayerId(); }
  static int UILayer() { return m_ui.LayerId(); }
  static int UIActorLayer() { return m_uiActor.LayerId(); }
  static int UIShenqiLayer() { return m_uiShenqi.LayerId(); }
  static int WalkerLayer() { return m_colliderWalk.LayerId(); }
  static int BounderLayer() { return m_colliderBoundary.LayerId(); }
  static int ActorNoneLayer() { return m_actorNone.LayerId(); }
  static int ActorAtkLayer() { return m_actorAtk.LayerId(); }
  static int ActorDefLayer() { return m_actorDef.LayerId(); }
  static int ColliderSceneBoxLayer() { return m_colliderSceneBox.LayerId(); }

 private:
  static inline LayerCache m_default{"Default"};
  static inline LayerCache m_colliderWalk{"Collider_Walk"};
  static inline LayerCache m_colliderBoundary{"Collider_Boundary"};
  static inline LayerCache m_colliderSceneBox{"Collider_Scene_Box"};
  static inline LayerCache m_colliderSceneWater{"Collider_Scene_Water"};
  static inline LayerCache m_effect{"Effect"};
  static inline LayerCache m_ui{"UI"};
  static inline LayerCache m_actorNone{"Actor_None"};
  static inline LayerCache m_actorAtk{"Actor_Atk"};
  static inline LayerCache m_actorDef{"Actor_Def"};
  static inline LayerCache m_colliderAtkBox{"Collider_Atk_Box"};
  static inline LayerCache m_colliderDefBox{"Collider_Def_box"};
  static inline LayerCache m_uiActor{"UI_Actor"};
  static inline LayerCache m_uiShenqi{"UI_Shenqi"};
};

}  // namespace LumoGame
