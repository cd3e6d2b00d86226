/*
 * Turns uniform draws and a ground's ratings into what the conditions window shows: ratings of 1
 * to 4, a sentence for each rating, the temperature and humidity, and the gradient colours. Every
 * lookup clamps its rating first, so out-of-range values read as 1 or 4.
 */
#include "core/engine/conditions.h"

#include <cmath>

#include "core/util/number_text.h"

namespace bail::engine {

// Traced: u 0.1 gives floor 0.5 = 0, raised to 1; u 0.65 gives 3; u 0.99 gives 4.
int rating_from_draw(double u) {
    int r = static_cast<int>(std::floor(u * 5));
    if (r < 1) r = 1;
    if (r > 4) r = 4;  // u is below 1, so only a rounding slip gets here
    return r;
}

int clamp_rating(int rating) { return rating < 1 ? 1 : (rating > 4 ? 4 : rating); }

// A weather of 0 or 7 reads as rating 1 or 4, so the switch needs no error case.
std::string weather_text(int weather) {
    switch (clamp_rating(weather)) {
        case 1: return "Dark and Rainy, suitable for the quick bowlers.";
        case 2: return "Cloudy and Overcast, swing bowlers should dominate.";
        case 3: return "Fine and Sunny, perfect for the batsmen.";
        default: return "Hot and Humid, tiring conditions for players.";
    }
}

std::string pitch_text(int pitch) {
    switch (clamp_rating(pitch)) {
        case 1: return "Green top, will suit the quick bowlers.";
        case 2: return "Lots of cracks favouring spinners.";
        case 3: return "Somewhat even surface favouring batsmen and bowlers equally.";
        default: return "Very even surface with dead grass, will suit the batsmen.";
    }
}

std::string bounce_text(int bounce) {
    switch (clamp_rating(bounce)) {
        case 1: return "High bounce, fast bowlers should dominate.";
        case 2: return "Uneven bounce, difficult for batsmen.";
        case 3:
            return "Fairly even bounce with the odd one keeping low, "
                   "should favour batsmen and bowlers equally.";
        default: return "Perfect even bounce for playing strokes favouring the batsmen.";
    }
}

std::string outfield_text(int outfield) {
    switch (clamp_rating(outfield)) {
        case 1: return "Wet, very slow outfield.";
        case 2: return "Slow outfield.";
        case 3: return "Somewhat fast outfield.";
        default: return "Very fast outfield";
    }
}

std::string conditions_heading(const std::string& ground_name) { return "Conditions in " + ground_name + ":"; }

// One row per weather rating; a and b scale and shift the temperature draw, c and d the humidity
// draw.
climate climate_from_draws(int weather, double r1, double r2) {
    struct spread {
        double a, b, c, d;
    };
    static constexpr spread spreads[] = {
        {16, 5, 21, 30},   // dark and rainy
        {16, 5, 21, 30},   // cloudy
        {13, 20, 41, 30},  // fine and sunny
        {12, 29, 21, 70},  // hot and humid
    };
    // Traced for weather 3 with both draws 0.5: temperature floor(0.5 * 13 + 20) = 26, humidity
    // floor(0.5 * 41 + 30) = 50. With draws in [0, 1), weather 1 gives 5 to 20 C and 30 to 50%.
    const spread& s = spreads[clamp_rating(weather) - 1];
    return {static_cast<int>(std::floor(r1 * s.a + s.b)), static_cast<int>(std::floor(r2 * s.c + s.d))};
}

// Both numbers are whole, as the floors in climate_from_draws make them.
std::string climate_text(const climate& c) {
    return "The temperature is " + number_text(c.temperature) + " C with a humidity of " + number_text(c.humidity) +
           "%";
}

// Clamped like the texts, so any weather value gets a gradient.
gradient_colours weather_gradient(int weather) {
    switch (clamp_rating(weather)) {
        case 1: return {{0x0000, 0x0000, 0x0000}, {0xC568, 0xC568, 0xC568}};
        case 2: return {{0x8AD0, 0x8AD0, 0x8AD0}, {0xFFFF, 0xFFFF, 0xFFFF}};
        case 3: return {{0x0000, 0x8300, 0xFFFF}, {0x0000, 0xFFFF, 0xFFFF}};
        default: return {{0xFFFF, 0x8AD0, 0x0000}, {0xFFFF, 0xFE0C, 0x0000}};
    }
}

}  // namespace bail::engine
