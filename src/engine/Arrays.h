#pragma once
// Fixed arrays indexed from a lower bound other than 0 (categories 1..13,
// dice 1..5, top-ten entries 1..10), so that code reads with the numbers
// the player sees.
#include <array>
#include <cassert>
#include <cstddef>

template <class T, int Lo, int Hi> struct TArray {
    static_assert(Hi >= Lo);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr std::size_t Count = Hi - Lo + 1;

    std::array<T, Count> Items{};

    constexpr T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return Items[static_cast<std::size_t>(i - Lo)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return Items[static_cast<std::size_t>(i - Lo)];
    }
    constexpr void Fill(const T& v) { Items.fill(v); }
};

// A TArray made from a table written out by hand, which must have exactly one
// item for each index: checked when compiled, since a table that fell short
// would otherwise be filled up with empty items without a word.
template <int Lo, int Hi, class T, std::size_t N>
constexpr TArray<T, Lo, Hi> MakeArray(const T (&Table)[N]) {
    static_assert(N == TArray<T, Lo, Hi>::Count, "the table has not one item for each index");
    TArray<T, Lo, Hi> result;
    for (std::size_t i = 0; i < N; ++i) result.Items[i] = Table[i];
    return result;
}
