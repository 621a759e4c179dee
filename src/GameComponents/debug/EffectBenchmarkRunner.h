#pragma once

// A developer tool: runs through a list of effect templates, places each in front of the view for two frames
// and logs a result per effect. No draw statistics are gathered yet, so every logged figure is 0.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/tasks/TaskHost.h"
#include "Support/Ref.h"

namespace LumoGame {

struct EffectBenchParam {
  int32_t m_testCount = 2;  // not read by the runner
  float m_testTime = 1.5f;  // not read by the runner
  float m_viewDist = 10;
};

struct EffectBenchmarkResult {
  void Reset();

  lumo::Ref<engine::Node> m_template;
  std::string m_templatePath;
  int32_t m_maxDrawCall = 0;
  int32_t m_minDrawCall = 0;
  int32_t m_maxDrawCallFrameCount = 0;
  float m_maxDrawCallTime = 0;
  int32_t m_maxVerts = 0;
  int32_t m_maxTris = 0;
  int32_t m_maxParticleCnt = 0;
  int32_t m_drawCallTotal = 0;
  int32_t m_drawCallFrameCount = 0;
  int32_t m_currTestCount = 0;
};

class EffectBenchmarkRunner : public engine::TaskHost {
 public:
  void StartBenchmark(std::vector<lumo::Ref<engine::Node>> listEffect, EffectBenchParam testParam);
  void ViewEffect(int index, EffectBenchParam testParam);
  // Both take effect between two effects.
  void StopRun() { m_needStop = true; }
  void CancelViewEffect(int index) { m_needStop = true; }

  // The live particles of the active particle systems under the object.
  static int32_t GetCurrParticleCount(const engine::Node& goEffect);

  bool IsRunning() const { return m_isRunning; }
  int CurrViewing() const { return m_isViewing; }
  float CurrProcess() const { return m_currProgress; }
  int32_t EffectTotalCount() const { return m_effectCount; }
  int32_t EffectCurrCount() const { return static_cast<int32_t>(m_listResult.size()); }
  const EffectBenchmarkResult* LastBenchEffect() const { return m_listResult.empty() ? nullptr : &m_listResult.back(); }
  const std::vector<EffectBenchmarkResult>& AllResult() const { return m_listResult; }

  lumo::Ref<engine::Node> m_effectNode;

 private:
  engine::Task Run(std::vector<lumo::Ref<engine::Node>> listEffect, EffectBenchParam testParam);
  engine::Task Test(size_t index, EffectBenchParam testParam);
  void LogResults() const;

  std::vector<EffectBenchmarkResult> m_listResult;
  bool m_isRunning = false;
  bool m_waitStart = false;
  bool m_needStop = false;
  float m_currProgress = 0;
  int32_t m_effectCount = 0;
  int m_isViewing = -1;
};

}  // namespace LumoGame
