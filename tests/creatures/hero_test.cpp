/*
 * Drives the hero through the shipped game and checks his speed, his hands and wagons, his chores
 * and his vehicles. The tests put him in place, let game time run with Play or PlayUntil, and then
 * read the state of the hero, the vehicle and its panel. Most outcomes need that time to pass, so
 * the waits are part of what is tested. Vehicles come straight from their templates, while the
 * bicycle's level comes from the saved preferences.
 */
#include "content/figures/vehicles.h"
#include "creatures/creatures_test.h"
#include "creatures/hero/hero_chore.h"
#include "creatures/hero/hero_tools.h"
#include "creatures/vehicles/bicycle.h"
#include "creatures/vehicles/bicycle_upgrade.h"
#include "creatures/vehicles/gyroscooter.h"
#include "creatures/vehicles/vehicle_setter.h"
#include "engine/physics/collider.h"
#include "engine/rendering/mesh_renderer.h"
#include "locations/rooms/base_room_ai.h"
#include "ui/bars/progress_bars.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {
namespace {

class HeroTest : public CreaturesTest {
protected:
    HeroTest() { StartGame({"Location1/Nursery"}); }

    static Bicycle& RideBicycle(int savedLevel) {
        // The level is saved before the template is instantiated, so that the new bicycle finds it
        // there.
        Prefs().SetInt("BikeLevel", savedLevel);
        Bicycle& bicycle = *Content::BicycleTemplate().Instantiate().Get<Bicycle>();
        bicycle.VehicleSetter->GetOn();
        return bicycle;
    }

    static Gyroscooter& RideGyroscooter() {
        Gyroscooter& scooter = *Content::GyroscooterTemplate().Instantiate().Get<Gyroscooter>();
        TheHero().SetVehicleActive(true, scooter);
        return scooter;
    }

