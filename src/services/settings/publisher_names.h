/*
 * Holds fixed names and layer numbers as static constexpr members, so they are used through their
 * struct and no instance is needed. The strings are plain pointers, so compare them by content:
 * `==` between two `const char*` values compares addresses.
 */
#pragma once

// The names that the publisher's tools agree on. The game's own layers are in `foundation/game_layers.h`.
namespace Quillmont {

struct Layers {
    static constexpr const char* Default = "Default";
    static constexpr const char* TransparentFX = "TransparentFX";
    // The text has a space that the identifier can't have, so it can't be rebuilt from the
    // member's name.
    static constexpr const char* IgnoreRaycast = "Ignore Raycast";
    static constexpr const char* Water = "Water";
    static constexpr const char* UI = "UI";
};

// Pairs with `Layers` member by member. Nothing ties the two together at compile time, so a layer
// added to one has to be added to the other by hand.
struct LayersIds {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 3;
    static constexpr int UI = 4;
};

struct Tags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
};

// These are not the keys of the settings file, though many are spelled alike: `Orvisk` here is
// `OrviskPlay` there, and `CAS` and `Adjust` are keys with no constant here.
struct SDKNames {
    static constexpr const char* Facebook = "Facebook";
    static constexpr const char* GameAnalytics = "GameAnalytics";
    static constexpr const char* AppsFlyer = "AppsFlyer";
    static constexpr const char* Flurry = "Flurry";
    static constexpr const char* Tenjin = "Tenjin";
    static constexpr const char* IronSource = "IronSource";
    static constexpr const char* YandexMetrica = "YandexMetrica";
    static constexpr const char* AppLovin = "AppLovin";
    static constexpr const char* Dravolt = "Dravolt";
    static constexpr const char* Appodeal = "Appodeal";
    static constexpr const char* Pimbrel = "Pimbrel";
    static constexpr const char* Ostrel = "Ostrel";
    static constexpr const char* Firebase = "Firebase";
    static constexpr const char* Ulmerac = "Ulmerac";
    static constexpr const char* Zandrel = "Zandrel";
    static constexpr const char* Amplitude = "Amplitude";
    static constexpr const char* Tolvane = "Tolvane";
    static constexpr const char* Orvisk = "Orvisk";
};

}  // namespace Quillmont
