/*
 * Plays each hotel through with a ProgressSimulation and turns the results into error messages,
 * one for a stage that ends below its level cap and one for each purchase it never reached.
 */
#include "tools/tablecheck/CheckContext.h"
#include "tools/tablecheck/ProgressSimulation.h"

namespace Tools {

void CheckProgress(CheckContext& context) {
    for (const HotelShape& hotel : HotelShape::AllHotels(context.report)) {
        // A new simulation for each hotel, because its stars and levels add up over the stages and
        // must not pass to the next hotel.
        ProgressSimulation simulation(hotel);
        for (const auto& stage : simulation.Run()) {
            const std::string where =
                "hotel " + std::to_string(hotel.Hotel) + " stage " + std::to_string(stage.stage);
            if (stage.finalLevel < stage.levelCap)
                context.report.Error(where + ": the hotel gets stuck at level " +
                                     std::to_string(stage.finalLevel) + " with " +
                                     std::to_string(stage.stars) + " stars (level cap " +
                                     std::to_string(stage.levelCap) + ")");
            for (const std::string& what : stage.unreached)
                context.report.Error(where + ": " + what + " can never be bought");
        }
    }
}

} // namespace Tools
