// The day's conditions at the match ground: the weather and outfield draws,
// the sentences that describe the four ratings, the temperature and humidity
// line, and the two colours of the conditions window's gradient.
#pragma once

#include <cstdint>
#include <string>

#include "core/database/records.h"

namespace bail::engine {

// A rating of 1 to 4 from one uniform draw u in [0, 1): the whole part of
// 5 u, with 0 counted as 1 (so 1 comes twice as often as 2, 3 or 4).
int rating_from_draw(double u);

// A ground's pitch or bounce as the conditions take it: outside 1 to 4 it is
// the nearer of 1 and 4.
int clamp_rating(int rating);

std::string weather_text(int weather);
std::string pitch_text(int pitch);
std::string bounce_text(int bounce);
std::string outfield_text(int outfield);

// "Conditions in " + ground + ":"
std::string conditions_heading(const std::string& ground_name);

// Temperature and humidity from two further draws, by the weather.
struct climate {
    int temperature = 0;  // degrees C
    int humidity = 0;     // per cent
};
climate climate_from_draws(int weather, double r1, double r2);
// "The temperature is 27 C with a humidity of 55%"
std::string climate_text(const climate& c);

// The gradient behind the conditions: top and bottom colour as 16-bit
// channels (0x0000 to 0xFFFF), red, green, blue.
struct rgb16 {
    std::uint16_t red = 0, green = 0, blue = 0;
    bool operator==(const rgb16&) const = default;
};
struct gradient_colours {
    rgb16 top, bottom;
};
gradient_colours weather_gradient(int weather);

// Everything the conditions window shows and its OK stores.
struct day_conditions {
    int weather = 1, pitch = 1, bounce = 1, outfield = 1;
    climate temperature;
};

// The draws in their order: weather (after a reseed), outfield (after a
// second reseed), then the two climate draws from the running sequence. The
// source needs `uniform()` giving [0, 1) and `reseed()`.
template <class Random>
day_conditions draw_conditions(Random& rng, const db::ground_rec& ground) {
    day_conditions d;
    d.pitch = clamp_rating(ground.pitch);
    d.bounce = clamp_rating(ground.bounce);
    rng.reseed();
    d.weather = rating_from_draw(rng.uniform());
    rng.reseed();
    d.outfield = rating_from_draw(rng.uniform());
    const double r1 = rng.uniform();
    const double r2 = rng.uniform();
    d.temperature = climate_from_draws(d.weather, r1, r2);
    return d;
}

}  // namespace bail::engine
