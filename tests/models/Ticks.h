// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Point.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace curves {

inline std::ostream &operator<<(std::ostream &out, Point p)
{
    return out << '(' << p.x << ", " << p.y << ')';
}

// Runs count ticks and returns each tick's move, in order; tick is any callable returning
// an optional move record.
template <typename Tick> auto runTicks(int count, Tick tick)
{
    std::vector<decltype(tick())> moves;
    for (int i = 0; i < count; ++i)
        moves.push_back(tick());
    return moves;
}

// The new positions of the moves; every tick given must have been a move.
template <typename Move>
std::vector<Point> newPositions(const std::vector<std::optional<Move>> &moves)
{
    std::vector<Point> positions;
    for (const auto &move : moves) {
        EXPECT_TRUE(move.has_value()) << "tick " << positions.size() + 1 << " changed nothing";
        if (move)
            positions.push_back(move->newPos);
    }
    return positions;
}

// A flight that moves flightMoves times, the last two moves going to secondLast and last,
// and then changes nothing for the rest of the ticks given.
template <typename Move>
void expectFlightEnd(const std::vector<std::optional<Move>> &moves, std::size_t flightMoves,
                     Point secondLast, Point last)
{
    ASSERT_GT(moves.size(), flightMoves);
    for (std::size_t i = 0; i < flightMoves; ++i)
        ASSERT_TRUE(moves[i]) << "tick " << i + 1;
    EXPECT_EQ(moves[flightMoves - 2]->newPos, secondLast);
    EXPECT_EQ(moves[flightMoves - 1]->oldPos, secondLast);
    EXPECT_EQ(moves[flightMoves - 1]->newPos, last);
    for (std::size_t i = flightMoves; i < moves.size(); ++i)
        EXPECT_FALSE(moves[i]) << "tick " << i + 1;
}

} // namespace curves
