#pragma once

#include <unordered_map>

#include "platform/base/signal.h"
#include "platform/render/textures/texture2d.h"

namespace engine {

class Text;

/// The glyph atlas as a texture, and the texts that must lay themselves out again when the atlas is rebuilt.
class FontTexture {
public:
    FontTexture();

    /// Always the same texture, brought up to date.
    Ref<Texture2D> Get();

    void AddUser(Text& text);
    void RemoveUser(const Text& text);

private:
    void NotifyUsers();

    Ref<Texture2D> m_Texture;
    std::unordered_map<int, Ref<Text>> m_Users;
    ScopedConnection m_AtlasRebuilt;
};

}  // namespace engine
