#pragma once

#include "widgets/layout/parent_fitter.h"

/// Sizes its rectangle to its preferred size, kept between two fractions of its parent's.
class ContentRatioFitter : public ParentFitter {
public:
    struct Limit {
        static void Describe(Fields<Limit>& fields) { fields.Add("Min", &Limit::Min).Add("Max", &Limit::Max); }

        float Min = 0;
        float Max = 1;
    };

    static void Describe(Fields<ContentRatioFitter>& fields);

    /// The box around `child` in the local space of `parent`; empty without a child.
    static Rect CalculateRelativeRect(const engine::RectTransform& parent, const Ref<engine::RectTransform>& child);

private:
    void Fit(int axis, const engine::RectTransform& parent) override;
    void TurnIntoAnchors(int axis, const engine::RectTransform& parent) const;

    bool _useAnchors = false;  // the result becomes anchors, so that it stretches with the parent
    Limit _horLimit;
    Limit _verLimit;
};
