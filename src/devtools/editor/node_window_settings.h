#pragma once

#include "engine/canvas/sprite.h"
#include "foundation/namespaces.h"

// How a tool that draws the buy blockers as a graph should look. `I` reads the asset of the type's name on first use.
namespace Utils {

struct WindowSettings {
    Engine::Color Color;
    Vec2 Size;
};

struct BuyBlockerWindowSettings {
    static const BuyBlockerWindowSettings& I();

    Color LeftSideArrowColor;
    Color RightSideArrowColor;
    Color OutlineColor = Color::Black();
    float ArrowThickness = 2.1f;
    float PointerHeight = 24.3f;
    float PointerWidth = 17.8f;
    Color PointerColor;
    float WindowsStartOffset = 150;
    int DefaultFontSize = 12;
    float TextureSize = 25;
    WindowSettings LocationWindow;
    WindowSettings RoomWindow;
    WindowSettings ExhibitWindow;
    WindowSettings ActorWindow;
    WindowSettings UpgradeWindow;
    WindowSettings EmployeeWindow;
};

struct BaseNodeWindowSettings {
    static const BaseNodeWindowSettings& I();

    Sprite BgTexture;
    float DeltaPerWheelClick = 0.1f;
    float MinScale = 0.5f;
    float MaxScale = 2;
};

}  // namespace Utils
