#!/usr/bin/env python3
"""Writes DecimalCases.inc: decimal-string arithmetic cases with the results Python's
decimal module gives at 38 significant digits. Run once; the tests read the table and
need no Python.

Operands are first read into 38 digits (rounded half up), then the operation runs at
38 digits with the rounding mode (half up for the exact form), then the rounded form
rounds to `scale` fraction digits with the same mode.
"""

import random
from decimal import (Context, Decimal, ROUND_CEILING, ROUND_FLOOR, ROUND_HALF_EVEN,
                     ROUND_HALF_UP)
from pathlib import Path

MODES = [ROUND_HALF_UP, ROUND_FLOOR, ROUND_CEILING, ROUND_HALF_EVEN]  # plain, down, up, bankers
PREC = 38
MIN_EXP, MAX_EXP = -128, 127

rng = random.Random(20240611)


def context(rounding):
    return Context(prec=PREC, rounding=rounding, Emax=999999, Emin=-999999, traps=[])


def read(text):
    return context(ROUND_HALF_UP).plus(Decimal(text))


def compute(kind, a, b, rounding):
    ctx = context(rounding)
    if kind == 3 and b == 0:
        return None
    return [ctx.add, ctx.subtract, ctx.multiply, ctx.divide][kind](a, b)


def in_range(value):
    if value is None or value == 0:
        return True
    n = value.normalize(context(ROUND_HALF_UP))
    sign, digits, exp = n.as_tuple()
    return exp >= MIN_EXP and exp - (PREC - len(digits)) <= MAX_EXP


def plain(value):
    if value is None:
        return "NaN"
    if value == 0:
        return "0"
    return format(value.normalize(context(ROUND_HALF_UP)), "f")


def fixed(value, scale, rounding):
    if value is None:
        return "NaN"
    if value.as_tuple().exponent < -scale:
        value = value.quantize(Decimal(1).scaleb(-scale), rounding=rounding,
                               context=Context(prec=200, Emax=999999, Emin=-999999))
    text = "{:.{}f}".format(value, scale)
    if value == 0:
        text = text.lstrip("-")
    return text


def digits(n):
    first = str(rng.randint(1, 9)) if n > 0 else ""
    return first + "".join(str(rng.randint(0, 9)) for _ in range(max(n - 1, 0)))


def with_point(ds, frac):
    if frac <= 0:
        return ds or "0"
    ds = ds.rjust(frac, "0")
    whole = ds[:-frac] or "0"
    return whole + "." + ds[-frac:]


def signed(text, p=0.3):
    return ("-" + text) if rng.random() < p else text


def price():
    return signed(with_point(digits(rng.randint(1, 9)), rng.randint(0, 8)))


def long_number():
    n = rng.randint(20, 38)
    return signed(with_point(digits(n), rng.randint(0, n)))


def overlong_number():
    n = rng.randint(39, 45)
    return signed(with_point(digits(n), rng.randint(0, n)))


def exponent_form():
    mantissa = with_point(digits(rng.randint(1, 20)), rng.randint(0, 5))
    return signed(mantissa + rng.choice("eE") + str(rng.randint(-40, 40)))


def tiny_or_huge():
    if rng.random() < 0.5:
        return signed("0." + "0" * rng.randint(10, 40) + digits(rng.randint(1, 20)))
    return signed(digits(rng.randint(1, 20)) + "0" * rng.randint(10, 30))


def zero():
    return rng.choice(["0", "0.00", "-0", "000.000", "0e5", "-0.0"])


def small_int():
    return signed(str(rng.choice([1, 2, 3, 6, 7, 9, 10, 11, 100, 1000])), 0.2)


def tie(scale):
    # A value whose first dropped digit at `scale` is 5 and nothing follows.
    ds = digits(rng.randint(1, 6)) + digits(scale) + "5" if scale > 0 else digits(rng.randint(1, 6)) + "5"
    return signed(with_point(ds, scale + 1), 0.5)


GENERATORS = [price] * 6 + [long_number] * 2 + [overlong_number, exponent_form, tiny_or_huge,
                                                  zero, small_int]

