// Parsing the whole default table set from its bundles (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <map>
#include <string>

#include "data/tables/CSVReader.h"
#include "data/tables/l_TableLoaderHelper.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"
#include "engine/assets/AssetBundle.h"
#include "engine/files/Files.h"
#include "BuildPaths.h"

namespace {

using Game::Config::CSVReader;
using Game::Config::l_TableLoaderHelper;

// Measures table loading at two depths: the full path from bundle bytes to parsed rows and
// dictionaries, and the row parse alone. Both benchmarks first call ReadTableSet, which reads the
// mapping and the bundle files into memory, so no file reading of its own falls inside the timed
// loops. The mapping's rows fix the loading order, and l_TableLoaderHelper supplies the parser for
// each table name.
const std::filesystem::path kTables =
    std::filesystem::path(HOTEL_CONTENT_SERVER_DIR) / "patch/hotel/table/China/Android/10";

struct TableSet {
    std::map<std::string, Engine::Bytes> bundles;           // bundle name -> bytes
    std::vector<std::pair<std::string, std::string>> order; // table -> bundle (lower case), loading order
    std::size_t textBytes = 0;
};

TableSet ReadTableSet() {
    TableSet set;
    auto info = Engine::AssetBundle::LoadFromFile(kTables / "l_tableinfo");
    // An unreadable mapping bundle yields an empty set, so callers see an order of size zero.
    if (!info) return set;
    const CSVReader mapping(info->LoadTextAsset("l_AssetBundleMapping").value_or(""));
    for (const auto& row : mapping.Rows()) {
        std::string bundle = row["AssetBundleName"];
        // The lowered name serves as both file name and map key. The unsigned char cast matters
        // because std::tolower is undefined for negative char values.
        for (char& c : bundle)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Tables may share a bundle, so its file is read once; a failed read is stored as empty
        // bytes and not tried again.
        if (!set.bundles.count(bundle))
            set.bundles[bundle] = Engine::Files::ReadBytes(kTables / bundle).value_or(Engine::Bytes{});
        set.order.emplace_back(row["TableName"], bundle);
    }
    for (const auto& [table, bundle] : set.order) {
        auto opened = Engine::AssetBundle::LoadFromMemory(set.bundles[bundle]);
        if (opened) set.textBytes += opened->LoadTextAsset(table).value_or("").size();
    }
    return set;
}

// Open every bundle from memory, take each table's text and parse it with its row class,
// then rebuild the UI text dictionaries: what the loader does after the downloads.
void BM_ParseDefaultTablesFromBundles(benchmark::State& state) {
    const TableSet set = ReadTableSet();
    // This counts mapping rows, not bundles: two tables in one bundle count as two.
    if (set.order.size() != 32) {
        state.SkipWithError("the generated table bundles are missing");
        return;
    }
    for (auto _ : state) {
        // Declared inside the loop so that each iteration opens the bundles afresh; closing them
        // is timed too.
        std::map<std::string, std::unique_ptr<Engine::AssetBundle>> open;
        for (const auto& [name, bytes] : set.bundles)
            open[name] = Engine::AssetBundle::LoadFromMemory(bytes);
        for (const auto& [table, bundle] : set.order) {
            const auto* entry = l_TableLoaderHelper::Find(table);
            const auto text = open[bundle]->LoadTextAsset(table);
            if (entry && text) entry->load(*text);
        }
        Game::Config::l_UiMessageCN::LoadDictionary();
        Game::Config::l_UiMessageEn::LoadDictionary();
    }
    // Throughput is based on the length of the table texts, not on the size of the bundles.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.textBytes));
    state.counters["table_text_bytes"] = static_cast<double>(set.textBytes);
    Bench::ShowGoal(state, 5, "ms");
}
BENCHMARK(BM_ParseDefaultTablesFromBundles)->Unit(benchmark::kMillisecond);

// The parse alone, on texts already taken from the bundles.
void BM_ParseDefaultTableTexts(benchmark::State& state) {
    const TableSet set = ReadTableSet();
    // Each text is held as its own string because the bundle it came from is closed at the end of
    // its pass through the loop below.
    std::vector<std::pair<const l_TableLoaderHelper::Entry*, std::string>> texts;
    for (const auto& [table, bundle] : set.order) {
        auto opened = Engine::AssetBundle::LoadFromMemory(set.bundles.at(bundle));
        const auto* entry = l_TableLoaderHelper::Find(table);
        if (entry && opened) texts.emplace_back(entry, opened->LoadTextAsset(table).value_or(""));
    }
    for (auto _ : state)
        for (const auto& [entry, text] : texts)
            entry->load(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.textBytes));
}
BENCHMARK(BM_ParseDefaultTableTexts)->Unit(benchmark::kMillisecond);

} // namespace
