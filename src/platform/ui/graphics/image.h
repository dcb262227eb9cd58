/*
 * Declares a graphic that draws a sprite in one of several ways and also tells the layout its
 * preferred size. Setters that only alter the shape go through `SetShape` and ask for a new mesh,
 * while a new sprite or image type asks for layout and material work too.
 */
#pragma once

#include "platform/render/textures/sprite.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/image_mesh.h"
#include "platform/ui/layout/layout.h"

namespace engine {

// Simple stretches the whole sprite, Sliced keeps the borders and stretches the middle, Tiled
// repeats the middle, and Filled shows only part of the sprite.
enum class ImageType { Simple, Sliced, Tiled, Filled };

EnumNames NamesOf(ImageType);

/// Shows a sprite, or without one a plain colour.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(Fields<Image>& fields);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in place of the sprite until it is set to none.
    void SetOverrideSprite(Ref<Sprite> sprite);
    Ref<Sprite> GetShownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    ImageType GetImageType() const { return m_Type; }
    void SetImageType(ImageType type);
    /// For simple and filled images.
    bool GetPreserveAspect() const { return m_PreservesAspect; }
    void SetPreserveAspect(bool preserves) { SetShape(m_PreservesAspect, preserves); }
    /// For sliced and tiled images.
    bool GetFillCenter() const { return m_FillsCenter; }
    void SetFillCenter(bool fills) { SetShape(m_FillsCenter, fills); }

    // For filled images; see `ImageFill`.
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { SetShape(m_FillMethod, method); }
    float GetFillAmount() const { return m_FillAmount; }
    // Clamped before the comparison, so that setting 1.5 on a full image changes nothing and asks
    // for no work.
    void SetFillAmount(float amount) { SetShape(m_FillAmount, Mathf::Clamp01(amount)); }
    int GetFillOrigin() const { return m_FillOrigin; }
    // Stored as given. Radial fills clamp it to 0 to 3 when the mesh is built, and straight fills
    // take anything but 0 as the far end.
    void SetFillOrigin(int origin) { SetShape(m_FillOrigin, origin); }
    bool GetFillClockwise() const { return m_FillsClockwise; }
    void SetFillClockwise(bool isClockwise) { SetShape(m_FillsClockwise, isClockwise); }

    /// The sprite's pixels to a canvas unit.
    float GetPixelsPerUnit() const;

    Ref<Texture> GetMainTexture() const override;
    void SetNativeSize() override;
    float GetPreferredSize(int axis) override;

protected:
    void FillMesh(VertexBuilder& mesh) override;

private:
    // Only for fields that affect neither the preferred size nor the texture, since it leaves
    // layout and material alone.
    template <class T>
    void SetShape(T& field, T value) {
        if (Change(field, value)) SetVerticesDirty();
    }
    ImageMesh DescribeMesh() const;

    Ref<Sprite> m_Sprite;
    // Not among the fields in `Describe`, unlike the sprite it stands in for.
    Ref<Sprite> m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreservesAspect = false;
    bool m_FillsCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1;
    int m_FillOrigin = 0;
    bool m_FillsClockwise = true;
};

}  // namespace engine
