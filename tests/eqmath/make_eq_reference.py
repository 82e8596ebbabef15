#!/usr/bin/python3
"""Reference responses of the crossover filters and EQ bands, for test_eq_reference.

The coefficients are worked out here from the model's own formulas and tables,
independently of the C++ code, and each response is evaluated with scipy.signal
at w = grid frequency x 6.2831852 / 96000 on the 241-point curve grid.

Regenerate (needs Debian's python3-scipy: apt-get install -y python3-scipy):

    /usr/bin/python3 tests/eqmath/make_eq_reference.py

It rewrites eq_reference.txt beside this script. Each data line is

    hp|lp <Hz> <type> <slope code> <241 dB values>
    peak  <Hz> <gain word> <bandwidth index> <241 dB values>

with the values to 12 significant digits, far finer than the test's 1e-6 dB.
"""

import bisect
import math
import os

import numpy as np
from scipy import signal

GRID = [
    19.7, 20.3, 20.9, 21.5, 22.1, 22.7, 23.4, 24.1, 24.8, 25.5, 26.3, 27, 27.8, 28.7,
    29.5, 30.4, 31.3, 32.2, 33.1, 34.1, 35.1, 36.1, 37.2, 38.3, 39.4, 40.5, 41.7, 42.9,
    44.2, 45.5, 46.8, 48.2, 49.6, 51.1, 52.6, 54.1, 55.7, 57.3, 59, 60.7, 62.5, 64.3,
    66.2, 68.2, 70.2, 72.2, 74.3, 76.5, 78.7, 81.1, 83.4, 85.9, 88.4, 91, 93.6, 96.4,
    99.2, 102, 105, 108, 111, 115, 118, 121, 125, 129, 132, 136, 140, 144,
    149, 153, 158, 162, 167, 172, 179, 182, 187, 193, 198, 204, 210, 216,
    223, 229, 236, 243, 250, 257, 265, 273, 281, 289, 297, 306, 315, 324,
    334, 344, 354, 364, 375, 386, 397, 409, 420, 433, 445, 459, 472, 486,
    500, 515, 530, 545, 561, 578, 595, 612, 630, 648, 667, 687, 707, 728,
    749, 771, 794, 817, 841, 866, 891, 917, 944, 972, 1000, 1030, 1060, 1090,
    1123, 1155, 1190, 1224, 1260, 1297, 1335, 1374, 1414, 1456, 1498, 1542, 1587, 1634,
    1682, 1731, 1782, 1834, 1888, 1943, 2000, 2059, 2119, 2181, 2245, 2311, 2378, 2448,
    2520, 2594, 2670, 2748, 2828, 2911, 2997, 3084, 3175, 3268, 3364, 3462, 3564, 3668,
    3776, 3886, 4000, 4117, 4238, 4362, 4490, 4621, 4757, 4896, 5000, 5187, 5339, 5496,
    5657, 5823, 5993, 6169, 6350, 6536, 6727, 6924, 7127, 7336, 7551, 7772, 8000, 8234,
    8476, 8724, 8980, 9243, 9514, 9792, 10079, 10374, 10679, 10992, 11314, 11645, 11987, 12338,
    12699, 13071, 13454, 13849, 14254, 14672, 15102, 15545, 16000, 16469, 16951, 17448, 17959, 18486,
    19027, 19585, 20000,
]
assert len(GRID) == 241

W = np.array([f * 6.2831852 / 96000 for f in GRID])
CORNER_RADIANS_PER_HZ = 6.544985e-05

LINKWITZ_RILEY = [
    [1.0], [1.0], [1.0, 0.70422535211], [0.70422535211, 0.70422535211],
    [1.0, 0.62, 0.62], [1.0, 0.5, 0.5], [1.0, 0.453134315, 0.92592592593, 0.453134315],
    [0.92592592593, 0.373134315, 0.92592592593, 0.373134315],
]
BUTTERWORTH = [  # slope code 0: the high pass's value; the low pass uses 1.0
    [0.70422535], [0.70422535], [1.0, 0.5], [0.92592593, 0.38167939],
    [1.0, 0.8064616129, 0.3086417953], [0.96153846, 0.70422535211, 0.2590673575],
    [1.0, 0.90909090909, 0.625, 0.2222222222], [0.98039216, 0.83333333, 0.55555556, 0.1953125],
]
BESSEL_HIGH = [  # (k, divisor)
    ([0.70422535], 1.2683112435), ([0.70422535], 1.2683112435),
    ([0.756, 0.72463768], 1.2854981442), ([0.96153846, 0.61728395], 1.5006420029),
    ([0.6656, 0.8928571428, 0.54347826], 1.3854981442),
    ([0.980392156, 0.819672131, 0.490196], 1.5554981442),
    ([0.5937, 0.943396226415, 0.757575757576, 0.4424778761], 1.5554981442),
    ([0.98039216, 0.89285714, 0.70422535, 0.40650406], 1.679120141),
]
BESSEL_LOW = {  # slope code: ([(d, e)], divisor)
    1: ([(1.0, 0.3333333333)], 1.3616541287),
    2: ([(0.5693712514, 0.154812441), (0.430628846, 0)], 1.75567236868),
    3: ([(0.369, 0.087858766), (0.6278294896, 0.109408)], 2.1139176749),
    4: ([(0.6656, 0), (1.1402, 0.4128), (0.6216, 0.3245)], 1.0),
    5: ([(1.2217, 0.3887), (0.9686, 0.3505), (0.5131, 0.2756)], 1.0),
    6: ([(0.5937, 0), (1.0944, 0.3395), (0.8304, 0.3011), (0.4332, 0.2381)], 1.0),
    7: ([(0.117235677, 0.02064747), (0.226516664, 0.0259273886), (0.3067559, 0.0294683265),
         (0.3494916166, 0.031272257)], 3.17961723751),
}


