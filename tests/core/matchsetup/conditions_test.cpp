/*
 * Tests the conditions helpers: ratings from draws and their clamping, the texts for each rating,
 * climate ranges and weather gradients. It also tests the order in which draw_conditions takes
 * draws and reseeds. A local scripted struct stands in for random_source, so the test can see
 * where each reseed falls among the draws.
 */
#include "core/engine/conditions.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace bail::engine {
namespace {

// A scripted source: hands out the listed numbers and counts the reseeds.
struct scripted {
    // Values are taken from the front, so a test must list at least as many values as the code
    // draws.
    std::deque<double> values;
    int reseeds = 0;
    // Holds the value of taken at each reseed; {0, 1} means one reseed before any draw and one
    // after the first.
    std::vector<int> reseed_before{};  // number of draws taken at each reseed
    int taken = 0;
    double uniform() {
        double v = values.front();
        values.pop_front();
        ++taken;
        return v;
    }
    void reseed() {
        ++reseeds;
        reseed_before.push_back(taken);
    }
};

TEST(Conditions, RatingDrawsCountZeroAsOne) {
    struct Case {
        double u;
        int rating;
    } cases[] = {{0.0, 1}, {0.199, 1}, {0.2, 1}, {0.39, 1}, {0.4, 2}, {0.6, 3}, {0.79, 3}, {0.8, 4}, {0.9999, 4}};
    for (auto c : cases) EXPECT_EQ(rating_from_draw(c.u), c.rating) << c.u;
}

TEST(Conditions, RatingsOutsideOneToFourTakeTheNearerEnd) {
    EXPECT_EQ(clamp_rating(0), 1);
    EXPECT_EQ(clamp_rating(-3), 1);
    EXPECT_EQ(clamp_rating(2), 2);
    EXPECT_EQ(clamp_rating(9), 4);
    // A rating of 0 clamps to 1, so it gets rating 1's text.
    EXPECT_EQ(pitch_text(0), pitch_text(1));
}

TEST(Conditions, TextsOfTheFourRatings) {
    EXPECT_EQ(pitch_text(2), "Lots of cracks favouring spinners.");
    EXPECT_EQ(bounce_text(3),
              "Fairly even bounce with the odd one keeping low, should favour batsmen and bowlers equally.");
    EXPECT_EQ(outfield_text(4), "Very fast outfield");
    EXPECT_EQ(weather_text(3), "Fine and Sunny, perfect for the batsmen.");
    EXPECT_EQ(conditions_heading("Eden Gardens"), "Conditions in Eden Gardens:");
}

TEST(Conditions, TemperatureAndHumidityRangesIncludeBothEnds) {
    struct Case {
        int weather, t_lo, t_hi, h_lo, h_hi;
    } cases[] = {{1, 5, 20, 30, 50}, {2, 5, 20, 30, 50}, {3, 20, 32, 30, 70}, {4, 29, 40, 70, 90}};
    // Draws of 0.0 give the low end of each range and 0.99999 the high end; weathers 1 and 2 share
    // their ranges.
    for (auto c : cases) {
        auto lo = climate_from_draws(c.weather, 0.0, 0.0);
        auto hi = climate_from_draws(c.weather, 0.99999, 0.99999);
        EXPECT_EQ(lo.temperature, c.t_lo);
        EXPECT_EQ(hi.temperature, c.t_hi);
        EXPECT_EQ(lo.humidity, c.h_lo);
        EXPECT_EQ(hi.humidity, c.h_hi);
    }
    EXPECT_EQ(climate_text({27, 55}), "The temperature is 27 C with a humidity of 55%");
}

TEST(Conditions, GradientColoursByWeather) {
    EXPECT_EQ(weather_gradient(1).top, (rgb16{0, 0, 0}));
    EXPECT_EQ(weather_gradient(1).bottom, (rgb16{0xC568, 0xC568, 0xC568}));
    EXPECT_EQ(weather_gradient(3).top, (rgb16{0x0000, 0x8300, 0xFFFF}));
    EXPECT_EQ(weather_gradient(4).bottom, (rgb16{0xFFFF, 0xFE0C, 0x0000}));
}

TEST(Conditions, DrawOrderReseedsBeforeWeatherAndOutfieldAndKeepsTheGroundRatings) {
    // Weather takes 0.5, so floor(2.5) = 2; outfield takes 0.1 and gets 1. Temperature takes 0.0,
    // the low end (5) of weather 2, and humidity takes 0.99999, the high end (50).
    scripted rng{{0.5, 0.1, 0.0, 0.99999}};
    db::ground_rec g;
    g.pitch = 2;
    g.bounce = 7;  // out of range: taken as 4
    auto d = draw_conditions(rng, g);
    EXPECT_EQ(d.weather, 2);
    EXPECT_EQ(d.outfield, 1);
    // Pitch and bounce take no draws and come from the ground record, clamped into 1–4.
    EXPECT_EQ(d.pitch, 2);
    EXPECT_EQ(d.bounce, 4);
    EXPECT_EQ(d.temperature.temperature, 5);
    EXPECT_EQ(d.temperature.humidity, 50);
    EXPECT_EQ(rng.reseed_before, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace bail::engine
