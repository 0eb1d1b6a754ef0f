#include "content/people/speech.h"

#include <string>

#include "characters/controller/board_writing.h"
#include "conversation/chat_event.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// The greeting trigger's middle, about chest high.
constexpr float kGreetingHeight = 1;
}  // namespace

ChatEvent& AddSpeech(SceneObject& body, const Speech& speech) {
    ChatEvent& chat = body.Add<ChatEvent>();
    chat.ComeNearTalk = speech.greets;
    chat.str_Aisatu = speech.greeting;
    chat.str_AisatuBU = speech.greeting;
    chat.Like1OverAisatu = speech.onlyFriends;
    chat.ForCatAtSchool = speech.catAndChild;
    chat.ForChildAtSchool = speech.catAndChild;

    if (speech.greets) {
        // Casts pass over it, and so do the body's own sensing and talk probes.
        SceneObject& ring = body.AddChild("AisatuTrigger");
        ring.SetLayer(kIgnoreRaycastLayer);
        ring.Add<Collider>(SphereShape{kGreetingReach}, Vec3{0, kGreetingHeight, 0}).SetTrigger(true);
        ring.Add<ChatEventTrigger>().m_ChatEvent = chat;
    }
    // Teachers write on the classrooms' boards.
    if (body.name.find("Sensei") != std::string::npos && !body.Get<BoardWriting>()) body.Add<BoardWriting>();
    return chat;
}

}  // namespace kiramo::People
