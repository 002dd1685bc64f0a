/*
 * Builds one room as a branch of the scene below the location, and connects its components to each
 * other. The constructor places the root at the door, with one child for the body and one for what
 * belongs to the open room. Build then picks a method by the room's kind, which creates the
 * holder, logic and AI and calls Furnish for the common parts. Wiring that reads those common
 * parts has to follow Furnish. The obstacles collected on the way go back to the location builder
 * with the holder and the spots.
 */
#include "content/locations/room_builder.h"

#include "content/effects/effects.h"
#include "content/exhibits/exhibit.h"
#include "content/exhibits/room_props.h"
#include "content/figures/staff.h"
#include "content/hud/mishap_alerts.h"
#include "content/locations/room_fittings.h"
#include "content/scenery/scenery.h"
#include "content/spots/spots.h"
#include "content/view.h"
#include "creatures/actors/actor.h"
#include "creatures/actors/cage_lock.h"
#include "economy/money_takers/money_taker_logic.h"
#include "economy/money_takers/upgrade_money_taker.h"
#include "economy/rewards/free_gyroscooter.h"
#include "economy/upgrades/actor_upgrade.h"
#include "economy/upgrades/actor_upgrade_room.h"
#include "economy/upgrades/room_exhibits_upgrade.h"
#include "foundation/guid.h"
#include "foundation/helpers/extensions.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/location_logic.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/mirror/mirror_room_ai.h"
#include "locations/rooms/puddle.h"
#include "locations/rooms/room_events.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/room_props.h"
#include "locations/rooms/room_upgrades.h"
#include "locations/rooms/scaring/scaring_room_ai.h"
#include "locations/rooms/shooting/prizes.h"
#include "locations/rooms/shooting/shooting_room_ai.h"
#include "ui/bars/delayer.h"

namespace Content {
namespace {

// The ground that an exhibit blocks for navigation, along x and z. It is not turned along with the
// exhibit.
const Vec2 ExhibitFootprint{1.7f, 1.3f};
/// Exhibits turn towards the middle of the room, so that no visitor looks at one from behind its neighbour.
constexpr float YawPerUnitAside = 11;

// Where an actor rests, where it goes to scream and which way it then faces, and where its
// upgrades are paid for.
struct ActorCorner {
    Vec3 Rest;
    ScarePlace Scare;
    Vec3 Spot;
};

/// A super room needs all its stands for exhibits, so its cages take the front corners and are paid for outside. Its
/// actors swell as they scream, so they scream from between the back stands, behind the visitors, and face the camera.
ActorCorner CornerOf(RoomKind kind, std::size_t actor) {
    // The index plays no part here, since CheckRoom allows these rooms one actor at most.
    if (kind != RoomKind::Super) {
        const Vec3 rest = RoomLayout::Stands.back();
        const Vec3 scare{0.9f, 0, 3.2f};
        // The actor faces along the line from its resting place to the scare point, so it looks
        // the way it came.
        return {rest, {scare, LookRotation(scare - rest)}, RoomLayout::ActorSpots[0]};
    }
    // The two actors mirror each other: actor 0 rests at x -3.7 and screams at -1.5, actor 1 at
    // 3.7 and 1.5. Their pay spots are not mirrored, but lie at x -3.3 and 0 in the row of the
    // upgrade spot.
    const float side = actor == 0 ? -1 : 1;
    return {{3.7f * side, 0, 1.4f},
            {{1.5f * side, 0, 7.1f}, TowardsCamera},
            {actor == 0 ? -3.3f : 0, 0, RoomLayout::UpgradeSpot.z}};
}

class RoomBuilder {
public:
    RoomBuilder(LocationLogic& location, const LocationPlan& plan, std::size_t index)
        : _location(location),
          _locationId(plan.Def.ID),
          _def(plan.Def.RoomDefs[index]),
          _setup(plan.Rooms[index]),
          _scenery(SceneryOf(plan.Floor.Rooms[index].Theme)),
          _root(location.Object().AddChild(_def.ID, plan.Floor.Rooms[index].Door)),
          _body(_root.AddChild("Body")),
          _whileOpen(_root.AddChild("While open")),
          _exhibitsSpot(
              AddUpgradeSpot(_whileOpen, RoomLayout::ExhibitsSpot, StoreKey("ExhibitsSpot"), "👻", "NEW EXHIBIT")) {}

