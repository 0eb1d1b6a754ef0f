#pragma once

#include <vector>

#include "platform/render/listed.h"
#include "platform/render/material.h"

namespace kiramo {

/// A ribbon through points, always turned toward the camera: a path, a tracer, a rope.
class Polyline : public Listed<Polyline> {
public:
    std::vector<Vec3> points;
    bool inWorldSpace = true;  ///< Otherwise the points move with the object.
    float width = 0.1f;
    Color startColor;
    Color endColor;
    MaterialPtr material;  ///< Unlit and transparent when empty. Its texture runs once along the line.
};

}  // namespace kiramo
