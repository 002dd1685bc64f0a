/*
 * Registers a template for each unlocked location, whose callback fills a scene root from a loaded
 * plan. LocationBuilder does the filling in one pass through Build, and its steps share the
 * LocationLogic and NavMesh that the constructor adds. Their order matters, because later steps
 * read what earlier ones stored: the grounds set the obstacle list that the rooms extend, the
 * points come before the staff, and the mishap controller comes before the rooms and the rewards.
 * Plans are read while registering, so a faulty one throws there and not when the location is
 * built.
 */
#include "content/locations/location_builder.h"

#include "content/effects/effects.h"
#include "content/figures/staff.h"
#include "content/figures/vehicles.h"
#include "content/figures/visitor.h"
#include "content/locations/room_builder.h"
#include "content/locations/tutorial_setup.h"
#include "content/modelling/colliders.h"
#include "content/modelling/parts.h"
#include "content/scenery/scenery.h"
#include "content/spots/spot_models.h"
#include "content/spots/spots.h"
#include "content/view.h"
#include "creatures/employees/employee.h"
#include "creatures/visitors/visitor_queue.h"
#include "economy/improvements/improvements_place.h"
#include "economy/income/passive_income_place.h"
#include "economy/money_takers/money_taker_logic.h"
#include "economy/rewards/reward_managers.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/rendering/mesh_renderer.h"
#include "foundation/helpers/extensions.h"
#include "foundation/lifetime_components.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/activities/room_activity_timer.h"
#include "locations/elevator.h"
#include "locations/location_logic.h"
#include "locations/rooms/room_props.h"

namespace Content {
namespace {

class LocationBuilder {
public:
    // Only references are kept, to the root, the plan and the plan's floor, so these must outlive
    // the builder. RegisterLocations uses it as a temporary that ends with its one statement.
    LocationBuilder(SceneObject& root, const LocationPlan& plan)
        : _root(root),
          _plan(plan),
          _floor(plan.Floor),
          _location(root.Add<LocationLogic>()),
          _navigation(root.Add<NavMesh>()) {}

    void Build() {
        _root.Add<LocationModel>().LocationId = _plan.Def.ID;
        _location.HighExecutionLevel = _root.Add<HighExecutionLevel>();
        // Goes before the rooms because it assigns the obstacle list. Run after them, it would
        // drop the areas that the exhibits take up.
        AddGrounds();
        AddPoints();
        AddQueue();
        // Stores the RoomActivityController in _location. Scaring rooms and the gyroscooter's
        // reward manager read it from there, so this has to precede both AddRoom and AddRewards.
        AddMishaps();
        std::vector<BuiltRoom> rooms;
        for (std::size_t i = 0; i < _plan.Rooms.size(); ++i) {
            // The reference points into the vector and may dangle once another room is added, so
            // it is used within this turn of the loop only.
            const BuiltRoom& room = rooms.emplace_back(AddRoom(_location, _plan, i));
            _navigation.Obstacles.insert(_navigation.Obstacles.end(), room.Obstacles.begin(), room.Obstacles.end());
        }
        AddStaff();
        AddImprovementPlaces();
        AddElevator();
        AddRewards();
        AddGhosts();
        // Taking the front is valid because LocationPlan::Load rejects a location with fewer than
        // two rooms.
        if (_plan.HasTutorial) AddTutorial(_location, _plan, rooms.front());
    }

private:
    // Two parts name an item that belongs to the location itself, such as a room or an employee.
    // Items inside a room get a third part from RoomBuilder::IdOf.
    Id IdOf(const BaseDef& item) const { return {_plan.Def.ID, item.ID}; }

    SceneObject& AddPoint(std::string name, const Vec3& position, float yaw = 0) {
        return _root.AddChild(std::move(name), position).SetLocalRotation(Euler(0, yaw, 0));
    }

    void AddGrounds() {
        AddPart(_root, "Scenery", {}, LocationScenery(_floor));
        _navigation.Floors = _floor.Floors();
        _navigation.Obstacles = _floor.Obstacles();
        SceneObject& walls = _root.AddChild("Walls");
        // The list holds just the floor's own obstacles at this point. The exhibits' areas join it
        // later in Build, so they steer the navigation but get no wall from here.
        for (const Area& obstacle : _navigation.Obstacles) AddWall(walls, obstacle);
        // Gates get a wall too, but this method does not add them to the navigation's obstacles.
        for (const Area& gate : _floor.Gates()) AddWall(walls, gate);
    }

