/*
 * Opens an SDL window with an OpenGL ES context, feeds its events to the game and puts the
 * renderer's picture on it. Mouse and first finger end up in the same pointer calls, in pixels
 * counted from the bottom left, and minimizing the window pauses the run. Drawing fills the
 * renderer's own picture, and presenting copies it to the window, so `Draw` has to come before
 * `Present`.
 */
#include "engine/platform/screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/debug/debug_layer.h"
#include "engine/device/device.h"
#include "engine/drawing/renderer.h"
#include "engine/input/pointer.h"
#include "engine/run.h"

namespace Engine {
namespace {

// Wraps an SDL call directly, so that `SDL_GetError` still tells of that call when it returned
// null.
template <class T>
T* RequireGl(T* made) {
    if (made) return made;
    throw StartupError(fmt::format(
        "OpenGL ES 3 is not available ({}); install a graphics driver such as libgl1-mesa-dri", SDL_GetError()));
}

SDL_Window* OpenWindow(const ScreenSetup& setup) {
    // SDL reads these attributes when the window is created, so they must be set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window only receives the finished picture, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return RequireGl(SDL_CreateWindow(setup.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, setup.Size.x,
                                      setup.Size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

}  // namespace

Screen::Libraries::Libraries(bool isOffscreen) {
    // The driver is chosen in `SDL_Init`, so the hint must come earlier. Override priority makes
    // it win over the environment variable.
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would also report each touch as a mouse press, and the pointer would get it
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL turns SIGINT and SIGTERM into its quit event, so they end the game as closing the window does.
    const bool isStarted = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
    // Left to itself, SDL falls back on a driver that shows nothing.
    const bool isBlind =
        isStarted && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string("offscreen");
    // Offscreen counts as a failure only if nobody asked for a driver; `IsOffscreen` sets the hint
    // and so passes.
    if (!isStarted || isBlind)
        throw StartupError("there is no display to open a window on; start the game from a desktop");
}

Screen::Libraries::~Libraries() {
    TTF_Quit();
    SDL_Quit();
}

// Members are built in the order of their declaration and destroyed in reverse. The window needs
// SDL running, and the renderer needs the context, which SDL makes current on creating it.
Screen::Screen(const ScreenSetup& setup)
    : _libraries(setup.IsOffscreen),
      _window(OpenWindow(setup), SDL_DestroyWindow),
      _context(RequireGl(SDL_GL_CreateContext(_window.get())), SDL_GL_DeleteContext),
      _renderer(std::make_unique<Renderer>((setup.AssetsFolder.empty() ? Assets::DefaultFolder() : setup.AssetsFolder) +
                                           "/shaders")) {
    SDL_SetWindowMinimumSize(_window.get(), 180, 180);
    SDL_GL_SetSwapInterval(1);
}

// Defined here because the header only declares `Renderer`, and its `unique_ptr` needs the whole
// type to delete it.
Screen::~Screen() = default;

bool Screen::PumpEvents() {
    bool goesOn = true;
    // The queue is emptied even after a quit event.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        goesOn = goesOn && event.type != SDL_QUIT;
        Handle(event);
    }
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // A drawable size can be 0, and sizes are divided by elsewhere, so each side is at least 1.
    Run::Current().SetScreenSize(glm::max(size, 1));
    return goesOn;
}

Vec2 Screen::FromWindow(int x, int y) const {
    Vec2i window;
    SDL_GetWindowSize(_window.get(), &window.x, &window.y);
    // Window units may differ from pixels, and SDL counts y downwards. In a 540 by 960 window with
    // 1080 by 1920 pixels, (135, 240) becomes (0.25, 0.75) and then (270, 1440).
    return Vec2(x, window.y - y) / Vec2(window) * Vec2(Run::Current().ScreenSize());
}

void Screen::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer::Press(FromWindow(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer::Release();
            break;
        case SDL_MOUSEMOTION: Pointer::Move(FromWindow(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_TEXTINPUT: DebugLayer::Type(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) DebugLayer::Backspace();
            break;
        // The flag is read on every window event, whatever its kind; `SetHidden` ignores repeats.
        case SDL_WINDOWEVENT: SetHidden((SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0); break;
        default: break;
    }
}

void Screen::HandleFinger(const SDL_Event& event) {
    const Vec2 point = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(Run::Current().ScreenSize());
    if (event.type == SDL_FINGERDOWN && !_finger) {
        _finger = event.tfinger.fingerId;
        Pointer::Press(point);
    }
    // One finger steers at a time: others are ignored until it lifts, and so are events while none
    // is held.
    if (_finger != event.tfinger.fingerId) return;
    // A lifted finger first moves the pointer, so the release happens at its final place.
    Pointer::Move(point);
    if (event.type != SDL_FINGERUP) return;
    _finger.reset();
    Pointer::Release();
}

void Screen::SetHidden(bool isHidden) {
    if (std::exchange(_isHidden, isHidden) == isHidden) return;
    isHidden ? Run::Current().Pause() : Run::Current().Resume();
}

Screen::Cost Screen::Draw() {
    _renderer->Draw();
    return {_renderer->Count().Calls, _renderer->Count().Triangles};
}

void Screen::Present() {
    _renderer->Picture().CopyToWindow();
    SDL_GL_SwapWindow(_window.get());
}

void Screen::WaitUntilDrawn() {
    glFinish();
}

void Screen::SaveScreenshot(const std::string& path) {
    Draw();
    const Vec2i size = _renderer->Picture().Size();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XBGR8888), SDL_FreeSurface);
    for (int y = 0; y < size.y; ++y) {
        // OpenGL's row 0 is the bottom one and a PNG starts at the top, so in a picture 100 high
        // row 0 goes to row 99. The pitch may exceed the width in bytes, hence row by row.
        auto* row = static_cast<Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(size.y - 1 - y) * picture->pitch;
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
    }
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace Engine
