#include "content/town/talk_extras.h"

#include <string_view>
#include <vector>

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_event.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// Who offers what, by ID: the extra button's label (a key of the words table) and, for one with news, its lines.
struct Extra {
    int id;
    std::string_view label;
    std::vector<std::string_view> news = {};
};
const Extra kExtras[] = {
    {143, "TalkHealPaid"},  // The hospital's reception.
    {131, "TalkHealFree"},  // Kazuko Kojima, who keeps a first-aid box.
    {101, "TalkRevival"},   // Shigeru Nishida.
    {130, "TalkInformation", {"The cafe's curry sells out by lunchtime, so go early."}},
    {132, "TalkInformation", {"Somebody spends all day at a computer somewhere in town."}},
    {146, "TalkPartTimeJob"},  // The convenience store's clerk.
};
}  // namespace

void GiveTalkExtras(const StudentManager& roster) {
    for (const std::vector<Ref<SceneObject>>* list : {&roster.Clerks, &roster.MobOthers})
        for (const Ref<SceneObject>& body : *list) {
            const Ref<CharacterStatus> status = body ? body->Get<CharacterStatus>() : Ref<CharacterStatus>{};
            const Ref<ChatEvent> chat = body ? body->Get<ChatEvent>() : Ref<ChatEvent>{};
            if (!status || !chat) continue;
            for (const Extra& extra : kExtras) {
                if (extra.id != status->ID) continue;
                chat->TalkOther = extra.label;
                if (!extra.news.empty()) chat->str_Info.assign(extra.news.begin(), extra.news.end());
            }
        }
}

}  // namespace kiramo::TownParts
