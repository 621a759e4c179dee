#pragma once

// A renderer's material: the name of the shader it draws with and the named vectors and textures that the shader
// reads. The backend's own looks are the renderer's `DrawEffects`; a material carries what components feed to
// shaders of the content.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/render/Texture.h"
#include "Engine/scene/Transform.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string shaderName = {}) : shaderName_(std::move(shaderName)) {}

  const std::string& ShaderName() const { return shaderName_; }
  void SetVector(std::string_view name, const Vec4& value) { vectors_[std::string(name)] = value; }
  std::optional<Vec4> GetVector(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    textures_[std::string(name)] = std::move(texture);
  }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

 private:
  std::string shaderName_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

inline std::optional<Vec4> Material::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? std::nullopt : std::optional<Vec4>(it->second);
}

inline std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
