#pragma once

#include <vector>

#include "creatures/stacking/stack_item.h"
#include "engine/core/event.h"

namespace UI {
class ProgressBarLookAtCameraWidget;
}

namespace Utils {

/// What a carrier holds, bottom first. The stack does not own its items: whoever takes one out decides where it goes.
class StackInventory : public Component {
public:
    Event<> OnItemTaken;
    Event<> OnItemGetted;

    std::vector<StackItemId> PermittedIds;
    int MaxStackItems = 10;
    /// Slots in one layer.
    int WidthX = 1;
    int WidthZ = 1;
    Vec3 StackItemSize{0.3f};
    bool IsPhysicsUpdate = false;
    bool IsJump = true;
    /// The parent of the stack points.
    Ref<SceneObject> Container;
    /// Optional: says that the stack is full.
    Ref<ProgressBarLookAtCameraWidget> BubbleMax;

    int Count() const { return int(_items.size()); }
    int Max() const { return MaxStackItems; }
    bool IsEmpty() const { return _items.empty(); }
    bool IsFull() const { return Count() >= Max(); }
    const std::vector<Ref<StackItem>>& Items() const { return _items; }
    const std::vector<Ref<SceneObject>>& Points() const { return _points; }

    bool CanTake(StackItemId id) const;
    bool TryTakeStackItem(StackItem& item);
    bool CanGet(StackItemId id) const { return TopMost(id) != nullptr; }
    /// Removes the top-most item of that kind, if there is one.
    StackItem* TryGetStackItem(StackItemId id);
    /// The items above it move down a slot.
    void Remove(StackItem& item);
    /// Forgets the items without moving them.
    void Clear();

    /// Has the carrier lean back whenever something is on the stack.
    void LeanWhileLoaded(Animator& carrier);
    void AddPermittedId(StackItemId id);
    void SetMaxStackItems(int count);
    void UpdateBubbleMax();

private:
    /// Whether the carrier has anywhere else to put an item once this stack is full.
    virtual bool HasRoomElsewhere() const { return false; }

    bool Permits(StackItemId id) const;
    StackItem* TopMost(StackItemId id) const;
    Vec3 SlotPosition(int index) const;
    void Seat(int index, bool immediate);

    std::vector<Ref<StackItem>> _items;
    std::vector<Ref<SceneObject>> _points;
};

}  // namespace Utils
