/*
 * Two test components build a Voronoi diagram and draw it as debug lines every frame. Both fill
 * m_Sites with shared nodes, build the diagram in the first frame, and let DrawDiagram read the
 * edges back from those nodes. TestScript's sites stand still, so one build is enough; TestScript2
 * moves its sites and rebuilds each frame. There OnFirstFrame must come before OnFrame, which uses
 * the generator it creates.
 */
#include "platform/render/debug_lines.h"
#include "platform/render/meshes/primitives.h"
#include "platform/scene/common.h"
#include "services/demos/demo_spline.h"
#include "services/voronoi/voronoi_generator.h"

using namespace VoronoiVq;

namespace {

Vector3 PlaceOf(const IEvent& vertex) {
    return {static_cast<float>(vertex.X()), static_cast<float>(vertex.Y()), 0};
}

void DrawDiagram(const VoronoiGenerator::Sites& sites) {
    for (const auto& site : sites) {
        for (const HalfEdge* edge = site->halfEdge(); edge; edge = edge->Next()) {
            // An edge starts where its twin ends. If either end is missing there is no segment to
            // draw, and the edge is skipped.
            const IEvent* from = edge->Twin()->GetTarget();
            const IEvent* to = edge->GetTarget();
            if (from && to) engine::DrawDebugLine(PlaceOf(*from), PlaceOf(*to), Color::Cyan());
        }
    }
}

/// Shows the diagram of `max` sites, two fixed and the others at random, with a cube on each.
class TestScript : public Component {
public:
    static void Describe(Fields<TestScript>& fields) { fields.Add("max", &TestScript::max); }

private:
    // Random sites fall in the square from -45.5 to 45.5; the two fixed ones lie above it, at y 58
    // and 55.
    static constexpr float kReach = 45.5F;

    void OnFirstFrame() override {
        m_Sites = {std::make_shared<VectorNode>(12, 58), std::make_shared<VectorNode>(46, 55)};
        // The fixed sites count towards `max`: 5 adds three random ones, 2 or less adds none. The
        // signed std::ssize keeps the comparison right for a negative `max`.
        while (std::ssize(m_Sites) < max) {
            m_Sites.push_back(
                std::make_shared<VectorNode>(Random::Range(-kReach, kReach), Random::Range(-kReach, kReach)));
        }
        for (const auto& site : m_Sites) {
            engine::CreatePrimitive(engine::PrimitiveType::Cube)->transform().SetPosition(site->position());
        }
        m_Generator.emplace(m_Sites).CreateDiagram();
    }

    void OnFrame() override { DrawDiagram(m_Sites); }

    int max = 0;
    VoronoiGenerator::Sites m_Sites;
    std::optional<VoronoiGenerator> m_Generator;
};

/// Moves objects along random splines, and shows the diagram of where they are.
class TestScript2 : public Component {
public:
    static void Describe(Fields<TestScript2>& fields) { fields.Add("movingObjects", &TestScript2::movingObjects); }

private:
    static constexpr float kSpeed = 5;

    struct Mover {
        Ref<GameObject> object;
        // The same node as in m_Sites, so moving it through the mover also moves the site in that
        // list.
        std::shared_ptr<VectorNode> site;
        Kurvz::CatmullRomSpline spline;
    };

    void OnFirstFrame() override {
        for (const Ref<GameObject>& object : movingObjects) {
            // An empty entry gets neither a site nor a mover.
            if (!object) continue;
            m_Sites.push_back(std::make_shared<VectorNode>(object->transform().GetPosition().XY()));
            m_Movers.push_back({object, m_Sites.back(), RandomSpline(false)});
        }
        m_Generator.emplace(m_Sites).CreateDiagram();
    }

    void OnFrame() override {
        for (Mover& mover : m_Movers) {
            mover.site->SetPosition(mover.spline.UpdateCurveAtSpeed(Time::GetDeltaTime(), kSpeed));
            // The object may be gone by now; its site still travels on and stays in m_Sites.
            if (mover.object) mover.object->transform().SetPosition(mover.site->position());
        }
        // Draws the latest build, made by OnFirstFrame or by the previous OnFrame; Rebuild then
        // takes in the positions set above.
        DrawDiagram(m_Sites);
        m_Generator->Rebuild();
    }

    std::vector<Ref<GameObject>> movingObjects;
    std::vector<Mover> m_Movers;
    VoronoiGenerator::Sites m_Sites;
    std::optional<VoronoiGenerator> m_Generator;
};

const RegisterComponent<TestScript> kTestScriptType("TestScript");
const RegisterComponent<TestScript2> kTestScript2Type("TestScript2");

}  // namespace
