/*
 * Recycles scene objects in queues keyed by template id. Get takes the item that has been idle
 * longest, or builds one, and marks it as in use. PoolItem::Release marks it idle, raises its
 * event and passes it to the pool, which switches it off and queues it under its own object.
 */
#include "foundation/pool/pool.h"

#include <stdexcept>

#include "engine/core/run_static.h"
#include "engine/scene/scenes.h"

namespace Utils {
namespace {

RunStatic<Ref<Pool>> registeredPool;

}  // namespace

void PoolItem::Release() {
    // The flag is set before the event, so a listener that calls Release again returns at once and
    // the item is queued only once.
    if (std::exchange(_isIdle, true)) return;
    OnRelease();
    if (_pool) _pool->Release(_id, *this);
}

void PoolItem::Restart() {
    OnRestart();
}

void PoolItem::Retain(int id, Pool& pool) {
    _id = id;
    _pool = pool;
    _isIdle = false;
}

Pool& Pool::Instance() {
    if (!*registeredPool) *registeredPool = SceneObject::Create("###_MAIN_POOL_###").Add<Pool>();
    return **registeredPool;
}

void Pool::Created() {
    if (*registeredPool && *registeredPool != this) return DestroyComponent();
    *registeredPool = this;
}

SceneObject& Pool::Get(const Template& source, const Vec3& position, SceneObject* parent) {
    auto& idle = _items[source.Id()];
    while (!idle.empty() && !idle.front()) idle.pop_front();
    // Empty references at the front have been dropped by now, so front() below yields an existing
    // item.
    if (idle.empty()) {
        SceneObject& made = source.BuildInactive(parent ? parent : &Object()).SetPosition(position);
        PoolItem* item = made.Get<PoolItem>();
        if (!item) {
            // Nothing of it has run yet, so it can go without a trace.
            made.DestroyImmediate();
            throw std::logic_error("the template " + source.Name() + " needs a PoolItem on its root to be pooled");
        }
        made.SetActive(true);
        item->Retain(source.Id(), *this);
        return made;
    }

    PoolItem& item = *idle.front();
    idle.pop_front();
    // Clears the idle flag before the object is switched on, so a Release from an OnRestart
    // listener takes effect instead of being ignored.
    item.Retain(source.Id(), *this);
    // Without a parent it stays under the pool, where Release put it.
    if (parent) item.Object().SetParent(parent, Keep::Local);
    item.Object().SetPosition(position).SetActive(true);
    item.Restart();
    return item.Object();
}

void Pool::Release(int id, PoolItem& item) {
    _items[id].emplace_back(item);
    item.Object().SetActive(false);
    if (item.Object().Parent() != &Object()) item.Object().SetParent(&Object(), Keep::Local);
}

void ReleaseAfterDelay::FirstFrame() {
    Object().Get<PoolItem>()->OnRestart.Add(this, &ReleaseAfterDelay::RestartObject);
    RestartObject();
}

void ReleaseAfterDelay::RestartObject() {
    // A wait left from an earlier use could end the next one early. With a Delay of 3, an item
    // released by hand after 1 second and reused at once would be taken back 2 seconds later.
    _wait.Stop();
    _wait = After(Seconds(Delay), {Object().Get<PoolItem>(), &PoolItem::Release});
}

SceneObject& SpawnUtils::Spawn(const Template& source, const Vec3& position, const std::string& containerName,
                               SceneObject* container) {
    if (!container) container = Scenes::FindObject(containerName);
    return source.Instantiate(position, container ? container : &SceneObject::Create(containerName));
}

}  // namespace Utils