# The hand-made pairs: the worked examples, ties at the 38th digit, huge gaps between
# exponents, cancellation.
CURATED = [
    (0, "1.005", "0", 2), (1, "1", "3", 2), (3, "2", "3", 2), (3, "1", "3", 4), (2, "2.5", "3", 0),
    (0, "5", "0", 3), (1, "2", "5.5", 1), (0, "1234567.5", "0", 2), (0, "1.50", "0", 2),
    (2, "2", "3", 0), (3, "1", "3", 0), (3, "-1", "3", 5), (3, "2", "-3", 5),
    (3, "10", "4", 1), (3, "1", "8", 2), (3, "-1", "8", 2), (3, "5", "2", 0), (3, "-5", "2", 0),
    (3, "7", "2", 0), (3, "1", "7", 10), (3, "22", "7", 3), (3, "100", "0.0001", 2),
    (2, "0.5", "0.5", 0), (2, "-0.5", "0.5", 0), (2, "1.5", "1", 0), (2, "-2.5", "1", 0),
    (2, "12345678901234567890123456789012345677", "0.5", 0),
    (2, "12345678901234567890123456789012345678", "0.5", 0),
    (2, "-12345678901234567890123456789012345677", "0.5", 0),
    (2, "99999999999999999999999999999999999999", "99999999999999999999999999999999999999", 2),
    (2, "99999999999999999999999999999999999999", "9", 0),
    (2, "0.00000000000000000001", "0.00000000000000000001", 40),
    (0, "99999999999999999999999999999999999999", "1", 0),
    (0, "99999999999999999999999999999999999999", "0.5", 0),
    (0, "99999999999999999999999999999999999999", "0.49", 0),
    (1, "99999999999999999999999999999999999999", "-0.5", 0),
    (0, "1e40", "1e-40", 2), (1, "1e40", "1e-40", 2), (0, "-1e40", "1e-40", 2),
    (1, "1e60", "1", 0), (0, "1e60", "1", 0), (1, "1e37", "0.5", 0), (1, "1e38", "0.5", 0),
    (1, "1e38", "5", 0), (0, "1e38", "5", 0), (0, "1e38", "50", 0), (0, "1e38", "51", 0),
    (1, "1e38", "50", 0), (1, "1e38", "51", 0), (1, "1e38", "49", 0),
    (0, "5e-40", "1e39", 0), (1, "5e-40", "1e39", 0), (0, "1.5e20", "1e-30", 3),
    (1, "1", "0.99999999999999999999999999999999999999", 40),
    (1, "1.00000000000000000000000000000000000001", "1", 40),
    (0, "123456789012345678901234567890123456785", "0", 0),
    (0, "123456789012345678901234567890123456775", "0", 0),
    (0, "-123456789012345678901234567890123456785", "0", 0),
    (0, "1234567890123456789012345678901234567849999", "0", 0),
    (0, "0.000000000000000000000000000000000000000000000000123", "1", 60),
    (3, "1", "98765432109876543210987654321", 20), (3, "98765432109876543210987654321", "3", 2),
    (3, "123456789012345678901234567890", "123456789012345678901234567891", 38),
    (3, "99999999999999999999999999999999999999", "18446744073709551617", 5),
    (3, "1", "18446744073709551616", 30), (3, "1", "340282366920938463463374607431768211455", 50),
    (3, "0", "5", 2), (3, "0", "0", 2), (3, "5", "0", 2), (3, "5", "-0.00", 2),
    (1, "0.1", "0.3", 1), (1, "3", "3.000", 2), (1, "-0.001", "0", 2), (0, "-0.004", "0", 2),
    (0, "-0.005", "0", 2), (0, "0.015", "0", 2), (0, "0.025", "0", 2), (0, "-0.025", "0", 2),
    (2, "1e-20", "1e-20", 45), (2, "3e-64", "3e-64", 0), (3, "1e-40", "3e40", 0),
]


def row(kind, a, b, scale):
    ra, rb = read(a), read(b)
    exact = compute(kind, ra, rb, ROUND_HALF_UP)
    rounded = []
    for mode in MODES:
        r = compute(kind, ra, rb, mode)
        if not in_range(r):
            return None
        rounded.append(fixed(r, scale, mode))
    if not (in_range(ra) and in_range(rb) and in_range(exact)):
        return None
    return kind, a, b, plain(exact), scale, rounded


def main():
    rows = []
    for kind, a, b, scale in CURATED:
        r = row(kind, a, b, scale)
        assert r is not None, (kind, a, b)
        rows.append(r)
    while len(rows) < 3000:
        scale = rng.choice([0, 1, 2, 2, 2, 3, 4, 5, 5, 6, 8, 10])
        kind = rng.randint(0, 3)
        if rng.random() < 0.15:
            a, b = tie(scale), rng.choice(["0", "1", "-0", "0.0"])
            kind = rng.choice([0, 1, 2])
        else:
            a, b = rng.choice(GENERATORS)(), rng.choice(GENERATORS)()
        r = row(kind, a, b, scale)
        if r is not None:
            rows.append(r)
    out = Path(__file__).with_name("DecimalCases.inc")
    with out.open("w") as f:
        f.write("// Written by gen_decimal_cases.py (Python decimal, 38 digits); do not edit.\n")
        f.write("// type, first, second, exact result, scale, rounded: plain, down, up, bankers\n")
        for kind, a, b, exact, scale, rounded in rows:
            f.write('{%d, "%s", "%s", "%s", %d, {"%s", "%s", "%s", "%s"}},\n'
                    % (kind, a, b, exact, scale, *rounded))


if __name__ == "__main__":
    main()
