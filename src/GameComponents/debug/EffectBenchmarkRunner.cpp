/*
 * Takes effect templates through a clone-and-destroy cycle in tasks that spread over several
 * frames. Run adds one result per template and awaits Test, which clones the template, waits and
 * destroys the clone; when the list ends or is stopped, the results are logged. ViewEffect sends a
 * single entry of m_listResult through the same Test, so it depends on what an earlier run left
 * there. The flags m_waitStart, m_isRunning and m_isViewing tell the public methods what is in
 * progress.
 */
#include "GameComponents/debug/EffectBenchmarkRunner.h"

#include "Engine/core/Log.h"
#include "Engine/effects/ParticleSystem.h"
#include "Engine/scene/World.h"

namespace LumoGame {

void EffectBenchmarkResult::Reset() {
  // m_template and m_templatePath stay, so ViewEffect can still clone the same effect after the
  // figures are cleared.
  m_maxDrawCall = m_minDrawCall = m_maxDrawCallFrameCount = 0;
  m_maxDrawCallTime = 0;
  m_maxVerts = m_maxTris = m_maxParticleCnt = m_drawCallTotal = m_drawCallFrameCount = m_currTestCount = 0;
}

void EffectBenchmarkRunner::StartBenchmark(std::vector<lumo::Ref<engine::Node>> listEffect,
                                           EffectBenchParam testParam) {
  if (m_waitStart || m_isViewing != -1) return;
  m_needStop = false;
  m_waitStart = true;
  StartTask("EffectBenchmark", Run(std::move(listEffect), testParam));
}

void EffectBenchmarkRunner::ViewEffect(int index, EffectBenchParam testParam) {
  if (m_isRunning || m_isViewing != -1) return;
  m_needStop = false;
  // Before the first run the list is empty, so every index is refused.
  if (index < 0 || static_cast<size_t>(index) >= m_listResult.size()) return;
  m_isViewing = index;
  StartTask("EffectBenchmarkView", Test(static_cast<size_t>(index), testParam));
}

engine::Task EffectBenchmarkRunner::Run(std::vector<lumo::Ref<engine::Node>> listEffect, EffectBenchParam testParam) {
  co_await engine::NextFrame();
  m_waitStart = false;
  m_currProgress = 0;
  m_isRunning = true;
  m_effectCount = static_cast<int32_t>(listEffect.size());
  m_listResult.clear();
  for (size_t i = 0; i < listEffect.size() && !m_needStop; ++i) {
    m_listResult.emplace_back().m_template = listEffect[i];
    // Test gets an index and looks the entry up again after its waits, as a reference could dangle
    // once the list grows.
    co_await Test(m_listResult.size() - 1, testParam);
    m_currProgress = static_cast<float>(i) / static_cast<float>(listEffect.size());
  }
  // A stopped run also gets here, so the results so far are logged and progress still ends at 1.
  LogResults();
  m_isRunning = false;
  m_currProgress = 1;
}

engine::Task EffectBenchmarkRunner::Test(size_t index, EffectBenchParam testParam) {
  co_await engine::NextFrame();
  lumo::Ref<engine::Node> source = m_listResult[index].m_template;
  if (!source) co_return;
  engine::Transform* parent = m_effectNode ? &m_effectNode->GetTransform() : nullptr;
  engine::Node& instance = GetWorld().Clone(*source, parent);
  instance.GetTransform().SetLocalPosition({0, 0, 0});
  instance.GetTransform().SetLocalEulerAngles({30, 0, 0});
  instance.GetTransform().SetLocalPosition({0, 0, testParam.m_viewDist});
  instance.SetActive(false);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  m_listResult[index].Reset();
  GetWorld().DestroyImmediate(instance);
  co_await engine::NextFrame();
  m_isViewing = -1;
}

void EffectBenchmarkRunner::LogResults() const {
  for (size_t i = 0; i < m_listResult.size(); ++i) {
    const EffectBenchmarkResult& r = m_listResult[i];
    engine::Log::Errorf("[{0}] {1}", i, r.m_templatePath);
    engine::Log::Errorf("max drawcall:{0}(frame:{1}, time:{2}), max verts:{3}, max tris:{4}", r.m_maxDrawCall,
                        r.m_maxDrawCallFrameCount, r.m_maxDrawCallTime, r.m_maxVerts, r.m_maxTris);
  }
}

int32_t EffectBenchmarkRunner::GetCurrParticleCount(const engine::Node& goEffect) {
  int32_t count = 0;
  for (const engine::ParticleSystem* particles : goEffect.GetComponentsInChildren<engine::ParticleSystem>()) {
    count += particles->ParticleCount();
  }
  return count;
}

}  // namespace LumoGame