    BuiltRoom Build() {
        // Has to run before the result is put together, because the obstacles are filled on the
        // way, by AddExhibits.
        BaseRoomComponentHolder& room = AddBehaviour();
        return {room, AddPaySpots(), _exhibitsSpot, _obstacles};
    }

private:
    Id IdOf(const BaseDef& item) const { return {_locationId, _def.ID, item.ID}; }
    // The key is made from the IDs of the location and the room and the part's name, so equal
    // parts in different rooms get different names. Changing an ID or a part's name changes what
    // the key is made from.
    std::string StoreKey(const std::string& part) const {
        return GUID::FromName(_locationId + "/" + _def.ID + "/" + part);
    }

    BaseRoomComponentHolder& AddBehaviour() {
        switch (_setup.Kind) {
            case RoomKind::Mirror: return AddMirrorRoom();
            case RoomKind::Shooting: return AddShootingRoom();
            // Covers both scaring and super rooms. AddScaringRoom tells them apart by the kind.
            default: return AddScaringRoom();
        }
    }

    BaseRoomComponentHolder& AddScaringRoom() {
        auto& room = _root.Add<ScaringRoomComponentsHolder>();
        auto& logic = *(room.ScaringRoomLogic = _root.Add<ScaringRoomLogic>());
        auto& ai = *(room.ScaringRoomAI = _root.Add<ScaringRoomAI>());
        Furnish(room, logic, ai);
        logic.ScaringRoomAI = ai;
        logic.UpgradeMoneyTaker = _exhibitsSpot;
        logic.IsSuperRoom = logic.IsScaleUpActorOnScream = _setup.Kind == RoomKind::Super;
        ai.ComponentsHolder = room;
        // AddMishaps must have set this on the location before any room is built.
        ai.RoomActivityController = _location.RoomActivityController;
        ai.EnableActivity = true;
        ai.PointerPrefab = MishapPointer();
        room.PeeHandler = _root.Add<PeeHandler>();
        room.PeeHandler->Puddle = AddPuddle(_root);
        room.RoomBlackout = AddBlackout(_root);
        // Reads the flag set above, so the expansion is added to super rooms alone.
        if (logic.IsSuperRoom) {
            auto& expansion = _root.Add<SuperRoomExpansion>();
            expansion.ScaringRoomComponentsHolder = room;
            expansion.OpenParticle = AddHiddenEffect(_root, Effects::Confetti(2), RoomLayout::Middle);
        }
        return room;
    }

    BaseRoomComponentHolder& AddMirrorRoom() {
        auto& room = _root.Add<MirrorRoomComponentsHolder>();
        room.MirrorRoomLogic = _root.Add<MirrorRoomLogic>();
        auto& ai = _root.Add<MirrorRoomAI>();
        Furnish(room, *room.MirrorRoomLogic, ai);
        ai.ComponentsHolder = room;
        // The wall stands where the actor rests. Corner 0 is enough, as a mirror room has no
        // second actor.
        ai.StateActorPart.ActorWall = AddActorWall(_body, CornerOf(_setup.Kind, 0).Rest);
        return room;
    }

