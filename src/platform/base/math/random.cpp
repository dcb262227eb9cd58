/*
 * Draws every number from one shared generator, so seeding it fixes what follows, and an extra
 * draw anywhere shifts all later results.
 */
#include "platform/base/math/random.h"

#include <random>

#include "platform/base/math/mathf.h"

namespace engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Value() {
    // Divides as double because a float cannot hold all 32 bits.
    return static_cast<float>(static_cast<double>(Generator()()) / std::mt19937::max());
}

float Range(float min, float max) {
    return Mathf::Lerp(min, max, Value());
}

int Range(int min, int max) {
    if (min == max) return min;
    // Crossed bounds still leave `max` out: Range(5, 2) gives 3, 4 or 5.
    if (min > max) return std::uniform_int_distribution(max + 1, min)(Generator());
    return std::uniform_int_distribution(min, max - 1)(Generator());
}

Vector2 InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * Mathf::kPi);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 InsideUnitSphere() {
    // Volume grows with the cube, hence the cube root.
    return OnUnitSphere() * std::cbrt(Value());
}

Vector3 OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even height spreads points
    // evenly.
    const float height = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * Mathf::kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine::Random
