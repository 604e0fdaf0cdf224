#pragma once
// Arithmetic between amounts as a person does it by hand: on the decimals
// shown, not on the binary fractions that hold them. Lines of 0.30 and 0.105
// total 0.405, which is 0.41 to the cent; added as doubles they make
// 0.40499999999999997, which rounds to 0.40. So each amount comes in as the
// shortest decimal that reads back as its double ("0.105", "19.99"), sums
// and products are exact, and the result is rounded once, half away from
// zero, where it is written. Doubles stay what amounts are stored and shown
// as.
//
//   MoneySum total;
//   for (const Line& line : lines) total += line.price;
//   const QString text = FormatMoneyGrouped(total.Money());
//
//   const Decimal base = Decimal(quantity) * Decimal(supplyPrice);
//   const double price = (base + base.Percent(markup)).Money();

namespace qv {

class Decimal {
public:
    constexpr Decimal() = default;
    // The shortest decimal that reads back as `value`: 0.1 is one tenth, not
    // 0.1000000000000000055... A value that is not finite (infinity, NaN)
    // stays so: whatever it takes part in is not finite either, and shows as
    // too large.
    explicit Decimal(double value);

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator-() const;
    Decimal operator*(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    // Times ten to the `places`: Shifted(-2) of a product with a percentage
    // is that percentage of the amount.
    Decimal Shifted(int places) const;
    // `percent` percent of the value: value x percent / 100.
    Decimal Percent(const Decimal& percent) const { return (*this * percent).Shifted(-2); }
    Decimal Percent(double percent) const { return Percent(Decimal(percent)); }
    // The quotient: exact where it ends within 36 digits, else cut there,
    // never rounded up, so that rounding it to money afterwards gives what
    // the exact quotient would. Dividing by zero gives a value that is not
    // finite.
    Decimal DividedBy(const Decimal& divisor) const;
    // Half away from zero to `decimals` decimals, DecimalPlaces by default.
    Decimal Rounded(int decimals = -1) const;

    // The double nearest to the value; infinity past what a double holds.
    double ToDouble() const;
    // The value rounded to money (DecimalPlaces decimals by default), as a
    // double: the amount to show, store and compare.
    double Money(int decimals = -1) const { return Rounded(decimals).ToDouble(); }

    bool IsFinite() const { return special_ == 0; }
    // -1, 0 or 1 (0 for NaN).
    int Sign() const;

private:
    static Decimal NotFinite(double value);
    static Decimal Make(bool negative, unsigned __int128 magnitude, int exponent);
    unsigned __int128 Magnitude() const { return units_ < 0 ? -static_cast<unsigned __int128>(units_) : units_; }

    __int128 units_ = 0;  // the value is units_ x 10^exponent_, |units_| below 10^37
    int exponent_ = 0;
    double special_ = 0;  // infinity or NaN for a value that is not finite
};

// A total of amounts: their exact decimal sum, rounded once where it is
// written. Lines of 0.30, 0.105 and 0.105 total 0.51, and a year of lines
// loses no cent to the additions.
class MoneySum {
public:
    void Add(double value) { sum_ += Decimal(value); }
    void Add(const Decimal& value) { sum_ += value; }
    MoneySum& operator+=(double value) {
        Add(value);
        return *this;
    }
    MoneySum& operator+=(const Decimal& value) {
        Add(value);
        return *this;
    }
    const Decimal& Sum() const { return sum_; }
    // The exact sum as the nearest double: to order totals by, not to show.
    double Value() const { return sum_.ToDouble(); }
    // The sum rounded to money (DecimalPlaces decimals by default).
    double Money(int decimals = -1) const { return sum_.Money(decimals); }

private:
    Decimal sum_;
};

}  // namespace qv
