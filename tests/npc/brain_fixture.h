/*
 * Sets up one character with a brain, a timetable and a mover, together with a hub whose game time
 * the tests control. The constructor wires the parts and runs one frame, so a test begins with
 * components that have started. Tests then build timetable entries with Entry, place targets with
 * Point and move the time with Clock.
 */
#pragma once

#include <string>
#include <vector>

#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/character/character_mover.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo {

/// A body with a brain and a timetable on a floor of its own, and a hub whose clock the test sets.
class BrainTest : public EngineTest {
protected:
    using Times = CharacterAI_Time::Times;
    using NextMove = CharacterAI_Time::NextMove;
    using MoveMode = CharacterAI::MoveMode;
    using ActionMode = CharacterAI::ActionMode;

    BrainTest() {
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{100, 1, 100}});
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        body = SceneObject::Create("Student_1", {0, 0, 0});
        body->tag = "Character 1";
        brain = body->Add<CharacterAI>();
        timetable = body->Add<CharacterAI_Time>();
        // The brain's links to its mover and timetable are set by hand, and before the first
        // frame, so that they are there when it runs.
        brain->m_RigidbodyCC = body->Add<CharacterMover>();
        brain->m_CharacterAI_Time = timetable;
        RunFrames(1);
    }

    /// An entry open from `begin` to `end`, in hours.
    static Record<NextMove> Entry(std::string title, float begin, float end, MoveMode mode = MoveMode::Idle) {
        NextMove entry;
        entry.title = std::move(title);
        entry.BeginTimes = Record<Times>(At(begin));
        entry.EndTimes = Record<Times>(At(end));
        entry.MoveMode = mode;
        return Record<NextMove>(entry);
    }
    // Rounds to the nearest second, so a float just below a whole value does not lose one. 8.55
    // hours are 30780 seconds, which gives 8:33:00. Meant for hours from zero up.
    static Times At(float hours) {
        const int seconds = static_cast<int>(hours * 3600 + 0.5f);
        return {seconds / 3600, seconds / 60 % 60, seconds % 60};
    }
    // GameTime counts seconds of the day, so 8.5 hours are stored as 30600.
    void Clock(float hours) { hub->GameTime = hours * 3600; }
    Ref<Transform> Point(const std::string& name, const Vec3& at) {
        return Ref<Transform>(SceneObject::Create(name, at).transform);
    }

    Ref<SystemManager> hub;
    Ref<SceneObject> body;
    Ref<CharacterAI> brain;
    Ref<CharacterAI_Time> timetable;
};

}  // namespace kiramo
