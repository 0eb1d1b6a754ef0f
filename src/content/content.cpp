#include "content/content.h"

#include "content/scenes/opening.h"
#include "content/screens/share_notice.h"
#include "content/sounds/menu_sounds.h"
#include "content/text_tables.h"
#include "content/town/town.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"

namespace kiramo {

namespace {
struct StartUpTemplate {
    const char* path;
    void (*build)(SceneObject&);
};

/// In the order in which they are made.
constexpr StartUpTemplate kStartUpTemplates[] = {
    {"SoundManager", [](SceneObject& object) { object.Add<SoundManager>(); }},
    {"Localize", [](SceneObject& object) { LoadTextTables(object.Add<Localize>()); }},
    {"ShareNotice", BuildShareNotice},
};
}  // namespace

void RegisterContent() {
    Scenes::Register("Opening", BuildOpening);
    Scenes::Register("townmain", BuildTownMain);
    StartServices();
}

void StartServices() {
    RegisterMenuSounds();

    for (const auto& [path, build] : kStartUpTemplates) {
        Templates::Register(path, build);
        KeepAcrossScenes(Templates::Spawn(path));
    }
}

}  // namespace kiramo
