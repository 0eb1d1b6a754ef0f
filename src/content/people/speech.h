#pragma once

#include <string>

namespace kiramo {
class ChatEvent;
class SceneObject;
}  // namespace kiramo

namespace kiramo::People {

/// What a body says of its own accord; the lines themselves are the speech settings' defaults unless given.
struct Speech {
    /// Greets a player who comes near, from a trigger around it. A body that can be played has none: whatever
    /// touches a played body's triggers is taken for touching the body.
    bool greets = true;
    std::string greeting;      ///< Key of the chat table; empty for the usual "good morning" to a player it likes.
    bool onlyFriends = false;  ///< Greets only a player whom it likes.
    bool catAndChild = true;   ///< Has the town's words for a cat or a child player at school.
};

/// How far around a body a player is greeted, in metres.
inline constexpr float kGreetingReach = 2;

/// Gives a body its speech settings and the trigger around it that hears a player come and go, and a teacher
/// ("Sensei" in the name) its writing on the blackboard. Every speaking body in the town gets them through this.
ChatEvent& AddSpeech(SceneObject& body, const Speech& speech = {});

}  // namespace kiramo::People
