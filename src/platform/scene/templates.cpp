/*
 * Keeps builders by path and turns each into an original object on the first Find; Spawn then
 * clones that original. Later lookups answer the same original while its Ref still holds, and
 * build it again if it does not.
 */
#include "platform/scene/templates.h"

#include <map>
#include <stdexcept>

#include "platform/scene/internal/world.h"
#include "platform/system/per_run.h"

namespace kiramo::Templates {

namespace {
struct Template {
    std::function<void(SceneObject&)> build;
    Ref<SceneObject> original;
};

PerRun<std::map<std::string, Template, std::less<>>> templates;
}  // namespace

void Register(std::string path, std::function<void(SceneObject&)> build) {
    if (!templates->emplace(path, Template{std::move(build), {}}).second)
        throw std::logic_error("the template \"" + path + "\" is registered twice");
}

Ref<SceneObject> Find(std::string_view path) {
    const auto entry = templates->find(path);
    if (entry == templates->end()) return {};
    Template& found = entry->second;
    if (found.original) return found.original;

    Service<World>().BuildInto(World::Home::Template, [&] {
        // "Enemy/sagyouin" names the object "sagyouin". Without a slash, npos + 1 wraps to 0 and
        // the whole path is the name.
        SceneObject& original = SceneObject::Create(std::string(path.substr(path.rfind('/') + 1)));
        try {
            found.build(original);
        } catch (...) {
            // The half-built object goes and `original` stays empty, so the next Find runs the
            // builder afresh.
            Destroy(original);
            throw;
        }
        found.original = original;
    });
    return found.original;
}

SceneObject& Spawn(std::string_view path, Ref<SceneObject> parent) {
    const Ref<SceneObject> original = Find(path);
    if (!original) throw std::logic_error("there is no template \"" + std::string(path) + "\"");
    return Clone(*original, parent);
}

}  // namespace kiramo::Templates
