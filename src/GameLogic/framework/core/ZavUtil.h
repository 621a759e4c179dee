#pragma once

// Small statics of the game logic: the reply check that every response handler calls first, safe destruction
// and layers of engine objects, the weighted random pick, the guard of the developers' PC builds, float helpers,
// a mutable 2D vector and the profiling level of the developer console.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Object;
class Transform;
}  // namespace engine

namespace net {
template <class H>
struct BasicPkg;
struct CSPkgHead;
}  // namespace net

namespace LumoGame {

class ZavUtil {
 public:
  static constexpr std::string_view ZeroString = "0";

  // True when a reply must not be used: no package, or a failed outcome. Each shows the no-response tip; the
  // record's name goes to the log, for the developers.
  template <class Expected, class Pkg>
  static bool CheckHaveError(int32_t result, const Pkg* msg) {
    return CheckHaveError(result, msg != nullptr, Expected::kName);
  }
  static bool CheckHaveError(int32_t result, bool havePackage, std::string_view typeName);
  // The player's text for a request that failed or went unanswered.
  static std::string NoResponseTip();

  static void SafeDestroy(engine::Object& obj);
  // Detaching first takes the object out of the hierarchy at once.
  static void SafeDestroy(engine::Node& go, bool bDetach);
  static void SetLayer(engine::Node* go, int32_t layer);
  // With a child layer the object keeps `layer` and every descendant gets `childLayer`.
  static void SetLayer(engine::Transform* goTrans, int32_t layer, int32_t childLayer);
  static void CollectGC();

  // Draws `randomNum` items, each with a chance proportional to its weight among those still in play.
  template <class T>
  static std::vector<T> RandomItem(const std::vector<T>& randomList, uint32_t randomNum,
                                   const std::function<uint32_t(const T&)>& weight, bool isPutBack) {
    std::vector<uint32_t> weights;
    weights.reserve(randomList.size());
    for (const T& item : randomList) weights.push_back(weight(item));
    std::vector<T> result;
    for (size_t at : RandomPositions(weights, randomNum, isPutBack)) result.push_back(randomList[at]);
    return result;
  }
  static std::vector<size_t> RandomPositions(const std::vector<uint32_t>& weights, uint32_t randomNum, bool isPutBack);
  // 0 <= r < max; 0 when max is 0.
  static int32_t RandomRangeInt(int32_t min, int32_t max);

  // False on a PC build run from the office file share; the notice then quits the game.
  static bool CheckValidClient();
  static bool CheckValidClient(std::string_view workingDirectory);
  static void ShowSharedMachineConfirm();
  // The address of the developers' shared machine; empty when none is configured.
  static inline std::string SharedMachineAddress;
};

class ZavMath {
 public:
  static float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
  static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static int32_t CeilToInt(float f);
  static int32_t FloorToInt(float f);
  // Three decimals, halves to even.
  static float NormalizeFloatVal(float f);
};

class ZavVector2 {
 public:
  ZavVector2() = default;
  ZavVector2(float x_, float y_) : x(x_), y(y_) {}
  void Set(float x_, float y_) {
    x = x_;
    y = y_;
  }
  void SetZero() { x = y = 0; }
  bool IsZero() const { return sqrMagnitude() <= 1e-7f; }
  float sqrMagnitude() const;
  float magnitude() const;
  void Div(float v) {
    x /= v;
    y /= v;
  }
  void Normalize();
  std::string ToString() const;

  float x = 0;
  float y = 0;
};

class ZavProfiler {
 public:
  static void SetProfileLevel(int32_t level) { m_profileLevel = level; }
  static int32_t ProfileLevel() { return m_profileLevel; }

 private:
  static inline int32_t m_profileLevel = -1;
};

}  // namespace LumoGame
