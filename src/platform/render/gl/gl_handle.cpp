/*
 * Ties the life of an OpenGL object to its owner and records the context it was made in. Object
 * numbers mean something only within their context, so both the truth test and the destructor
 * compare that record with the current one.
 */
#include "platform/render/gl/gl_handle.h"

#include <GLES3/gl3.h>

#include "platform/base/single.h"
#include "platform/os/window/window.h"

namespace engine::gl {

Handle::Handle(Kind kind) : m_Kind(kind) {
    // The context must exist before its id is read and before any of the calls below.
    Single<Window>().RequireContext();
    m_ContextId = Window::ContextId();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_Id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Id); break;
        case Kind::Texture: glGenTextures(1, &m_Id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Id); break;
        case Kind::Program: m_Id = glCreateProgram(); break;
    }
}

// The source is left with 0, so its destructor deletes nothing.
Handle::Handle(Handle&& other) noexcept
    : m_Kind(other.m_Kind), m_Id(std::exchange(other.m_Id, 0)), m_ContextId(other.m_ContextId) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    // The object held until now passes to `other` and lives until that is destroyed or assigned
    // again; assigning a handle to itself changes nothing.
    std::swap(m_Kind, other.m_Kind);
    std::swap(m_Id, other.m_Id);
    std::swap(m_ContextId, other.m_ContextId);
    return *this;
}

Handle::~Handle() {
    // An object goes with its context, and its number may since name another object in a new one,
    // which a delete would hit.
    if (!*this) return;
    switch (m_Kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_Id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Id); break;
        case Kind::Texture: glDeleteTextures(1, &m_Id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Id); break;
        case Kind::Program: glDeleteProgram(m_Id); break;
    }
}

Handle::operator bool() const {
    return m_Id != 0 && m_ContextId == Window::ContextId();
}

}  // namespace engine::gl
