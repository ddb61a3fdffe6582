#include "foundation/util/DecimalNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using U128 = unsigned __int128;
using u64 = std::uint64_t;
using i64 = std::int64_t;

constexpr std::array<U128, 39> makePow10() {
    std::array<U128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr auto kPow10 = makePow10();
constexpr U128 kLimit = kPow10[38];  // first value with 39 digits
constexpr u64 kPow19 = 10000000000000000000ULL;

// 256-bit unsigned integer, least significant word first: the room a product of two
// coefficients or a scaled dividend needs.
struct U256 {
    u64 w[4] = {0, 0, 0, 0};
    constexpr U256() = default;
    constexpr U256(U128 x) : w{u64(x), u64(x >> 64), 0, 0} {}
    constexpr bool fits128() const { return (w[2] | w[3]) == 0; }
    constexpr U128 low128() const { return (U128(w[1]) << 64) | w[0]; }
    constexpr bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    int bitLength() const {
        for (int i = 3; i >= 0; --i)
            if (w[i])
                return 64 * i + 64 - std::countl_zero(w[i]);
        return 0;
    }
};

constexpr int compare(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

constexpr U256 add(const U256& a, const U256& b) {
    U256 r;
    u64 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const U128 s = U128(a.w[i]) + b.w[i] + carry;
        r.w[i] = u64(s);
        carry = u64(s >> 64);
    }
    return r;
}

// a - b for a >= b.
constexpr U256 sub(const U256& a, const U256& b) {
    U256 r;
    u64 borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const u64 x = a.w[i], y = b.w[i];
        const u64 d = x - y;
        r.w[i] = d - borrow;
        borrow = (x < y) || (d < borrow);
    }
    return r;
}

// a x b, the caller knowing that it fits.
constexpr U256 mul(const U256& a, U128 b) {
    const u64 b0 = u64(b), b1 = u64(b >> 64);
    U256 r;
    u64 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const U128 p = U128(a.w[i]) * b0 + carry;
        r.w[i] = u64(p);
        carry = u64(p >> 64);
    }
    if (b1) {
        carry = 0;
        for (int i = 0; i < 3; ++i) {
            const U128 p = U128(a.w[i]) * b1 + r.w[i + 1] + carry;
            r.w[i + 1] = u64(p);
            carry = u64(p >> 64);
        }
    }
    return r;
}

constexpr std::array<U256, 78> makePow10Wide() {
    std::array<U256, 78> p{};
    p[0] = U256(1);
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = mul(p[i - 1], 10);
    return p;
}
constexpr auto kPow10Wide = makePow10Wide();

// (hi:lo) / d for hi < d; the remainder goes to *rem.
inline u64 divWide(u64 hi, u64 lo, u64 d, u64* rem) {
#if defined(__x86_64__)
    u64 q, r;
    __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d));
    *rem = r;
    return q;
#else
    const U128 n = (U128(hi) << 64) | lo;
    *rem = u64(n % d);
    return u64(n / d);
#endif
}

// Division by 10^k (k <= 19) with a precomputed reciprocal instead of a hardware divide
// (Moeller and Granlund, "Improved division by invariant integers").
struct Pow10Divisor {
    u64 d = 0;      // 10^k shifted so that its top bit is set
    u64 v = 0;      // floor((2^128 - 1) / d) - 2^64
    int shift = 0;
};

constexpr std::array<Pow10Divisor, 20> makePow10Divisors() {
    std::array<Pow10Divisor, 20> t{};
    for (std::size_t k = 1; k < t.size(); ++k) {
        const u64 p = u64(kPow10[k]);
        int shift = 0;
        while (!((p << shift) >> 63))
            ++shift;
        t[k].shift = shift;
        t[k].d = p << shift;
        t[k].v = u64(~U128(0) / t[k].d - (U128(1) << 64));
    }
    return t;
}
constexpr auto kPow10Divisors = makePow10Divisors();

// (u1:u0) / D.d for u1 < D.d.
inline u64 divPreinv(u64 u1, u64 u0, const Pow10Divisor& D, u64* rem) {
    U128 q = U128(D.v) * u1;
    q += (U128(u1) << 64) | u0;
    u64 q1 = u64(q >> 64) + 1;
    const u64 q0 = u64(q);
    u64 r = u0 - q1 * D.d;
    if (r > q0) {
        --q1;
        r += D.d;
    }
    if (r >= D.d) {
        ++q1;
        r -= D.d;
    }
    *rem = r;
    return q1;
}

// One word of a long division by 10^k: (r:word) / 10^k for r < 10^k.
inline u64 divWordPow10(u64& r, u64 word, const Pow10Divisor& D) {
    u64 rem;
    u64 q;
    if (D.shift == 0)
        q = divPreinv(r, word, D, &rem);
    else
        q = divPreinv((r << D.shift) | (word >> (64 - D.shift)), word << D.shift, D, &rem);
    r = rem >> D.shift;
    return q;
}

// x / 10^k (1 <= k <= 19) with the remainder in *rem.
inline U128 divmodPow10(U128 x, int k, u64* rem) {
    const Pow10Divisor& D = kPow10Divisors[std::size_t(k)];
    u64 r = 0;
    const u64 hi = divWordPow10(r, u64(x >> 64), D);
    const u64 lo = divWordPow10(r, u64(x), D);
    *rem = r;
    return (U128(hi) << 64) | lo;
}

// a /= 10^k (1 <= k <= 19), returning the remainder.
inline u64 divSmallPow10(U256& a, int k) {
    const Pow10Divisor& D = kPow10Divisors[std::size_t(k)];
    u64 r = 0;
    int i = 3;
    while (i >= 0 && a.w[i] == 0)
        --i;
    for (; i >= 0; --i)
        a.w[i] = divWordPow10(r, a.w[i], D);
    return r;
}

