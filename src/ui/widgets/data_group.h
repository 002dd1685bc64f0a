/*
 * Fills a list of reusable items from records, matching them by index. Missing items are created
 * first, then each item with a record is filled and shown, and the surplus is hidden.
 */
#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace UI {

template <class Data>
class IItemRenderer {
public:
    virtual void SetData(const Data& data, int index) = 0;

protected:
    // Protected and not virtual, so nobody can delete an item through this interface.
    ~IItemRenderer() = default;
};

/// Shows a list of records as items of one template. Items are reused and hidden, never destroyed.
template <class Item, class Data>
class DataGroup {
public:
    DataGroup(Template prefab, SceneObject& container) : _prefab(std::move(prefab)), _container(container) {}

    std::vector<Ref<Item>> CreatedItems;

    void SetData(const std::vector<Data>& data) {
        while (CreatedItems.size() < data.size())
            CreatedItems.emplace_back(_prefab.Instantiate(_container).template Get<Item>());
        for (std::size_t i = 0; i < CreatedItems.size(); ++i) {
            // After five records, a list of three refills items 0 to 2 and hides 3 and 4. Data
            // goes in before the item is activated.
            if (i < data.size())
                static_cast<IItemRenderer<Data>&>(*CreatedItems[i]).SetData(data[i], static_cast<int>(i));
            CreatedItems[i]->Object().SetActive(i < data.size());
        }
    }

private:
    Template _prefab;
    Ref<SceneObject> _container;
};

}  // namespace UI
