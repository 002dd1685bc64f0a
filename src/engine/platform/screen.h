#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Renderer;

struct ScreenSetup {
    std::string Title;
    Vec2i Size{540, 960};
    /// Empty for the folder beside the program.
    std::string AssetsFolder;
    /// Draws without a window or a display, for screenshots.
    bool IsOffscreen = false;
};

/// The window: it shows the current run and hands it the player's touches. It may outlive runs.
class Screen {
public:
    struct Cost {
        int DrawCalls;
        int Triangles;
    };

    /// Throws `StartupError` when there is no display, no OpenGL ES 3, or a font or shader is missing.
    explicit Screen(const ScreenSetup& setup);
    ~Screen();

    /// Passes on what the player did since the last call. False once the window is closed or the process is told to
    /// end.
    bool PumpEvents();
    Cost Draw();
    /// Shows what was drawn.
    void Present();
    void WaitUntilDrawn();
    /// Draws, and writes the picture as a PNG.
    void SaveScreenshot(const std::string& path);

private:
    struct Libraries {
        explicit Libraries(bool isOffscreen);
        ~Libraries();
    };

    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetHidden(bool isHidden);
    Vec2 FromWindow(int x, int y) const;

    Libraries _libraries;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<Renderer> _renderer;
    std::optional<std::int64_t> _finger;
    bool _isHidden = false;
};

}  // namespace Engine
