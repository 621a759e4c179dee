#pragma once

// Small engine services reached from the game logic without touching the engine directly: components and
// children of nodes, layers and renderer ordering, the engine's random numbers, the frame rate, and the text
// functions whose results the game keeps (the text hash keys client save data).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class Animator;
struct AnimatorController;
class AudioMixer;
class AudioMixerGroup;
class ParticleSystem;
struct Touch;
}  // namespace engine

namespace LumoGame {

class ZEngineUtil {
 public:
  template <class T>
  static T* GetOrAddComponent(engine::Node* node) {
    return node ? &node->GetOrAddComponent<T>() : nullptr;
  }
  template <class T>
  static void RmvComponent(engine::Node* node) {
    if (T* found = node ? node->GetComponent<T>() : nullptr) node->GetWorld().Destroy(*found);
  }
  static engine::Transform* FindChild(engine::Transform* transform, std::string_view path);
  static engine::Node* FindChildObject(engine::Transform* transform, std::string_view path);
  // Depth first in child order: a match in the first child's subtree comes before a later child.
  static engine::Transform* FindChildByName(engine::Transform* transform, std::string_view name);
  template <class T>
  static T* FindChildComponent(engine::Transform* transform, std::string_view path) {
    engine::Node* node = FindChildObject(transform, path);
    return node ? node->GetComponent<T>() : nullptr;
  }
  static engine::Node* Instantiate(engine::Node* node);
  static void SetObjectActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
  }

  // Every node of the subtree takes `layer`, except those whose layer is `ignorLayer` (when it is not 0).
  static void SetLayer(engine::Node* node, int layer, int ignorLayer);
  static void SetLayer(engine::Transform* transform, int layer, int ignorLayer);
  // Every renderer of the subtree, inactive ones included; a render queue of 0 leaves queues alone.
  static void SetRendererOrder(engine::Node* node, std::string_view sortingLayerName, int sortingOrder,
                               int rendererQueue);
  // 0xRRGGBB in the low 24 bits, opaque, on every sprite renderer of the subtree.
  static void SetSpriteRendererColor(engine::Node* node, uint32_t color);

  // [min, max) for integers, [min, max] for floats.
  static int RandomRangeInt(int min, int max);
  static float RandomRangeFloat(float min, float max);
  static engine::Vec2 RandomInsideCircle(float radius);
  static engine::Vec2 RandomOnCircle(float radius);

  // The first animator of the node or its active descendants (else any descendant) takes the controller.
  static void SetAnimatorController(engine::Node* node, std::shared_ptr<const engine::AnimatorController> controller);
  // Loads the controller at `resPath` and sets it. Synchronously it is returned; asynchronously none is, and
  // `loadSuccess` gets it once it came, unless `oper` was begun again or cancelled meanwhile.
  static std::shared_ptr<const engine::AnimatorController> SetAnimatorController(
      engine::Node* node, const std::string& resPath, const BAsyncOper* oper, bool asynLoadAnim,
      std::function<void(std::shared_ptr<const engine::AnimatorController>)> loadSuccess = nullptr);

  // Screens that stay up while game time is stopped move their animations and particles on by hand.
  static void UnscaleUpdate(engine::Node* node, float deltaTime);
  static void UnscaleUpdateAnimator(engine::Node* node, float deltaTime);
  static void UnscaleUpdateAnimator(engine::Animator* animator, float deltaTime);
  static void UnscaleUpdateParticle(engine::Node* node, float deltaTime);
  static void UnscaleUpdateParticle(engine::ParticleSystem* particleSystem, float deltaTime);
  // Pointer-down runs the first action, pointer-up the second, click the third; each call adds a set.
  static void SetPressAction(engine::Node* node, std::function<void()> upAction, std::function<void()> downAction,
                             std::function<void()> clickAction);
  // The first current touch of the finger.
  static std::optional<engine::Touch> GetTouchByFingerId(int fingerId);

  // The one group matching the path, or null with a warning.
  static engine::AudioMixerGroup* AudioMixerFindMatchingGroups(engine::AudioMixer* mixer, std::string_view path);
  static void SetBLogLevel(uint32_t level);
  static void SetFrameRate(int rate);
  static int GetFrameRate();

  // The base library's hash over UTF-16 units, stopping at the first NUL: "abc" gives 1099313834.
  static int32_t GetHashCodeByString(std::string_view text);
  // Group 0 and every group of the first match; one empty text when nothing matches.
  static std::vector<std::string> GetRegexMatchGroups(const std::string& pattern, const std::string& input);
  static int GetUtf8Len(std::string_view text) { return static_cast<int>(text.size()); }
  static std::string GetGuidString();
};

class ZStringUtil {
 public:
  static int GetByteCount(std::string_view text) { return static_cast<int>(text.size()); }
  // Removes every character outside the basic plane (a surrogate pair in UTF-16); true when one was removed.
  static bool RemoveSurrogate(std::string& text);
  // UTF-8 up to the first zero byte.
  static std::string UTF8BytesToString(const std::vector<uint8_t>& bytes);
  // One leading byte-order mark, then every NUL character.
  static std::string RemoveBom(std::string_view text);
};

class ZBitConverter {
 public:
  static float IntBitsToFloat(int32_t i);
  static int32_t FloatToIntBits(float x);
};

}  // namespace LumoGame
