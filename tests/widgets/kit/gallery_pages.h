/*
 * Opens one page of the gallery by clicking its tab and loading its Lua module, then keeps that
 * page's panel for lookups. Tile and CaptionOf search below that panel, so Open has to come first
 * in a test.
 */
#pragma once

#include "platform/render/graphics.h"
#include "platform/scene/common.h"
#include "platform/ui/text/text.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "support/ui/with_finger.h"

/// The sample's pages, worked by a finger in the running client. The open page is the Lua global `page`.
class GalleryPages : public WithFinger<ClientTest> {
protected:
    void Open(const std::string& name) {
        RunLuaRoutine(R"(Stages.Go("Gallery") Stages.Wait())");
        RunFor(1);
        Click(GameObject::Find("UI_Gallery_Panel")->transform().Find("Tabs/" + name)->gameObject());
        RunLuaRoutine(Format(R"(page = require("Gallery.{0}"):Wait())", name));
        m_Page = GameObject::Find("UI_Gallery" + name + "_Panel");
        // A missing panel ends Open here, before the frame is saved under the page's name.
        ASSERT_TRUE(m_Page);
        RunFor(1);
        SaveFrame(engine::Graphics::Capture(), "Gallery" + name);
    }
    GameObject& Tile(const std::string& path) { return m_Page->transform().Find("Tiles/" + path)->gameObject(); }
    std::string CaptionOf(const std::string& tile) {
        return Tile(tile + "/Caption").GetComponent<engine::Text>()->GetText();
    }

private:
    Ref<GameObject> m_Page;
};
