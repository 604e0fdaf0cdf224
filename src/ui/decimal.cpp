#include "ui/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ui/settings_copies.h"

namespace qv {
namespace {

using u128 = unsigned __int128;

constexpr std::array<u128, 39> kPowers = [] {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// Every magnitude is kept below 10^37: two of them still add up within a
// signed 128-bit integer, and 37 digits hold any amount with every decimal
// its factors bring.
constexpr int kDigits = 37;
constexpr u128 kBound = kPowers[kDigits];

// The powers of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

int DigitsOf(u128 m) {
    int n = 1;
    while (n < int(kPowers.size()) && m >= kPowers[size_t(n)]) ++n;
    return n;
}

// `m` cut (toward zero) to fewer than kDigits digits; `exponent` takes the
// digits cut.
u128 CutToBound(u128 m, int& exponent) {
    if (m < kBound) return m;
    const int cut = DigitsOf(m) - kDigits;
    exponent += cut;
    return m / kPowers[size_t(cut)];
}

// a x b cut to fewer than kDigits digits. The full product has up to 74
// digits: it is made in four 64-bit limbs and divided down.
u128 CutProduct(u128 a, u128 b, int& exponent) {
    const uint64_t a0 = uint64_t(a), a1 = uint64_t(a >> 64), b0 = uint64_t(b), b1 = uint64_t(b >> 64);
    if (a1 == 0 && b1 == 0) return CutToBound(u128(a0) * b0, exponent);
    // limbs[0] lowest
    uint64_t limbs[4] = {};
    const auto addAt = [&limbs](int at, u128 v) {
        for (int i = at; i < 4 && v != 0; ++i) {
            const u128 s = u128(limbs[i]) + uint64_t(v);
            limbs[i] = uint64_t(s);
            v = (v >> 64) + (s >> 64);
        }
    };
    addAt(0, u128(a0) * b0);
    addAt(1, u128(a0) * b1);
    addAt(1, u128(a1) * b0);
    addAt(2, u128(a1) * b1);
    // Nineteen digits at a time until the product fits 128 bits.
    constexpr uint64_t kNineteen = 10000000000000000000ull;
    while (limbs[3] != 0 || limbs[2] != 0) {
        u128 rest = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 part = (rest << 64) | limbs[i];
            limbs[i] = uint64_t(part / kNineteen);
            rest = part % kNineteen;
        }
        exponent += 19;
    }
    return CutToBound((u128(limbs[1]) << 64) | limbs[0], exponent);
}

}  // namespace

Decimal Decimal::NotFinite(double value) {
    Decimal d;
    d.special_ = std::isnan(value) || std::isinf(value) ? value : HUGE_VAL;
    return d;
}

Decimal Decimal::Make(bool negative, u128 magnitude, int exponent) {
    Decimal d;
    magnitude = CutToBound(magnitude, exponent);
    d.units_ = negative ? -__int128(magnitude) : __int128(magnitude);
    d.exponent_ = magnitude == 0 ? 0 : exponent;
    return d;
}

Decimal::Decimal(double value) {
    if (!std::isfinite(value)) {
        special_ = value;
        return;
    }
    if (value == 0) return;
    const double magnitude = std::fabs(value);
    // Most amounts have a few decimals: the first k for which the value
    // times 10^k is a whole number d with d / 10^k reading back as the value
    // gives the shortest form. Below 10^15 only one such d can exist.
    if (magnitude < 1e15) {
        for (int k = 0; k <= 6; ++k) {
            const double scaled = magnitude * kExactPowers[k];
            if (scaled >= 1e15) break;
            const int64_t nearest = int64_t(scaled + 0.5);
            if (double(nearest) / kExactPowers[k] == magnitude) {
                units_ = nearest;
                if (value < 0) units_ = -units_;
                exponent_ = -k;
                return;
            }
        }
    }
    // Otherwise the shortest form std::to_chars writes: "d.ddde-XX".
    char text[40];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    const char* p = text;
    int fraction = 0;
    bool afterPoint = false;
    u128 m = 0;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        m = m * 10 + u128(*p - '0');
        if (afterPoint) ++fraction;
    }
    int exponent = 0;
    if (p < written.ptr) {
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, written.ptr, exponent);
    }
    *this = Make(value < 0, m, exponent - fraction);
}

Decimal Decimal::operator-() const {
    if (!IsFinite()) return NotFinite(-special_);
    Decimal d = *this;
    d.units_ = -units_;
    return d;
}

