/*
 * Drives the engine frame by frame. The machine and the log belong to the fixture and outlive each
 * run, so saves and errors carry over a restart. Time passes only in Frames, which playing and
 * tapping go through.
 */
#include "support/run_test.h"

#include <cmath>

#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"

namespace Testing {

using namespace Engine;

void RecordedLog::Write(LogLevel level, std::string_view message) {
    auto& lines = level == LogLevel::Info ? Infos : level == LogLevel::Warning ? Warnings : Errors;
    lines.emplace_back(message);
}

RunTest::RunTest() {
    RestartRun();
}

RunTest::~RunTest() {
    EndLife();
    // Ends the run before the errors are counted, so those logged during shutdown count too.
    _run.reset();
    for (const std::string& error : Logged.Errors) ADD_FAILURE() << "Logged: " << error;
}

void RunTest::RestartRun() {
    // The old run must be gone before the new one is built.
    _run.reset();
    _run = std::make_unique<Engine::Run>(RunSetup{.Log = &Logged, .Machine = &Machine});
}

void RunTest::KillRun() {
    // Comes first, so that nothing written during shutdown reaches the save.
    Machine.Kill();
    _run.reset();
    Machine.Reopen();
    RestartRun();
}

void RunTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Machine.PassSeconds(FrameTime);
        _run->Step(FrameTime);
    }
}

void RunTest::Play(double seconds) {
    // Rounded, because 0.3 seconds comes to just under 18 frames and would be cut to 17.
    Frames(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool RunTest::PlayUntil(FunctionRef<bool()> holds, double limitSeconds) {
    for (double played = 0; played < limitSeconds && !holds(); played += FrameTime) Frames();
    return holds();
}

void RunTest::TapAt(Engine::Vec2 point) {
    Engine::Pointer::Press(point);
    Frames();
    Engine::Pointer::Release();
    Frames();
}

void RunTest::TapOn(std::string_view objectName) {
    const Engine::SceneObject* object = Engine::Scenes::FindObject(objectName);
    ASSERT_TRUE(object) << "nothing named " << objectName << " is active";
    TapAt(object->Position());
}

SceneObject& RunTest::Inactive(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetActive(false);
    return object;
}

std::vector<std::string> RunTest::TakeErrors() {
    return std::exchange(Logged.Errors, {});
}

}  // namespace Testing
