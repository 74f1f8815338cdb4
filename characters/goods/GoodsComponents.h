#pragma once

namespace Game::Level {

// Registers the scene name and fields of the goods' view (InventoryView).
void RegisterGoodsComponents();

} // namespace Game::Level
