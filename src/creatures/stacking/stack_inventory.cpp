/*
 * Keeps items in order and seats the item at each index on the point with the same index. Points
 * are created when the stack first grows to need them, and are reused afterwards. Taking and
 * removing also maintain the item's link to its stack, raise an event and refresh the "full"
 * bubble.
 */
#include "creatures/stacking/stack_inventory.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "ui/bars/progress_bars.h"

namespace Utils {

bool StackInventory::CanTake(StackItemId id) const {
    return !IsFull() && Permits(id);
}

bool StackInventory::TryTakeStackItem(StackItem& item) {
    if (!CanTake(item.ID)) return false;
    // Count() is still the index of the new item here, because the item is added only below. One
    // new point is enough, as the stack grows by one at a time.
    if (_items.size() >= _points.size())
        _points.emplace_back(Container->AddChild("StackInvPoint", SlotPosition(Count())));
    _items.emplace_back(item);
    item._stack = this;
    Seat(Count() - 1, false);
    OnItemTaken();
    UpdateBubbleMax();
    return true;
}

StackItem* StackInventory::TryGetStackItem(StackItemId id) {
    StackItem* item = TopMost(id);
    if (item) Remove(*item);
    return item;
}

void StackInventory::Remove(StackItem& item) {
    const auto slot = std::find(_items.begin(), _items.end(), &item);
    // An item that is not in this stack is ignored, and no event is raised.
    if (slot == _items.end()) return;
    const int freed = int(slot - _items.begin());
    _items.erase(slot);
    item._stack = nullptr;
    // Raised after the erase, so that listeners such as the lean see the reduced count.
    OnItemGetted();
    // Only the items above the gap move. Taking index 1 out of four seats the former 2 and 3 at 1
    // and 2, without a flight.
    for (int index = freed; index < Count(); ++index) Seat(index, true);
    UpdateBubbleMax();
}

void StackInventory::Clear() {
    _items.clear();
    UpdateBubbleMax();
}

void StackInventory::LeanWhileLoaded(Animator& carrier) {
    const auto lean = [this, &carrier] { carrier.SetBool("spine-go-back", !IsEmpty()); };
    OnItemTaken.Add(&carrier, lean);
    OnItemGetted.Add(&carrier, lean);
}

void StackInventory::AddPermittedId(StackItemId id) {
    if (!Permits(id)) PermittedIds.push_back(id);
}

void StackInventory::SetMaxStackItems(int count) {
    MaxStackItems = count;
    UpdateBubbleMax();
}

void StackInventory::UpdateBubbleMax() {
    if (!BubbleMax || _points.empty()) return;
    // With a limit of 0 an empty stack counts as full, so emptiness is checked as well; the index
    // below needs at least one item.
    const bool isShown = !IsEmpty() && IsFull() && !HasRoomElsewhere();
    if (isShown) BubbleMax->SetFollowPoint(_points[_items.size() - 1]);
    BubbleMax->SetActive(isShown, true, false);
}

bool StackInventory::Permits(StackItemId id) const {
    return std::ranges::find(PermittedIds, id) != PermittedIds.end();
}

StackItem* StackInventory::TopMost(StackItemId id) const {
    const auto found =
        std::find_if(_items.rbegin(), _items.rend(), [id](const StackItem* item) { return item && item->ID == id; });
    return found == _items.rend() ? nullptr : found->Get();
}

// The height is the number of whole layers below the index. With both widths at 1, index 3 gives
// (0, 3, 0) times the item size, which is 0.9 up at the default 0.3.
Vec3 StackInventory::SlotPosition(int index) const {
    const int layer = WidthX * WidthZ;
    const int place = (index + 1) % layer;
    const int row = place / WidthZ;
    return StackItemSize * Vec3((place - 1) / WidthZ + 1, index / layer, (row == 0 ? WidthZ : row) - 1);
}

void StackInventory::Seat(int index, bool immediate) {
    if (StackItem* item = _items[index]) {
        item->SetTarget(*_points[index],
                        {.Index = index, .Jump = IsJump, .Immediate = immediate, .IsPhysicsUpdate = IsPhysicsUpdate});
    }
}

}  // namespace Utils
