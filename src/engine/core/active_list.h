#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// The members that a system visits every frame, in the order of joining. Joining and leaving take constant time and
/// are allowed during a visit; whoever joins during one is first met by the next.
template <class T>
class ActiveList {
public:
    /// A member's place in one list. The member keeps it, and must leave before it is destroyed.
    class Seat {
    public:
        bool IsTaken() const { return _index != None; }

    private:
        friend ActiveList;
        static constexpr std::size_t None = ~std::size_t{0};
        std::size_t _index = None;
    };

    void Add(T& member, Seat& seat) {
        if (seat.IsTaken()) return;
        seat._index = _entries.size();
        _entries.push_back({&member, &seat});
    }

    void Remove(Seat& seat) {
        if (!seat.IsTaken()) return;
        _entries[seat._index] = {};
        seat._index = Seat::None;
        ++_gaps;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_gaps > 0 && _visits == 0) CloseGaps();
        const VisitCount counted(_visits);
        for (std::size_t i = 0, end = _entries.size(); i < end; ++i) {
            if (T* member = _entries[i].member) visit(*member);
        }
    }

    std::size_t Count() const { return _entries.size() - _gaps; }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    struct VisitCount {
        explicit VisitCount(int& visits) : visits(++visits) {}
        ~VisitCount() { --visits; }
        int& visits;
    };

    void CloseGaps() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i].seat->_index = i;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _visits = 0;
};

}  // namespace Engine
