#pragma once

namespace engine {

// Critically damped smoothing toward a target over `smoothTime`, keeping `velocity` between calls. It never
// overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
