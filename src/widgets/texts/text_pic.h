#pragma once

#include "platform/script/handles.h"
#include "platform/ui/graphics/image.h"
#include "widgets/texts/link_text.h"

/// A text with links, and with icons of the UI asset tables in place of its `<quad name=N size=S width=W />` tags.
class TextPic : public LinkText {
public:
    /// Fires with the name of a clicked link.
    using HrefClickEvent = Signal<const std::string&>;

    HrefClickEvent& onHrefClick() const { return *m_OnHrefClick; }
    std::shared_ptr<HrefClickEvent> GetHrefClickEvent() const { return m_OnHrefClick; }
    /// None drops the listeners.
    void SetHrefClickEvent(std::shared_ptr<HrefClickEvent> event);

    void SetVerticesDirty() override;

    /// Gets a clicked link's name, the middle of its box, the pointer's place in the world, and the text's middle.
    engine::LuaFunction m_luaFunction;

private:
    struct Picture {
        Ref<engine::Image> image;
        std::shared_ptr<std::string> wantedName = std::make_shared<std::string>();  // sprite loads look at it
    };

    void PlacePictures(std::span<engine::UiVertex> vertices) override;
    void OnLinkClicked(const std::string& name, Rect box, const engine::PointerEventData& event) override;

    void UpdateQuadImage();
    Picture PictureAt(size_t index);
    static void RequestSprite(const Picture& picture, const std::string& name);

    std::vector<Picture> m_ImagesPool;
    std::vector<int> m_ImagesVertexIndex;  // the bottom left vertex of each placeholder
    std::shared_ptr<HrefClickEvent> m_OnHrefClick = std::make_shared<HrefClickEvent>();
};
