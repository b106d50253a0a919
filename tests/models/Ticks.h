#pragma once

#include <Point.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace curves {

inline std::ostream &operator<<(std::ostream &out, Point p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

// Runs count ticks and returns each tick's move, in order; tick is any callable returning
// an optional move record.
template <typename Tick>
auto runTicks(int count, Tick tick) {
    std::vector<decltype(tick())> moves;
    for (int i = 0; i < count; ++i) moves.push_back(tick());
    return moves;
}

// The new positions of the moves; every tick given must have been a move.
template <typename Move>
std::vector<Point> newPositions(const std::vector<std::optional<Move>> &moves) {
    std::vector<Point> positions;
    for (const auto &move : moves) {
        EXPECT_TRUE(move.has_value()) << "tick " << positions.size() + 1 << " changed nothing";
        if (move) positions.push_back(move->newPos);
    }
    return positions;
}

}  // namespace curves
