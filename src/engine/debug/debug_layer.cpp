/*
 * Runs an ImGui frame over the game whenever `OnDraw` has handlers, and hands the resulting draw
 * data to the caller. Typed keys arrive between frames, and `Draw` passes them on with the pointer
 * and screen state before raising the event. The handlers then call the drawing functions, which
 * act on the ImGui frame that is open at that moment. The event and the ImGui context both belong
 * to the run and are made on first use.
 */
#include "engine/debug/debug_layer.h"

#include <algorithm>

#include <imgui.h>

#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/rendering/camera.h"
#include "engine/run.h"

namespace Engine::DebugLayer {
namespace {

constexpr int BackspaceKey = 8;

struct Context {
    Context() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // ImGui looks for Backspace in this slot of `KeysDown`, the one that `Draw` fills.
        io.KeyMap[ImGuiKey_Backspace] = BackspaceKey;
        unsigned char* pixels = nullptr;
        // This also builds the font atlas, which ImGui needs before its first frame. The pixels
        // stay the atlas's property, so `Font` must not be used after the context is destroyed.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &Font.Size.x, &Font.Size.y);
        Font.Pixels = pixels;
    }
    ~Context() { ImGui::DestroyContext(); }

    FontPicture Font{};
    int ControlCount = 0;
    bool IsBackspaceDown = false;
};

RunStatic<Event<>> onDraw;
RunStatic<Context> context;

// ImGui counts y downwards: on a screen 720 high, 700 from the bottom becomes 20 from the top.
ImVec2 FromTop(Vec2 screenPoint) {
    return {screenPoint.x, static_cast<float>(Run::Current().ScreenSize().y) - screenPoint.y};
}

/// Controls with one label are told apart by the order in which they are drawn.
std::string Unique(const std::string& label) {
    // ImGui hides what follows `##` but uses it for the identity, so two "Add" buttons become
    // `Add##1` and `Add##2`. A control must keep its place in the order between frames to keep its
    // state.
    return label + "##" + std::to_string(++context->ControlCount);
}

}  // namespace

Event<>& OnDraw() {
    return *onDraw;
}

void TextAt(Vec2 place, float fontSize, const std::string& text) {
    ImGui::GetForegroundDrawList()->AddText(nullptr, fontSize, {place.x, place.y}, IM_COL32_WHITE, text.c_str());
}

void Line(const Vec3& from, const Vec3& to, Color colour) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    ImGui::GetForegroundDrawList()->AddLine(FromTop(camera->WorldToScreen(from)), FromTop(camera->WorldToScreen(to)),
                                            ImColor(colour.R, colour.G, colour.B, colour.A), 2);
}

void TextField(const std::string& label, std::string& text, float width) {
    constexpr std::size_t RoomToType = 64;
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(width);
    // ImGui edits this buffer in place and cannot grow it. The spare bytes include the terminator,
    // so 63 can be added in one frame.
    std::string edited = text + std::string(RoomToType, '\0');
    if (ImGui::InputText(Unique("").c_str(), edited.data(), edited.size())) text = edited.substr(0, edited.find('\0'));
}

bool PushButton(const std::string& label) {
    return ImGui::Button(Unique(label).c_str());
}

void Indented(float width, FunctionRef<void()> draw) {
    ImGui::Indent(width);
    draw();
    ImGui::Unindent(width);
}

void Type(const char* text) {
    // Input that comes before the context exists is dropped rather than creating one.
    if (ImGui::GetCurrentContext()) ImGui::GetIO().AddInputCharactersUTF8(text);
}

void Backspace() {
    if (ImGui::GetCurrentContext()) context->IsBackspaceDown = true;
}

const ImDrawData* Draw() {
    if (!onDraw->HasHandlers()) return nullptr;
    // This first use creates the ImGui context if need be, so it must come before `GetIO`.
    context->ControlCount = 0;
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = Run::Current().ScreenSize();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui requires a frame time above zero, while `RealDelta` may be 0.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    io.MousePos = FromTop(Pointer::Position());
    // Either signal counts, so a press reported for this frame registers even if the pointer is no
    // longer down.
    io.MouseDown[0] = Pointer::IsDown() || Pointer::WentDownThisFrame();
    // Read and cleared together, so each request lasts one frame.
    io.KeysDown[BackspaceKey] = std::exchange(context->IsBackspaceDown, false);
    ImGui::NewFrame();
    onDraw->Raise();
    ImGui::Render();
    return ImGui::GetDrawData();
}

FontPicture Font() {
    return context->Font;
}

}  // namespace Engine::DebugLayer
