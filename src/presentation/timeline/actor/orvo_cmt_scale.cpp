/*
 * Multiplies a character's scale by a factor that goes from 1 to DstScale over ScaleTime, and on
 * stop puts back the scale read at init.
 */
#include "presentation/timeline/orvo_cmt_base.h"

namespace {

/// Grows or shrinks a character.
class OrvoCmtScale : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtScale>& fields) {
        fields.Include<OrvoCmtBase>()
            .Add("DstScale", &OrvoCmtScale::DstScale)
            .Add("ScaleTime", &OrvoCmtScale::ScaleTime)
            .Add("IsSacleTarget", &OrvoCmtScale::IsSacleTarget);
    }

private:
    Transform& ScaleActor() const { return Character(IsSacleTarget).transform(); }

    void OnInit() override { m_kRawScale = ScaleActor().GetLocalScale(); }

    void OnStep(float deltaTime) override {
        // Once the time is over, the last scale set stays until the stop.
        if (m_fCurTime > ScaleTime) return;
        // A zero ScaleTime counts as full progress, which avoids a division by zero. Halfway
        // through, a DstScale of 3 gives a factor of 2.
        const float progress = ScaleTime == 0 ? 1 : (m_fCurTime + deltaTime) / ScaleTime;
        ScaleActor().SetLocalScale(m_kRawScale * Mathf::Lerp(1, DstScale, progress));
    }

    void OnStop(bool) override { ScaleActor().SetLocalScale(m_kRawScale); }

    float DstScale = 1;  // times its own scale
    float ScaleTime = 1;
    bool IsSacleTarget = false;
    Vector3 m_kRawScale = Vector3::One();
};

const RegisterComponent<OrvoCmtScale> kType("OrvoCmtScale");

}  // namespace
