#pragma once

#include <memory>

#include "platform/base/math/vector3.h"

namespace engine {

/// How a voice sounds at this moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vector3 direction;  // in the listener's space; zero is everywhere
};

/// One of the mixer's limited channels, playing one buffer.
class Voice {
public:
    /// None when all are taken.
    static std::unique_ptr<Voice> Start(unsigned buffer, int firstFrame, const VoiceSettings& settings);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const VoiceSettings& settings);
    bool HasEnded() const;
    /// The frame of the buffer that is mixed next.
    int GetFrame() const;

private:
    explicit Voice(unsigned source) : m_Source(source) {}

    unsigned m_Source;
};

}  // namespace engine
