#pragma once

namespace Game::Config {

// The rows of one table parsed but not yet in use. A load parses every table of a set first
// and installs them only when all of them parsed, so a set is taken whole or not at all.
// Swap() exchanges the staged rows with the table's List: a second Swap() puts the old rows back.
class StagedRows {
public:
    virtual ~StagedRows() = default;
    virtual void Swap() = 0;
};

} // namespace Game::Config
