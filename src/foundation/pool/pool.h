#pragma once

#include <deque>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Utils {

class Pool;

/// On the root of every template that can be pooled.
class PoolItem : public Component {
public:
    /// Taken from the pool again; not raised for a new object.
    Event<> OnRestart;
    Event<> OnRelease;

    /// Does nothing for an item that is idle already.
    void Release();
    void Restart();
    void Retain(int id, Pool& pool);
    bool IsIdle() const { return _isIdle; }

private:
    int _id = 0;
    Ref<Pool> _pool;
    bool _isIdle = false;
};

/// Keeps the objects that come and go all the time: a first-in, first-out queue for each template.
class Pool : public Component {
public:
    /// Makes one if there is none.
    static Pool& Instance();

    /// Without a parent the object stays under the pool.
    SceneObject& Get(const Template& source, const Vec3& position, SceneObject* parent = nullptr);

private:
    friend class PoolItem;

    void Created() override;
    void Release(int id, PoolItem& item);

    std::unordered_map<int, std::deque<Ref<PoolItem>>> _items;
};

/// Gives its item back a fixed time after each use.
class ReleaseAfterDelay : public Component {
public:
    float Delay = 3;

private:
    void FirstFrame() override;
    void RestartObject();

    RoutineHandle _wait;
};

class SpawnUtils {
public:
    static constexpr const char* ContainerName = "###_SPAWNED_###";

    /// Without a container, the active object named `containerName` serves, and is made if there is none.
    static SceneObject& Spawn(const Template& source, const Vec3& position,
                              const std::string& containerName = ContainerName, SceneObject* container = nullptr);
};

}  // namespace Utils
