#pragma once

#include "platform/script/handles.h"
#include "platform/ui/events/raycast_filter.h"
#include "widgets/texts/emoji_config_utils.h"
#include "widgets/texts/link_text.h"

/// A text that draws tokens such as "[ok]" as squares of the emoji atlas. Their vertices carry the square in their
/// second texture coordinates, which the text's material must read.
class EmojiText : public LinkText, public engine::RaycastFilter {
public:
    static void Describe(Fields<EmojiText>& fields);

    /// Without links the text lets pointers through.
    bool HandlesLinks() const override { return IsHandleHref; }
    void SetHandlesLinks(bool handles);
    bool IsRaycastLocationValid(Vector2, const Ref<engine::Camera>&) override { return IsHandleHref; }

    engine::LuaFunction HrefClickAction;  // gets the link's name

private:
    void PlacePictures(std::span<engine::UiVertex> vertices) override;
    void OnLinkClicked(const std::string& name, Rect box, const engine::PointerEventData& event) override;

    /// The known tokens, by their first unit.
    std::unordered_map<int, EmojiInfo> FindEmojis() const;
    /// Turns the quad of a token's "[" into its picture.
    static void MakePicture(std::span<engine::UiVertex> quad, const EmojiInfo& emoji);

    bool IsHandleHref = false;
};
