#include "Engine/content/ContentBuilder.h"

namespace engine::content {

ContentBuilder MakeContentBuilder(std::filesystem::path source, std::filesystem::path out) {
  ContentBuilder builder(std::move(source), std::move(out));
  // TODO(sprites): the sprite and atlas step joins here.
  // TODO(sounds): the sound step joins here.
  return builder;
}

}  // namespace engine::content