// a /= d, returning the remainder.
inline u64 divSmall(U256& a, u64 d) {
    u64 rem = 0;
    int i = 3;
    while (i >= 0 && a.w[i] == 0)
        --i;
    if (i >= 0 && a.w[i] < d) {
        rem = a.w[i];
        a.w[i--] = 0;
    }
    for (; i >= 0; --i)
        a.w[i] = divWide(rem, a.w[i], d, &rem);
    return rem;
}

// a /= v; whether the remainder is not zero.
bool divLarge(U256& a, U128 v) {
    if ((v >> 64) == 0)
        return divSmall(a, u64(v)) != 0;
    // Long division in base 2^64 with a two-word divisor.
    const u64 v1 = u64(v >> 64), v0 = u64(v);
    const int s = std::countl_zero(v1);
    const u64 vn1 = s ? (v1 << s) | (v0 >> (64 - s)) : v1;
    const u64 vn0 = v0 << s;
    u64 un[5];
    un[4] = s ? a.w[3] >> (64 - s) : 0;
    for (int i = 3; i > 0; --i)
        un[i] = s ? (a.w[i] << s) | (a.w[i - 1] >> (64 - s)) : a.w[i];
    un[0] = a.w[0] << s;
    U256 q;
    constexpr U128 base = U128(1) << 64;
    for (int j = 2; j >= 0; --j) {
        const U128 num = (U128(un[j + 2]) << 64) | un[j + 1];
        U128 qhat = num / vn1;
        U128 rhat = num - qhat * vn1;
        while (qhat >= base || qhat * vn0 > ((rhat << 64) | un[j])) {
            --qhat;
            rhat += vn1;
            if (rhat >= base)
                break;
        }
        // un[j..j+2] -= qhat x vn
        const u64 qd = u64(qhat);
        u64 borrow = 0, carry = 0;
        const u64 vn[2] = {vn0, vn1};
        for (int i = 0; i < 2; ++i) {
            const U128 p = U128(qd) * vn[i] + carry;
            carry = u64(p >> 64);
            const u64 x = un[i + j], y = u64(p);
            const u64 d = x - y;
            un[i + j] = d - borrow;
            borrow = (x < y) || (d < borrow);
        }
        const u64 x = un[j + 2];
        const u64 d = x - carry;
        un[j + 2] = d - borrow;
        borrow = (x < carry) || (d < borrow);
        q.w[j] = qd;
        if (borrow) {
            // qhat was one too large: add the divisor back.
            q.w[j] -= 1;
            u64 c = 0;
            for (int i = 0; i < 2; ++i) {
                const U128 t = U128(un[i + j]) + vn[i] + c;
                un[i + j] = u64(t);
                c = u64(t >> 64);
            }
            un[j + 2] += c;
        }
    }
    a = q;
    return (un[0] | un[1]) != 0;
}

inline int digits128(U128 x) {
    if (x == 0)
        return 0;
    const u64 hi = u64(x >> 64);
    const int bits = hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(u64(x));
    const int t = (bits * 1233) >> 12;
    return t + (x >= kPow10[t]);
}

inline int digits256(const U256& x) {
    if (x.fits128())
        return digits128(x.low128());
    const int t = (x.bitLength() * 1233) >> 12;
    return t + (compare(x, kPow10Wide[t]) >= 0);
}

// x x 10^n, the caller knowing that it fits.
inline U256 shiftUp(U256 x, int n) {
    while (n > 38) {
        x = mul(x, kPow10[38]);
        n -= 38;
    }
    return n > 0 ? mul(x, kPow10[n]) : x;
}

// x /= 10^n; whether a non-zero remainder was dropped.
bool divPow10(U256& x, int n) {
    bool sticky = false;
    while (n >= 19 && !x.isZero()) {
        sticky |= divSmallPow10(x, 19) != 0;
        n -= 19;
    }
    if (n > 0 && !x.isZero())
        sticky |= divSmallPow10(x, n) != 0;
    return sticky;
}

// What was dropped below the last kept digit, relative to half a unit of it.
enum class Rest { Exact, Below, Half, Above };

inline Rest classify(unsigned digit, bool sticky) {
    if (digit > 5)
        return Rest::Above;
    if (digit == 5)
        return sticky ? Rest::Above : Rest::Half;
    return (digit || sticky) ? Rest::Below : Rest::Exact;
}

inline bool roundsAway(Rest rest, bool negative, bool odd, DecimalNumber::RoundingMode mode) {
    if (rest == Rest::Exact)
        return false;
    switch (mode) {
    case DecimalNumber::Down: return negative;
    case DecimalNumber::Up: return !negative;
    case DecimalNumber::Bankers: return rest == Rest::Above || (rest == Rest::Half && odd);
    case DecimalNumber::Plain:
    default: return rest != Rest::Below;
    }
}

// remainder / 10^p for p <= 18, with constant divisors the compiler turns into multiplications.
inline u64 divPow10Small(u64 x, int p, u64* rem) {
    switch (p) {
#define OVRIN_POW10_CASE(n, v) case n: *rem = x % v##ULL; return x / v##ULL;
    OVRIN_POW10_CASE(1, 10) OVRIN_POW10_CASE(2, 100) OVRIN_POW10_CASE(3, 1000)
    OVRIN_POW10_CASE(4, 10000) OVRIN_POW10_CASE(5, 100000) OVRIN_POW10_CASE(6, 1000000)
    OVRIN_POW10_CASE(7, 10000000) OVRIN_POW10_CASE(8, 100000000) OVRIN_POW10_CASE(9, 1000000000)
    OVRIN_POW10_CASE(10, 10000000000) OVRIN_POW10_CASE(11, 100000000000)
    OVRIN_POW10_CASE(12, 1000000000000) OVRIN_POW10_CASE(13, 10000000000000)
    OVRIN_POW10_CASE(14, 100000000000000) OVRIN_POW10_CASE(15, 1000000000000000)
    OVRIN_POW10_CASE(16, 10000000000000000) OVRIN_POW10_CASE(17, 100000000000000000)
    OVRIN_POW10_CASE(18, 1000000000000000000)
#undef OVRIN_POW10_CASE
    default: *rem = 0; return x;
    }
}

