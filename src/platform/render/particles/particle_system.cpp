/*
 * Simulates particles on the CPU and draws each as a quad. In a late frame step the live particles
 * move and age, then RunEmitter turns the elapsed time into a number of births, which Emit
 * launches. Positions and velocities are in the object's space, or in the world's when
 * `worldSpace` is set; SimulationToWorld leads from either to the world for bounds and drawing.
 * Stop only ends the births, while Clear removes the particles.
 */
#include "platform/render/particles/particle_system.h"

#include "platform/render/cameras/camera.h"
#include "platform/render/pipeline/draw_queue.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<ParticleSystem> kParticleSystemType("ParticleSystem");

// Caps `maxParticles`, whatever value the settings ask for.
constexpr int kParticleLimit = 20000;
// Keeps RunEmitter from dividing by zero when `duration` is 0.
constexpr float kShortestCycle = 0.01F;

template <class T>
T SampleEvenly(const std::vector<T>& values, float fraction, T whenEmpty) {
    if (values.empty()) return whenEmpty;
    // The values split the life into equal stretches. With three values, a fraction of 0.75 gives
    // place 1.5, halfway between the second and the third. At 1 the index is the last one, which
    // is why `next` is held to the list's end.
    const float place = Mathf::Clamp01(fraction) * (values.size() - 1);
    const std::size_t index = Mathf::FloorToInt(place);
    const T& next = values[std::min(index + 1, values.size() - 1)];
    return values[index] + (next - values[index]) * (place - index);
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Include<Renderer>()
        .Add("duration", &ParticleSystem::duration)
        .Add("loop", &ParticleSystem::loop)
        .Add("playOnEnable", &ParticleSystem::playOnEnable)
        .Add("startDelay", &ParticleSystem::startDelay)
        .Add("playbackSpeed", &ParticleSystem::playbackSpeed)
        .Add("worldSpace", &ParticleSystem::worldSpace)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("rate", &ParticleSystem::rate)
        .Add("bursts", &ParticleSystem::bursts)
        .Add("shape", &ParticleSystem::shape)
        .Add("radius", &ParticleSystem::radius)
        .Add("angle", &ParticleSystem::angle)
        .Add("boxSize", &ParticleSystem::boxSize)
        .Add("lifetime", &ParticleSystem::lifetime)
        .Add("speed", &ParticleSystem::speed)
        .Add("size", &ParticleSystem::size)
        .Add("rotation", &ParticleSystem::rotation)
        .Add("spin", &ParticleSystem::spin)
        .Add("color", &ParticleSystem::color)
        .Add("gravity", &ParticleSystem::gravity)
        .Add("drag", &ParticleSystem::drag)
        .Add("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Add("facing", &ParticleSystem::facing)
        .Add("stretch", &ParticleSystem::stretch);
}

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        // A system that is already emitting keeps its clock, so a second Play does not restart it.
        if (std::exchange(system->m_IsEmitting, true)) continue;
        // The delay is time below zero: a delay of 2 starts the clock at -2, and births begin once
        // it passes 0.
        system->m_Clock = -system->startDelay;
        system->m_Owed = 0;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->m_IsEmitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->m_Particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    // On an inactive object the call reaches this system alone, even when children are asked for.
    if (withChildren && gameObject().IsActiveInHierarchy())
        return gameObject().GetComponentsInChildren<ParticleSystem>();
    return {this};
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    // Children are left out, as each system follows its own `playOnEnable`.
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::GetDeltaTime() * playbackSpeed;
    // Written as a negation so that NaN stops here too, as do a paused clock and a negative
    // playback speed.
    if (!(seconds > 0) || !std::isfinite(seconds) || !IsPlaying()) return;
    // Moving comes first: it frees the places of expired particles, and those born in this frame
    // stay at their start with age 0.
    Move(seconds);
    if (m_IsEmitting) RunEmitter(seconds);
}

