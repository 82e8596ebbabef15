#pragma once
// The voicings of the six built-in stored programs: a gentle EQ curve each, in
// program order. The factory-preset writer sets the bands each output shows
// from it; the skin painter draws it on the program's picture.

#include <array>
#include <cmath>
#include <cstddef>

namespace FactoryVoicing {

// One point of a curve: the gain in dB at a frequency.
struct CurvePoint {
    double hz;
    double db;
};
constexpr int CurvePointCount = 5;
// Straight lines between the points on a log-frequency axis, flat beyond them.
using Curve = std::array<CurvePoint, CurvePointCount>;

constexpr int ProgramCount = 6;
constexpr double LowestHz = 20.0;
constexpr double HighestHz = 20000.0;
constexpr double LargestBoostDb = 4.5;

// Standard, bass, classical, jazz, pop, rock.
constexpr std::array<Curve, ProgramCount> Curves{{
    {{{20, 0}, {200, 0}, {1000, 0}, {5000, 0}, {20000, 0}}},
    {{{20, 4.5}, {63, 4.0}, {160, 2.0}, {400, 0}, {20000, 0}}},
    {{{20, 2.0}, {100, 1.5}, {800, 0}, {4000, -0.5}, {16000, 2.0}}},
    {{{20, 2.5}, {125, 1.5}, {500, 0.5}, {2500, -1.0}, {12000, 2.0}}},
    {{{20, -1.0}, {100, 1.0}, {1000, 2.0}, {3000, 1.5}, {12000, -0.5}}},
    {{{20, 3.5}, {100, 2.5}, {800, -1.5}, {4000, 1.5}, {12000, 3.0}}},
}};

inline double GainAt(const Curve& curve, double hz)
{
    if (hz <= curve.front().hz)
        return curve.front().db;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const CurvePoint& a = curve[i - 1];
        const CurvePoint& b = curve[i];
        if (hz <= b.hz)
            return a.db + std::log(hz / a.hz) / std::log(b.hz / a.hz) * (b.db - a.db);
    }
    return curve.back().db;
}

}
