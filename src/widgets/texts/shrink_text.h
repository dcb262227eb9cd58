#pragma once

#include "platform/ui/text/text.h"

/// A text whose best fit is the largest size at which none of it is cut off, even where that splits words.
class ShrinkText : public engine::Text {
public:
    /// Nothing counts the lines.
    int VisibleLines() const { return 0; }

private:
    void FillMesh(engine::VertexBuilder& mesh) override;

    engine::TextSettings _UseFitSettings() const;
};
