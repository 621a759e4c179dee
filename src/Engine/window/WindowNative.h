#pragma once

// For the engine's own SDL code: the window behind a `Window`.

#include <SDL.h>

#include "Engine/window/Window.h"

namespace engine {

SDL_Window* NativeWindow(Window& window);
// The window of a native window id, while a `Window` holds it.
Window* WindowOf(uint32_t windowId);
// Starts an SDL subsystem once for the process (reference counted by SDL).
bool InitSdl(uint32_t flags);

}  // namespace engine
