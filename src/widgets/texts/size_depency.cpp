#include "platform/scene/common.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

/// Sizes its rectangle, a frame, to what a text prefers plus a padding. A bound or a padding of 0 means none, and an
/// axis without padding is left alone.
class SizeDepency : public UiComponent {
public:
    static void Describe(Fields<SizeDepency>& fields) {
        fields.Add("ignoreBestFit", &SizeDepency::ignoreBestFit)
            .Add("depency", &SizeDepency::depency)
            .Add("padding", &SizeDepency::padding)
            .Add("size_min", &SizeDepency::size_min)
            .Add("size_max", &SizeDepency::size_max);
    }

private:
    static constexpr int kSmallestFontSize = 2;

    void OnEnabled() override { Match(); }
    void OnDestroy() override { m_Listener.Disconnect(); }

    void OnFirstFrame() override {
        if (depency && !ignoreBestFit) {
            depency->SetBestFitMinSize(kSmallestFontSize);
            depency->SetBestFitMaxSize(depency->GetFontSize());
            depency->SetBestFit(true);
        }
        Match();
    }

    void Match() {
        if (!depency) return;
        m_Listener.Disconnect();  // resizing the text dirties it again
        const Vector2 preferred(depency->GetPreferredWidth(), depency->GetPreferredHeight());
        depency->rectTransform().SetSizeDelta(preferred);
        SetPaddedAxes(rectTransform(), preferred + padding);
        CheckSize();
        m_Listener = depency->VerticesDirtied.Connect([this] { Match(); });
    }

    void CheckSize() {
        Vector2 size = rectTransform().GetSizeDelta();
        bool isCut = false;
        for (const int axis : {0, 1}) {
            if (size_min[axis] != 0) size[axis] = std::max(size[axis], size_min[axis]);
            if (size_max[axis] != 0) isCut |= Change(size[axis], std::min(size[axis], size_max[axis]));
        }
        if (isCut) SetPaddedAxes(depency->rectTransform(), size - padding);
        rectTransform().SetSizeDelta(size);
    }

    void SetPaddedAxes(RectTransform& rect, Vector2 size) const {
        const Vector2 current = rect.GetSizeDelta();
        rect.SetSizeDelta({padding.x != 0 ? size.x : current.x, padding.y != 0 ? size.y : current.y});
    }

    bool ignoreBestFit = false;  // otherwise the text shrinks once the frame is at its largest
    Ref<Text> depency;
    Vector2 padding;
    Vector2 size_min;
    Vector2 size_max;
    ScopedConnection m_Listener;
};

const RegisterComponent<SizeDepency> kSizeDepencyType("SizeDepency");

}  // namespace
