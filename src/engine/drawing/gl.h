#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include <GLES3/gl3.h>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// Thin owners of GL objects. They need a current context for as long as they live.
namespace Engine::Gl {

using Bytes = std::array<std::uint8_t, 4>;

inline Bytes ToBytes(const Color& colour) {
    const auto byte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); };
    return {byte(colour.R), byte(colour.G), byte(colour.B), byte(colour.A)};
}

class Immovable {
public:
    Immovable() = default;
    Immovable(const Immovable&) = delete;
    Immovable& operator=(const Immovable&) = delete;
};

class Program : Immovable {
public:
    /// From `stem`.vert and `stem`.frag. Throws `StartupError`.
    explicit Program(const std::string& stem);
    ~Program() { glDeleteProgram(_name); }

    void Use(const Mat4& viewProjection) const;
    void Set(const char* uniform, const Vec3& value) const;

private:
    GLuint _name = glCreateProgram();
};

class Texture : Immovable {
public:
    explicit Texture(Vec2i size, const void* pixels = nullptr);
    ~Texture() { glDeleteTextures(1, &_name); }

    GLuint Name() const { return _name; }
    void Write(Vec2i place, Vec2i size, const void* pixels) const;

private:
    GLuint _name = 0;
};

/// A picture to draw into: first the scene, with depth and antialiasing, then flat things on top.
class Target : Immovable {
public:
    explicit Target(Vec2i size);
    ~Target();

    Vec2i Size() const { return _size; }
    GLuint Picture() const { return _picture.Name(); }

    void BeginScene(const Color& background) const;
    /// Leaves the flat picture bound.
    void EndScene(bool keepsDepth) const;
    void BindPicture() const;
    void CopyToWindow() const;

private:
    Vec2i _size;
    Texture _picture;
    std::array<GLuint, 2> _framebuffers{};
    std::array<GLuint, 2> _sampleBuffers{};
};

struct DrawCount {
    int Calls = 0;
    int Triangles = 0;
};

/// Triangles that are sent anew for every draw call.
class Stream : Immovable {
public:
    /// A vertex is floats in groups of the given sizes, and then four bytes of colour.
    Stream(std::initializer_list<int> floatGroups, DrawCount& count);
    ~Stream();

    void Draw(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;

private:
    DrawCount& _count;
    GLuint _layout = 0;
    std::array<GLuint, 2> _buffers{};
};

}  // namespace Engine::Gl
