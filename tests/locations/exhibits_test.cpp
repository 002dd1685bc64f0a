/*
 * Plays exhibits through their whole cycle of purchase, visitor, scare, calming down and breaking,
 * and checks the timing and the resting pose of their moving parts. Some tests send a real visitor
 * to an exhibit, while others add a toy by its model name and raise its scare event by hand.
 * Either way the scare event sets the toy's act going and RemoveVisitor lets it calm down. Time
 * passes only through Play, Frames and PlayUntil, so the order of those calls is part of each
 * test.
 */
#include "content/exhibits/exhibit.h"
#include "content/exhibits/toy_box.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/model.h"
#include "locations/room_test.h"
#include "locations/rooms/exhibits/exhibit_model.h"
#include "locations/rooms/exhibits/exhibit_presentation.h"
#include "locations/rooms/scarecrows/moving_scarecrows.h"
#include "locations/rooms/scarecrows/switching_scarecrows.h"
#include "locations/rooms/shooting/gun.h"

namespace Testing {
namespace {

// Each test starts in the nursery of Location1, whose own exhibits are reached by index; AddToy
// puts a further one beside them.
class Exhibits : public RoomTest {
protected:
    Exhibits() { Open("Location1", "Nursery"); }

    /// Another free exhibit of the nursery with that model, created while its room is scaled to nothing.
    ExhibitLogic& AddToy(std::string_view model) {
        // The body is inactive while AddExhibit fills it, then lives two frames at scale zero
        // before it grows to one. Whatever a toy works out about itself in those frames must still
        // hold at full size.
        SceneObject& body = Hub->Object().AddChild("Second body").SetLocalScale(0);
        body.SetActive(false);
        ExhibitLogic& exhibit = Content::AddExhibit(body, {"crib", std::string(model), {2, 0, 5}, 30});
        body.SetActive(true);
        Frames(2);
        body.SetLocalScale(1);
        return exhibit;
    }

