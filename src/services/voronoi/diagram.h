#pragma once

#include "platform/base/math/vector3.h"

// What a caller reads of a Voronoi diagram. The sites are the caller's; all else belongs to the generator.
namespace VoronoiVq {

class CircleEvent;
class HalfEdge;

/// A site, and the first half-edge of its cell.
class VectorNode {
public:
    VectorNode(float x, float y) : _vector(x, y) {}
    explicit VectorNode(engine::Vector2 vector) : _vector(vector) {}

    float x() const { return _vector.x; }
    float y() const { return _vector.y; }
    engine::Vector3 position() const { return engine::Vector3(_vector); }
    void SetPosition(engine::Vector3 position) { _vector = position.XY(); }

    /// Null before a build. `Next` leads from it through the whole cell, and then to null.
    HalfEdge* halfEdge() const { return _halfEdge; }
    void SetHalfEdge(HalfEdge* halfEdge) { _halfEdge = halfEdge; }

private:
    engine::Vector2 _vector;
    HalfEdge* _halfEdge = nullptr;
};

/// Something that the sweep line meets. Once it has been met, a circle event is a vertex of the diagram.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual float X() const = 0;
    virtual float Y() const = 0;
    /// The y of the sweep line when it meets the event.
    virtual float GetDistanceToLine() const = 0;
};

/// One side of an edge: the segment from its twin's target to its own, as the cell of `GetFace` sees it.
class HalfEdge {
public:
    explicit HalfEdge(VectorNode& face) : _face(&face) {}

    VectorNode& GetFace() const { return *_face; }
    HalfEdge* Twin() const { return _twin; }
    HalfEdge* Next() const { return _next; }
    HalfEdge* Previous() const { return _previous; }
    const CircleEvent* GetTarget() const { return _target; }

    void SetTwin(HalfEdge* twin) { _twin = twin; }
    void SetNext(HalfEdge* next) { _next = next; }
    void SetPrevious(HalfEdge* previous) { _previous = previous; }
    void SetTarget(const CircleEvent* target) { _target = target; }

private:
    HalfEdge* _next = nullptr;
    HalfEdge* _previous = nullptr;
    HalfEdge* _twin = nullptr;
    const CircleEvent* _target = nullptr;
    VectorNode* _face;
};

}  // namespace VoronoiVq
