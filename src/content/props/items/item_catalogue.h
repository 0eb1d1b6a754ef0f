#pragma once

#include <string_view>

namespace kiramo {

class ItemManager;
class ItemSub;
class SceneObject;

namespace Props {

/// The town's catalogue from the item table: a hidden template for every item, with its model, under `parent`, and
/// the item manager that lists them.
ItemManager& BuildItemCatalogue(SceneObject& parent);
/// The template of the catalogue's object of that name; throws when the table has no such row.
ItemSub& CatalogueItem(const ItemManager& catalogue, std::string_view objectName);
/// The model of each of the table's shapes, at the size of a thing held in one hand. False for an unknown shape.
bool AddItemModel(SceneObject& object, std::string_view model);

}  // namespace Props
}  // namespace kiramo