    void AddPoints() {
        _location.VisitorEndPoint = AddPoint("Visitors' end", FloorPlan::EndOfPath(_floor.Exit));
        _location.EmployeePointForTakeVisitor = AddPoint("Take point", TakePoint(0), 180);
        _location.EmployeeAfkPoint = AddPoint("Break point", _floor.EmployeeBreak, 180);
        _location.ElevatorPoint = AddPoint("Elevator point", _floor.Elevator - Axes::Forward * 4.5f);
        _location.HallPoint = AddPoint("Hall point", _floor.HeroStart);
        _location.MoneyCaseSpawnPoint = AddPoint("Start money", _floor.StartMoney);
    }

    /// The employees stand side by side, at the head of the line.
    Vec3 TakePoint(int employee) const { return _floor.QueueFront + Vec3(employee == 0 ? 0.5f : -0.5f, 0, 0.95f); }

    void AddQueue() {
        SceneObject& path = _root.AddChild("Queue");
        path.AddChild("Front", _floor.QueueFront);
        path.AddChild("Back", FloorPlan::EndOfPath(_floor.Entrance));
        auto& queue = path.Add<VisitorQueue>();
        queue.PointsBuilder = {.DistanceBetweenVisitors = 1.6f, .PointsContainer = path};
        // The last child is "Back", so visitors spawn at the end of the entrance path. A child
        // added after it would move the spawn point.
        queue.Spawner = {VisitorTemplate(), path.Children().back()};
        _location.VisitorQueue = queue;
    }

    void AddMishaps() {
        SceneObject& object = _root.AddChild("Mishaps");
        auto& controller = object.Add<RoomActivityController>();
        controller.TimerBeforeStartActivity = _plan.MishapPause;
        const RoomDef& first = _plan.Def.RoomDefs.front();
        // The blocker is the first capacity upgrade of the first room, named by location, room and
        // upgrade. Without such an upgrade the controller's blocker is left as it was.
        if (!first.UpgradeRoomDefs.empty())
            controller.Blocker.emplace(_plan.Def.ID, first.ID, first.UpgradeRoomDefs.front().ID);
        object.Add<RoomActivityTimer>().ActivityController = controller;
        object.Add<RoomActivityEvents>().ActivityController = controller;
        _location.RoomActivityController = controller;
    }

    void AddStaff() {
        AddPart(_root, "Tea corner", _floor.EmployeeBreak, SpotModels::TeaCorner).SetLocalRotation(TowardsCamera);
        Ref<Employee> first;
        // The number indexes both the definitions and the floor's employee spots, which
        // LocationPlan::Load has checked to be equally many.
        for (int number = 0; number < std::ssize(_plan.Def.EmployeeDefs); ++number) {
            const EmployeeDef& def = _plan.Def.EmployeeDefs[number];
            AddPaySpot(_root, _floor.EmployeeSpots[number], IdOf(def), "💂");
            EmployeeId id;
            id.Location = _plan.Def.ID;
            id.Employee = def.ID;
            Employee& employee = AddEmployee(_root, _floor.EmployeeSpots[number], id, number);
            // The reference is empty for employee 0, who therefore takes the point that AddPoints
            // has made. Later employees get a point of their own, on the other side of the line's
            // head.
            employee.StateTakeVisitor.PointForTakeVisitor =
                first ? AddPoint("Take point", TakePoint(number), 180) : *_location.EmployeePointForTakeVisitor;
            // This lies one unit further out and 2.5 further along z than the take point. Measured
            // from the front of the queue, employee 0 waits at x 0.5 + 1 = 1.5 and the next one at
            // -0.5 - 1 = -1.5, both at z 3.45.
            employee.StateCarryVisitor.AfkPoint =
                AddPoint("Waiting point", TakePoint(number) + Vec3(first ? -1 : 1, 0, 2.5f));
            // Assigned before the reference is filled below, so employee 0 gets an empty one and
            // the later employees get employee 0.
            employee.StateCarryVisitor.FirstEmployee = first;
            if (!first) first = employee;
        }
    }

    void AddImprovementPlaces() {
        // This place is given the second room's ID, which is one reason why a plan must have two
        // rooms.
        AddImprovementsPlace(_root, _floor.ImprovementSpots[0], ImprovementWindowType::Hero,
                             {IdOf(_plan.Def.RoomDefs[1])});
        if (_plan.Def.EmployeeDefs.empty()) return;
        AddImprovementsPlace(_root, _floor.ImprovementSpots[1], ImprovementWindowType::Employee,
                             {IdOf(_plan.Def.EmployeeDefs[0])});
    }

