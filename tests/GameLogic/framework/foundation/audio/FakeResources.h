/*
 * Answers resource requests from two maps that a test fills directly, so nothing is read from
 * disk. A synchronous load looks in `texts` before `assets`, while an asynchronous one looks in
 * `assets` alone. The asynchronous answer comes inside the call or, with `deferLoads` set, waits
 * in `pending` until Deliver.
 */
#pragma once

// A resource layer for audio tests: clips and the mixer by path, and the sound player template.

#include <map>
#include <memory>
#include <string>

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/foundation/audio/AudioAssets.h"
#include "GameLogic/framework/resources/ResourcesImp.h"

namespace LumoGame::testing {

class FakeResources : public UncachedResources {
 public:
  std::map<std::string, AssetPtr> assets;
  std::map<std::string, std::string> texts;
  int mixerLoads = 0;
  bool deferLoads = false;  // clips arrive only when Deliver is called
  std::vector<std::pair<std::string, OnAsset>> pending;

  // The queue is moved out first, so a callback that asks for another load adds to an empty
  // `pending` and not to the vector being walked; that request waits for the next Deliver. Paths
  // are looked up now, so an asset added after the request is still found, and a missing one
  // arrives as null.
  void Deliver() {
    auto ready = std::move(pending);
    for (auto& [path, done] : ready) done(Find(path));
  }

  AssetPtr Find(const std::string& path) const {
    auto it = assets.find(path);
    return it == assets.end() ? nullptr : it->second;
  }
  AssetPtr LoadResourceAsset(const std::string& path, std::type_index, bool) override {
    // Counted before the lookup, so a request that finds no mixer counts too.
    if (path == "Media/AudioMix/AudioMix") ++mixerLoads;
    if (auto text = texts.find(path); text != texts.end()) return std::make_shared<TextAsset>(text->second);
    return Find(path);
  }
  void LoadResourceAssetAsync(const std::string& path, std::type_index, OnAsset onLoaded, const BAsyncOper*) override {
    if (deferLoads) {
      pending.emplace_back(path, std::move(onLoaded));
    } else {
      onLoaded(Find(path));
    }
  }
  engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent, const std::optional<Placement>&,
                                bool) override {
    if (resPath != "Media/AudioPlayer") return nullptr;
    engine::Node& node = engine::World::Current().CreateNode("AudioPlayer", parent);
    node.AddComponent<engine::AudioSource>();
    return &node;
  }

  void DestroyObject(engine::Object&) override {}
  void DestroyObject(engine::Object&, float) override {}
  void AllocGameObjectAsync(const std::string&, OnObject, engine::Transform*, const std::optional<Placement>&, bool,
                            const BAsyncOper*) override {}
  void PreloadResourceAssetAsync(const std::string&, std::function<void()> done, const BAsyncOper*) override { done(); }
  std::shared_ptr<ShaderAsset> FindShader(const std::string&) override { return nullptr; }
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
};

}  // namespace LumoGame::testing
