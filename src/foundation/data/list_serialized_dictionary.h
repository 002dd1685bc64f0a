#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/namespaces.h"

namespace Utils {

/// A map that can be written out as a list of keys and a list of values.
template <class Key, class Value>
class ListSerializedDictionary : public std::map<Key, Value> {
public:
    using std::map<Key, Value>::map;

    std::vector<Key> KeyData;
    std::vector<Value> ValueData;

    void BeforeSerialize() {
        KeyData.clear();
        ValueData.clear();
        for (const auto& [key, value] : *this) {
            KeyData.push_back(key);
            ValueData.push_back(value);
        }
    }

    /// A repeated key keeps its last value, and the surplus of the longer list is dropped.
    void AfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(KeyData.size(), ValueData.size()); ++i) (*this)[KeyData[i]] = ValueData[i];
    }
};

}  // namespace Utils
