#pragma once

class GameManager;

namespace scenes {

struct Island;

/// Puts a pickup on each of the island's spots, and gives `city` the template of a letter.
void AddPickups(GameManager& city, const Island& island);

} // namespace scenes
