/*
 * Fills two settings records from JSON assets and keeps them for later calls. LoadedOnce starts
 * from a record with its defaults, hands it to the Read overload for its type, which reads field
 * by field, and stores the result; both accessors return references into that store.
 */
#include "devtools/editor/node_window_settings.h"

#include "engine/assets/json.h"
#include "engine/core/run_static.h"

namespace Utils {
namespace {

/// Each of these leaves the default in place when the asset does not name the field.
template <class Number>
void Read(const Json& json, Number& field) {
    // The field's own value serves as the fallback, so an absent entry writes back what was there.
    field = json.Or(field);
}

// Being no template, this overload wins over the one above for a Color, which would otherwise
// match both.
void Read(const Json& json, Color& field) {
    if (json.Exists()) field = json.Colour();
}

void Read(const Json& json, WindowSettings& field) {
    // A window that exists is replaced whole: neither its former colour nor its former size is
    // kept.
    if (json.Exists()) field = {json["Color"].Colour(), json["Size"].Vector2()};
}

void Read(const Json& json, BuyBlockerWindowSettings& settings) {
    Read(json["LeftSideArrowColor"], settings.LeftSideArrowColor);
    Read(json["RightSideArrowColor"], settings.RightSideArrowColor);
    Read(json["OutlineColor"], settings.OutlineColor);
    Read(json["ArrowThickness"], settings.ArrowThickness);
    Read(json["PointerHeight"], settings.PointerHeight);
    Read(json["PointerWidth"], settings.PointerWidth);
    Read(json["PointerColor"], settings.PointerColor);
    Read(json["WindowsStartOffset"], settings.WindowsStartOffset);
    Read(json["DefaultFontSize"], settings.DefaultFontSize);
    Read(json["TextureSize"], settings.TextureSize);
    Read(json["LocationWindow"], settings.LocationWindow);
    Read(json["RoomWindow"], settings.RoomWindow);
    Read(json["ExhibitWindow"], settings.ExhibitWindow);
    Read(json["ActorWindow"], settings.ActorWindow);
    Read(json["UpgradeWindow"], settings.UpgradeWindow);
    Read(json["EmployeeWindow"], settings.EmployeeWindow);
}

void Read(const Json& json, BaseNodeWindowSettings& settings) {
    settings.BgTexture = json["BgTexture"].Or("");
    Read(json["DeltaPerWheelClick"], settings.DeltaPerWheelClick);
    Read(json["MinScale"], settings.MinScale);
    Read(json["MaxScale"], settings.MaxScale);
}

template <class Record>
const Record& LoadedOnce(std::string_view assetName) {
    // Each Record type has its own static. The asset name therefore matters only until that type
    // is loaded, and a type must stay paired with one name.
    static RunStatic<std::optional<Record>> kept;
    // One star reaches the optional, and the second, in the return, reaches the record inside it.
    if (!*kept) {
        Record record;
        Read(Json::Load(assetName), record);
        *kept = record;
    }
    return **kept;
}

}  // namespace

const BuyBlockerWindowSettings& BuyBlockerWindowSettings::I() {
    return LoadedOnce<BuyBlockerWindowSettings>("BuyBlockerWindowSettings");
}

const BaseNodeWindowSettings& BaseNodeWindowSettings::I() {
    return LoadedOnce<BaseNodeWindowSettings>("BaseNodeWindowSettings");
}

}  // namespace Utils
