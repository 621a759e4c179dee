#pragma once

// The mini-game host of the web edition: whether the game runs inside it, and its key-value storage. Without an
// installed host (phone and desktop builds) it is not a mini-game and its storage is empty.

#include <memory>
#include <string>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class IMiniGameHost {
 public:
  virtual ~IMiniGameHost() = default;
  virtual bool IsMiniGame() = 0;
  virtual std::string GetStorageSync(const std::string& key) = 0;
  virtual void SetStorageSync(const std::string& key, const std::string& value) = 0;
};

class MiniGameLib : public BaseClsTemplate<IMiniGameHost> {
 public:
  static bool IsMiniGame() { return m_imp && m_imp->IsMiniGame(); }
  static std::string GetStorageSync(const std::string& key) { return m_imp ? m_imp->GetStorageSync(key) : ""; }
  static void SetStorageSync(const std::string& key, const std::string& value) {
    if (m_imp) m_imp->SetStorageSync(key, value);
  }
};

}  // namespace LumoGame
