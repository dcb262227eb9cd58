#pragma once

#include "core/ui/ui_asset_tables.h"
#include "platform/scene/common.h"
#include "platform/ui/graphics/image.h"

/// Shows a number as a row of digit sprites, whose ids follow one another in a UI table.
class UIImageText : public Component {
public:
    static void Describe(Fields<UIImageText>& fields);

    /// Shows any one sprite of the table in the first image.
    void SetSprite(int spriteId);
    void SetValue(int value) { SetValue(std::to_string(value)); }
    /// Every character takes the id at its distance from "0". The row is laid out again as its sprites arrive.
    void SetValue(const std::string& val);

    /// An authoring aid: makes the first image.
    void Reset();

    Ref<engine::Image> RawImg;  // the first image, and the pattern for the others

private:
    void OnFrame() override;

    engine::Image& ImageAt(size_t index);
    void RequestSprite(engine::Image& image, int spriteId) const;
    /// Puts the shown images side by side at their preferred widths, and fits the own rect to them.
    void LayOut();
    bool WidthsChanged() const;

    int _zeroSpriteId = 0;
    UIConfigTypeEnum _atlasType = UIConfigTypeEnum::UIOther;
    float _spacing = 0;
    std::vector<Ref<engine::Image>> _imgs;
    std::vector<float> _widths;  // of the shown images, as last laid out
};
