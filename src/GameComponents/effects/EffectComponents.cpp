/*
 * Ties the names and properties that templates use to the game's effect components, through
 * setters that write the given values into their fields.
 */
#include "GameComponents/effects/EffectComponents.h"

#include "Engine/template/ComponentRegistry.h"
#include "GameComponents/effects/LineControllers.h"

namespace LumoGame {

void RegisterGameComponents(engine::tpl::ComponentRegistry& registry) {
  using engine::tpl::Register;
  // The first name stands for the whole set: once it is found, a repeated call registers nothing.
  if (registry.Find("LineRenderController")) return;
  Register<LineRenderController>(registry, "LineRenderController");
  Register<ComplexLineRenderController>(registry, "ComplexLineRenderController")
      .Choice<ComplexLineRenderController::CurveType>(
          "curve", {"ctan", "sin", "cos", "tan"},
          [](ComplexLineRenderController& c, ComplexLineRenderController::CurveType t) { c.typeCurve = t; })
      .Integer("points", [](ComplexLineRenderController& c, int v) { c.LineRenderCOunt = v; })
      .Number("amplitude", [](ComplexLineRenderController& c, float v) { c.scaleCircla = v; })
      .Number("waves", [](ComplexLineRenderController& c, float v) { c.circlaNum = v; })
      .Flag("jagged", [](ComplexLineRenderController& c, bool v) {
        // True makes RenderLine scatter the points at random and ignore the curve settings.
        c.typeLine = v ? ComplexLineRenderController::LineType::ThreeD : ComplexLineRenderController::LineType::TwoD;
      });
  // AddPoint heeds maxPositions only while limitTrailLength is set.
  Register<LocalTrailRender>(registry, "LocalTrailRender")
      .Number("time", [](LocalTrailRender& t, float v) { t.m_time = v; })
      .Integer("max", [](LocalTrailRender& t, int v) { t.maxPositions = v; });
}

}  // namespace LumoGame
