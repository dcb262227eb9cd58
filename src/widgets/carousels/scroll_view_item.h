#pragma once

#include "platform/render/materials/material.h"
#include "platform/scene/common.h"

enum class SlideType { Left, Right, Up, Down };

EnumNames NamesOf(SlideType);

/// A page of the 3D carousel. It knows its neighbours, and moves to the pose of one of them.
class ScrollViewItem : public Component {
public:
    /// What belongs to a place in the ring.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Color emission;
    };

    struct Neighbor {
        Ref<ScrollViewItem> left;
        Ref<ScrollViewItem> right;
    };

    Pose GetPose();
    void SetPose(const Pose& pose);
    /// `Up` and `Down` head for the neighbour of the last move. A page that still moves ignores it.
    void StartMove(SlideType type);

    /// Greys the material that the renderer on `page` came with, for all who share it, and the page's own copy.
    static void SetGray(GameObject& page, bool gray);

    Neighbor neighbor;

private:
    /// The page's own copy; none without a renderer.
    Ref<engine::Material> GetMaterial();
    void SetEmission(Color color);

    Ref<ScrollViewItem> desObj;
    bool startMove = false;
    Ref<engine::Material> m_SharedMaterial;
};
