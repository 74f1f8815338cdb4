#include "places/reception/ReceptionModuleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "places/common/ReceptionView.h"

namespace Game::Level::Reception {

void ReceptionModuleView::Register() {
    Engine::ComponentRegistry::Register<ReceptionModuleView>("ReceptionModuleView")
        .Field("ReceptionView", &ReceptionModuleView::ReceptionView)
        .Field("Customers", &ReceptionModuleView::Customers)
        .Field("Receptionist", &ReceptionModuleView::Receptionist);
}

} // namespace Game::Level::Reception
