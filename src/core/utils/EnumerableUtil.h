#pragma once

#include <QList>
#include <functional>
#include <map>
#include <stdexcept>

// Grouping items by a key into lists kept sorted by insertion.
class EnumerableUtil {
public:
    template <typename T> using Compare = std::function<int(const T &, const T &)>;

    // Index of an element that compares equal to `item`, else the bitwise complement of the
    // index where it belongs. `compare` gets the list's element first.
    template <typename T>
    static int binarySearch(const QList<T> &list, const T &item, const Compare<T> &compare)
    {
        if (!compare)
            throw std::invalid_argument("Null argument");
        int low = 0;
        int high = int(list.size()) - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int c = compare(list.at(middle), item);
            if (c == 0)
                return middle;
            if (c < 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
        return ~low;
    }

    // Items in their order, each inserted into its key's list at the place the bisection finds:
    // an item equal to an element goes right after the one the bisection meets first.
    template <typename T, typename K, typename Less = std::less<K>>
    static std::map<K, QList<T>, Less>
    groupAndSort(const QList<T> &items, const std::function<K(const T &)> &keyOf, const Compare<T> &compare)
    {
        if (!keyOf || !compare)
            throw std::invalid_argument("Null argument");
        std::map<K, QList<T>, Less> groups;
        for (const T &item : items) {
            const K key = keyOf(item);
            auto found = groups.find(key);
            if (found == groups.end()) {
                groups.emplace(key, QList<T>{item});
                continue;
            }
            QList<T> &list = found->second;
            const int r = binarySearch(list, item, compare);
            list.insert(r < 0 ? ~r : r + 1, item);
        }
        return groups;
    }
};
