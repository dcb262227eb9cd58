#pragma once

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one OpenGL object. It tests false until made, and again once its context is gone.
class Handle {
public:
    Handle() = default;
    /// Makes the object, and the context if there is none yet.
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const;
    unsigned Id() const { return m_Id; }

private:
    Kind m_Kind = Kind::Buffer;
    unsigned m_Id = 0;
    int m_ContextId = 0;
};

}  // namespace engine::gl
