/*
 * Pins the rounding and number-printing rules: halves go to the even neighbour, both for whole
 * numbers and at two decimals, ratios are rounded from their integer parts, two-decimal rounding
 * judges the decimal a double stands for rather than its binary value, and numbers print as short
 * plain decimals.
 */
#include "core/util/rounding.h"

#include <gtest/gtest.h>

#include "core/util/number_text.h"

namespace bail {
namespace {

TEST(Rounding, WholeNumbersTieToEven) {
    struct Case { double in, out; };
    for (auto c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{2.4999, 2},
                   Case{2.5001, 3}, Case{-0.5, 0}, Case{7, 7}})
        EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

TEST(Rounding, RatiosAreRoundedExactly) {
    struct Case { long long n, d; double out; };
    // 13/40 is exactly 0.325, a tie, so it goes to the even 0.32; 5/8 is 0.625 and goes down to
    // 0.62, while 3/8 at 0.375 goes up to 0.38.
    for (auto c : {Case{13, 40, 0.32}, Case{1, 8, 0.12}, Case{3, 8, 0.38}, Case{5, 8, 0.62}, Case{200, 3, 66.67},
                   Case{-13, 40, -0.32}, Case{1, 3, 0.33}, Case{25, 2, 12.5}, Case{0, 7, 0}})
        EXPECT_DOUBLE_EQ(round2_ratio(c.n, c.d), c.out) << c.n << "/" << c.d;
    EXPECT_EQ(round_ratio(5, 2), 2);
    EXPECT_EQ(round_ratio(7, 2), 4);
    // Whichever operand carries the sign, -5/2 and 5/-2 are both -2.5, which ties to the even -2.
    EXPECT_EQ(round_ratio(-5, 2), -2);
    EXPECT_EQ(round_ratio(5, -2), -2);
}

TEST(Rounding, TwoDecimalsJudgeTheDecimalValue) {
    // 0.325 and 2.675 are not exact in binary; the decimal they stand for decides.
    struct Case { double in, out; };
    // 1.005 ties to the even 1.00, and 9.995 ties to 10.00 because 999 hundredths is odd.
    for (auto c : {Case{0.325, 0.32}, Case{0.125, 0.12}, Case{0.375, 0.38}, Case{2.675, 2.68}, Case{1.005, 1.0},
                   Case{66.666666, 66.67}, Case{-0.125, -0.12}, Case{9.995, 10.0}, Case{12.5, 12.5},
                   Case{0.3250001, 0.33}})
        EXPECT_DOUBLE_EQ(round2(c.in), c.out) << c.in;
}

TEST(NumberText, ShortestPlainDecimal) {
    EXPECT_EQ(number_text(6.0), "6");
    EXPECT_EQ(number_text(5.5), "5.5");
    EXPECT_EQ(number_text(4.78f), "4.78");
    EXPECT_EQ(number_text(40.5f), "40.5");
    // At most seven significant digits, as 1/3 and 123456.78 show, with no exponent and no
    // trailing zeros.
    EXPECT_EQ(number_text(1.0 / 3), "0.3333333");
    EXPECT_EQ(number_text(-12.0), "-12");
    EXPECT_EQ(number_text(0.0001234567), "0.0001234567");
    EXPECT_EQ(number_text(123456.78), "123456.8");
    EXPECT_EQ(number_text(250), "250");
    EXPECT_EQ(rate_text(66.666666), "66.67");
    EXPECT_EQ(rate_text(12.5), "12.5");
    EXPECT_EQ(rate_text(50.0), "50");
    EXPECT_EQ(rate_text(0.325), "0.32");
}

TEST(NumberText, OversFromLegalBalls) {
    EXPECT_EQ(overs_text(0), "0.0");
    // Six legal balls make an over: 140 balls are 23 overs and 2 balls.
    EXPECT_EQ(overs_text(140), "23.2");
    EXPECT_EQ(overs_text(299), "49.5");
    EXPECT_EQ(overs_text(300), "50.0");
}

}  // namespace
}  // namespace bail
