/*
 * Looks palette codes up in one fixed table, matching them by value because they have gaps (5 is
 * followed by 11) and so cannot serve as indexes.
 */
#include "charamake/palette.h"

#include <array>
#include <cstdint>

namespace kiramo::MakerPalette {

namespace {
struct Entry {
    int code;
    std::uint8_t r, g, b;
};
// The count must match the rows: with too few rows the rest would be zero-filled entries, and code
// 0 would then pass as a colour. The codes must also agree with kCodes in the header.
constexpr std::array<Entry, 52> kColors{{
    {1, 30, 30, 30},     {2, 68, 68, 68},    {3, 126, 126, 126},  {4, 174, 174, 174},  {5, 238, 238, 238},
    {11, 88, 0, 0},      {12, 128, 0, 0},    {13, 191, 0, 0},     {14, 255, 0, 0},     {15, 255, 182, 182},
    {21, 64, 22, 0},     {22, 101, 36, 0},   {23, 182, 64, 0},    {24, 255, 111, 0},   {25, 255, 176, 133},
    {31, 64, 57, 0},     {32, 100, 101, 0},  {33, 179, 182, 0},   {34, 241, 255, 0},   {35, 244, 255, 137},
    {41, 10, 64, 0},     {42, 8, 101, 0},    {43, 14, 182, 0},    {44, 9, 255, 0},     {45, 137, 255, 138},
    {51, 0, 64, 53},     {52, 0, 101, 84},   {53, 0, 182, 114},   {54, 0, 255, 171},   {55, 137, 255, 191},
    {61, 0, 37, 64},     {62, 0, 43, 101},   {63, 0, 99, 182},    {64, 0, 128, 255},   {65, 137, 226, 255},
    {71, 31, 0, 64},     {72, 58, 0, 101},   {73, 119, 0, 182},   {74, 157, 0, 255},   {75, 229, 137, 255},
    {76, 221, 86, 86},   {77, 218, 144, 88}, {78, 200, 200, 112}, {79, 100, 200, 100}, {80, 110, 160, 210},
    {81, 160, 100, 200}, {82, 140, 70, 70},  {83, 150, 120, 70},  {84, 150, 150, 80},  {85, 80, 150, 80},
    {86, 80, 110, 150},  {87, 100, 65, 130},
}};

const Entry* Find(int code) {
    for (const Entry& entry : kColors)
        if (entry.code == code) return &entry;
    return nullptr;
}
}  // namespace

Color ColorOf(int code) {
    const Entry* entry = Find(code);
    if (!entry) return {0, 0, 0, 1};
    // Bytes become shares of 255, fully opaque: code 24 holds 255, 111, 0 and gives about 1,
    // 0.435, 0.
    return {entry->r / 255.0f, entry->g / 255.0f, entry->b / 255.0f, 1};
}

bool IsColor(int code) {
    return Find(code) != nullptr;
}

}  // namespace kiramo::MakerPalette
