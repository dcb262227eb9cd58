#pragma once

#include "platform/scene/common.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/text/text.h"

/// The base of texts with links: `<a href=NAME>LABEL</a>` shows its label, and a click on that reports the name.
class LinkText : public engine::Text, public engine::PointerClickHandler {
public:
    struct HrefInfo {
        int startIndex = 0;  // the label's first and last vertex
        int endIndex = 0;
        std::string name;
        std::vector<Rect> boxes;  // one for each line, in the text's space
    };

    float GetPreferredWidth() const override { return MeasureWidth(m_OutputText); }
    float GetPreferredHeight() const override { return MeasureHeight(m_OutputText); }
    const std::vector<HrefInfo>& GetLinks() const { return m_HrefInfos; }

    void SetVerticesDirty() override;
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    static constexpr int kCorners = engine::TextGenerator::kVerticesPerUnit;
    /// The order of a unit's vertices.
    enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

    /// Otherwise link tags are ordinary text.
    virtual bool HandlesLinks() const { return true; }
    /// Makes room for, or draws, the pictures. The mesh has one quad for each visible unit, and must keep it.
    virtual void PlacePictures(std::span<engine::UiVertex> vertices) = 0;
    virtual void OnLinkClicked(const std::string& name, Rect box, const engine::PointerEventData& event) = 0;

    std::string m_OutputText;  // what is laid out

private:
    void FillMesh(engine::VertexBuilder& mesh) final;

    /// The text with its link tags replaced by their labels. Lists the links.
    std::string GetOutputText();
    void MeasureBoxes(HrefInfo& link, std::span<const engine::UiVertex> vertices) const;

    std::vector<HrefInfo> m_HrefInfos;
};
