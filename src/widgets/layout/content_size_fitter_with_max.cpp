#include "platform/scene/common.h"
#include "platform/ui/layout/content_size_fitter.h"

using namespace engine;

namespace {

/// A size fitter whose preferred size has an upper bound.
class ContentSizeFitterWithMax : public ContentSizeFitter {
public:
    static void Describe(Fields<ContentSizeFitterWithMax>& fields) {
        fields.Include<ContentSizeFitter>()
            .Add("m_HorizontalSizeMax", &ContentSizeFitterWithMax::m_HorizontalSizeMax)
            .Add("m_VerticalSizeMax", &ContentSizeFitterWithMax::m_VerticalSizeMax);
    }

private:
    void ApplyLayout(int axis) override {
        if (GetFit(axis) != FitMode::PreferredSize) return ContentSizeFitter::ApplyLayout(axis);
        const auto largest = static_cast<float>(axis == 0 ? m_HorizontalSizeMax : m_VerticalSizeMax);
        rectTransform().SetSizeWithCurrentAnchors(axis,
                                                  std::min(Layout::GetPreferredSize(rectTransform(), axis), largest));
    }

    int m_HorizontalSizeMax = 100;
    int m_VerticalSizeMax = 100;
};

const RegisterComponent<ContentSizeFitterWithMax> kFitterWithMaxType("ContentSizeFitterWithMax");

}  // namespace
