/*
 * Routes log messages to one process-wide sink, or to standard error when none is set, and turns
 * exceptions from guarded work into logged errors. The sink is borrowed and never deleted here, so
 * it must stay alive until another sink or null replaces it.
 */
#include "engine/core/log.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/core.h>

namespace Engine {
namespace {

LogSink* currentSink = nullptr;

void Write(LogLevel level, std::string_view message) {
    if (currentSink) {
        currentSink->Write(level, message);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    }
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::SetSink(LogSink* sink) {
    currentSink = sink;
}

void Log::Guarded(const std::type_info& where, FunctionRef<void()> work) {
    try {
        work();
    } catch (const std::exception& error) {
        Error(fmt::format("In {}: {}", TypeName(where), error.what()));
    }
}

std::string TypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`, and gives null on failure.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first `<` leaves scopes inside template arguments alone:
    // `Engine::Ref<Game::Door>` becomes `Ref<Game::Door>`.
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Engine
