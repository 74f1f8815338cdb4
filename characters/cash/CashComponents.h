#pragma once

namespace Game::Level {

// Scene names of the cash views: "CashView" {trail, Rotation} and "CashModuleView" (the
// pool's fields: templates, _count, _content, _poolStorage).
void RegisterCashComponents();

} // namespace Game::Level
