#pragma once

#include <deque>
#include <set>

#include "engine/platform/screen.h"
#include "playtest/playthrough.h"

namespace Gameplay {
class BaseRoomComponentHolder;
}

namespace Playtest {

/// Takes a numbered screenshot at each milestone of a playthrough: every purchase, and the first time that something
/// happens in a location.
class Album : public Tracked {
public:
    Album(std::string folder, Playthrough& game);

    /// After every frame.
    void Look();
    void Shoot(std::string name);

private:
    struct Plan {
        std::string Name;
        int FramesLeft;
    };

    void NoteMilestones(const Surroundings& around);
    void NoteRoom(const BaseRoomComponentHolder& room);
    void NoteMishap(const Surroundings& around);
    void ShootOnce(const std::string& name, double delaySeconds);

    std::string _folder;
    const Playthrough& _game;
    Screen _screen{{.IsOffscreen = true}};
    std::set<std::string> _seen;
    std::deque<Plan> _plans;
    int _count = 0;
};

}  // namespace Playtest