Decimal Decimal::operator+(const Decimal& other) const {
    if (!IsFinite() || !other.IsFinite()) return NotFinite(ToDouble() + other.ToDouble());
    if (units_ == 0) return other;
    if (other.units_ == 0) return *this;
    // The common case: amounts of the same decimals.
    if (exponent_ == other.exponent_) {
        const __int128 sum = units_ + other.units_;
        return Make(sum < 0, sum < 0 ? -u128(sum) : u128(sum), exponent_);
    }
    Decimal high = *this, low = other;
    if (high.exponent_ < low.exponent_) std::swap(high, low);
    int gap = high.exponent_ - low.exponent_;
    // The one with the higher exponent takes as many digits as it has room
    // for; digits of the other below what is left of that room are cut.
    u128 hm = high.Magnitude(), lm = low.Magnitude();
    const int room = gap <= kDigits && hm < kPowers[size_t(kDigits - gap)] ? gap : std::min(gap, kDigits - DigitsOf(hm));
    hm *= kPowers[size_t(room)];
    gap -= room;
    const int exponent = high.exponent_ - room;
    if (gap > 0) lm = gap > kDigits ? 0 : lm / kPowers[size_t(gap)];
    const __int128 sum = (high.units_ < 0 ? -__int128(hm) : __int128(hm)) + (low.units_ < 0 ? -__int128(lm) : __int128(lm));
    return Make(sum < 0, sum < 0 ? -u128(sum) : u128(sum), exponent);
}

Decimal Decimal::operator*(const Decimal& other) const {
    if (!IsFinite() || !other.IsFinite()) return NotFinite(ToDouble() * other.ToDouble());
    if (units_ == 0 || other.units_ == 0) return {};
    int exponent = exponent_ + other.exponent_;
    const u128 m = CutProduct(Magnitude(), other.Magnitude(), exponent);
    return Make((units_ < 0) != (other.units_ < 0), m, exponent);
}

Decimal Decimal::Shifted(int places) const {
    Decimal d = *this;
    if (d.units_ != 0) d.exponent_ += places;
    return d;
}

Decimal Decimal::DividedBy(const Decimal& divisor) const {
    if (!IsFinite() || !divisor.IsFinite() || divisor.units_ == 0) return NotFinite(ToDouble() / divisor.ToDouble());
    if (units_ == 0) return {};
    const u128 by = divisor.Magnitude();
    u128 quotient = Magnitude() / by, rest = Magnitude() % by;
    int exponent = exponent_ - divisor.exponent_;
    // Long division, as many digits at a time as the rest and the quotient
    // have room for, until the quotient has its 36 digits or ends.
    while (rest != 0 && quotient < kPowers[kDigits - 1]) {
        const int step = std::min(kDigits - DigitsOf(quotient), 38 - DigitsOf(rest));
        if (step <= 0) break;
        rest *= kPowers[size_t(step)];
        quotient = quotient * kPowers[size_t(step)] + rest / by;
        rest %= by;
        exponent -= step;
    }
    return Make((units_ < 0) != (divisor.units_ < 0), quotient, exponent);
}

Decimal Decimal::Rounded(int decimals) const {
    if (!IsFinite()) return *this;
    const int wanted = -(decimals < 0 ? DecimalPlaces : decimals);
    if (exponent_ >= wanted) return *this;
    const int cut = wanted - exponent_;
    const u128 m = Magnitude();
    // Past 37 digits the magnitude is below half a unit.
    u128 whole = 0;
    if (cut <= kDigits) {
        const u128 unit = kPowers[size_t(cut)];
        whole = m / unit + (m % unit >= unit / 2 ? 1 : 0);
    }
    return Make(units_ < 0, whole, wanted);
}

double Decimal::ToDouble() const {
    if (!IsFinite()) return special_;
    if (units_ == 0) return 0;
    const u128 m = Magnitude();
    double value = 0;
    if (m <= (u128(1) << 53) && exponent_ >= -22 && exponent_ <= 22) {
        // Both exact: one correctly rounded operation.
        value = exponent_ < 0 ? double(m) / kExactPowers[-exponent_] : double(m) * kExactPowers[exponent_];
    } else {
        char text[64];
        char* end = text + sizeof text - 16;
        char* p = end;
        for (u128 rest = m; rest != 0; rest /= 10) *--p = char('0' + int(rest % 10));
        const int digits = int(end - p);
        char* e = end;
        *e++ = 'e';
        e = std::to_chars(e, text + sizeof text, exponent_).ptr;
        const std::from_chars_result read = std::from_chars(p, e, value);
        // Out of a double's range: past its largest value, or below its least.
        if (read.ec == std::errc::result_out_of_range) value = digits + exponent_ > 0 ? HUGE_VAL : 0.0;
    }
    return units_ < 0 ? -value : value;
}

int Decimal::Sign() const {
    if (!IsFinite()) return special_ > 0 ? 1 : (special_ < 0 ? -1 : 0);
    return units_ > 0 ? 1 : (units_ < 0 ? -1 : 0);
}

}  // namespace qv
