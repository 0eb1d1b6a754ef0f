/*
 * Keeps the table through which Refs find their entities. Constructing an entity takes a slot and
 * an instance id; destroying it raises the slot's generation, which empties the Refs to it, and
 * frees the slot for reuse. CloneInProgress reserves a slot for each source before copying starts,
 * so that a Ref copied early can already point at a copy that is not yet constructed.
 */
#include "platform/scene/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <cxxabi.h>

#include "platform/scene/internal/clone_in_progress.h"
#include "platform/system/per_run.h"

namespace kiramo {

constinit std::vector<detail::Slot> detail::slots;
constinit bool detail::cloning = false;

namespace {
using detail::slots;

constinit std::vector<std::uint32_t> freeSlots;

struct InstanceIds {
    int last = 0;
};

std::uint32_t TakeSlot() {
    if (freeSlots.empty()) {
        // The first growth makes two entries and hands out slot 1, because 0 stands for "no slot"
        // in Refs and reservations.
        slots.resize(slots.empty() ? 2 : slots.size() + 1);
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

void ReleaseSlot(std::uint32_t slot) {
    slots[slot] = {.generation = slots[slot].generation + 1};
    freeSlots.push_back(slot);
}
}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free};
    std::string name = full ? full.get() : type.name();
    for (const std::string_view scope : {"kiramo::", "(anonymous namespace)::"})
        for (std::size_t at; (at = name.find(scope)) != std::string::npos;) name.erase(at, scope.size());
    return name;
}

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("used an empty Ref<" + TypeName(type) + ">");
}

Entity::Entity() {
    Occupy(TakeSlot());
}

Entity::Entity(const Entity& source) {
    const std::uint32_t reserved = slots[source.slot_].copy;
    // A source copied twice during one clone finds its reserved slot occupied, so the second copy
    // takes a fresh one.
    Occupy(reserved != 0 && !slots[reserved].entity ? reserved : TakeSlot());
}

Entity::~Entity() {
    ReleaseSlot(slot_);
}

void Entity::Occupy(std::uint32_t slot) {
    slot_ = slot;
    slots[slot].entity = this;
    instanceId_ = ++Service<InstanceIds>().last;
}

CloneInProgress::CloneInProgress(const std::vector<const Entity*>& sources) {
    reservations_.reserve(sources.size());
    for (const Entity* source : sources) {
        const std::uint32_t copy = TakeSlot();
        slots[source->slot_].copy = copy;
        // The generation tells a slot that was never used from one whose copy was built and
        // destroyed again. The latter has been released already, and a second release would list
        // it as free twice.
        reservations_.push_back({source->slot_, copy, slots[copy].generation});
    }
    detail::cloning = true;
}

CloneInProgress::~CloneInProgress() {
    detail::cloning = false;
    for (const auto& [source, copy, generation] : reservations_) {
        slots[source].copy = 0;
        // Left unused only when a copy constructor threw.
        if (!slots[copy].entity && slots[copy].generation == generation) ReleaseSlot(copy);
    }
}

}  // namespace kiramo
