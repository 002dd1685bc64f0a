/*
 * Runs the built program as a child process and judges it from outside: by its exit code, by what
 * it writes to its error stream and by whether a save appears. Each child works in a temporary
 * folder that the fixture makes and removes.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace Files = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Starts the real program, drawing off screen, in a folder of its own.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() { Files::create_directories(_folder); }
    ~ProgramTest() override { Files::remove_all(_folder); }

    pid_t Start(Words words, const char* videoDriver = "offscreen") const {
        // The program is looked for beside the test binary, whose path `/proc/self/exe` gives.
        words.insert(words.begin(),
                     {Files::read_symlink("/proc/self/exe").replace_filename("grimhallow"), "--data-dir", "data"});
        std::vector<char*> arguments;
        // These pointers lead into `words`, which has to stay unchanged until `execv`.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const pid_t child = fork();
        if (child != 0) return child;
        Files::current_path(_folder);
        // `creat` empties the file, so `Errors` does not show what an earlier child wrote.
        dup2(creat("errors", 0600), STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        // The graphics driver keeps memory until the process ends.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // `execv` returns only when it fails. Its -1 then reaches the parent as exit code 255.
        _exit(execv(arguments[0], arguments.data()));
    }

    static int ExitCodeOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // A signal gives a negative number, such as -15 for `SIGTERM`, so it cannot pass for an
        // exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    std::string Errors() const {
        std::ifstream file(_folder / "errors");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    bool HasSave() const { return Files::exists(_folder / "data/save.db"); }

    void WaitForSave() const {
        // Gives up after 3000 waits of 10 ms, about 30 seconds, without failing by itself.
        for (int i = 0; i < 3000 && !HasSave(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

private:
    Files::path _folder = Files::temp_directory_path() / ("grimhallow-program-" + std::to_string(getpid()));
};

TEST_F(ProgramTest, DrawsItsFramesAndLeavesASave) {
    EXPECT_EQ(ExitCodeOf(Start({"--frames", "30", "--size", "270x480"})), 0) << Errors();
    EXPECT_TRUE(HasSave());
}

TEST_F(ProgramTest, WhatStopsItFromStartingIsOneLineAndLeavesTheSaveAlone) {
    const std::tuple<Words, const char*, int, const char*> cases[] = {
        {{"--fast"}, "offscreen", 2, "--fast"},
        {{"--size", "540"}, "offscreen", 2, "540x960"},
        {{"--size", "0x99999999999"}, "offscreen", 2, "540x960"},
        {{"--frames", "0"}, "offscreen", 2, "--frames"},
        {{"--assets", "nowhere"}, "offscreen", 2, "nowhere"},
        {{"--assets", "."}, "offscreen", 1, ".json"},
        {{}, "none", 1, "display"},
        {{}, "dummy", 1, "OpenGL ES 3"},
    };
    for (const auto& [words, videoDriver, exitCode, hint] : cases) {
        EXPECT_EQ(ExitCodeOf(Start(words, videoDriver)), exitCode) << hint;
        EXPECT_THAT(Errors(), HasSubstr(hint));
        // The first line break must also be the last character. Empty output would pass here,
        // since `npos` equals 0 - 1 in unsigned numbers, but the hint asked for above rules it
        // out.
        EXPECT_EQ(Errors().find('\n'), Errors().size() - 1) << Errors();
        EXPECT_FALSE(HasSave()) << hint;
    }
}

TEST_F(ProgramTest, ASecondGameIsTurnedAwayAndASignalEndsTheFirstCleanly) {
    const pid_t first = Start({"--size", "180x320"});
    // The save shows that the first game is up before the second one starts.
    WaitForSave();
    EXPECT_EQ(ExitCodeOf(Start({"--frames", "1"})), 1);
    kill(first, SIGTERM);
    EXPECT_EQ(ExitCodeOf(first), 0);
}

}  // namespace
