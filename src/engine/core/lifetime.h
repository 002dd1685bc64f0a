#pragma once

#include <cstdint>

namespace Engine {

/// Tells whether something still exists. A plain value that stays safe to ask for ever: serial numbers are never
/// reused, so a newcomer cannot pass for the departed.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _cell && *_cell == _serial; }
    /// Unique within the process; 0 for a lifetime that never began.
    std::uint64_t Serial() const { return _serial; }

private:
    friend class Tracked;

    std::uint64_t* _cell = nullptr;
    std::uint64_t _serial = 0;
};

/// Base of whatever can be the target of a `Ref` or the owner of a handler, routine or tween. A copy has a life of
/// its own.
class Tracked {
public:
    Lifetime Life() const { return _life; }

protected:
    Tracked() { BeginLife(); }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLife(); }

    void BeginLife();
    /// Empties every handle and ends everything owned, while the memory may stay a little longer.
    void EndLife();

private:
    Lifetime _life;
};

/// An owner for things that must end together before their real owner does, such as the handlers of one pool cycle.
class Scope : public Tracked {
public:
    /// Ends everything owned so far and starts afresh.
    void Renew() {
        EndLife();
        BeginLife();
    }
};

}  // namespace Engine
