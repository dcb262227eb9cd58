/*
 * Holds the shadow settings and routes the setters through Change, which stores a value before it
 * calls Apply. Apply reads the members, so it needs the new value in place by then.
 */
#pragma once

#include "platform/scene/common.h"

/// A scene's settings for `ShadowProjectorModule`. They apply when it is enabled and whenever one changes.
class ShadowProjector : public Component {
public:
    // An enumerator's number is its size in texels, so a plain cast to int gives the texture's
    // width or height.
    enum class TextureWidthEnum { _16 = 16, _32 = 32, _64 = 64, _128 = 128, _256 = 256, _512 = 512 };

    static constexpr int kDefaultSize = 256;
    static constexpr float kDefaultFactor = 0.338F;

    static void Describe(Fields<ShadowProjector>& fields);

    /// The blur, in texels.
    float BulerWidth() const { return m_bulerWidth; }
    void SetBulerWidth(float width) { Change(m_bulerWidth, width); }
    /// The darkness, 0 to 1.
    float ShadowFactor() const { return m_ShadowFactor; }
    void SetShadowFactor(float factor) { Change(m_ShadowFactor, factor); }
    TextureWidthEnum TextureWidth() const { return m_TextureWidth; }
    void SetTextureWidth(TextureWidthEnum width) { Change(m_TextureWidth, width); }
    TextureWidthEnum TextureHeight() const { return m_TextureHeight; }
    void SetTextureHeight(TextureWidthEnum height) { Change(m_TextureHeight, height); }

private:
    void OnEnabled() override { Apply(); }
    void Apply();

    // std::exchange stores the new value and returns the old one for the comparison. Going from
    // 0.338 to 0.5 applies the settings; setting 0.5 again does nothing, which spares the module a
    // new texture.
    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) Apply();
    }

    Ref<GameObject> m_LightObject;  // none: its own object
    // 256 is one of the enumerators' values, so this starts out as _256.
    TextureWidthEnum m_TextureWidth{kDefaultSize};
    TextureWidthEnum m_TextureHeight{kDefaultSize};
    float m_ShadowFactor = kDefaultFactor;
    float m_bulerWidth = 1;
};

inline EnumNames NamesOf(ShadowProjector::TextureWidthEnum) {
    using enum ShadowProjector::TextureWidthEnum;
    return {{"_16", _16}, {"_32", _32}, {"_64", _64}, {"_128", _128}, {"_256", _256}, {"_512", _512}};
}
