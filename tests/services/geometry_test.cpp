/*
 * Checks the Voronoi generator, the curves, the infix parser and the texture scaler, mostly
 * against results that can be worked out by hand. The diagram tests make site nodes with one
 * helper, run the generator over that same list and then walk the half-edges with a second helper,
 * which compares distances instead of expecting one exact diagram. Random layouts start from a
 * fixed seed.
 */
#include "platform/base/error.h"
#include "services/curves/bezier_curve.h"
#include "services/curves/catmull_rom_spline.h"
#include "services/utilities/calculator.h"
#include "services/utilities/texture_scale.h"
#include "services/voronoi/voronoi_generator.h"
#include "support/engine/engine_test.h"

using namespace engine;
using namespace VoronoiVq;

namespace {

VoronoiGenerator::Sites MakeSites(const std::vector<Vector2>& points) {
    VoronoiGenerator::Sites sites;
    for (const Vector2 point : points) sites.push_back(std::make_shared<VectorNode>(point));
    return sites;
}

// Follows a site's half-edges through Next() until null, so the chain has to be open: a closed
// ring would loop here for ever. A vertex belongs to a cell only if no other site is nearer to it.
// The target of the twin is the start of the edge, so a twin is needed on the outer rim too.
void ExpectSoundDiagram(const VoronoiGenerator::Sites& sites) {
    for (const auto& site : sites) {
        ASSERT_TRUE(site->halfEdge());
        for (const HalfEdge* edge = site->halfEdge(); edge; edge = edge->Next()) {
            ASSERT_EQ(&edge->GetFace(), site.get());
            if (edge->Next()) {
                ASSERT_EQ(edge->Next()->Previous(), edge);
            }
            for (const IEvent* end : {edge->GetTarget(), edge->Twin()->GetTarget()}) {
                ASSERT_TRUE(end);
                // In double: far ends lie thousands of units out, where a float's step exceeds the tolerance.
                const auto distance = [end](const VectorNode& to) {
                    return std::hypot(static_cast<double>(end->X()) - to.x(), static_cast<double>(end->Y()) - to.y());
                };
                for (const auto& other : sites) ASSERT_LE(distance(*site), distance(*other) + 1e-4);
            }
        }
    }
}

TEST(Voronoi, EveryEdgeHasBothEndsAndNoneIsNearerToAnotherSite) {
    Random::Seed(7);
    // The list grows after the generator is built, and the added sites can get edges only because
    // the generator works on the caller's list and not on a copy.
    VoronoiGenerator::Sites sites = MakeSites(std::vector<Vector2>(1));
    VoronoiGenerator generator(sites);
    for (int count = 2; count < 60; ++count) {
        sites.push_back(std::make_shared<VectorNode>(0, 0));
        for (const auto& site : sites) site->SetPosition(Vector3(Random::InsideUnitCircle() * 50));
        generator.Rebuild();
        ExpectSoundDiagram(sites);
    }
}

TEST(Voronoi, AbsorbsLinesSquaresAndRepeats) {
    const std::vector<Vector2> layouts[] = {
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 5}, {4, 5}, {9, 5}, {3, 0}},
        {{0, 0}, {0, 2}, {2, 0}, {2, 2}},
        {{0, 3}, {0, 1}, {4, 1}},
        // The first two give one float to a weighted sum of x, y and x y.
        {{1, 0}, {0, 3441.781494140625F}, {5, 5}},
    };
    for (const auto& layout : layouts) {
        VoronoiGenerator::Sites sites = MakeSites(layout);
        // The repeated node is expected to vanish from the caller's list: three points and the
        // repeat make four nodes, and three are left.
        sites.push_back(std::make_shared<VectorNode>(layout[0]));
        VoronoiGenerator generator(sites);
        generator.CreateDiagram();
        EXPECT_EQ(sites.size(), layout.size());
        ExpectSoundDiagram(sites);
    }
}

