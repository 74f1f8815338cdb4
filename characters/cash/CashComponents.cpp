/*
 * Registers the two cash views with the component registry, tying each scene field name to a C++
 * member.
 */
#include "characters/cash/CashComponents.h"

#include "characters/cash/CashModuleView.h"
#include "characters/cash/CashView.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

void RegisterCashComponents() {
    using Engine::ComponentRegistry;
    using Pool = UI::Pool::ComponentPoolFactory;
    ComponentRegistry::Register<CashView>("CashView")
        .Field("trail", &CashView::trail)
        .Field("Rotation", &CashView::Rotation);
    // These fields belong to the pool base class, so their member pointers are taken from Pool
    // rather than from CashModuleView.
    ComponentRegistry::Register<CashModuleView>("CashModuleView")
        .Field("templates", &Pool::templates)
        .Field("_count", &Pool::_count)
        .Field("_content", &Pool::_content)
        .Field("_poolStorage", &Pool::_poolStorage);
}

} // namespace Game::Level