    void AddElevator() {
        // The sign tells on which side the indoor floor lies: it is 1 if the point three units
        // along +x from the spot is indoors, and -1 otherwise.
        AddTravelSpot(_root, _floor.TravelSpot, _floor.IsIndoors(ToXZVector2(_floor.TravelSpot) + Vec2(3, 0)) ? 1 : -1);
        SceneObject& cabin = AddPart(_root, "Elevator", _floor.Elevator, ElevatorDoors(_floor.Theme));
        auto& elevator = cabin.Add<Elevator>();
        // Stepping the pointer works only because the plan refers to an element of LocationDefs
        // itself. With a copied definition the address after it would mean nothing.
        const LocationDef* next = &_plan.Def + 1;
        // For the last definition the pointer equals the end and is not read. In that case, or if
        // the next location is locked, the elevator keeps its default LocationId.
        if (next != std::to_address(DefsFacade::I().LocationDefs.end()) && !next->Locked)
            elevator.LocationId = next->ID;
        elevator.Door.ElevatorMesh = cabin.Get<MeshRenderer>();
        elevator.Door.ElevatorMesh->BlendWeight = MeshRenderer::FullBlendWeight;
        elevator.Door.DoorCollider =
            AddWall(cabin, Area::Around({}, {FloorPlan::ElevatorDoorWidth, WallPlan::Thickness}));
        elevator.Door.ScaleDownObjects = {AddPart(cabin, "Barrier", {}, ElevatorBarrier())};
        elevator.Door.Particles = {AddHiddenEffect(cabin, Effects::Sparkles(2), Axes::Up)};
    }

    template <class Manager>
    Manager& AddVehicleManager(SceneObject& rewards, bool hasBicycle, bool hasGyroscooter) {
        SceneObject& object = rewards.AddChild("Vehicles");
        auto& manager = object.Add<Manager>();
        // These are plain run-time conditions, so both branches compile for each Manager. A
        // manager type needs the members for both vehicles even if it offers only one.
        if (hasBicycle) {
            manager.BicyclePrefab = BicycleTemplate();
            AddBicycleRewardSpot(object, _floor.RewardSpots[1]);
        }
        if (hasGyroscooter) {
            manager.GyroscooterPrefab = GyroscooterTemplate();
            manager.ActivityController = _location.RoomActivityController;
            AddGyroscooterRewardSpot(object, _floor.RewardSpots[2]);
        }
        return manager;
    }

    void AddRewards() {
        SceneObject& rewards = _root.AddChild("Rewards");
        auto& holder = *(_location.RewardManagerHolder = rewards.Add<RewardManagerHolder>());
        holder.MoneyRewardManager = rewards.AddChild("Money").Add<MoneyRewardManager>();
        AddMoneyRewardSpot(holder.MoneyRewardManager->Object(), _floor.RewardSpots[0]);
        // Here the single manager lives in the scene alone, and the holder's two vehicle fields
        // are not set.
        if (_plan.OffersVehiclesInTurn) {
            AddVehicleManager<VehicleRewardManager>(rewards, true, true);
        } else {
            holder.BicycleRewardManager = AddVehicleManager<BicycleRewardManager>(rewards, true, false);
            holder.GyroscooterRewardManager = AddVehicleManager<GyroscooterRewardManager>(rewards, false, true);
        }
    }

    void AddGhosts() {
        SceneObject& object = _root.AddChild("Ghosts");
        auto& spawner = object.Add<GhostSpawner>();
        spawner.Ghost = AddEffect(object, Effects::Ghost());
        // One ghost serves the location, with a haunting point in the middle of each room.
        for (const RoomPlan& room : _floor.Rooms)
            spawner.SpawnPoints.emplace_back(object.AddChild("Haunt", room.Door + RoomLayout::Middle));
    }

    SceneObject& _root;
    const LocationPlan& _plan;
    const FloorPlan& _floor;
    LocationLogic& _location;
    NavMesh& _navigation;
};

}  // namespace

void RegisterLocations() {
    for (const LocationDef& def : DefsFacade::I().LocationDefs) {
        if (def.Locked) continue;
        // The callback owns its copy of the plan, but the plan refers to its definition, so
        // LocationDefs must outlive the registered templates.
        Template::Register(
            def.Prefab, [plan = LocationPlan::Load(def)](SceneObject& root) { LocationBuilder(root, plan).Build(); });
    }
}

}  // namespace Content
