#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// A fault in an asset. The message is one line: the file, the place in it and the reason.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a JSON document that knows its own path, so that every complaint can name it. Whatever is missing or of
/// the wrong type throws `AssetError`.
class Json {
public:
    /// The asset `name`.json.
    static Json Load(std::string_view name);
    /// `origin` stands for the file in messages.
    static Json Parse(std::string_view text, std::string origin);

    /// A member of this object. One that is absent fails when it is read, unless a fallback is given.
    Json operator[](std::string_view key) const;
    bool Exists() const { return _value != nullptr; }

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    /// [x, y], and "#rrggbb" or "#rrggbbaa".
    Vec2 Vector2() const;
    Color Colour() const;

    bool Or(bool fallback) const { return Exists() ? Bool() : fallback; }
    int Or(int fallback) const { return Exists() ? Int() : fallback; }
    float Or(float fallback) const { return Exists() ? Float() : fallback; }
    std::string Or(const char* fallback) const { return Exists() ? Text() : fallback; }
    std::string Or(const std::string& fallback) const { return Exists() ? Text() : fallback; }

    /// The elements of this array, or the member names of this object in the file's order; none when it is absent.
    std::vector<Json> Items() const;
    std::vector<std::string> Keys() const;

    /// The array's elements, each passed through `read` (a function, or a method such as `&Json::Int`).
    template <class Read>
    auto List(Read read) const {
        std::vector<std::invoke_result_t<Read, const Json&>> list;
        for (const Json& item : Items()) {
            if constexpr (std::is_member_function_pointer_v<Read>) {
                list.push_back((item.*read)());
            } else {
                list.push_back(read(item));
            }
        }
        return list;
    }

    /// Rejects the value for a reason of the caller's.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const void* value, std::string path);

    std::shared_ptr<const Document> _document;
    const void* _value;
    std::string _path;
};

}  // namespace Engine