// The rest of a division by 10^k (k <= 19) relative to half a unit.
inline Rest restOf(u64 remainder, int k, bool sticky) {
    u64 below;
    const u64 digit = divPow10Small(remainder, k - 1, &below);
    return classify(unsigned(digit), sticky || below != 0);
}

// x / 10^k for k >= 1 with the dropped rest.
inline U128 dropDigits(U128 x, int k, bool sticky, Rest* rest) {
    while (k > 19) {
        // The rounding digit lies above the 19 dropped here.
        u64 r;
        x = divmodPow10(x, 19, &r);
        sticky |= r != 0;
        k -= 19;
    }
    u64 r;
    const U128 q = divmodPow10(x, k, &r);
    *rest = restOf(r, k, sticky);
    return q;
}

template <class Ch>
inline bool isDigit(Ch c) { return c >= Ch('0') && c <= Ch('9'); }
template <class Ch>
inline bool isBlank(Ch c) {
    return c == Ch(' ') || c == Ch('\t') || c == Ch('\n') || c == Ch('\r') || c == Ch('\v') || c == Ch('\f');
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The pairs "00" to "99" as two UTF-16 units each, the first in the lower half.
constexpr std::array<std::uint32_t, 100> makeDigitPairs16() {
    std::array<std::uint32_t, 100> t{};
    for (unsigned i = 0; i < 100; ++i)
        t[i] = std::uint32_t(u'0' + i / 10) | (std::uint32_t(u'0' + i % 10) << 16);
    return t;
}
constexpr auto kDigitPairs16 = makeDigitPairs16();

// How many digits x has (1 for 0).
inline int digits64(u64 x) {
    const int t = ((64 - std::countl_zero(x | 1)) * 1233) >> 12;
    return t + (x >= u64(kPow10[std::size_t(t)]));
}

// Digits of x (< 10^38) into out, written from the last one back; returns how many.
int writeDigits(U128 x, char* out) {
    const int n = std::max(digits128(x), 1);
    char* p = out + n;
    auto put = [&p](u64 v, char* stop) {
        while (v >= 100) {
            const u64 pair = v % 100;
            v /= 100;
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * pair, 2);
        }
        if (v >= 10) {
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * v, 2);
        } else if (v > 0) {
            *--p = char('0' + v);
        }
        while (p > stop)
            *--p = '0';
    };
    if ((x >> 64) == 0) {
        put(u64(x), out);
    } else {
        u64 lo;
        const U128 hi = divmodPow10(x, 19, &lo);  // < 10^19
        put(lo, p - 19);
        put(u64(hi), out);
    }
    return n;
}

} // namespace

// Arithmetic kernels, friends of the value type.
struct DecimalMath {
    static DecimalNumber make(U128 c, i64 exp, bool negative) {
        DecimalNumber r;
        if (c == 0)
            return r;
        r.m_coefficient = c;
        r.m_exponent = int(exp);
        r.m_negative = negative;
        return r;
    }

    // c x 10^exp rounded by the mode to 38 digits and to no exponent below floorExp.
    // sticky: non-zero digits below c's last one were already dropped (only when c has
    // more than 38 digits).
    static DecimalNumber finish(bool negative, U256 c, i64 exp, bool sticky,
                                DecimalNumber::RoundingMode mode, i64 floorExp = DecimalNumber::minExponent) {
        const int nd = digits256(c);
        const i64 k = std::max<i64>(nd - DecimalNumber::maxDigits, floorExp - exp);
        Rest rest = Rest::Exact;
        U128 q;
        if (k <= 0) {
            q = c.low128();
        } else if (k > nd) {
            rest = (nd > 0 || sticky) ? Rest::Below : Rest::Exact;
            q = 0;
            exp += k;
        } else {
            if (c.fits128()) {
                q = dropDigits(c.low128(), int(k), sticky, &rest);
            } else if (k <= 19) {
                rest = restOf(divSmallPow10(c, int(k)), int(k), sticky);
                q = c.low128();
            } else {
                sticky |= divPow10(c, int(k) - 1);
                rest = classify(unsigned(divSmallPow10(c, 1)), sticky);
                q = c.low128();
            }
            exp += k;
        }
        if (roundsAway(rest, negative, (q & 1) != 0, mode)) {
            if (++q == kLimit) {
                q = kPow10[37];
                ++exp;
            }
        }
        if (q == 0)
            return DecimalNumber();
        if (exp > DecimalNumber::maxExponent) {
            while (exp > DecimalNumber::maxExponent && q < kPow10[37]) {
                q *= 10;
                --exp;
            }
            if (exp > DecimalNumber::maxExponent)
                return DecimalNumber::notANumber();
        }
        return make(q, exp, negative);
    }

