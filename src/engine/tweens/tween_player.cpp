/*
 * Keeps the running tweens and moves them on once per `Update`. `Playing` owns the timelines,
 * while `ByTarget` holds plain pointers to the same ones, so `Play` and `DropEnded` must change
 * both together. Killing just sets a mark, and removal waits until the end of `Update`, when no
 * loop is walking the list.
 */
#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/tweens/timeline.h"

namespace Engine::Tweens {
namespace {

struct Player {
    std::vector<std::shared_ptr<Timeline>> Playing;
    /// By the target's serial number, so that killing stays quick while thousands of banknotes fly.
    std::unordered_map<std::uint64_t, std::vector<Timeline*>> ByTarget;
};

RunStatic<Player> player;

std::shared_ptr<Timeline> Play(const Tracked& target, float duration, std::function<Motion()> start) {
    auto timeline = std::make_shared<Timeline>(target.Life(), duration, std::move(start));
    player->Playing.push_back(timeline);
    player->ByTarget[target.Life().Serial()].push_back(timeline.get());
    return timeline;
}

bool PlaysByItself(const Timeline* timeline) {
    return !timeline->IsInSequence && timeline->IsActive();
}

// Also lets go of timelines that were put into a sequence, which holds them itself from then on.
void DropEnded() {
    std::erase_if(player->Playing, [](const std::shared_ptr<Timeline>& timeline) {
        if (PlaysByItself(timeline.get())) return false;
        // The lookup needs no check for failure, as `Play` enters each timeline under its target
        // and it leaves the map just here.
        const auto ofTarget = player->ByTarget.find(timeline->Target.Serial());
        std::erase(ofTarget->second, timeline.get());
        if (ofTarget->second.empty()) player->ByTarget.erase(ofTarget);
        return true;
    });
}

}  // namespace

Tween Custom(const Tracked& target, float duration, std::function<Motion()> start) {
    return Tween(Play(target, duration, std::move(start)));
}

Sequence NewSequence(const Tracked& target) {
    // The length starts at 0 and grows with each insertion. A sequence that is still empty at its
    // first update completes there.
    return Sequence(Play(target, 0, nullptr));
}

void Kill(const Tracked& target) {
    const auto ofTarget = player->ByTarget.find(target.Life().Serial());
    if (ofTarget == player->ByTarget.end()) return;
    for (Timeline* timeline : ofTarget->second) {
        // A step can be listed here until the next `DropEnded`, but it ends with its sequence and
        // not by this call.
        if (!timeline->IsInSequence) timeline->IsKilled = true;
    }
}

bool IsTweening(const Tracked& target) {
    const auto ofTarget = player->ByTarget.find(target.Life().Serial());
    return ofTarget != player->ByTarget.end() && std::ranges::any_of(ofTarget->second, PlaysByItself);
}

void Update() {
    auto& playing = player->Playing;
    // Callbacks may add tweens while this runs. The fixed `end` leaves those for the next update,
    // and the index stays good when the vector moves its elements.
    for (std::size_t i = 0, end = playing.size(); i < end; ++i) {
        Timeline& timeline = *playing[i];
        if (PlaysByItself(&timeline) && !timeline.IsPaused) Log::Guarded(typeid(Tween), [&] { timeline.Advance(); });
    }
    DropEnded();
}

}  // namespace Engine::Tweens
