#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/internal/view.h"
#include "platform/render/model.h"

namespace kiramo {

/// The running models that are not merged, with what culling needs of them packed side by side, so that going
/// through thousands touches only those that have changed.
class Stage {
public:
    struct Entry {
        Model* model;
        Extent extent{};
        bool stale = true;
        bool shown = false;
        /// The frame in which it came on the stage or last moved or changed.
        std::int64_t changedIn = 0;
    };

    static Extent ExtentOf(const Model& model);

    void Add(Model& model);
    void Remove(Model& model);
    void MarkChanged(const Model& model);
    /// When the sight zones have changed.
    void MarkAllChanged();

    /// Brought up to date. Good until game code next runs.
    const std::vector<Entry>& Entries();

    /// Works out what is in view now, and sends OnShown and OnHidden where that has changed.
    void SendNotices();
    /// By the cameras as they stood for the last notices.
    bool WasInView(const Extent& extent) const;

private:
    struct Notice {
        Ref<Model> model;
        Ref<SceneObject> object;  ///< It may outlive its model.
        bool shown;
    };

    std::vector<Notice> TakeNotices();

    std::vector<Entry> entries_;
    std::vector<Notice> leftWhileShown_;
    std::vector<View> views_;
};

}  // namespace kiramo
