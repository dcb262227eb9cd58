#pragma once

#include "core/ui/panel_manager.h"
#include "platform/render/graphics.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "support/ui/with_finger.h"

/// Adds to a script fixture what the tests of panels share. In Lua, `note(label)` makes a function that records its
/// calls, and `at(path)` finds an object below the UI root.
template <class Fixture>
class PanelChecks : public WithFinger<Fixture> {
protected:
    void SetUp() override {
        this->SetGlobal("uiRoot", OrvoFramework::PanelManager::Parent());
        this->RunLua(R"lua(
            notes = {}
            function at(path) return uiRoot:Find(path).gameObject end
            function note(label)
                return function(...)
                    local parts = {}
                    for i = 1, select("#", ...) do
                        local value = select(i, ...)
                        parts[i] = type(value) == "userdata" and value.name or tostring(value)
                    end
                    table.insert(notes, label .. "(" .. table.concat(parts, ",") .. ")")
                end
            end)lua");
    }

    /// The calls since the last time: "long(A,7) up(A,7)".
    std::string TakeNotes() {
        return this->RunLua("local all = table.concat(notes, ' ') notes = {} return all").AsString();
    }

    /// Below the UI root; none when there is no such object.
    static Ref<GameObject> At(std::string_view path) {
        const Ref<Transform> found = OrvoFramework::PanelManager::Parent()->Find(path);
        return found ? &found->gameObject() : nullptr;
    }

    void OpenPanel(const std::string& name, std::string_view json) {
        OrvoFramework::PanelManager::InstantiateObject(this->MakeTemplate(json), name, nullptr);
        this->Step();
    }

    /// Presses for that long, and then lets the click debounce run out.
    void Hold(std::string_view path, double seconds) {
        this->Press(this->CenterOf(*At(path)));
        this->RunFor(seconds);
        this->Release();
        this->RunFor(0.25);
    }
    void Tap(std::string_view path) { Hold(path, 0); }

    static engine::Color32 PixelAt(Vector2 point) {
        return engine::Graphics::Capture().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static void SaveScreen(std::string_view name) { SaveFrame(engine::Graphics::Capture(), name); }
};

/// The running client with its login screen out of the way, and "Test_Panel" open, whose `LuaBehaviour` is `bridge`.
class ClientPanelTest : public PanelChecks<ClientTest> {
protected:
    void SetUp() override {
        PanelChecks::SetUp();
        RunFor(0.5);  // the waiting overlay loads
        for (const auto& panel : OrvoFramework::PanelManager::Parent()->GetChildren()) {
            panel->gameObject().SetActive(false);
        }
        OpenPanel("Test_Panel", R"({"RectTransform": {"dock": "Fill"}, "children": [
            {"name": "A", "RectTransform": {"at": [-500, 250]}, "Image": {}, "Button": {}},
            {"name": "B", "RectTransform": {"at": [-350, 250]}, "Image": {}, "Button": {}, "SoundID": {"soundID": 7}},
            {"name": "Toggle", "RectTransform": {"at": [0, 250]}, "Image": {}, "Toggle": {}},
            {"name": "Slider", "RectTransform": {"at": [400, 250]}, "Image": {},
             "Slider": {"maxValue": 10, "wholeNumbers": true, "value": 0}}]})");
        RunLua(R"(
            bridge = at("Test_Panel"):GetComponent(typeof(OrvoFramework.LuaBehaviour))
            A, B = at("Test_Panel/A"), at("Test_Panel/B")
            toggle, slider = at("Test_Panel/Toggle"), at("Test_Panel/Slider"))");
    }

    static constexpr const char* kA = "Test_Panel/A";
    static constexpr const char* kB = "Test_Panel/B";
};
