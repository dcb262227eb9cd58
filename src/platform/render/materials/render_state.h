#pragma once

#include "platform/base/enum_names.h"

namespace engine {

// Materials hold these as numbers ("_StencilComp", "_StencilOp", "_Cull"), so the values are fixed.
enum class Comparison { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class CullMode { Off, Front, Back };

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };

EnumNames NamesOf(Comparison);
EnumNames NamesOf(CullMode);
EnumNames NamesOf(BlendMode);

/// A pixel is drawn when `reference` compares true with the stencil buffer, which `onPass` then changes.
struct StencilState {
    int reference = 0;
    Comparison comparison = Comparison::Always;
    StencilOp onPass = StencilOp::Keep;
    int readMask = 255;
    int writeMask = 255;

    bool operator==(const StencilState&) const = default;
};

/// How the pixels of one pass meet what is there already.
struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    Comparison depthTest = Comparison::LessEqual;
    bool writesDepth = true;
    bool writesColor = true;
    float depthOffset = 0;  // negative pulls towards the camera
    StencilState stencil;
};

/// Lower queues draw first.
namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kLastOpaque = 2500;  // the sky and the projectors follow; later queues draw far to near
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

}  // namespace engine
