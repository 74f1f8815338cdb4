#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tools {

// Turns a saved-game description into a data folder the game starts from, so a fixture save is
// readable text in the sources and never a database file. The fixture folder holds "save.json"
// (the description, below) and any other files the data folder needs (its "settings.json"); the
// other files are copied as they are, the description becomes the stored preferences.
//
// save.json, every key optional but "account":
//   "account"       the account id the save belongs to (the data folder's settings.json should
//                   log the channel in as that user, or the game starts another account)
//   "hotel"         the hotel being played (default 1)
//   "guideFinished" true: every guide step of the hotel's configured steps is done
//   "introFlown"    true: the hotel's intro flight is not played again
//   "buildStars"    build stars earned in that hotel
//   "cash"          the purse of that hotel
//   "places"        a list of {"type": EntityType name, "numbers": [..] (or "number": n),
//                   "bought": bool, "level": n, "cabinVisits": [visits of cabin 0, 1, ...],
//                   "stock": n (the goods a venue holds: the horse park's saddles, the fire's wood)}
// A description with an unknown key, type or value is refused whole: nothing is written.
class SaveWriter {
public:
    struct Result {
        bool ok = false;
        std::vector<std::string> errors;
    };

    static Result Run(const std::filesystem::path& fixtureFolder, const std::filesystem::path& dataFolder);
};

} // namespace Tools
