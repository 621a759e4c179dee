// The standard headers that most files include, compiled once per compiler and flags (see cmake/StdPch.cmake).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// glm: the engine's transforms, colours and UI geometry, which nearly every window includes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