TEST(Voronoi, PairsInLineWithAnAxisGetTheTrueCircumcentre) {
    struct Triple {
        Vector2 left, center, right, circumcentre;
    };
    // In the first triple the right angle is at (0, 1), so the centre is the middle of the other
    // two points, (2, 2), and the radius is the root of 5. In the last triple the outer points are
    // one float step off level.
    const Triple circles[] = {
        {{0, 3}, {0, 1}, {4, 1}, {2, 2}},
        {{-1, 0}, {1, 0}, {0, 2}, {0, 0.75F}},
        {{5, 5}, {5, -5}, {-5, 5}, {0, 0}},
        {{-3, 1}, {2, 4}, {7, 1.0000001F}, {2, -1.6666666F}},
    };
    for (const auto& [left, center, right, circumcentre] : circles) {
        VectorNode l(left), c(center), r(right);
        const CircleEvent event{TreeItem(l), TreeItem(c), TreeItem(r)};
        ASSERT_TRUE(event.IsCircle());
        EXPECT_NEAR(event.X(), circumcentre.x, 1e-4);
        EXPECT_NEAR(event.Y(), circumcentre.y, 1e-4);
        EXPECT_NEAR(event.GetR(), Vector2::Distance(left, circumcentre), 1e-4);
    }
    const Triple lines[] = {{{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {0, 1}, {0, 3}}, {{0, 0}, {1, 2}, {0, 0}}};
    for (const auto& [left, center, right, unused] : lines) {
        VectorNode l(left), c(center), r(right);
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_FALSE((CircleEvent{TreeItem(l), TreeItem(c), TreeItem(r)}.IsCircle()));
    }

    // Sites in columns put such pairs everywhere in the sweep.
    Random::Seed(11);
    VoronoiGenerator::Sites sites;
    for (int i = 0; i < 80; ++i) {
        sites.push_back(std::make_shared<VectorNode>(Random::Range(-4, 5) * 5.0F, Random::Range(-50.0F, 50.0F)));
    }
    VoronoiGenerator generator(sites);
    generator.CreateDiagram();
    ExpectSoundDiagram(sites);
}

TEST(Voronoi, SitesInALineMeetNoCircleAndSitesLevelWithTheFirstRiseToFarVertices) {
    const std::vector<Vector2> lines[] = {
        {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {0, 1}, {0, 3}}, {{3, -1}, {1, -1}, {2, -1}}};
    for (const auto& line : lines) {
        VoronoiGenerator::Sites sites = MakeSites(line);
        VoronoiGenerator generator(sites);
        generator.CreateDiagram();
        ExpectSoundDiagram(sites);
        // Only the closing walk made vertices; a vertex of a circle has a radius.
        for (const CircleEvent* vertex : generator.GetAllCircleEvents()) EXPECT_EQ(vertex->GetR(), 0);
    }

    VoronoiGenerator::Sites sites = MakeSites({{0, 5}, {4, 5}, {9, 5}, {3, 0}});
    VoronoiGenerator generator(sites);
    generator.CreateDiagram();
    std::vector<float> above;
    for (const CircleEvent* vertex : generator.GetAllCircleEvents()) {
        // Neighbours at height 5 are parted by a line straight up that ends 9'000'000 higher: at x
        // = 2 between 0 and 4, and at 6.5 between 4 and 9. A float holds whole numbers of this
        // size exactly, so == works.
        if (vertex->Y() == 9'000'005) above.push_back(vertex->X());
    }
    EXPECT_THAT(above, testing::ElementsAre(2, 6.5F));
}

TEST(Curves, ASplineCoversSpeedTimesTimeAndFinishesOnce) {
    std::vector<Kurvz::CatmullRomSpline::Point> points;
    for (const Vector3 point :
         {Vector3(), Vector3(10, 0, 0), Vector3(20, 10, 0), Vector3(40, 10, 5), Vector3(50, 0, 0)}) {
        points.push_back(std::make_shared<MySplineVector>(point));
    }
    int finishes = 0;
    Kurvz::CatmullRomSpline spline(points, [&] { ++finishes; });
    Vector3 position = spline.UpdateCurve(0);
    float covered = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const Vector3 next = spline.UpdateCurveAtSpeed(1 / 60.0F, 5);
        covered += Vector3::Distance(std::exchange(position, next), next);
    }
    // 240 frames of 1/60 s at speed 5 make 20 units; the sum of straight chords falls slightly
    // short of the arc.
    EXPECT_NEAR(covered, 20, 0.3);

    // The curve ends at the fourth of the five points, since the outermost ones only shape the
    // tangents of a Catmull-Rom spline. Later updates stay there and do not call back again.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(spline.UpdateCurve(2), IsNear(40, 10, 5));
    EXPECT_EQ(finishes, 1);
    points.resize(3);
    EXPECT_THROW(Kurvz::CatmullRomSpline{points}, Error);
}