void ParticleSystem::Move(float seconds) {
    const Vector3 down = Vector3::Down() * (gravity * seconds);
    // World-space velocities were scaled at launch, so gravity is scaled to match. Otherwise it is
    // only turned into the object's axes, as the scale is applied when drawing.
    const Vector3 pull = worldSpace ? down * WorldScale() : transform().InverseTransformDirection(down);
    // Exponential decay does not depend on the frame rate: two half steps keep as much as one
    // whole step. A drag of 2 over 0.5 seconds keeps exp(-1), about 37%.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // The negated comparison also removes a particle whose lifetime is NaN, which would otherwise
    // never expire.
    std::erase_if(m_Particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::RunEmitter(float seconds) {
    const double cycle = std::max(duration, kShortestCycle);
    // Only time after the delay counts. A frame of 0.03 seconds from -0.01 covers 0 to 0.02.
    const double from = std::max(m_Clock, 0.0);
    m_Clock += seconds;
    // Without looping, the last frame is cut at the end of the cycle, so a long frame brings no
    // extra births.
    const double to = loop ? m_Clock : std::min(m_Clock, cycle);
    m_IsEmitting = loop || m_Clock < cycle;
    if (to <= from) return;

    // Fractions carry over between frames. At a rate of 10 and frames of 0.016 seconds, 0.16 is
    // owed each time; the seventh frame reaches 1.12, launches one and keeps 0.12.
    m_Owed += rate * static_cast<float>(to - from);
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    Emit(Mathf::TruncateToInt(whole));
    for (const ParticleBurst& burst : bursts) {
        // Counts the firings strictly before `time`, so the difference covers `from` but not `to`,
        // and no burst fires twice or is lost between frames. With a burst at 0.5 and a looping
        // cycle of 1, a frame from 0.4 to 2.6 gives 3 - 0 firings.
        const auto timesBefore = [&](double time) { return std::max(std::ceil((time - burst.time) / cycle), 0.0); };
        Emit(Mathf::TruncateToInt((timesBefore(to) - timesBefore(from)) * burst.count));
    }
}

void ParticleSystem::Emit(int count) {
    // Negative when `maxParticles` was lowered below the present count; the loop then does
    // nothing. Births beyond the room are dropped, not put off.
    const int room = std::clamp(maxParticles, 0, kParticleLimit) - GetParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        const Ray launch = PickLaunch();
        Particle particle{launch.origin,
                          launch.direction * speed.Pick(),
                          size.Pick(),
                          rotation.Pick(),
                          spin.Pick(),
                          lifetime.Pick(),
                          0};
        // Converted once at birth, so later movement of the object leaves the particle alone.
        if (worldSpace) {
            particle.position = transform().TransformPoint(particle.position);
            particle.velocity = transform().TransformVector(particle.velocity);
        }
        m_Particles.push_back(particle);
    }
}

// Picks a start and a direction in the object's own space; Emit converts them where needed.
Ray ParticleSystem::PickLaunch() const {
    switch (shape) {
        case EmitterShape::Sphere: {
            const Vector3 outward = Random::OnUnitSphere();
            // The cube root spreads starts evenly through the volume, as half the radius holds an
            // eighth of it: a value of 0.125 gives 0.5. Without it they would crowd at the centre.
            return {outward * (radius * std::cbrt(Random::Value())), outward};
        }
        case EmitterShape::Circle: {
            const Vector3 outward = Quaternion::Euler(0, Random::Range(0.0F, 360.0F), 0) * Vector3::Forward();
            return {outward * radius, outward};
        }
        case EmitterShape::Box: {
            const Vector3 place = Vector3(Random::Value(), Random::Value(), Random::Value()) - Vector3::One() / 2;
            return {Vector3::Scale(place, boxSize), Vector3::Up()};
        }
        default: {
            const Vector2 disc = Random::InsideUnitCircle();
            const Vector3 outward(disc.x, 0, disc.y);
            const float radians = angle * Mathf::kDeg2Rad;
            // The lean grows with the distance from the axis. At 20 degrees, a start on the rim
            // leans by 20, one halfway out by about 10, and one at the centre goes straight up.
            // The spread remains even when `radius` is 0.
            return {outward * radius, Vector3::Up() * std::cos(radians) + outward * std::sin(radians)};
        }
    }
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    return worldSpace ? Matrix4x4() : transform().LocalToWorldMatrix();
}

float ParticleSystem::WorldScale() const {
    // Measured along the object's X axis alone, so it speaks for the whole scale only when all
    // axes are scaled alike.
    return transform().TransformVector(Vector3::Right()).Magnitude();
}

Bounds ParticleSystem::GetBounds() const {
    if (m_Particles.empty()) return {transform().GetPosition(), {}};
    Bounds bounds(m_Particles.front().position, {});
    float largest = 0;
    for (const Particle& particle : m_Particles) {
        bounds.Encapsulate(particle.position);
        // The streak's tail lies behind the particle, so the box must reach it as well.
        if (facing == ParticleFacing::Stretched) bounds.Encapsulate(particle.position - particle.velocity * stretch);
        largest = std::max(largest, particle.size);
    }
    if (!sizeOverLifetime.empty()) largest *= std::ranges::max(sizeOverLifetime);
    bounds = bounds.Transformed(SimulationToWorld());
    // Added after the transform because WorldScale already brings the size into world units. A
    // whole size, not half, leaves room for the corners of a turned quad, about 0.71 sizes from
    // its centre.
    bounds.extents += Vector3::One() * (largest * WorldScale());
    return bounds;
}

// Gives the half-width and half-height vectors that Draw adds to and subtracts from the quad's
// centre.
std::pair<Vector3, Vector3> ParticleSystem::AxesOf(const Particle& particle, Quaternion view, float worldSize) const {
    const float half = worldSize / 2;
    if (facing == ParticleFacing::Stretched) {
        const Vector3 flight = SimulationToWorld().MultiplyVector(particle.velocity) * stretch;
        const Vector3 side = Vector3::Cross(view * Vector3::Forward(), flight).Normalized();
        // Half a size is added at both ends: a flight of 1 with size 0.2 reaches 0.6 from the
        // middle. A particle at rest or flying straight along the view has no side, and is drawn
        // as a billboard instead.
        if (side != Vector3::Zero()) return {flight / 2 + flight.Normalized() * half, side * half};
    }
    const Quaternion plane = facing == ParticleFacing::Horizontal ? Quaternion::Euler(90, 0, 0) : view;
    const Quaternion turn = plane * Quaternion::AngleAxis(particle.rotation, Vector3::Back());
    return {turn * Vector3::Right() * half, turn * Vector3::Up() * half};
}

void ParticleSystem::Draw(DrawQueue& queue, DrawCall call) {
    const Matrix4x4 toWorld = SimulationToWorld();
    const Quaternion view = queue.GetCamera()->transform().GetRotation();
    const float scale = WorldScale();
    // The quads are built anew for each draw, since their directions and streak sides depend on
    // this camera.
    GeometryData& quads = m_Quads.Edit();
    quads.Clear();
    for (const Particle& particle : m_Particles) {
        // A lifetime of 0 counts as fully lived, which avoids dividing 0 by 0.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Color32 tint(color * SampleEvenly(colorOverLifetime, life, Color::White()));
        Vector3 center = toWorld.MultiplyPoint3x4(particle.position);
        // A streak covers the flight that led here, so its middle lies behind the particle.
        if (facing == ParticleFacing::Stretched) center -= toWorld.MultiplyVector(particle.velocity) * (stretch / 2);
        const auto [right, up] =
            AxesOf(particle, view, particle.size * SampleEvenly(sizeOverLifetime, life, 1.0F) * scale);
        quads.AddQuad({Vertex{center - right - up, tint, {0, 0}}, Vertex{center - right + up, tint, {0, 1}},
                       Vertex{center + right + up, tint, {1, 1}}, Vertex{center + right - up, tint, {1, 0}}});
    }
    // The corners are already in world space; keeping the object's matrix would apply its
    // transform twice.
    call.localToWorld = {};
    Submit(queue, call, m_Quads);
}

}  // namespace engine