    // a + b with b's sign given, so that subtracting is adding the negation.
    static DecimalNumber addSigned(const DecimalNumber& a, const DecimalNumber& b, bool bNegative,
                                   DecimalNumber::RoundingMode mode) {
        if (a.m_nan || b.m_nan)
            return DecimalNumber::notANumber();
        if (b.m_coefficient == 0)
            return a;
        if (a.m_coefficient == 0) {
            DecimalNumber r = b;
            r.m_negative = bNegative;
            return r;
        }
        // x has the larger exponent.
        U128 cx = a.m_coefficient, cy = b.m_coefficient;
        i64 ex = a.m_exponent, ey = b.m_exponent;
        bool nx = a.m_negative, ny = bNegative;
        if (ex < ey) {
            std::swap(cx, cy);
            std::swap(ex, ey);
            std::swap(nx, ny);
        }
        const i64 d = ex - ey;
        const int dx = digits128(cx);
        if (dx + d <= DecimalNumber::maxDigits) {
            cx *= kPow10[d];
            if (nx == ny) {
                const U128 s = cx + cy;
                if (s < kLimit)
                    return make(s, ey, nx);
                return finish(nx, U256(s), ey, false, mode);
            }
            return cx >= cy ? make(cx - cy, ey, nx) : make(cy - cx, ey, ny);
        }
        U256 wx, wy;
        i64 exp;
        if (dx + d <= 76) {
            wx = shiftUp(U256(cx), int(d));
            wy = U256(cy);
            exp = ey;
        } else {
            // y lies wholly below x's 41st digit: only its top digits and whether
            // anything else is there can change how x rounds.
            const int s = 41 - dx;
            const i64 m = d - s;
            U128 yInt = 0;
            bool sticky = true;
            if (m < 39) {
                yInt = cy / kPow10[m];
                sticky = (cy - yInt * kPow10[m]) != 0;
            }
            wx = shiftUp(U256(cx), s);
            exp = ex - s;
            if (sticky) {
                wx = mul(wx, 10);
                wy = U256(yInt * 10 + 1);
                --exp;
            } else {
                wy = U256(yInt);
            }
        }
        if (nx == ny)
            return finish(nx, add(wx, wy), exp, false, mode);
        const int order = compare(wx, wy);
        if (order == 0)
            return DecimalNumber();
        return order > 0 ? finish(nx, sub(wx, wy), exp, false, mode)
                         : finish(ny, sub(wy, wx), exp, false, mode);
    }

    static DecimalNumber multiply(const DecimalNumber& a, const DecimalNumber& b, DecimalNumber::RoundingMode mode) {
        if (a.m_nan || b.m_nan)
            return DecimalNumber::notANumber();
        if (a.m_coefficient == 0 || b.m_coefficient == 0)
            return DecimalNumber();
        const bool negative = a.m_negative != b.m_negative;
        const i64 exp = i64(a.m_exponent) + b.m_exponent;
        if ((a.m_coefficient >> 64) == 0 && (b.m_coefficient >> 64) == 0) {
            const U128 p = U128(u64(a.m_coefficient)) * u64(b.m_coefficient);
            if (p < kLimit && exp >= DecimalNumber::minExponent && exp <= DecimalNumber::maxExponent)
                return make(p, exp, negative);
            return finish(negative, U256(p), exp, false, mode);
        }
        return finish(negative, mul(U256(a.m_coefficient), b.m_coefficient), exp, false, mode);
    }

    static DecimalNumber divide(const DecimalNumber& a, const DecimalNumber& b, DecimalNumber::RoundingMode mode) {
        if (a.m_nan || b.m_nan || b.m_coefficient == 0)
            return DecimalNumber::notANumber();
        if (a.m_coefficient == 0)
            return DecimalNumber();
        // Scale the dividend so that the quotient has 39 or 40 digits: enough to round.
        const int s = 39 + digits128(b.m_coefficient) - digits128(a.m_coefficient);
        U256 n = shiftUp(U256(a.m_coefficient), s);
        const bool sticky = divLarge(n, b.m_coefficient);
        return finish(a.m_negative != b.m_negative, n, i64(a.m_exponent) - b.m_exponent - s, sticky, mode);
    }

    // a / b rounded once to `scale` fraction digits, working out only the digits that
    // scale keeps and the remainder. False when the quotient at that scale would not fit
    // in 38 digits, the operands are too far apart, or the rounding to 38 digits that a
    // quotient gets first could decide the result: the general division handles those.
    static bool divideToScale(const DecimalNumber& a, const DecimalNumber& b, int scale,
                              DecimalNumber::RoundingMode mode, DecimalNumber* out) {
        if (a.m_nan || b.m_nan || b.m_coefficient == 0) {
            *out = DecimalNumber::notANumber();
            return true;
        }
        if (a.m_coefficient == 0) {
            *out = DecimalNumber();
            return true;
        }
        if (scale < -DecimalNumber::maxDigits || scale > DecimalNumber::maxDigits)
            return false;
        // a / b x 10^scale = ca x 10^s / cb
        const i64 s = i64(a.m_exponent) - b.m_exponent + scale;
        U128 n = a.m_coefficient;
        U128 d = b.m_coefficient;
        if (s >= 0) {
            if (digits128(n) + s > DecimalNumber::maxDigits)
                return false;
            n *= kPow10[s];
        } else {
            if (digits128(d) - s > DecimalNumber::maxDigits)
                return false;
            d *= kPow10[-s];
        }
        U128 q;
        U128 r;
        if ((d >> 64) != 0) {
            q = n / d;
            r = n - q * d;
        } else if ((n >> 64) == 0) {
            q = u64(n) / u64(d);
            r = u64(n) - u64(q) * u64(d);
        } else {
            const u64 d64 = u64(d);
            const u64 hi = u64(n >> 64);
            u64 rem = hi % d64;
            const u64 lo = divWide(rem, u64(n), d64, &rem);
            q = (U128(hi / d64) << 64) | lo;
            r = rem;
        }
        Rest rest = Rest::Exact;
        if (r != 0) {
            const U128 other = d - r;  // r compared with half of d, without doubling
            rest = r < other ? Rest::Below : r == other ? Rest::Half : Rest::Above;
            // A quotient is first taken to 38 significant digits, which lie k digits below
            // the scale. Rounding to the nearest there can turn a rest just off a half
            // into exactly a half, which then rounds differently: |2r - d| x 10^k <= d.
            // Rounding by direction keeps its side, and a rest further off keeps its class.
            if (mode == DecimalNumber::Plain || mode == DecimalNumber::Bankers) {
                const int k = DecimalNumber::maxDigits - digits128(q);
                const U128 offHalf = r > other ? r - other : other - r;
                if (offHalf != 0 && k > 0 && d >= kPow10[k] && offHalf <= d / kPow10[k])
                    return false;
            }
        }
        const bool negative = a.m_negative != b.m_negative;
        if (roundsAway(rest, negative, (q & 1) != 0, mode))
            ++q;
        if (q >= kLimit)
            return false;
        *out = make(q, -scale, negative);
        return true;
    }