TEST(Curves, ABezierPathThatStartsAtRestDoesNotJumpToItsEnd) {
    // The first two control points coincide, so the derivative at the start is zero, and a step
    // found by dividing by it would have no bound. At speed 1 about 0.01 units are due here.
    Kurvz::BezierCurveC cubic({}, {}, {5, 5, 0}, {10, 0, 0}, 2, nullptr);
    EXPECT_LT(cubic.UpdateBezierPathAtSpeed(0.01F, 1).Magnitude(), 0.1F);

    int finishes = 0;
    Kurvz::BezierCurveQ quadratic({}, {2, 4, 0}, {4, 0, 0}, 2, [&] { ++finishes; });
    // After 1 of 2 seconds t is 0.5, and (0 + 2 * (2, 4) + (4, 0)) / 4 gives (2, 2).
    EXPECT_THAT(quadratic.UpdateBezierPath(1), IsNear(2, 2, 0));
    EXPECT_THAT(quadratic.GetTangent(), IsNear(1, 0, 0));
    // Unlike the spline, this path calls back on each update at its end.
    for (int i = 0; i < 2; ++i) EXPECT_THAT(quadratic.UpdateBezierPath(2), IsNear(4, 0, 0));
    EXPECT_EQ(finishes, 2);
}

TEST(Calculator, OrdersByPriorityAndAssociativity) {
    // A blank follows each operand but no operator, so "0 5 -1 +" means 0 5 - 1 +: a leading minus
    // becomes a subtraction from 0. Powers group from the right, as 2^(3^2).
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3", "1 2 3 *+"}, {"2^3^2", "2 3 2 ^^"}, {"-5+1", "0 5 -1 +"}, {"(ab - 1.5) % c", "ab 1.5 -c %"}};
    for (const auto& [infix, postfix] : cases) {
        std::string text;
        for (const Calculator::Token& token : Calculator::PreOrderToPostOrder(infix)) {
            text += token.index() == 0 ? std::get<std::string>(token) + " " : std::string(1, std::get<char>(token));
        }
        EXPECT_EQ(text, postfix);
    }
    for (const char* unbalanced : {"(1", "1)"}) EXPECT_THROW(Calculator::PreOrderToPostOrder(unbalanced), FormatError);
}

using Scaling = EngineTest;

TEST_F(Scaling, ATextureOnePixelHighIsFilteredWithinItsEdges) {
    Bitmap source(2, 1, {0, 0, 0});
    source.At(1, 0) = {200, 0, 0};
    const Ref<Texture2D> texture = Texture2D::Create(source);
    // There is no second row to blend with, yet the last of the twenty rows must be filled from
    // the only one. Column 2 of 4 lies halfway between 0 and 200, which gives 100.
    TextureScale::Bilinear(*texture, 4, 20);
    EXPECT_EQ(texture->GetPicture().At(2, 19), Color32(100, 0, 0));
    TextureScale::Point(*texture, 2, 1);
    EXPECT_EQ(texture->GetPicture().At(1, 0), Color32(100, 0, 0));
    EXPECT_THROW(TextureScale::Point(*texture, 2, 0), Error);
}

}  // namespace
