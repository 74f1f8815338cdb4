#include "platform/cdn/ContentServerClient.h"

#include "data/tables/AppCdnDataManager.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterContentServerClient() {
    // No serialised fields: everything the client needs comes from the settings.
    Engine::ComponentRegistry::Register<AppCdnDataManager>("AppCdnDataManager");
}
