#pragma once

namespace kiramo {

class CharaMakeManager;

/// "CharaMake": the character maker.
void BuildCharaMake();
/// "LoadGameLaunch": builds the made pair from what the maker saved, without showing them, and goes on to the town.
void BuildLoadGameLaunch();

/// The maker's manager on an object of its own, with the templates of every face, hair style, pair of glasses and
/// hair accessory it offers.
CharaMakeManager& AddMakerManager();

}  // namespace kiramo