    static DecimalNumber rounded(const DecimalNumber& a, int scale, DecimalNumber::RoundingMode mode) {
        if (a.m_nan || a.m_coefficient == 0 || a.m_exponent >= -i64(scale))
            return a;
        // Most figures: a coefficient of one word losing at most 18 digits.
        const i64 k = -i64(scale) - a.m_exponent;
        if ((a.m_coefficient >> 64) == 0 && k <= 18 && -i64(scale) >= DecimalNumber::minExponent) {
            u64 r;
            u64 q = divPow10Small(u64(a.m_coefficient), int(k), &r);
            const u64 half = 5 * u64(kPow10[std::size_t(k - 1)]);
            const Rest rest = r == 0 ? Rest::Exact : r < half ? Rest::Below : r == half ? Rest::Half : Rest::Above;
            if (roundsAway(rest, a.m_negative, (q & 1) != 0, mode))
                ++q;
            return make(q, -i64(scale), a.m_negative);
        }
        return finish(a.m_negative, U256(a.m_coefficient), a.m_exponent, false, mode,
                      std::max<i64>(-i64(scale), DecimalNumber::minExponent));
    }

    // The common text: an optional sign and at most 19 digits with an optional ".", no
    // blanks before and no exponent after. False for any other text, which the full
    // reading takes; the same number either way.
    template <class Ch>
    static bool parseShort(const Ch* s, qsizetype n, qsizetype* consumed, DecimalNumber* out) {
        qsizetype i = 0;
        bool negative = false;
        if (i < n && (s[i] == Ch('-') || s[i] == Ch('+')))
            negative = s[i++] == Ch('-');
        u64 acc = 0;
        int digits = 0;
        for (; i < n && isDigit(s[i]); ++i, ++digits)
            acc = acc * 10 + unsigned(s[i] - Ch('0'));
        int fraction = 0;
        if (i < n && s[i] == Ch('.')) {
            qsizetype j = i + 1;
            for (; j < n && isDigit(s[j]); ++j, ++fraction)
                acc = acc * 10 + unsigned(s[j] - Ch('0'));
            digits += fraction;
            if (digits > 0)
                i = j;
        }
        if (digits == 0 || digits > 19 || (i < n && (s[i] == Ch('e') || s[i] == Ch('E'))))
            return false;
        if (consumed)
            *consumed = i;
        *out = make(acc, -fraction, negative);
        return true;
    }

    // v x 10^-shown (shown <= fraction) written with `fraction` digits after the point (none
    // and no "." for 0), at least one integer digit: from the last character back, straight
    // into the text.
    Q_ALWAYS_INLINE static QString wordAtScale(u64 v, int shown, bool negative, int fraction) {
        const int integerDigits = std::max(digits64(v) - shown, 1);
        const qsizetype length = (negative ? 1 : 0) + integerDigits + (fraction ? 1 + fraction : 0);
        QString out(length, Qt::Uninitialized);
        char16_t* p = out.data_ptr().data() + length;  // new and not shared: no detaching
        for (int i = shown; i < fraction; ++i)
            *--p = u'0';
        auto putPair = [&p](unsigned pair) {
            p -= 2;
            std::memcpy(p, &kDigitPairs16[pair], sizeof(char16_t) * 2);
        };
        for (; shown >= 2; shown -= 2, v /= 100)
            putPair(unsigned(v % 100));
        if (shown) {
            *--p = char16_t(u'0' + v % 10);
            v /= 10;
        }
        if (fraction)
            *--p = u'.';
        for (; v >= 100; v /= 100)
            putPair(unsigned(v % 100));
        if (v >= 10)
            putPair(unsigned(v));
        else
            *--p = char16_t(u'0' + v);
        if (negative)
            *--p = u'-';
        return out;
    }

    // c x 10^exp, already rounded to `scale` fraction digits (exp >= -scale), written with
    // exactly that many (none and no "." for a scale of 0 or less), at least one integer
    // digit.
    static QString textAtScale(U128 c, int exponent, bool negative, int scale) {
        const int fraction = std::max(scale, 0);
        if ((c >> 64) == 0 && exponent <= 0 && -exponent <= fraction)
            return wordAtScale(u64(c), -exponent, negative, fraction);
        char digits[40];
        int nd = 0;
        int exp = 0;
        if (c != 0) {
            nd = writeDigits(c, digits);
            exp = exponent;
        }
        const int sign = negative ? 1 : 0;
        const int whole = nd + exp;  // integer digits (with zeros from a positive exponent)
        const qsizetype length = sign + std::max(whole, 1) + (fraction ? 1 + fraction : 0);
        QString out(length, Qt::Uninitialized);
        char16_t* p = reinterpret_cast<char16_t*>(out.data());
        if (sign)
            *p++ = u'-';
        if (whole <= 0) {
            *p++ = u'0';
        } else {
            const int shown = std::min(whole, nd);
            for (int i = 0; i < shown; ++i)
                *p++ = char16_t(digits[i]);
            for (int i = shown; i < whole; ++i)
                *p++ = u'0';
        }
        if (fraction) {
            *p++ = u'.';
            int written = 0;
            for (int i = whole; i < 0 && written < fraction; ++i, ++written)
                *p++ = u'0';
            for (int i = std::max(whole, 0); i < nd; ++i, ++written)
                *p++ = char16_t(digits[i]);
            for (; written < fraction; ++written)
                *p++ = u'0';
        }
        return out;
    }

