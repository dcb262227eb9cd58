/*
 * Writes the close button's name, its world, local and anchored positions, and the UI camera's
 * orthographic size into a text every frame.
 */
#include "core/ui/panel_manager.h"
#include "platform/render/cameras/camera.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

/// Shows where its close button stands, to check the screen adaptation on a device.
class UI_TestFull_Panel : public Component {
public:
    static void Describe(Fields<UI_TestFull_Panel>& fields) {
        fields.Add("Text_Desc", &UI_TestFull_Panel::Text_Desc)
            .Add("Button_Close", &UI_TestFull_Panel::Button_Close)
            .Add("Text_Close", &UI_TestFull_Panel::Text_Close)
            .Add("UI_Camera", &UI_TestFull_Panel::UI_Camera)
            .Add("Text_Change", &UI_TestFull_Panel::Text_Change);
    }

private:
    void OnFrame() override {
        // Button_Close must be set and have a RectTransform, since the result is dereferenced at
        // once. Text_Desc must be set as well.
        const RectTransform& button = *Button_Close->GetComponent<RectTransform>();
        const Vector3 world = button.GetPosition();
        const Vector3 local = button.GetLocalPosition();
        const Vector2 anchored = button.GetAnchoredPosition();
        // Read from PanelManager's camera, not from the UI_Camera field.
        const float size = OrvoFramework::PanelManager::UICamera()->orthographicSize;
        // Arguments are matched by index: 0 is the name, 1 to 3 the world position, 4 to 6 the
        // local one, 7 and 8 the anchored one, 9 the size. A value inserted in between shifts the
        // numbers after it.
        Text_Desc->SetText(Format("name[{0}]\np[{1},{2},{3}]\nlp[{4},{5},{6}]\nap[{7},{8}]\nsize[{9}]",
                                  button.GetName(), world.x, world.y, world.z, local.x, local.y, local.z, anchored.x,
                                  anchored.y, size));
    }

    Ref<Text> Text_Desc;
    Ref<Button> Button_Close;
    Ref<Text> Text_Close;
    Ref<Camera> UI_Camera;
    Ref<Text> Text_Change;
};

const RegisterComponent<UI_TestFull_Panel> kTestFullPanelType("UI_TestFull_Panel");

}  // namespace
