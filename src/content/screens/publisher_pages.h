#pragma once

namespace kiramo {

class SceneObject;

/// The privacy page and the customer-service page, as texts of the game's own: the publisher's library opens no web
/// page in this edition. Kept across scenes, over everything, and shown when a page is asked for.
void BuildPublisherPages(SceneObject& object);

}  // namespace kiramo
