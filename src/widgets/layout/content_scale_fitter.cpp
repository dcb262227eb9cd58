#include "widgets/layout/parent_fitter.h"

namespace {

/// Scales its object so that a design size fills the parent, up to a largest scale.
class ContentScaleFitter : public ParentFitter {
public:
    static void Describe(Fields<ContentScaleFitter>& fields) {
        fields.Include<ParentFitter>()
            .Add("_baseSize", &ContentScaleFitter::_baseSize)
            .Add("_maxScale", &ContentScaleFitter::_maxScale);
    }

private:
    void Fit(int axis, const engine::RectTransform& parent) override {
        if (_baseSize[axis] <= 0) return;
        Vector3 scale = transform().GetLocalScale();
        scale[axis] = std::min(parent.GetSizeDelta()[axis] / _baseSize[axis], _maxScale[axis]);
        transform().SetLocalScale(scale);
    }

    Vector2 _baseSize;
    Vector2 _maxScale = Vector2::One();
};

const RegisterComponent<ContentScaleFitter> kScaleFitterType("ContentScaleFitter");

}  // namespace