    BaseRoomComponentHolder& AddShootingRoom() {
        auto& room = _root.Add<ShootingRoomComponentsHolder>();
        room.ShootingRoomLogic = _root.Add<ShootingRoomLogic>();
        auto& ai = _root.Add<ShootingRoomAI>();
        // Creates the RoomUpgrades and the ExhibitsHolder that the lines below read, so it cannot
        // move after them.
        Furnish(room, *room.ShootingRoomLogic, ai);
        const ShootingGallery gallery = AddShootingGallery(_body);
        gallery.Giver.Upgrades = room.RoomUpgrades;
        room.ShootingPointsContainer = gallery.ShootingPoints;
        ai.ComponentsHolder = room;
        // Picks the middle exhibit, or the later of the two middle ones: index 2 of five and also
        // of four, index 0 of one. CheckRoom has ruled out an empty list.
        ai.BuyBlockerCelebrateState = IdOf(_def.ExhibitDefs.at(_def.ExhibitDefs.size() / 2));
        ai.StateShooting.ShootingTime = 7;
        ai.StateCelebrate.PresentPoint = gallery.PresentPoint;
        ai.StateCelebrate.PresentGiver = gallery.Giver;
        ai.StateCelebrate.Assistant = gallery.Assistant;
        ai.StateCelebrate.MaskShelf = room.ExhibitsHolder->ExhibitLogics().back();
        return room;
    }

    /// What every kind of room has.
    void Furnish(BaseRoomComponentHolder& room, BaseRoomLogic& logic, BaseRoomAI& ai) {
        // Set before anything else because AddActorCorner reaches the logic through the holder.
        room.BaseRoomLogic = logic;
        room.BaseRoomAI = ai;
        // Fills in the RoomModel and RoomUpgrades that the dust, dressings, exhibits and actors
        // below take from the holder.
        AddSharedComponents(room);
        logic.BaseRoomComponentHolder = room;
        logic.CameraLocation = _setup.Camera;
        // The capacity sign, the actors and the upgrade spots hang below this one object, so the
        // logic can treat them as a unit. The spots from AddPaySpots hang from the root and are
        // not part of it.
        logic.RoomObjectsForDisable = {_whileOpen};
        ai.VisitorWaitPointsContainer = AddWaitPoints();
        AddShell(logic, _body, _scenery);
        AddOpeningDust(logic, *room.RoomModel);
        AddDressings(*room.RoomUpgrades, _body, _scenery);
        AddExhibits(room);
        for (std::size_t actor = 0; actor < _def.ActorDefs.size(); ++actor) AddActorCorner(room, actor);
    }

    void AddSharedComponents(BaseRoomComponentHolder& room) {
        room.RoomModel = _root.Add<RoomModel>();
        room.RoomModel->LocationModel = _location.LocationModel();
        room.RoomModel->RoomId = _def.ID;
        room.RoomUpgrades = _root.Add<RoomUpgrades>();
        room.RoomUpgrades->RoomComponentsHolder = room;
        room.RoomUpgrades->ShowOnCameraUpgrade = true;
        room.Delayer = _root.Add<Delayer>();
        room.Delayer->Delay = 0.4f;
        room.RoomCapacity = AddCapacitySign(_whileOpen);
        room.MoneyStuck = AddMoneyPile(_root);
        room.RoomEvents = _root.Add<RoomEvents>();
        room.RoomEvents->ComponentHolder = room;
        _root.Add<EventLocationCompleteChecker>().ComponentHolder = room;
        if (_setup.GivesGyroscooter) _root.Add<FreeGyroscooter>().Room = room.RoomModel;
    }

    SceneObject& AddWaitPoints() {
        SceneObject& container = _root.AddChild("Wait points");
        for (const Vec3& point : RoomLayout::WaitPoints) {
            container.AddChild("Wait point", point).SetLocalRotation(TowardsCamera);
        }
        return container;
    }

