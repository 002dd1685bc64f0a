#pragma once

#include "creatures/visitors/visitor.h"
#include "creatures/visitors/visitor_queue.h"
#include "engine/animation/animator.h"
#include "engine/input/pointer.h"
#include "foundation/pool/pool.h"
#include "support/game_test.h"
#include "ui/input/input_manager.h"

namespace Gameplay {

/// The shipped game, with short cuts for handling its visitors.
class CreaturesTest : public Testing::GameTest {
protected:
    /// A part of the manor's hall with nothing in it.
    static inline const Vec3 OpenFloor{10, 0, -7};

    static VisitorQueue& Queue() { return *Location().VisitorQueue; }
    static Visitor& NewVisitor(const Vec3& position = OpenFloor) { return Queue().Spawner.SpawnVisitor(position); }
    static bool IsInputLocked() { return InputManager::Instance()->Locker.IsLocked(); }

    static Visitor& LoadOnto(StackInventory& stack) {
        Visitor& visitor = NewVisitor(stack.Object().Position());
        EXPECT_TRUE(stack.TryTakeStackItem(visitor.GetOnArms()));
        return visitor;
    }

    static void StandAtQueue() { PutHeroAt(Location().EmployeePointForTakeVisitor->Position()); }

    bool GoesHome(const Visitor& visitor) {
        return PlayUntil([&] { return visitor.PoolItem->IsIdle(); });
    }

    /// Pushes the stick fully to the right on open floor, and measures.
    float TopSpeed() {
        PutHeroAt(OpenFloor);
        Pointer::Press({200, 300});
        Pointer::Move({500, 300});
        Play(0.25);
        const float start = TheHero().Object().Position().x;
        Play(0.5);
        const float speed = (TheHero().Object().Position().x - start) / 0.5f;
        Pointer::Release();
        Play(0.25);
        return speed;
    }
};

}  // namespace Gameplay
