#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace engine {

class FieldReader;
template <class T>
class Fields;

/// Each particle draws its own value from the range. In content it is one number, or a list of two.
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    float Pick() const { return Random::Range(min, max); }
};

void ReadValue(FloatRange& range, const FieldReader& reader);

/// Where particles start and which way they fly: outwards from a sphere or a circle, along +Y from a cone's base or a
/// box. The circle and the cone's base lie in the XZ plane.
enum class EmitterShape { Sphere, Cone, Circle, Box };
/// A billboard faces the camera; a stretched one also points along its flight; a horizontal one lies flat.
enum class ParticleFacing { Billboard, Stretched, Horizontal };

EnumNames NamesOf(EmitterShape);
EnumNames NamesOf(ParticleFacing);

struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    float time = 0;  // seconds into each cycle
    int count = 10;
};

/// What an effect's author sets. Lengths are in the object's own units, so its scale scales the whole effect.
struct ParticleSettings {
    float duration = 1;  // of one cycle
    bool loop = true;
    bool playOnEnable = true;
    float startDelay = 0;
    float playbackSpeed = 1;
    bool worldSpace = false;  // particles stay behind when the object moves
    int maxParticles = 500;

    float rate = 10;  // a second
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 20;  // of the cone, from its axis
    Vector3 boxSize = Vector3::One();

    FloatRange lifetime = 1;
    FloatRange speed = 1;
    FloatRange size = 0.2F;
    FloatRange rotation = 0;  // degrees
    FloatRange spin = 0;      // degrees a second
    Color color = Color::White();
    float gravity = 0;  // downward acceleration
    float drag = 0;     // the rate at which speed decays

    // Factors, spread evenly over a particle's life.
    std::vector<Color> colorOverLifetime;
    std::vector<float> sizeOverLifetime;

    ParticleFacing facing = ParticleFacing::Billboard;
    float stretch = 0.1F;  // the seconds of flight that a stretched particle spans
};

}  // namespace engine
