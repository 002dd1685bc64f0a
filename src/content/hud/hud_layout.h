#pragma once

#include "content/kit/elements.h"

/// Of the game's screen canvases, from the bottom up.
namespace Content::SortOrders {

inline constexpr int Steering = 0;
inline constexpr int Banner = 5;
inline constexpr int Hud = 10;
inline constexpr int Windows = 20;
inline constexpr int Overlay = 30;
inline constexpr int LevelResult = 70;
inline constexpr int DevTools = 80;
inline constexpr int AdAlert = 85;
inline constexpr int Prompt = 90;
inline constexpr int Splash = 100;
inline constexpr int FullScreenAd = 200;

}  // namespace Content::SortOrders

/// Who has which part of the screen, so that the heads-up elements of different features never meet.
namespace Content::HudLayout {

inline const Box Settings{{44, -46}, {60, 60}, Anchors::TopLeft};
inline const Box RatingBar{{-40, -46}, {250, 44}, Anchors::Top};
inline const Box Money{{-84, -46}, {140, 50}, Anchors::TopRight};

inline const Box Quest{{134, -120}, {240, 64}, Anchors::TopLeft};
inline const Box QuestsButton{{-46, -118}, {64, 64}, Anchors::TopRight};
inline const Box ProfileButton{{-46, -192}, {64, 64}, Anchors::TopRight};
inline const Box BicycleUpgrade{{-46, -266}, {64, 64}, Anchors::TopRight};
inline const Box Television{{104, -250}, {180, 160}, Anchors::TopLeft};

/// The lowest strip is the advertising banner's.
inline constexpr float BannerHeight = 70;
inline const Box RideTimer{{88, BannerHeight + 46}, {148, 52}, Anchors::BottomLeft};
inline const Box VehiclePanel{{-96, BannerHeight + 54}, {164, 68}, Anchors::BottomRight};

}  // namespace Content::HudLayout
