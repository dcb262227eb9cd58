#pragma once

#include "platform/render/particles/particle_settings.h"
#include "platform/render/renderers/renderer.h"

namespace engine {

/// Emits, moves and draws particles on game time; it is its own renderer. Without a material they are soft dots.
/// Deactivating it stops and clears it.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts a cycle, unless it is emitting already. Children are the systems on the active objects below.
    void Play(bool withChildren = true);
    /// Ends the emission; living particles run out.
    void Stop(bool withChildren = true);
    /// Removes the living particles.
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsEmitting() const { return m_IsEmitting; }
    /// Emitting, or some particles are still alive.
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int GetParticleCount() const { return static_cast<int>(m_Particles.size()); }
    Bounds GetBounds() const override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    int StepOrder() const override { return kAfterMovers; }
    void Draw(DrawQueue& queue, DrawCall call) override;
    std::string_view DefaultShader() const override { return ShaderNames::kParticle; }

    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Move(float seconds);
    void RunEmitter(float seconds);
    /// A start and a direction, in the object's space.
    Ray PickLaunch() const;
    Matrix4x4 SimulationToWorld() const;
    float WorldScale() const;
    /// The half axes of a particle's quad in the world.
    std::pair<Vector3, Vector3> AxesOf(const Particle& particle, Quaternion view, float worldSize) const;

    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    double m_Clock = 0;  // since the first cycle began
    float m_Owed = 0;    // the part of a particle that the rate has not yet emitted
    Geometry m_Quads;
};

}  // namespace engine
