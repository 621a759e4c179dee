/*
 * Copies the engine's clock into static fields that hold still until the next StartFrame.
 */
#include "GameLogic/framework/core/GameTime.h"

#include "Engine/core/Time.h"
#include "GameLogic/framework/core/ZavPlatform.h"

namespace LumoGame {

void GameTime::StartFrame() {
  time = static_cast<float>(engine::Time::TimeSinceStart());
  deltaTime = engine::Time::DeltaTime();
  frameCount = static_cast<int32_t>(engine::Time::FrameCount());
  unscaledTime = static_cast<float>(engine::Time::UnscaledTime());
}

double GameTime::realtimeSinceStartup() { return engine::Time::RealtimeSinceStartup(); }

// Outside the editor platform a request to switch the flag on stores false without any report.
void GameRuntime::SetIsSkillEditor(bool on) { m_isSkillEditor = on && ZavPlatform::IsEditorPlatform(); }

}  // namespace LumoGame
