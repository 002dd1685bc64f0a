/*
 * Gives world markers icons on the screen and moves them every frame. A marker announces itself
 * through static events, on which the provider creates or destroys its icon. After each frame the
 * provider places every icon on the line from the hero to the marker, stopping at the edge of the
 * view, where an arrow appears.
 */
#include "locations/activities/nav_pointers.h"

#include <cmath>

#include "creatures/hero/hero.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/rendering/camera.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/helper.h"
#include "foundation/locator.h"
#include "locations/activities/room_activity_timer.h"
#include "locations/location_loader.h"

namespace UI {
namespace {

// Lifts both the marker itself and the point that is projected to the screen. The provider
// flattens the marker's position first, so the lift is not applied twice.
const Vec3 Raised{0, 1.5f, 0};
constexpr float ScaleSeconds = 0.25f;

/// How far one gets from `start` along `direction` before leaving the camera's view, at most `limit`.
float ReachInView(const Camera& camera, const Vec3& start, const Vec3& direction, float limit) {
    for (const Plane& side : camera.SidePlanes()) {
        const float closing = glm::dot(direction, side.Normal);
        // A start 4 from the plane, with closing at -0.5, meets it after -4 / -0.5 = 8. A parallel
        // direction gives 0 and a plane behind gives a negative number, and both fail the test
        // below.
        const float hit = std::abs(closing) < 1e-6f ? 0 : -side.SignedDistanceTo(start) / closing;
        if (hit > 0) limit = std::min(limit, hit);
    }
    return limit;
}

void Place(NavPointerIcon& icon, const Camera& camera, const Vec3& hero, const Vec3& target) {
    const float distance = Distance(hero, target);
    const Vec3 direction = Normalized(target - hero);
    const float reach = ReachInView(camera, hero, direction, distance);
    const Vec2 place = camera.WorldToScreen(hero + direction * reach + Raised);
    const Vec2 toHero = camera.WorldToScreen(hero) - place;
    // An uncut path returns the distance itself, so the comparison holds only when a side plane
    // cuts the path short of the target.
    icon.EnableArrow(distance > reach);
    // The angle is measured from +x while the unturned icon points along +y, hence the 90. A hero
    // straight above gives 90 - 90 = 0, and one to the right gives 0 - 90 = -90.
    icon.SetIconPosition(place, Euler(0, 0, Degrees(std::atan2(toHero.y, toHero.x)) - 90));
}

}  // namespace

void NavPointer::Created() {
    Object().SetPosition(Object().Position() + Raised);
    LocationLoader::OnLocationLoad->Add(&Object(), &SceneObject::DestroyImmediate);
}

void NavPointerIcon::Created() {
    Arrow->Object().SetActive(false);
    // The field starts as true for ActivityPointerIcon, whose own Created does not call this one.
    // A plain icon must start hidden, or the first Show would return at once.
    _isShown = false;
}

void NavPointerIcon::SetSprites(Sprite icon, Sprite arrow) {
    SetIconSprite(icon);
    Arrow->Picture = arrow;
}

void NavPointerIcon::SetIconPosition(const Vec2& screenPoint, const Quat& rotation) {
    Object().SetPosition({screenPoint, 0}).SetRotation(rotation);
    // Undoes the turn just given to the parent, so the emblem stays upright while the arrow turns.
    Icon->Object().SetRotation({});
}

void NavPointerIcon::EnableArrow(bool value) {
    Icon->Object().SetLocalPosition(value ? DefaultIconPosition : Vec3(0));
    // Hidden by colour, because the arrow object's active state belongs to Show and Hide.
    Arrow->Tint = value ? Color::White() : Color::Clear();
}

void NavPointerIcon::Show() {
    if (std::exchange(_isShown, true)) return;
    // Stops a Hide still under way, whose completion would switch the arrow off again.
    Tweens::Kill(Object());
    Arrow->Object().SetActive(true);
    Tweens::Scale(Object().SetLocalScale(0), 1, ScaleSeconds).SetEase(Ease::Linear);
}

void NavPointerIcon::Hide() {
    if (!std::exchange(_isShown, false)) return;
    Tweens::Kill(Object());
    Tweens::Scale(Object().SetLocalScale(1), 0, ScaleSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { Arrow->Object().SetActive(false); }});
}

void ActivityPointerIcon::Created() {
    const auto showKind = [this](ActivityTimingKind kind) {
        SetIconSprite(ActivityTiming::I().ActivitySpritesMap.at(kind));
    };
    RoomActivityTimer::OnActivityKindChangedEvent->Add(this, showKind);
    showKind(ActivityTimingKind::Good);
    // Transparent until the delay has passed; with the default 3.5 it is fully visible after 3.7
    // seconds.
    Icon->Tint.A = 0;
    Tweens::Fade(*Icon, 1, 0.2f).SetDelay(AppearanceDelay);
}

void NavPointerProvider::Enabled() {
    NavPointer::OnAdd->Add(this, &NavPointerProvider::Add);
    NavPointer::OnRemove->Add(this, &NavPointerProvider::Remove);
}

void NavPointerProvider::Disabled() {
    NavPointer::OnAdd->RemoveAllOf(*this);
    NavPointer::OnRemove->RemoveAllOf(*this);
}

void NavPointerProvider::Add(NavPointer& pointer) {
    NavPointerIcon& icon = *IconPrefab.Instantiate(PointerParent).Get<NavPointerIcon>();
    icon.SetSprites(pointer.Icon, pointer.Arrow);
    _pointers.emplace_back(pointer, icon);
    icon.Show();
}

void NavPointerProvider::Remove(NavPointer& pointer) {
    std::erase_if(_pointers, [&](const auto& pair) {
        // The icon may be gone already, but the entry is erased either way.
        if (pair.first == &pointer && pair.second) pair.second->Object().Destroy();
        return pair.first == &pointer;
    });
}

void NavPointerProvider::AfterFrame() {
    // Without a camera or a hero the icons keep their last place.
    if (_pointers.empty() || !Helper::Camera() || !Locator::Hero()) return;
    for (const auto& [pointer, icon] : _pointers) {
        Place(*icon, *Helper::Camera(), XZOnly(Locator::Hero()->Object().Position()),
              XZOnly(pointer->Object().Position()));
    }
}

}  // namespace UI