    // Raises the event with no visitor, so a test need not wait for one to walk up and wonder.
    static void Scare(ExhibitLogic& exhibit) { exhibit.OnScareVisitor(nullptr); }
    Visitor& Guest() { return Location().VisitorQueue->Spawner.SpawnVisitor(Hub->Object().ToWorld({0, 0, 3})); }
};

TEST_F(Exhibits, AVisitorWondersTwoSecondsAndWatchesThree) {
    ExhibitLogic& exhibit = Exhibit(0);
    double scared = 0;
    exhibit.OnScareVisitor.Add(this, [&] { scared = Time::Now(); });
    Visitor& visitor = Guest();
    exhibit.AddNewVisitor(&visitor);
    // The walk has no fixed length, so times are counted from the arrival.
    ASSERT_TRUE(PlayUntil([&] { return visitor.IsInPoint(); }));
    const double arrived = Time::Now();
    // 2.5 seconds lie after the scare at 2 and before the visitor leaves at 5.
    Play(2.5);
    EXPECT_NEAR(scared - arrived, 2, 0.05);
    EXPECT_TRUE(visitor.Object().GetInChildren<Animator>()->GetBool("frighting"));
    ASSERT_TRUE(PlayUntil([&] { return !exhibit.HaveVisitor(); }));
    EXPECT_NEAR(Time::Now() - scared, 3, 0.05);
}

TEST_F(Exhibits, AVisitorWhoIsTakenAwayInTimeIsNotScared) {
    int scares = 0;
    Exhibit(0).OnScareVisitor.Add(this, [&] { ++scares; });
    // Both times are counted from the call, walk included, so even 1.9 seconds cannot reach the
    // two seconds of wondering. The 8 seconds afterwards would bring out a scare that was merely
    // late.
    for (const double seconds : {0.1, 1.9}) {
        Exhibit(0).AddNewVisitor(&Guest());
        Play(seconds);
        Exhibit(0).RemoveVisitor();
        Play(8);
    }
    EXPECT_EQ(scares, 0);
}

TEST_F(Exhibits, AVisitorWhoRunsAwayGetsUpAgainAndWonders) {
    ExhibitLogic& exhibit = Exhibit(0);
    exhibit.RunAway = true;
    exhibit.RunAwayPoint = Hub->Object().AddChild("Corner", {-3.5, 0, 1});
    Visitor& visitor = Guest();
    const Animator& animator = *visitor.Object().GetInChildren<Animator>();
    exhibit.AddNewVisitor(&visitor);
    ASSERT_TRUE(PlayUntil([&] { return animator.GetBool("run"); }));
    // The exhibit is free as soon as the visitor starts to run, not when he reaches the corner.
    EXPECT_FALSE(exhibit.HaveVisitor());
    EXPECT_TRUE(PlayUntil([&] { return animator.GetBool("thinking"); }, 5));
    EXPECT_LT(Distance(visitor.Object().Position(), exhibit.RunAwayPoint->Position()), 2.1f);
}

TEST_F(Exhibits, APurchasePopsTheExhibitInAndNamesIt) {
    const SceneObject& body = *Exhibit(1).Objects.at(0);
    int quests = 0;
    ExhibitModel::OnQuestValueAdded->Add(this, [&] { ++quests; });
    Play(5);
    // An exhibit that is not bought stays inactive however long the room runs.
    EXPECT_FALSE(body.IsActiveSelf());
    BuyPart("teddy");
    // The purchase sets the scale to zero at once, before a frame has passed, so the exhibit never
    // flashes up at full size.
    EXPECT_EQ(body.LocalScale(), Vec3(0));
    Play(0.8);
    EXPECT_TRUE(body.IsActiveSelf());
    EXPECT_EQ(body.LocalScale(), Vec3(1));
    const ExhibitBoughtWindow& notice = *Windows().ExhibitBoughtWindow;
    EXPECT_TRUE(notice.IsOpen());
    EXPECT_TRUE(notice.Container->IsActiveInHierarchy());
    EXPECT_EQ(notice.Text->Text, "Grinning Teddy");
    // The notice closes by itself and must leave no lock on the input behind.
    Play(2);
    EXPECT_FALSE(notice.Container->IsActiveInHierarchy());
    EXPECT_FALSE(IsInputLocked());
    EXPECT_EQ(quests, 1);
}

TEST_F(Exhibits, EveryToyCanBeModelledScaresCalmsDownAndBreaks) {
    for (const Content::ToyRecipe& recipe : Content::AllToys()) {
        SCOPED_TRACE(recipe.Id);
        ExhibitLogic& exhibit = AddToy(recipe.Id);
        EXPECT_EQ(exhibit.Object().GetAllInChildren<ExhibitScarecrow>().size(), 1u);
        std::size_t triangles = 0;
        // Inactive parts count too, since a toy may hide some of its meshes until it scares.
        for (const auto& part : exhibit.DefaultModel->GetAllInChildren<MeshRenderer>(Include::Inactive)) {
            triangles += part->Shown->Built().Indices.size() / 3;
        }
        EXPECT_LT(triangles, 2000u);
        Scare(exhibit);
        Frames(10);
        // No frame passes between the two calls, so the toy has to break while it has only just
        // been told to calm down.
        exhibit.RemoveVisitor();
        exhibit.Break();
        Frames(10);
        // Destroyed before the errors are taken, so that errors raised while the toy is torn down
        // count against it as well.
        exhibit.Object().DestroyImmediate();
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    }
}

TEST_F(Exhibits, APartThatMovesComesBackToItsOwnPlace) {
    ExhibitLogic& spider = AddToy("spider");
    ExhibitLogic& skull = AddToy("skull");
    ExhibitLogic& broom = AddToy("broom");
    const auto& lunge = *spider.Object().Get<MoveToScarecrow>();
    const auto& spin = *skull.Object().Get<SkullScarecrow>();
    auto& shake = *broom.Object().Get<ShakeScarecrow>();
    // Turned on so that the broom's position and scale are disturbed too and have to be restored.
    shake.IsShakePos = shake.IsShakeScale = true;
    const std::array<const SceneObject*, 3> parts{lunge.MoveTarget, spin.Skull, shake.ShakeTarget};
    std::vector<std::pair<Vec3, Quat>> rests;
    // Taken before the first scare, in the order of parts, because the loop at the end pairs them
    // by index.
    for (const SceneObject* part : parts) rests.emplace_back(part->LocalPosition(), part->LocalRotation());

    for (ExhibitLogic* exhibit : {&spider, &skull, &broom}) Scare(*exhibit);
    Play(1);
    EXPECT_LT(Distance(lunge.MoveTarget->Position(), lunge.EndPosTransform->Position()), 1e-3f);
    EXPECT_LT(Distance(spin.Skull->Position(), spin.ScarePoint->Position()), 1e-3f);
    EXPECT_NE(shake.ShakeTarget->LocalRotation(), rests[2].second);
    const Vec3 facing = spin.Skull->Forward();
    Play(0.15);
    // The skull turns 400 degrees a second, so 0.15 seconds make 60 degrees and the dot product
    // should be near 0.5.
    EXPECT_NEAR(glm::dot(facing, spin.Skull->Forward()), std::cos(Radians(400 * 0.15f)), 0.01);

    for (ExhibitLogic* exhibit : {&spider, &skull, &broom}) exhibit->RemoveVisitor();
    Play(1.1);
    EXPECT_FALSE(spin.Particle->IsActiveSelf());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_LT(Distance(parts[i]->LocalPosition(), rests[i].first), 1e-3f) << i;
        // A quaternion and its negative are the same rotation, so the dot product may come out as
        // 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(parts[i]->LocalRotation(), rests[i].second)), 1, 1e-4) << i;
        EXPECT_LT(Distance(parts[i]->LocalScale(), Vec3(1)), 1e-3f) << i;
    }
}

TEST_F(Exhibits, ASecondScareKeepsTheOtherLookForLonger) {
    ExhibitLogic& portrait = AddToy("portrait");
    const auto& swap = *portrait.Object().Get<EnableDisableScarecrow>();
    const auto showsHorror = [&] { return !swap.Targets[0]->IsActiveSelf() && swap.Targets[1]->IsActiveSelf(); };
    // The second scare comes 0.2 seconds before the first delay runs out. If it did not start the
    // delay afresh, the ordinary look would be back by the second check.
    for (int scare = 0; scare < 2; ++scare) {
        Scare(portrait);
        Play(swap.DisableDelay - 0.2);
        EXPECT_TRUE(showsHorror());
    }
    Play(0.4);
    EXPECT_FALSE(showsHorror());
}

TEST_F(Exhibits, AShapeMorphsBackOnlyAfterAScare) {
    ExhibitLogic& teddy = AddToy("teddy");
    const MeshRenderer& shape = *teddy.Object().Get<BlendShapeScarecrow>()->MeshRenderers.at(0);
    // Calming a toy that was never scared must not start the morph from its full weight.
    teddy.RemoveVisitor();
    EXPECT_EQ(shape.BlendWeight, 0);
    Scare(teddy);
    Play(1);
    EXPECT_EQ(shape.BlendWeight, MeshRenderer::FullBlendWeight);
    teddy.RemoveVisitor();
    Play(1);
    EXPECT_EQ(shape.BlendWeight, 0);
}

TEST_F(Exhibits, ParticlesOutlastTheActByTheirDelayAndEmptyAnimatorsAreSkipped) {
    ExhibitLogic& oven = AddToy("oven");
    auto& act = *oven.Object().Get<AnimatorsAndParticlesScarecrow>();
    // The gap goes in front, so an act that stopped at it would never reach the animator checked
    // through back().
    act.Animators.insert(act.Animators.begin(), nullptr);
    act.AdditionalStopParticlesDelay = 1;
    Scare(oven);
    Play(0.5);
    EXPECT_EQ(act.Animators.back()->StateName(), "scaring");
    oven.RemoveVisitor();
    // The animators calm down at once, while the particles have one more second: still playing at
    // 0.9, stopped at 1.1.
    Play(0.9);
    EXPECT_EQ(act.Animators.back()->StateName(), "calm");
    EXPECT_TRUE(act.ParticleSystems.at(0)->IsPlaying());
    Play(0.2);
    EXPECT_FALSE(act.ParticleSystems.at(0)->IsPlaying());
}

TEST_F(Exhibits, AGunSettlesHoweverFastItIsFired) {
    // Replaces the nursery that the constructor opened, so the gun must be looked up afterwards.
    Open("Location3", "Gallery");
    Gun& gun = *Hub->Object().GetInChildren<Gun>();
    const Quat rest = gun.Model->LocalRotation();
    // Each shot comes while the gun is still tilted from the one before. A recoil that took the
    // tilted pose as its resting place would creep further with every shot and miss rest at the
    // end.
    for (int shot = 0; shot < 5; ++shot) {
        gun.Shoot();
        Play(0.1);
    }
    EXPECT_GT((gun.Model->Rotation() * Axes::Right).y, 0.1f);
    Play(0.2);
    EXPECT_NEAR(glm::dot(gun.Model->LocalRotation(), rest), 1, 1e-5);
}

}  // namespace
}  // namespace Testing
