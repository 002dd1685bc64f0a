/*
 * Wraps the GL calls for shader programs, textures, render targets and streamed triangles. A
 * target draws the scene into multisampled buffers, resolves them into a plain texture when the
 * scene ends, and leaves that texture bound for flat drawing. A stream fixes its vertex layout
 * once and uploads fresh data with each draw. Many calls act on whatever is bound, so the order of
 * calls matters throughout.
 */
#include "engine/drawing/gl.h"

#include <fstream>
#include <iterator>
#include <numeric>

#include "engine/device/device.h"

namespace Engine::Gl {
namespace {

constexpr int Samples = 4;
// Indices into a target's framebuffers: the multisampled one, and the one that draws into the
// texture.
enum : std::size_t { Sampled, Flat };

void AttachShader(GLuint program, GLenum kind, const std::string& path) {
    std::ifstream file(path);
    if (!file) throw StartupError(path + " is missing; name the game's assets folder with --assets");
    const std::string source(std::istreambuf_iterator<char>(file), {});
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; GL frees it once the program lets go of
    // it.
    glDeleteShader(shader);
    const std::string complaint = log.data();
    // Only the first line of the log is reported; the zeroed buffer makes an empty log an empty
    // string.
    if (!isCompiled) throw StartupError(path + " does not compile: " + complaint.substr(0, complaint.find('\n')));
}

// Both rectangles are the same size because resolving multisampled buffers does not allow scaling.
// The call changes the read and the draw binding.
void Copy(GLuint from, GLuint to, Vec2i size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Program::Program(const std::string& stem) {
    AttachShader(_name, GL_VERTEX_SHADER, stem + ".vert");
    AttachShader(_name, GL_FRAGMENT_SHADER, stem + ".frag");
    glLinkProgram(_name);
    GLint isLinked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw StartupError(stem + ".vert and .frag do not fit together; restore the game's assets");
}

void Program::Use(const Mat4& viewProjection) const {
    glUseProgram(_name);
    glUniformMatrix4fv(glGetUniformLocation(_name, "viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
}

// Uniforms go to the program in use, so `Use` must come first.
void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

Texture::Texture(Vec2i size, const void* pixels) {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    // Null pixels reserve storage with undefined contents, which suits a texture that is drawn
    // into.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps; without this the texture would be incomplete,
    // as it has only one level.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void Texture::Write(Vec2i place, Vec2i size, const void* pixels) const {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Target::Target(Vec2i size) : _size(size), _picture(size) {
    glGenFramebuffers(2, _framebuffers.data());
    glGenRenderbuffers(2, _sampleBuffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[Sampled]);
    // Colour and depth need the same number of samples, or the framebuffer would be incomplete.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_sampleBuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_sampleBuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[Flat]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
}

Target::~Target() {
    glDeleteFramebuffers(2, _framebuffers.data());
    glDeleteRenderbuffers(2, _sampleBuffers.data());
}

void Target::BeginScene(const Color& background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[Sampled]);
    glViewport(0, 0, _size.x, _size.y);
    // Clearing obeys the depth mask, and the see-through passes of the previous scene turn it off.
    glDepthMask(GL_TRUE);
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::EndScene(bool keepsDepth) const {
    constexpr GLenum Depth = GL_DEPTH_ATTACHMENT;
    // Depth is dropped before the copy so that the driver need not store it. This acts on the
    // bound framebuffer, so the one from BeginScene must still be bound.
    if (!keepsDepth) glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &Depth);
    Copy(_framebuffers[Sampled], _framebuffers[Flat], _size);
    BindPicture();
}

void Target::BindPicture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[Flat]);
}

void Target::CopyToWindow() const {
    Copy(_framebuffers[Flat], 0, _size);
}

Stream::Stream(std::initializer_list<int> floatGroups, DrawCount& count) : _count(count) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(2, _buffers.data());
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);

    // The sum starts at 1 for the colour, which takes the room of one float: groups of 3 and 2
    // make (1 + 3 + 2) * 4 = 24 bytes.
    const int stride = std::accumulate(floatGroups.begin(), floatGroups.end(), 1) * 4;
    GLuint attribute = 0;
    std::uintptr_t offset = 0;
    const auto describe = [&](int size, GLenum type) {
        glEnableVertexAttribArray(attribute);
        // Attributes are numbered in the order of the groups, with colour last. Bytes are
        // normalised, so 255 reaches the shader as 1.
        glVertexAttribPointer(attribute++, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
        offset += size * sizeof(float);
    };
    for (const int size : floatGroups) describe(size, GL_FLOAT);
    describe(4, GL_UNSIGNED_BYTE);
}

Stream::~Stream() {
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_layout);
}

void Stream::Draw(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
    if (indices.empty()) return;
    glBindVertexArray(_layout);
    // The vertex array remembers the index buffer but not this binding, so only this one is
    // renewed.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // New storage each time lets earlier draws finish with their old data.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_count.Calls;
    _count.Triangles += static_cast<int>(indices.size() / 3);
}

}  // namespace Engine::Gl