    static bool SaysMax() { return TheHero().Inv->BubbleMax->Object().IsActiveSelf(); }
};

TEST_F(HeroTest, SpeedFollowsTheImprovementAndTheVehicle) {
    const float walking = TopSpeed();
    EXPECT_NEAR(walking, TheHero().Movement.Speed, 0.05f);
    // The last two are what a damaged save might hold.
    for (const auto& [level, factor] : {std::pair{0, 1.25f}, {1, 1.5f}, {2, 1.75f}, {-7, 1.25f}, {2147483647, 1.75f}}) {
        Bicycle& bicycle = RideBicycle(level);
        EXPECT_NEAR(TopSpeed(), walking * factor, 0.1f) << level;
        // The bicycle has to go before the next round, or the next measurement would begin with
        // the hero still on it.
        bicycle.DropOff();
        Frames();
    }
    RideGyroscooter();
    Money().SetValue(100000);
    ImprovementsModel& improvements = GameSession::ImprovementsModelHero();
    improvements.LevelUp(ImprovementId::HeroMoveSpeed);
    // Vehicle and improvement multiply: the scooter's 1.25 applies on top of the improvement's
    // value, not in place of it.
    EXPECT_NEAR(TopSpeed(), walking * 1.25f * improvements.GetValue(ImprovementId::HeroMoveSpeed), 0.1f);
    // The stick is pushed just as before, so a speed of zero shows that the lock holds back the
    // movement.
    InputManager::Instance()->Locker.Lock(*this);
    EXPECT_NEAR(TopSpeed(), 0, 0.001f);
}

TEST_F(HeroTest, FillsHisHandsAtTheLineAndHandsOverWhatTheRoomHolds) {
    const HeroInventory& hands = *TheHero().Inv;
    StandAtQueue();
    Play(30);
    EXPECT_EQ(hands.Count(), hands.Max());
    EXPECT_TRUE(SaysMax());

    const RoomDef* served = nullptr;
    TheHero().OnPlaceVisitorEvent.Add(this, [&](const RoomDef& room) { served = &room; });
    PutHeroAt(Room(0).BaseRoomAI->WaitPoints()[0]->Position());
    Play(2);
    ASSERT_TRUE(served);
    EXPECT_EQ(served->ID, "Nursery");
    // Two seconds at the waiting point are enough for one visitor to go over. The room takes the
    // others later, which is why the test then waits for empty hands.
    EXPECT_EQ(hands.Count(), hands.Max() - 1);
    EXPECT_FALSE(SaysMax());
    ASSERT_TRUE(PlayUntil([&] { return hands.IsEmpty(); }));
    EXPECT_FALSE(TheHero().Animator->GetBool("spine-go-back"));
}

TEST_F(HeroTest, TheWagonsFillAfterTheHandsAndOnlyThenIsHeFull) {
    Bicycle& bicycle = RideBicycle(1);
    StandAtQueue();
    ASSERT_TRUE(PlayUntil([] { return TheHero().Inv->IsFull(); }));
    EXPECT_EQ(bicycle.VisitorsCount(), 0);
    // Full hands are not enough for the sign while a wagon has room. It appears once the wagons
    // are full as well.
    EXPECT_FALSE(SaysMax());
    ASSERT_TRUE(PlayUntil([&] { return bicycle.IsFull(); }));
    EXPECT_TRUE(SaysMax());

    const int passengers = bicycle.VisitorsCount();
    bicycle.BicycleUpgrades->UpgradeBikeLevel();
    EXPECT_EQ(bicycle.VisitorsCount(), passengers);
    // The upgrade keeps the passengers where they are, so the first wagon is still full and the
    // added one is the next with room.
    EXPECT_EQ(bicycle.WagonWithRoom(), bicycle.AllBikeInventories[1].Get());
    EXPECT_EQ(Prefs().GetInt("BikeLevel"), 2);
}

TEST_F(HeroTest, ABicycleWithNoModelForItsLevelShowsNone) {
    Prefs().SetInt("BikeLevel", 2);
    // Built inactive, so that the last model can be taken out before the bicycle starts up and
    // looks for the one of its level.
    SceneObject& root = Content::BicycleTemplate().BuildInactive();
    std::vector<Ref<BikeModel>>& models = root.Get<BicycleUpgrade>()->BikeModels;
    // Destroyed at once and not at the end of the frame, so that the search through the children
    // below no longer finds it. This has to come before pop_back, which drops the reference used
    // here.
    models.back()->Object().DestroyImmediate();
    models.pop_back();
    root.SetActive(true);
    for (const BikeModel* model : root.GetAllInChildren<BikeModel>()) {
        for (const auto& part : model->BikeParts) EXPECT_FALSE(part->IsEnabled());
    }
}

TEST_F(HeroTest, AChoreEmptiesHisHandsParksTheBicycleAndLeavesNoTrace) {
    Bicycle& bicycle = RideBicycle(1);
    const Visitor& inHands = LoadOnto(*TheHero().Inv);
    LoadOnto(*bicycle.WagonWithRoom());
    const SceneObject& mop = *TheHero().Model->Get<HeroToolsHolder>()->Mop;
    {
        // The chore lasts as long as this object. Its destructor at the closing brace gives back
        // the input and puts the mop away.
        const HeroChore chore(Location(), TheHero(), HeroChore::Pose::Cleaning);
        Play(0.5);
        EXPECT_TRUE(IsInputLocked());
        EXPECT_TRUE(mop.IsActiveSelf());
    }
    Frames(2);
    EXPECT_FALSE(IsInputLocked());
    EXPECT_FALSE(mop.IsActiveSelf());
    EXPECT_FALSE(TheHero().IsOnVehicle());
    // The chore sends home the visitor in his hands, but the one in the wagon stays with the
    // parked bicycle.
    EXPECT_EQ(bicycle.VisitorsCount(), 1);
    EXPECT_TRUE(GoesHome(inHands));
}

TEST_F(HeroTest, GetsOffAndOnAgainWithThePanel) {
    PutHeroAt(OpenFloor);
    Bicycle& bicycle = RideBicycle(0);
    const VehicleWindow& panel = *Windows().VehicleWindow;
    // The second round shows that a bicycle which was got on again through the panel can also be
    // left again.
    for (int round = 0; round < 2; ++round) {
        Play(1);
        panel.GetOff->OnClick();
        Play(1);
        EXPECT_FALSE(bicycle.IsActive());
        EXPECT_EQ(panel.CanvasGroup->Alpha, 1);
        panel.GetOn->OnClick();
        EXPECT_TRUE(bicycle.IsActive());
    }
    panel.GetOff->OnClick();
    Play(1);
    // Five units away from the parked bicycle the panel must fade out, and within 0.2 seconds.
    PutHeroAt(OpenFloor + Axes::Right * 5.f);
    Play(0.2);
    EXPECT_EQ(panel.CanvasGroup->Alpha, 0);
}

TEST_F(HeroTest, ThePanelTakesNoTouchDuringARevivalAndIsOfferedAgainAfterIt) {
    PutHeroAt(OpenFloor);
    const Bicycle& bicycle = RideBicycle(0);
    Visitor& fainted = NewVisitor(OpenFloor);
    bool hasStoodUp = false;
    fainted.OnStandUpEvent.Add(this, [&] { hasStoodUp = true; });
    fainted.Faint();
    ASSERT_TRUE(PlayUntil([] { return IsInputLocked(); }, 1));
    // The revival has parked the bicycle at his feet, and its zone has had time to grow round him.
    Play(0.7);
    EXPECT_FALSE(bicycle.IsActive());
    const VehicleWindow& panel = *Windows().VehicleWindow;
    // Taps at the button's place on the screen instead of calling OnClick, because the question is
    // whether a touch gets through to it. The same tap after the revival has to work.
    TapAt(Vec2(panel.GetOn->Object().Position()));
    EXPECT_FALSE(TheHero().IsOnVehicle());

    const SceneObject& bucket = *TheHero().Model->Get<HeroToolsHolder>()->Bucket;
    ASSERT_TRUE(PlayUntil([&] { return hasStoodUp; }, 2));
    Play(1);
    EXPECT_FALSE(IsInputLocked());
    EXPECT_FALSE(bucket.IsActiveSelf());
    EXPECT_EQ(panel.CanvasGroup->Alpha, 1);
    TapAt(Vec2(panel.GetOn->Object().Position()));
    EXPECT_TRUE(bicycle.IsActive());
}

TEST_F(HeroTest, ThePassengersOfAnExpiredBicycleWalkOut) {
    for (const bool isParked : {false, true}) {
        // A Ref turns false when its object is destroyed, so it can still be asked after the
        // bicycle has expired. A plain reference would dangle there.
        const Ref bicycle = RideBicycle(2);
        const Visitor& passenger = LoadOnto(*bicycle->AllBikeInventories[1]);
        if (isParked) bicycle->VehicleSetter->GetOff();
        bicycle->SetTimeRemaining(1);
        EXPECT_TRUE(GoesHome(passenger));
        EXPECT_FALSE(bicycle);
        EXPECT_FALSE(TheHero().IsOnVehicle());
        EXPECT_EQ(Windows().VehicleWindow->CanvasGroup->Alpha, 0);
    }
}

TEST_F(HeroTest, TheGyroscooterParksTheBicycleAndSetsHimDownUprightWhenItExpires) {
    const float height = TheHero().Collider->Height;
    const Bicycle& bicycle = RideBicycle(0);
    const Ref scooter = RideGyroscooter();
    EXPECT_EQ(bicycle.Object().Parent(), &Location().Object());
    EXPECT_GT(TheHero().Collider->Height, height);
    // TopSpeed lets 0.25, 0.5 and 0.25 seconds pass with the stick pushed for the first two, so at
    // 0.6 the scooter expires under a moving hero. Its measured speed is of no interest here.
    scooter->SetTimeRemaining(0.6f);
    TopSpeed();
    EXPECT_FALSE(scooter);
    EXPECT_FALSE(TheHero().IsOnVehicle());
    // The collider grew while he rode. Height and model rotation must both be back, or he would go
    // on walking tall or tilted.
    EXPECT_EQ(TheHero().Collider->Height, height);
    EXPECT_EQ(TheHero().Model->LocalRotation(), Euler(0, 0, 0));
}

}  // namespace
}  // namespace Gameplay