def guard(a0):
    return 1e-10 if a0 == 0 else a0


def section_k(table, slope):
    return table[slope] + [0.0] * (4 - len(table[slope]))


def high_pass(hz, kind, slope):
    """(b, a) pairs of the non-unity sections."""
    if hz == 20 or not 0 <= slope <= 7 or kind > 2:
        return []
    fc = hz
    if kind == 0:
        k = section_k(LINKWITZ_RILEY, slope)
    elif kind == 1:
        k = section_k(BUTTERWORTH, slope)
    else:
        k = BESSEL_HIGH[slope][0] + [0.0] * (4 - len(BESSEL_HIGH[slope][0]))
        fc = hz / BESSEL_HIGH[slope][1]
    w0 = fc * CORNER_RADIANS_PER_HZ
    s, c = math.sin(w0), math.cos(w0)
    sections = []
    for i, ki in enumerate(k):
        if i == 0 and slope % 2 == 0:
            t = math.tan(w0 / 2)
            sections.append(([1, -1, 0], [guard(t * ki + 1), t * ki - 1, 0]))
        elif ki != 0:
            sections.append(([(1 + c) / 2, -(1 + c), (1 + c) / 2], [guard(1 + ki * s), -2 * c, 1 - ki * s]))
    return sections


def first_order_low(w0, k):
    t = math.tan(w0 / 2)
    return ([t, t, 0], [guard(k + t), t - k, 0])


def low_pass(hz, kind, slope):
    if hz == 20000 or not 0 <= slope <= 7:
        return []
    w0 = hz * CORNER_RADIANS_PER_HZ
    if slope == 0:
        return [first_order_low(w0, 1.0)]
    if kind == 2:
        pairs, divisor = BESSEL_LOW[slope]
        b = math.tan(hz / divisor * CORNER_RADIANS_PER_HZ * 0.5)
        g = b * b
        return [([g, 2 * g, g], [guard(d * b + g + e), 2 * g - 2 * e, g - d * b + e]) for d, e in pairs if d != 0]
    if kind > 2:
        return []
    k = section_k(LINKWITZ_RILEY if kind == 0 else BUTTERWORTH, slope)
    s, c = math.sin(w0), math.cos(w0)
    sections = []
    for i, ki in enumerate(k):
        if i == 0 and slope % 2 == 0:
            sections.append(first_order_low(w0, ki))
        elif ki != 0:
            sections.append(([(1 - c) / 2, 1 - c, (1 - c) / 2], [guard(1 + ki * s), -2 * c, 1 - ki * s]))
    return sections


def grid_index(hz):
    """Nearest grid point, a tie going to the higher one."""
    if hz <= GRID[0]:
        return 0
    if hz > GRID[-1]:
        return len(GRID) - 1
    i = bisect.bisect_left(GRID, hz)
    return i if GRID[i] - hz <= hz - GRID[i - 1] else i - 1


def peaking(hz, gain_word, bandwidth_index):
    f0 = GRID[grid_index(hz)]
    w0 = f0 * CORNER_RADIANS_PER_HZ
    a = 10 ** (((gain_word - 600) / 10) / 40)
    bw = 0.05 + 0.01 * bandwidth_index
    s, c = math.sin(w0), math.cos(w0)
    alpha = s * math.sinh(0.34657359 * bw * w0 / s)
    return [([1 + alpha * a, -2 * c, 1 - alpha * a], [guard(1 + alpha / a), -2 * c, 1 - alpha / a])]


def response_db(sections):
    """Summed dB of the sections at every grid point."""
    db = np.zeros(len(W))
    for b, a in sections:
        _, h = signal.freqz(b, a, worN=W)
        db += 20 * np.log10(np.abs(h))
    return db


def cases():
    for name, design in (("hp", high_pass), ("lp", low_pass)):
        for kind in (0, 1, 2):
            for slope in range(8):
                for hz in (50, 1000, 12000):
                    yield name, hz, kind, slope, design(hz, kind, slope)
    # Flat filters, and a low pass of an unknown type at slope code 0, which is still first order.
    for hz, kind, slope in ((20, 0, 3), (1000, 1, 8), (1000, 3, 3), (1000, 3, 0), (1000, 0, 9)):
        yield "hp", hz, kind, slope, high_pass(hz, kind, slope)
    for hz, kind, slope in ((20000, 0, 3), (1000, 2, 8), (1000, 3, 3), (1000, 3, 0), (1000, 2, 9)):
        yield "lp", hz, kind, slope, low_pass(hz, kind, slope)
    # 31 Hz and 15000 Hz snap to 31.3 and 15102; 1015 Hz lies halfway between 1000 and 1030.
    for hz in (31, 1015, 15000):
        for gain_word in (480, 565, 660, 720):
            for bandwidth_index in (0, 45, 150, 295):
                yield "peak", hz, gain_word, bandwidth_index, peaking(hz, gain_word, bandwidth_index)


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "eq_reference.txt")
    with open(path, "w") as out:
        out.write("# Written by make_eq_reference.py (scipy.signal.freqz); do not edit.\n")
        for name, hz, p1, p2, sections in cases():
            values = " ".join(f"{float(v):.12g}" for v in response_db(sections))
            out.write(f"{name} {hz} {p1} {p2} {values}\n")


if __name__ == "__main__":
    main()
