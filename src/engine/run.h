#pragma once

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Engine {

class Device;

/// Everything that a run takes from outside. What is pointed to must outlive the run.
struct RunSetup {
    std::uint64_t Seed = 1;
    /// Empty for the folder beside the program.
    std::string AssetsFolder;
    Vec2i ScreenSize{540, 960};
    LogSink* Log = nullptr;
    /// None for a run that only reads assets.
    Device* Machine = nullptr;
};

/// One start of the game, with or without a screen. Only one exists at a time, and nothing of it is left when it
/// ends, so a test can quit and start again in one process.
class Run {
public:
    explicit Run(RunSetup setup);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    static Run& Current();

    /// Plays one frame that took `realSeconds`. Drawing is the caller's, afterwards.
    void Step(float realSeconds);

    /// A paused run keeps only its touches, its real-time waits and its unscaled tweens going. Pauses nest, and
    /// the first one flushes the store.
    void Pause();
    void Resume();
    bool IsPaused() const { return _pauses > 0; }
    /// True while the scenes are torn down at the end of the run.
    bool IsEnding() const { return _isEnding; }

    const RunSetup& Setup() const { return _setup; }
    Vec2i ScreenSize() const { return _setup.ScreenSize; }
    void SetScreenSize(Vec2i size) { _setup.ScreenSize = size; }

private:
    void FlushStore() const;

    RunSetup _setup;
    int _pauses = 0;
    bool _isEnding = false;
};

}  // namespace Engine
