#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/function_ref.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Where a run's log goes.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Without a sink, warnings and errors go to standard error and the rest is dropped.
void SetSink(LogSink* sink);

/// Runs game code for the frame loop: an exception is logged as an error in `where`, and the frame goes on.
void Guarded(const std::type_info& where, FunctionRef<void()> work);

}  // namespace Log

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
