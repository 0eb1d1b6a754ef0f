/*
 * Makes shared materials and keeps the named ones in the run's library, so that callers who ask
 * for one name hold the same object.
 */
#include "platform/render/material.h"

#include <map>
#include <string>

#include "platform/system/per_run.h"

namespace kiramo::Materials {

namespace {
struct Library {
    std::map<std::string, MaterialPtr, std::less<>> named;
    MaterialPtr plain = Make({});
};
}  // namespace

MaterialPtr Make(Material material) {
    return std::make_shared<Material>(std::move(material));
}

MaterialPtr Named(std::string_view name, const Material& initial) {
    // A known name returns before `initial` is used, so a later caller's different values change
    // nothing.
    if (MaterialPtr known = Find(name)) return known;
    return Service<Library>().named[std::string(name)] = Make(initial);
}

MaterialPtr Find(std::string_view name) {
    const auto& named = Service<Library>().named;
    const auto found = named.find(name);
    return found == named.end() ? nullptr : found->second;
}

const MaterialPtr& Plain() {
    return Service<Library>().plain;
}

}  // namespace kiramo::Materials
