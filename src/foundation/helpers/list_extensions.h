#pragma once

#include <stdexcept>
#include <vector>

#include "foundation/helpers/helper.h"

namespace Utils {

/// Shuffles and picks that draw on a generator of their own, and so leave the run's sequence of numbers alone.
class ListExtensions {
public:
    template <class List>
    static void Shuffle(List& list) {
        ShuffleWith(Generator(), list);
    }

    template <class List>
    static void Randomize(List& list) {
        Shuffle(list);
    }

    template <class T>
    static const T& GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) throw std::invalid_argument("List cannot be null or empty");
        return list[Generator().Range(0, static_cast<int>(list.size()))];
    }

private:
    static RandomSource& Generator();
};

/// Drawn with the run's generator; an empty list gives an empty value.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return list.empty() ? T() : list[Random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace Utils
