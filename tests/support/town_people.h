#pragma once

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "platform/animation/skeleton.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

namespace kiramo {

/// The body in play of the character with that ID: a student changed for PE has the uniform's body put away. Throws
/// when none is about.
inline SceneObject& ActiveBodyOf(int id) {
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>(Search::IncludeInactive))
        if (status->ID == id && status->Object().IsActive()) return status->Object();
    throw std::runtime_error("no character " + std::to_string(id));
}

/// Where the head of `body` is now.
inline Vec3 HeadOf(const SceneObject& body) {
    return body.GetInChildren<Skeleton>()->Find(Bone::Head)->Position();
}

/// Whether `point` is in front of `eye` and inside the edges of its view.
inline bool InView(const Camera& eye, const Vec3& point) {
    const Transform& lens = eye.GetTransform();
    const Vec3 at = lens.DirectionToLocal(point - lens.Position());
    if (at.z <= eye.nearClip) return false;
    const Vec2 half = eye.HalfSizeAt(at.z);
    return std::abs(at.x) < half.x && std::abs(at.y) < half.y;
}

/// With KIRAMO_SHOTS naming a folder, writes what is on screen there as `name`.png, to be looked at.
inline void ShotIfAsked(Playthrough& play, const std::string& name) {
    if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
}

/// Presses each of `controls` in the game menu in turn, as the player does, closing what it opens, with a few seconds
/// of play after each.
inline void PressEachInTheGameMenu(Playthrough& play, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        SCOPED_TRACE(control);
        play.Tap("Setting");
        play.Tap(control);
        play.TapIfShown("Close");
        play.Wait(3);
    }
}

}  // namespace kiramo
