/*
 * Lets riders speak and change their faces as they pass a cue on a ride. The ride's type and the
 * cue number Snum pick a Line; OnTriggerEnter then finds the ChatEvents on the seat or body that
 * came in, and Speak gives each its share of the line. A cue number with no entry, or a ride with
 * no table, stays silent. Nothing is remembered here between passes, so a cue answers again on a
 * new entry.
 */
#include "world/fairground/ride_talk.h"

#include <string>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using Type = YuenchiJetCoasterChatTrigger::Type;
using Line = YuenchiJetCoasterChatTrigger::Line;

// The texts are the keys given to Localize::FindChat and are spoken as they stand when there is no
// Localize, so changing one changes the lookup too.
constexpr std::string_view kHadFunGirl = "あー、楽しかった！", kHadFunBoy = "楽しかったな！";
constexpr std::string_view kHighGirl = "たかーい！", kHighBoy = "おお、高いなー。";

std::optional<Line> CoasterLine(int snum) {
    switch (snum) {
        case 0: return Line{.female = "しゅっぱつー！", .male = "よし、行くぞ！"};
        case 1: return Line{.female = "のぼるよー！", .male = "ふはは！"};
        case 3: return Line{.female = "くるーくるよー！！", .male = "おぉうー！！"};
        case 4: {
            // One text for all three fields also gives words to characters whose Sex is neither 0
            // nor 1.
            constexpr std::string_view kScream = "ほんぎゃぇぃー！！";
            return Line{.female = kScream, .male = kScream, .other = kScream, .femaleScreamVoice = true};
        }
        case 8: {
            constexpr std::string_view kAgain = "またのぼるー！？";
            return Line{.female = kAgain, .male = kAgain, .other = kAgain};
        }
        case 9: return Line{.female = "おそらがぎゃくになったよ！あはは！", .male = "うおぉー！", .femaleSmile = true};
        case 10: {
            constexpr std::string_view kBreathe = "ひっひっふー！";
            return Line{.female = kBreathe, .male = kBreathe, .other = kBreathe};
        }
        case 11:
            return Line{.female = kHadFunGirl,
                        .male = kHadFunBoy,
                        .smile = true,
                        .mood = YuenchiJetCoasterChatTrigger::kMoodUp};
        default: return std::nullopt;
    }
}

std::optional<Line> HighRideLine(Type type, int snum) {
    switch (snum) {
        case 0: return Line{.female = kHighGirl, .male = kHighBoy, .lookAtOff = true};
        case 1:
            // Cue 1 belongs to the free fall alone; on the balloon it says nothing.
            if (type != Type::FreeFall) return std::nullopt;
            return Line{.female = "きゃーっ！！",
                        .male = "うおぉーっ！",
                        .femaleScreamVoice = true,
                        .smile = true,
                        .mouthOpen = true};
        case 11:
            return Line{.female = kHadFunGirl,
                        .male = kHadFunBoy,
                        .smile = true,
                        .faceReset = true,
                        .mood = YuenchiJetCoasterChatTrigger::kMoodUp};
        default: return std::nullopt;
    }
}
}  // namespace

std::optional<Line> YuenchiJetCoasterChatTrigger::LineAt(Type type, int snum) {
    switch (type) {
        case Type::JetCoaster: return CoasterLine(snum);
        case Type::Balloon:
        case Type::FreeFall: return HighRideLine(type, snum);
        case Type::CoffeeCup:
        case Type::SwanBoat: return std::nullopt;
    }
    // Reached only by a Type outside those listed above; without a default, compilers that check
    // enum switches can point out a new ride type.
    return std::nullopt;
}

void YuenchiJetCoasterChatTrigger::OnWake() {
    // The cues' own layer meets the seats and the bodies that pass, whatever the town has set for seats since.
    if (Object().Layer() != GameLayers::kRideTalk) return;
    // The setting is for pairs of layers, not for this one cue, so it holds for other objects on
    // them too.
    Physics::IgnoreLayers(GameLayers::kRideTalk, GameLayers::kSit, false);
    Physics::IgnoreLayers(GameLayers::kRideTalk, GameLayers::kPlayer, false);
}

void YuenchiJetCoasterChatTrigger::OnTriggerEnter(const Collider& other) {
    const std::optional<Line> line = LineAt(mType, Snum);
    if (!line) return;
    SceneObject& object = other.Object();
    std::vector<Ref<ChatEvent>> speakers;
    if (mType != Type::Balloon) {
        // A seat passing, with somebody on it: those seated there are its children.
        if (object.Layer() != GameLayers::kSit) return;
        const Ref<SitObject> seat = object.Get<SitObject>();
        if (!seat || !seat->isSitting()) return;
        speakers = seat->Object().GetAllInChildren<ChatEvent>();
    } else if (const Ref<SitObject> seat = object.Get<SitObject>()) {
        speakers = seat->Object().GetAllInChildren<ChatEvent>();
    } else {
        // With no seat on the balloon's visitor, the collider's own object is taken as the
        // character, and its ChatEvents speak.
        speakers = object.GetAll<ChatEvent>();
    }
    for (const Ref<ChatEvent>& speaker : speakers)
        if (speaker) Speak(*speaker, *line);
}

void YuenchiJetCoasterChatTrigger::Speak(ChatEvent& speaker, const Line& line) const {
    const Ref<CharacterStatus> status = speaker.Object().Get<CharacterStatus>();
    // Without a status the speaker gets the male line, as Sex 0 does.
    const int sex = status ? status->Sex : 0;
    const std::string_view key = sex == 1 ? line.female : sex == 0 ? line.male : line.other;
    // An empty key leaves out the words and the voice, while the gaze, face and mood below still
    // follow.
    if (!key.empty()) {
        const Ref<Localize> texts = Localize::Instance();
        speaker.Chat(texts ? texts->FindChat(key) : std::string(key), kHearing);
        if (sex == 1 && line.femaleScreamVoice)
            if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayVoice(kScreamVoice);
    }
    if (line.lookAtOff) speaker.LookAtPlayer(false);
    if (!status) return;
    // The reset goes first, because cue 11 of the high rides asks for a smile as well, and that
    // has to outlast it.
    if (line.faceReset) status->SetShapeReset();
    if (line.smile || (line.femaleSmile && sex == 1)) status->SetShapeSmile(0);
    if (line.mouthOpen) status->SetShapeMouthOpen(0);
    if (line.mood != 0) status->AddMood(line.mood);
}

}  // namespace kiramo
