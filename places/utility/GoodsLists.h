#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// The goods logistics keeps its maps in insertion order (who was bound first is served first)
// as vectors of pairs, and its lists as vectors of pointers: these are their few operations.
namespace Game::Modules::Utility::Lists {

template <class Map, class K> auto FindKey(Map& map, const K& key) {
    return std::find_if(map.begin(), map.end(), [&key](const auto& entry) { return entry.first == key; });
}

template <class K, class V> void SetKey(std::vector<std::pair<K, V>>& map, const K& key, V value) {
    if (auto it = FindKey(map, key); it != map.end())
        it->second = std::move(value);
    else
        map.emplace_back(key, std::move(value));
}

template <class K, class V> bool EraseKey(std::vector<std::pair<K, V>>& map, const K& key) {
    auto it = FindKey(map, key);
    if (it == map.end()) return false;
    map.erase(it);
    return true;
}

template <class T> bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T> void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace Game::Modules::Utility::Lists