    // A whole text in the common form (the form parseShort reads), nothing before or
    // after it: the value is +-coefficient x 10^-fraction.
    struct ShortOperand {
        u64 coefficient = 0;
        int fraction = 0;
        bool negative = false;
    };

    // The digits from s[i] on, at most `room` of them, appended to acc (which may wrap when
    // more than 19 are read); i moves past them. Returns how many were read. Four
    // characters at a time while four digits follow, one at a time after.
    Q_ALWAYS_INLINE static int readDigits(const char16_t* s, qsizetype& i, qsizetype n, u64& acc, int room) {
        const qsizetype start = i;
        const qsizetype stop = i + std::min<qsizetype>(room, n - i);
        while (stop - i >= 4) {
            u64 word;
            std::memcpy(&word, s + i, sizeof word);
            // Each 16-bit lane less '0': a digit leaves 0 to 9; any other character leaves a
            // lane of 10 or more, or borrows and sets its top bits.
            const u64 v = word - 0x0030003000300030ULL;
            if ((v | (v + 0x0076007600760076ULL)) & 0xFF80FF80FF80FF80ULL)
                break;
            // The first character is the lowest lane: pairs, then the four digits' value.
            u64 t = (v * 10 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
            t = (t * 100 + (t >> 32)) & 0xFFFFULL;
            acc = acc * 10000 + t;
            i += 4;
        }
        for (; i < stop; ++i) {
            const unsigned d = unsigned(s[i]) - unsigned(u'0');
            if (d > 9)
                break;
            acc = acc * 10 + d;
        }
        return int(i - start);
    }

    Q_ALWAYS_INLINE static bool parseWhole(QStringView text, ShortOperand* out) {
        const char16_t* s = text.utf16();
        const qsizetype n = text.size();
        qsizetype i = 0;
        bool negative = false;
        if (i < n && (s[i] == u'-' || s[i] == u'+'))
            negative = s[i++] == u'-';
        u64 acc = 0;
        // Twenty digits at most: one more than a coefficient takes tells that it is too long.
        int digits = readDigits(s, i, n, acc, 20);
        int fraction = 0;
        if (i < n && s[i] == u'.') {
            ++i;
            fraction = readDigits(s, i, n, acc, 20 - digits);
            digits += fraction;
        }
        if (digits == 0 || digits > 19)
            return false;
        if (i < n && (s[i] == u'e' || s[i] == u'E')) {
            // An exponent of up to three digits that leaves a fraction of 0 to 19 digits
            // and a coefficient below 10^19 ("1.2E3", "5e-4"); anything else is read in full.
            ++i;
            bool expNegative = false;
            if (i < n && (s[i] == u'-' || s[i] == u'+'))
                expNegative = s[i++] == u'-';
            int exp = 0;
            int expDigits = 0;
            for (; i < n && isDigit(s[i]) && expDigits < 4; ++i, ++expDigits)
                exp = exp * 10 + int(s[i] - u'0');
            if (expDigits == 0 || expDigits > 3)
                return false;
            fraction -= expNegative ? -exp : exp;
            if (fraction > 19)
                return false;
            if (fraction < 0) {
                if (acc != 0) {
                    if (-fraction > 18 || acc >= kPow19 / u64(kPow10[std::size_t(-fraction)]))
                        return false;
                    acc *= u64(kPow10[std::size_t(-fraction)]);
                }
                fraction = 0;
            }
        }
        if (i != n)
            return false;
        out->coefficient = acc;
        out->fraction = fraction;
        out->negative = negative && acc != 0;
        return true;
    }

    // c x 10^-fraction rounded by the mode to `scale` fraction digits (scale >= 0) and
    // written as toString(scale, mode) writes it.
    static QString roundedText(U128 c, int fraction, bool negative, int scale, DecimalNumber::RoundingMode mode) {
        if (c == 0)
            return textAtScale(0, 0, false, scale);
        if (fraction <= scale)
            return textAtScale(c, -fraction, negative, scale);
        const int k = fraction - scale;
        U128 q;
        Rest rest;
        if ((c >> 64) == 0 && k <= 18) {
            u64 r;
            const u64 q64 = divPow10Small(u64(c), k, &r);
            const u64 half = 5 * u64(kPow10[std::size_t(k - 1)]);
            rest = r == 0 ? Rest::Exact : r < half ? Rest::Below : r == half ? Rest::Half : Rest::Above;
            q = q64;
        } else if (k > digits128(c)) {
            rest = Rest::Below;
            q = 0;
        } else {
            q = dropDigits(c, k, false, &rest);
        }
        if (roundsAway(rest, negative, (q & 1) != 0, mode))
            ++q;
        return textAtScale(q, -scale, negative && q != 0, scale);
    }

    // The same for a coefficient of one word.
    Q_ALWAYS_INLINE static QString roundedWord(u64 c, int fraction, bool negative, int scale,
                                               DecimalNumber::RoundingMode mode) {
        if (fraction <= scale)
            return wordAtScale(c, fraction, negative && c != 0, scale);
        const int k = fraction - scale;
        if (k > 18)
            return roundedText(c, fraction, negative, scale, mode);
        u64 r;
        u64 q = divPow10Small(c, k, &r);
        const u64 half = 5 * u64(kPow10[std::size_t(k - 1)]);
        const Rest rest = r == 0 ? Rest::Exact : r < half ? Rest::Below : r == half ? Rest::Half : Rest::Above;
        if (roundsAway(rest, negative, (q & 1) != 0, mode))
            ++q;
        return wordAtScale(q, scale, negative && q != 0, scale);
    }

    // The text of a op b at the scale for the common operands; a null text for others.
    Q_ALWAYS_INLINE static QString calculatedText(int op, QStringView a, QStringView b, int scale,
                                                  DecimalNumber::RoundingMode mode) {
        if (op < 0 || op > 3 || scale < 0)
            return QString();
        ShortOperand x, y;
        if (!parseWhole(a, &x) || !parseWhole(b, &y))
            return QString();
        if (op == 3) {
            const DecimalNumber dx = make(x.coefficient, -x.fraction, x.negative);
            const DecimalNumber dy = make(y.coefficient, -y.fraction, y.negative);
            return dx.divide(dy, scale, mode).toString(scale, mode);
        }
        if (op == 2) {
            // Two coefficients below 10^19 make one below 10^38: the product is exact.
            const bool negative = x.negative != y.negative;
            u64 word;
            if (!__builtin_mul_overflow(x.coefficient, y.coefficient, &word))
                return roundedWord(word, x.fraction + y.fraction, negative, scale, mode);
            const U128 p = U128(x.coefficient) * y.coefficient;
            return roundedText(p, x.fraction + y.fraction, negative, scale, mode);
        }
        // Both brought to the longer fraction (below 10^38 again): the sum is exact.
        const bool yNegative = op == 1 ? (!y.negative && y.coefficient != 0) : y.negative;
        const int fraction = std::max(x.fraction, y.fraction);
        u64 wx, wy;
        if (!__builtin_mul_overflow(x.coefficient, u64(kPow10[std::size_t(fraction - x.fraction)]), &wx) &&
            !__builtin_mul_overflow(y.coefficient, u64(kPow10[std::size_t(fraction - y.fraction)]), &wy)) {
            // Most figures: both in one word, and their sum too.
            u64 sum;
            if (x.negative != yNegative)
                return wx >= wy ? roundedWord(wx - wy, fraction, x.negative, scale, mode)
                                : roundedWord(wy - wx, fraction, yNegative, scale, mode);
            if (!__builtin_add_overflow(wx, wy, &sum))
                return roundedWord(sum, fraction, x.negative, scale, mode);
        }
        const U128 cx = U128(x.coefficient) * kPow10[std::size_t(fraction - x.fraction)];
        const U128 cy = U128(y.coefficient) * kPow10[std::size_t(fraction - y.fraction)];
        if (x.negative == yNegative)
            return roundedText(cx + cy, fraction, x.negative, scale, mode);
        if (cx >= cy)
            return roundedText(cx - cy, fraction, x.negative, scale, mode);
        return roundedText(cy - cx, fraction, yNegative, scale, mode);
    }

    template <class Ch>
    static DecimalNumber parse(const Ch* s, qsizetype n, qsizetype* consumed) {
        DecimalNumber value;
        if (!parseShort(s, n, consumed, &value))
            value = parseFull(s, n, consumed);
        return value;
    }

    template <class Ch>
    static DecimalNumber parseFull(const Ch* s, qsizetype n, qsizetype* consumed) {
        qsizetype i = 0;
        while (i < n && isBlank(s[i]))
            ++i;
        bool negative = false;
        if (i < n && (s[i] == Ch('-') || s[i] == Ch('+')))
            negative = s[i++] == Ch('-');
        u64 acc64 = 0;        // the first 19 significant digits
        U128 acc = 0;         // all of them once there are more
        int kept = 0;         // significant digits read into acc64 / acc
        int extra = 0;        // significant digits beyond the 38 kept
        unsigned roundDigit = 0;
        bool sticky = false;
        bool any = false;
        i64 exp = 0;
        auto take = [&](unsigned d, bool fraction) {
            if (kept == 0 && d == 0) {
                if (fraction)
                    --exp;
            } else if (kept < DecimalNumber::maxDigits) {
                if (kept < 19) {
                    acc64 = acc64 * 10 + d;
                } else {
                    if (kept == 19)
                        acc = acc64;
                    acc = acc * 10 + d;
                }
                ++kept;
                if (fraction)
                    --exp;
            } else {
                if (extra++ == 0)
                    roundDigit = d;
                else
                    sticky |= d != 0;
                if (!fraction)
                    ++exp;
            }
        };
        for (; i < n && isDigit(s[i]); ++i, any = true)
            take(unsigned(s[i] - Ch('0')), false);
        if (i < n && s[i] == Ch('.')) {
            qsizetype j = i + 1;
            for (; j < n && isDigit(s[j]); ++j, any = true)
                take(unsigned(s[j] - Ch('0')), true);
            if (any)
                i = j;
        }
        if (!any) {
            if (consumed)
                *consumed = 0;
            return DecimalNumber::notANumber();
        }
        if (i < n && (s[i] == Ch('e') || s[i] == Ch('E'))) {
            qsizetype j = i + 1;
            bool expNegative = false;
            if (j < n && (s[j] == Ch('-') || s[j] == Ch('+')))
                expNegative = s[j++] == Ch('-');
            if (j < n && isDigit(s[j])) {
                i64 e = 0;
                for (; j < n && isDigit(s[j]); ++j)
                    if (e < 1000000000)
                        e = e * 10 + (s[j] - Ch('0'));
                exp += expNegative ? -e : e;
                i = j;
            }
        }
        if (consumed)
            *consumed = i;
        if (kept <= 19)
            acc = acc64;
        if (extra)
            return finish(negative, add(mul(U256(acc), 10), U256(roundDigit)), exp - 1, sticky, DecimalNumber::Plain);
        if (acc == 0)
            return DecimalNumber();
        if (exp >= DecimalNumber::minExponent && exp <= DecimalNumber::maxExponent)
            return make(acc, exp, negative);
        return finish(negative, U256(acc), exp, false, DecimalNumber::Plain);
    }

    // The coefficient without trailing zeros.
    static void strip(U128& c, int& exp) {
        if ((c >> 64) == 0) {
            u64 x = u64(c);
            while (x % 10 == 0) {
                x /= 10;
                ++exp;
            }
            c = x;
            return;
        }
        for (;;) {
            u64 r;
            const U128 q = divmodPow10(c, 1, &r);
            if (r)
                break;
            c = q;
            ++exp;
        }
    }
};

DecimalNumber::DecimalNumber(qint64 value)
    : m_coefficient(value < 0 ? U128(0 - quint64(value)) : U128(quint64(value))), m_negative(value < 0) {}

DecimalNumber DecimalNumber::notANumber() {
    DecimalNumber r;
    r.m_nan = true;
    return r;
}

DecimalNumber DecimalNumber::fromString(QStringView text, qsizetype* consumed) {
    return DecimalMath::parse(text.utf16(), text.size(), consumed);
}

DecimalNumber DecimalNumber::fromLatin1(const char* text, qsizetype length, qsizetype* consumed) {
    return DecimalMath::parse(text, length, consumed);
}

DecimalNumber DecimalNumber::add(const DecimalNumber& other, RoundingMode mode) const {
    return DecimalMath::addSigned(*this, other, other.m_negative, mode);
}

DecimalNumber DecimalNumber::subtract(const DecimalNumber& other, RoundingMode mode) const {
    return DecimalMath::addSigned(*this, other, !other.m_negative, mode);
}

DecimalNumber DecimalNumber::multiply(const DecimalNumber& other, RoundingMode mode) const {
    return DecimalMath::multiply(*this, other, mode);
}

DecimalNumber DecimalNumber::divide(const DecimalNumber& other, RoundingMode mode) const {
    return DecimalMath::divide(*this, other, mode);
}

DecimalNumber DecimalNumber::divide(const DecimalNumber& other, int scale, RoundingMode mode) const {
    DecimalNumber result;
    if (DecimalMath::divideToScale(*this, other, scale, mode, &result))
        return result;
    return DecimalMath::divide(*this, other, mode).rounded(scale, mode);
}

bool DecimalNumber::calculateText(int op, QStringView a, QStringView b, int scale, RoundingMode mode, QString* out) {
    QString text = DecimalMath::calculatedText(op, a, b, scale, mode);
    if (text.isNull())
        return false;
    *out = std::move(text);
    return true;
}

QString DecimalNumber::calculatedText(int op, QStringView a, QStringView b, int scale, RoundingMode mode) {
    return DecimalMath::calculatedText(op, a, b, scale, mode);
}

DecimalNumber DecimalNumber::rounded(int scale, RoundingMode mode) const {
    return DecimalMath::rounded(*this, scale, mode);
}

QString DecimalNumber::toString() const {
    if (m_nan)
        return QStringLiteral("NaN");
    if (m_coefficient == 0)
        return QStringLiteral("0");
    U128 c = m_coefficient;
    int exp = m_exponent;
    DecimalMath::strip(c, exp);
    char digits[40];
    const int nd = writeDigits(c, digits);
    const int sign = m_negative ? 1 : 0;
    qsizetype length;
    if (exp >= 0)
        length = sign + nd + exp;
    else if (nd + exp > 0)
        length = sign + nd + 1;
    else
        length = sign + 2 + (-exp);
    QString out(length, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    if (sign)
        *p++ = u'-';
    if (exp >= 0) {
        for (int i = 0; i < nd; ++i)
            *p++ = char16_t(digits[i]);
        for (int i = 0; i < exp; ++i)
            *p++ = u'0';
    } else if (nd + exp > 0) {
        const int whole = nd + exp;
        for (int i = 0; i < whole; ++i)
            *p++ = char16_t(digits[i]);
        *p++ = u'.';
        for (int i = whole; i < nd; ++i)
            *p++ = char16_t(digits[i]);
    } else {
        *p++ = u'0';
        *p++ = u'.';
        for (int i = 0; i < -exp - nd; ++i)
            *p++ = u'0';
        for (int i = 0; i < nd; ++i)
            *p++ = char16_t(digits[i]);
    }
    return out;
}

QString DecimalNumber::toString(int scale, RoundingMode mode) const {
    if (m_nan)
        return QStringLiteral("NaN");
    const DecimalNumber r = rounded(scale, mode);
    if (r.m_nan)
        return QStringLiteral("NaN");
    return DecimalMath::textAtScale(r.m_coefficient, r.m_exponent, r.m_negative, scale);
}

std::string DecimalNumber::coefficientDigits() const {
    char digits[40];
    if (m_coefficient == 0)
        return "0";
    return std::string(digits, std::size_t(writeDigits(m_coefficient, digits)));
}

bool DecimalNumber::operator==(const DecimalNumber& other) const {
    if (m_nan || other.m_nan)
        return m_nan == other.m_nan;
    U128 a = m_coefficient, b = other.m_coefficient;
    int ea = m_exponent, eb = other.m_exponent;
    if (a == 0 || b == 0)
        return a == b;
    DecimalMath::strip(a, ea);
    DecimalMath::strip(b, eb);
    return a == b && ea == eb && m_negative == other.m_negative;
}
