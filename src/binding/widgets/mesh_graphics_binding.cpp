/*
 * Binds the widgets that change or replace a graphic's mesh, together with a helper component for
 * animation curves, in a single function registered once. Four of the classes sit on engine
 * graphics types and the helper on Component.
 */
#include "binding/binding.h"
#include "widgets/graphics/gradient.h"
#include "widgets/graphics/hexagram_mesh.h"
#include "widgets/graphics/hollow_out_mask.h"
#include "widgets/graphics/no_draw_block.h"
#include "widgets/layout/animation_curve_helper.h"

namespace {

void BindMeshGraphics(script::Module& module) {
    // The script name has a dotted prefix, unlike the other four classes here, and scripts depend
    // on the whole string. Sqrt2 is passed as a value and not as a member pointer, so it belongs
    // to the class and needs no instance.
    module.Class<HollowOutMask, engine::Graphic>("OrvoEngine.UI.HollowOutMask")
        .Method("SetTarget", &HollowOutMask::SetTarget)
        .Field("IsHollowEvent", &HollowOutMask::IsHollowEvent)
        .Constant("Sqrt2", HollowOutMask::Sqrt2);

    module.Class<Gradient, engine::MeshEffect>("Gradient")
        .Method("ModifyMesh", &Gradient::ModifyMesh)
        .Field("gradientMode", &Gradient::gradientMode)
        .Field("gradientDir", &Gradient::gradientDir)
        .Field("overwriteAllColor", &Gradient::overwriteAllColor)
        .Field("vertex1", &Gradient::vertex1)
        .Field("vertex2", &Gradient::vertex2);

    module.Class<HexagramMesh, engine::Image>("HexagramMesh")
        .Method("ModifySize", &HexagramMesh::ModifySize)
        .Method("Draw", &HexagramMesh::Draw);

    // No members of its own are bound; the entry makes the type known under its name, with Graphic
    // as its base.
    module.Class<NoDrawBlock, engine::Graphic>("NoDrawBlock");

    module.Class<AnimationCurveHelper, Component>("AnimationCurveHelper")
        .Method("SetAnimationCurveData", &AnimationCurveHelper::SetAnimationCurveData)
        .Method("OpenDebugMode", &AnimationCurveHelper::OpenDebugMode)
        .Field("positionCurve", &AnimationCurveHelper::positionCurve);
}

const RegisterBinding kMeshGraphicsBinding(BindMeshGraphics);

}  // namespace
