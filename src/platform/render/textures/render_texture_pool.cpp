/*
 * Lends out render textures and keeps those given back for reuse by a request with equal settings.
 * Taking removes a texture from the idle list, giving puts it at the end, and a sweep at the end
 * of each frame destroys those left idle too long.
 */
#include "platform/base/single.h"
#include "platform/render/textures/render_texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

/// Keeps temporary render textures for a while after they were given back.
class RenderTexturePool {
public:
    Ref<RenderTexture> Take(const RenderTextureSettings& settings) {
        const auto match = std::ranges::find_if(
            m_Idle, [&](const Idle& idle) { return idle.texture && idle.texture->GetSettings() == settings; });
        if (match == m_Idle.end()) return RenderTexture::Create(settings);
        const Ref<RenderTexture> texture = match->texture;
        m_Idle.erase(match);
        // The last borrower may have changed these, and they are not part of the settings compared
        // above.
        texture->filterMode = FilterMode::Bilinear;
        texture->wrapMode = TextureWrap::Clamp;
        return texture;
    }

    void Give(const Ref<RenderTexture>& texture) {
        // A texture listed twice could be lent to two borrowers at once.
        const bool isIdle = std::ranges::any_of(m_Idle, [&](const Idle& idle) { return idle.texture == texture; });
        if (!isIdle) m_Idle.push_back({texture, Time::GetFrameCount()});
    }

private:
    static constexpr int kIdleFrames = 30;

    struct Idle {
        Ref<RenderTexture> texture;
        int sinceFrame;
    };

    void DropUnused() {
        // A texture given back in frame 100 lasts through frame 130 and goes at the end of frame
        // 131. The oldest is in front, so the loop can stop at the first that is recent enough.
        while (!m_Idle.empty() && Time::GetFrameCount() - m_Idle.front().sinceFrame > kIdleFrames) {
            DestroyImmediate(m_Idle.front().texture);
            m_Idle.pop_front();
        }
    }

    std::deque<Idle> m_Idle;  // oldest first
    ScopedConnection m_Sweep = Engine::On(Phase::EndOfFrame).Connect([this] { DropUnused(); });
};

}  // namespace

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureSettings& settings) {
    return Single<RenderTexturePool>().Take(settings);
}

void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
    // Null is ignored, and during shutdown the pool is not touched.
    if (texture && !Engine::IsShuttingDown()) Single<RenderTexturePool>().Give(texture);
}

}  // namespace engine
