#include "data/tables/DefaultContentServer.h"
#include "BuildPaths.h"

namespace Game::Config {

std::string DefaultContentServer() {
#ifdef HOTEL_CONTENT_SERVER_DIR
    return std::string("file://") + HOTEL_CONTENT_SERVER_DIR;
#else
    return {};
#endif
}

} // namespace Game::Config
