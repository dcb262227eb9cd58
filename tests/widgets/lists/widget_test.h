#pragma once

#include "platform/ui/events/event_system.h"
#include "support/script/script_test.h"
#include "support/ui/with_finger.h"

/// One widget in the middle of an overlay canvas, where a unit is a pixel. Scripts see its object as `root`, and have
/// `at(path)`, `note(...)`, and `notes()`, which gives and forgets what was noted.
template <class Fixture = ScriptTest>
class WidgetTest : public WithFinger<Fixture> {
protected:
    static constexpr engine::Vector2 kMiddle{667, 375};

    WidgetTest() {
        m_Canvas = this->Make(R"({"Canvas": {"sortingOrder": 32000}, "GraphicRaycaster": {}})");
        if (!engine::GameObject::FindObjectOfType<engine::EventSystem>()) m_Canvas->AddComponent<engine::EventSystem>();
        this->RunLua(R"(
            local noted = {}
            function note(...)
                local words = { ... }
                for i = 1, select("#", ...) do words[i] = tostring(words[i]) end
                table.insert(noted, table.concat(words, ":"))
            end
            function notes()
                local text = table.concat(noted, " ")
                noted = {}
                return text
            end
            function at(path) return root.transform:Find(path) end)");
    }

    /// Replaces the widget. Its component of that class becomes the scripts' `widget`.
    void Show(std::string_view json, std::string_view className = "OrvoEngine.Transform") {
        DestroyImmediate(root);
        root = this->Make(json, m_Canvas->transform());
        this->SetGlobal("root", root);
        this->RunLua(engine::Format("widget = root:GetComponent(typeof({0}))", className));
    }

    std::string Notes() { return this->Eval("notes()").AsString(); }
    engine::RectTransform& At(std::string_view path) {
        return engine::RectTransform::Of(root->transform().Find(path)->gameObject());
    }

    /// A scroll view follows only from where the drag was noticed, so the finger first moves that far. It stays down.
    void Pull(engine::Vector2 distance, int frames = 10) {
        const engine::Vector2 noticed = kMiddle + distance.Normalized() * 20;
        this->Press(kMiddle);
        this->MoveTo(noticed);
        this->MoveTo(noticed + distance, frames);
    }

    /// The same, and then it rests and lifts, so that nothing glides.
    void PullAndRest(engine::Vector2 distance) {
        Pull(distance);
        this->Step(60);
        this->Release();
    }

    engine::Ref<engine::GameObject> root;

private:
    engine::Ref<engine::GameObject> m_Canvas;
};
