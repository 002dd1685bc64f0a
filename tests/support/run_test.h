#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/function_ref.h"
#include "engine/run.h"
#include "engine/scene/scene_object.h"
#include "support/fake_device.h"

namespace Testing {

/// Keeps everything that a run logs.
class RecordedLog : public Engine::LogSink {
public:
    void Write(Engine::LogLevel level, std::string_view message) override;

    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;
};

/// A test on the real engine without a screen. It fails if an error is logged that it does not take.
class RunTest : public testing::Test, public Engine::Tracked {
protected:
    static constexpr float FrameTime = 1.f / 60;

    RunTest();
    ~RunTest() override;

    /// Quits and starts again with an empty scene on the same device.
    void RestartRun();
    /// The same after a kill: the next run finds the save as of the last flush.
    void KillRun();

    void Frames(int count = 1);
    /// Plays for that much real time.
    void Play(double seconds);
    /// Plays until `holds` does, and says whether it did in time.
    bool PlayUntil(Engine::FunctionRef<bool()> holds, double limitSeconds = 30);

    /// Touches the screen and lets go, over two frames: at a point, or on the active object of that name.
    void TapAt(Engine::Vec2 point);
    void TapOn(std::string_view objectName);

    /// An object that is switched off, to be filled and then switched on as a template would.
    static Engine::SceneObject& Inactive(std::string name = "Object");
    std::vector<std::string> TakeErrors();

    RecordedLog Logged;
    FakeDevice Machine;

private:
    std::unique_ptr<Engine::Run> _run;
};

}  // namespace Testing