    void AddExhibits(BaseRoomComponentHolder& room) {
        SceneObject& container = _body.AddChild("Exhibits");
        // Exhibit i takes stand i, so the order of the definitions decides who stands where.
        for (std::size_t i = 0; i < _def.ExhibitDefs.size(); ++i) {
            const Vec3& stand = RoomLayout::Stands[i];
            // The angle grows with the distance from the middle line and changes sign across it: a
            // stand at x 2 gives 22 degrees, one at x -2 gives -22.
            ExhibitPlan plan{.Id = _def.ExhibitDefs[i].ID, .Position = stand, .Yaw = YawPerUnitAside * stand.x};
            if (plan.Id == _setup.RunAwayFrom) plan.RunAwayPoint = Vec3(-2, 0, 1);
            AddExhibit(container, plan);
            // Stands count from the room's door, while the location's navigation takes world
            // coordinates, hence the conversion.
            _obstacles.push_back(Area::Around(ToXZVector2(_root.ToWorld(stand)), ExhibitFootprint));
        }
        room.ExhibitsHolder = _root.Add<ExhibitsHolder>();
        room.ExhibitsHolder->ExhibitsContainer = container;

        auto& shop = _root.Add<RoomExhibitsUpgrade>();
        shop.MoneyTaker = _exhibitsSpot;
        shop.Room = room.RoomModel;
    }

    void AddActorCorner(BaseRoomComponentHolder& room, std::size_t index) {
        const ActorDef& def = _def.ActorDefs[index];
        const ActorCorner corner = CornerOf(_setup.Kind, index);
        const std::vector<std::string>& costumes = _setup.Costumes[index];
        const CagedActor actor = AddActor(_whileOpen, corner.Rest, corner.Scare, IdOf(def), costumes);
        // Added in the order of the definitions, so an actor's index is the same here as in its
        // costume lists.
        room.BaseRoomLogic->ActorHolder.ActorsInf.push_back(actor.Inf);
        // The bars grow with the room, rather than turning up among the dust sheets.
        for (SceneObject* bars : actor.Inf.Actor->Cage->DefaultObjects) bars->SetParent(&_body);

        // The shop hangs from the root and not from the object that the logic disables, unlike the
        // spot where the player pays.
        SceneObject& object = _root.AddChild("Actor's corner");
        auto& shop = object.Add<ActorUpgradeRoom>();
        shop.MoneyTaker = AddUpgradeSpot(_whileOpen, corner.Spot, StoreKey(def.ID + "Spot"), "🎭", "");
        shop.Room = room.RoomModel;
        shop.Looks = actor.Looks;
        shop.Actor = actor.Inf.Actor;
        shop.Blockers = def.BuyBlockers;
        // "Level" keeps this key apart from that of the pay spot, which ends in "Spot" for the
        // same actor.
        shop.Identifier = object.Add<GUID>(StoreKey(def.ID + "Level"));
    }

    MoneyTakerLogic& AddPaySpots() {
        // The capacity upgrades all share one place, and their spots are not returned. The caller
        // gets just the spot that buys the room, whose ID has no third part.
        for (const UpgradeRoomDef& upgrade : _def.UpgradeRoomDefs)
            AddPaySpot(_root, RoomLayout::UpgradeSpot, IdOf(upgrade), "👥");
        return AddPaySpot(_root, RoomLayout::BuySpot, {_locationId, _def.ID}, _def.Icon);
    }

    // Members are initialised in this order, which the constructor needs: the root uses the
    // location and the definition, the two children use the root, and the exhibits' spot uses a
    // child and the key's IDs.
    LocationLogic& _location;
    const std::string& _locationId;
    const RoomDef& _def;
    const RoomSetup& _setup;
    const RoomScenery _scenery;
    SceneObject& _root;
    SceneObject& _body;
    SceneObject& _whileOpen;
    UpgradeMoneyTaker& _exhibitsSpot;
    std::vector<Area> _obstacles;
};

}  // namespace

// The builder is a temporary. The result refers to components in the scene and holds its own copy
// of the obstacles, so it stays valid afterwards.
BuiltRoom AddRoom(LocationLogic& location, const LocationPlan& plan, std::size_t index) {
    return RoomBuilder(location, plan, index).Build();
}

}  // namespace Content
