/*
 * Parses JSON text into one shared tree and hands out views into it. Each view holds the document,
 * an untyped pointer to a node and the path walked to reach it. Indexing makes further views
 * without failing on an absent member: the pointer is then null, and a typed read reports it. The
 * typed reads check through Expect, which uses Fail to throw an AssetError naming origin and path.
 */
#include "engine/assets/json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace Engine {

using Value = nlohmann::ordered_json;

// Views point straight into Root, so it must stay unchanged after parsing; their shared ownership
// keeps it alive.
struct Json::Document {
    std::string Origin;
    Value Root;
};

namespace {

// The null test comes first because `isKind` is called on the value itself.
const Value& Expect(const Json& place, const void* stored, bool (Value::*isKind)() const noexcept, const char* kind) {
    const auto* value = static_cast<const Value*>(stored);
    if (!value) place.Fail(fmt::format("is missing; it must be {}", kind));
    if (!(value->*isKind)()) place.Fail(fmt::format("must be {}, but its type is {}", kind, value->type_name()));
    return *value;
}

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const void* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

Json Json::Load(std::string_view name) {
    const std::string fileName = std::string(name) + ".json";
    const auto text = Assets::ReadText(fileName);
    if (!text) throw AssetError(Assets::PathOf(fileName) + ": the file is missing or cannot be read");
    return Parse(*text, Assets::PathOf(fileName));
}

Json Json::Parse(std::string_view text, std::string origin) {
    try {
        const auto document = std::make_shared<Document>(Document{origin, Value::parse(text)});
        // The root's address is taken only once the document is in its final place on the heap.
        return {document, &document->Root, ""};
    } catch (const Value::exception& error) {
        const std::string_view message = error.what();
        // The library's messages open with a bracketed code, so "[json.exception.parse_error.101]
        // parse error" is cut to "parse error".
        const std::string_view withoutCode = message.substr(message.find("] ") + 2);
        throw AssetError(fmt::format("{}: is not JSON: {}", origin, withoutCode));
    }
}

void Json::Fail(std::string_view reason) const {
    throw AssetError(fmt::format("{}: {}: {}", _document->Origin, _path.empty() ? "the top level" : _path, reason));
}

Json Json::operator[](std::string_view key) const {
    std::string path = _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
    // A child of something absent is absent too, with the longer path, so a fallback works at any
    // depth. A parent that exists but is no object still throws.
    if (!Exists()) return {_document, nullptr, std::move(path)};
    const Value& object = Expect(*this, _value, &Value::is_object, "an object");
    const auto member = object.find(std::string(key));
    return {_document, member == object.end() ? nullptr : &*member, std::move(path)};
}

bool Json::Bool() const {
    return Expect(*this, _value, &Value::is_boolean, "true or false").get<bool>();
}

int Json::Int() const {
    // Going through double lets a wide integer such as 3000000000 be rejected before it is
    // narrowed. 2.0 fails earlier, as it is not stored as an integer.
    const auto number = Expect(*this, _value, &Value::is_number_integer, "a whole number").get<double>();
    if (std::abs(number) > std::numeric_limits<int>::max()) Fail("is too large");
    return static_cast<int>(number);
}

float Json::Float() const {
    const auto number = Expect(*this, _value, &Value::is_number, "a number").get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("is too large");
    return static_cast<float>(number);
}

std::string Json::Text() const {
    return Expect(*this, _value, &Value::is_string, "a text").get<std::string>();
}

Vec2 Json::Vector2() const {
    const std::vector<float> numbers = List(&Json::Float);
    // An absent value gives an empty list, so it also ends here.
    if (numbers.size() != 2) Fail("must be a list of 2 numbers");
    return {numbers[0], numbers[1]};
}

Color Json::Colour() const {
    std::string text = Text();
    // Opaque unless stated: "#ff8800" becomes "#ff8800ff", which splits into 0xff8800 and an alpha
    // of 255 / 255 = 1.
    if (text.size() == 7) text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        Fail("must be a colour such as \"#ff8800\"");
    }
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!Exists()) return items;
    for (const Value& item : Expect(*this, _value, &Value::is_array, "a list")) {
        // The size before the push is the element's index, so the first path ends in [0].
        items.push_back({_document, &item, fmt::format("{}[{}]", _path, items.size())});
    }
    return items;
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    if (!Exists()) return keys;
    for (const auto& member : Expect(*this, _value, &Value::is_object, "an object").items())
        keys.push_back(member.key());
    return keys;
}

}  // namespace Engine
