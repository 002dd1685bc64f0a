/*
 * Sets up the main camera, the view that follows the hero and the template for showings. The
 * following camera is a child of a swivel, so it swings round when the swivel's animator turns to
 * one of the side yaws. AddView gives both virtual cameras the same pitch, offset and damping, and
 * the callers then adjust what differs.
 */
#include "content/scenes/cameras.h"

#include "content/scenery/scenery.h"
#include "content/view.h"
#include "engine/animation/animator.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/virtual_camera.h"
#include "locations/camera/camera_rotator.h"
#include "locations/camera/camera_show_target.h"

namespace Content {
namespace {

constexpr float FollowDistance = 33;
constexpr float SideYaw = 10;

VirtualCamera& AddView(SceneObject& object, float distance) {
    auto& view = object.SetLocalRotation(Euler(CameraPitch, 0, 0)).Add<VirtualCamera>();
    view.Distance = distance;
    view.Offset = Axes::Up;
    view.Damping = 0.12f;
    return view;
}

// The side states connect only through the straight one, so going from left to right passes
// through it, with a 0.7 second blend each way. The yaw is captured by value because the poses are
// computed long after this loop has ended.
std::shared_ptr<const AnimationGraph> SideViews() {
    constexpr float SwingSeconds = 0.7f;
    auto graph = std::make_shared<AnimationGraph>();
    AnimationLayer& layer = graph->AddLayer();
    AnimationState& straight = layer.Add("Default");
    for (const auto& [parameter, yaw] : {std::pair("is-left-camera", SideYaw), {"is-right-camera", -SideYaw}}) {
        AnimationState& side = layer.Add(parameter, [yaw = yaw](Pose& pose, const ClipTime&) { pose[0].Turn.y = yaw; });
        straight.To(side).When(parameter).Blend(SwingSeconds);
        side.To(straight).Unless(parameter).Blend(SwingSeconds);
    }
    return graph;
}

}  // namespace

void AddCameras(SceneObject& scene, SceneObject& hero) {
    SceneObject& main = scene.AddChild("Main camera");
    main.Add<Camera>().Background = NightSky;
    main.Add<CameraRig>();
    main.Add<CameraDepth>().RenderDepth = false;

    SceneObject& swivel = scene.AddChild("Camera swivel");
    VirtualCamera& follow = AddView(swivel.AddChild("Follow camera"), FollowDistance);
    follow.Follow = hero;
    // The rooms lie to the north, so the picture leans that way.
    follow.Offset.z = 1.5f;
    auto& animator = swivel.Add<Animator>();
    animator.Graph = SideViews();
    // The graph turns pose[0], which is the first limb, so the swivel must stay first here.
    animator.Limbs = {swivel};
    swivel.Add<CameraRotator>().Animator = animator;

    // Stands at 31 instead of 33, a little closer than the following camera, and sets a priority
    // where that one keeps the default.
    scene.AddChild("Showings").Add<CameraShowTarget>().CameraPrefab = {
        "Showing camera", [](SceneObject& root) { AddView(root, FollowDistance - 2).Priority = 1; }};
}

}  // namespace Content
