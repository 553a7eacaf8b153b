#include "chartcolours.h"

#include <algorithm>
#include <cmath>

namespace {

double SrgbToLinear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& c) {
    return 0.2126 * SrgbToLinear(c.Red()) + 0.7152 * SrgbToLinear(c.Green()) +
           0.0722 * SrgbToLinear(c.Blue());
}

// a moved the fraction t of the way to b.
wxColour Mix(const wxColour& a, const wxColour& b, double t) {
    const auto channel = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(std::lround(x + (y - x) * t));
    };
    return wxColour(channel(a.Red(), b.Red()), channel(a.Green(), b.Green()),
                    channel(a.Blue(), b.Blue()));
}

// colour, moved toward black or white (whichever stands out more on background) just
// far enough to reach the contrast ratio.
wxColour WithContrast(const wxColour& colour, const wxColour& background, double ratio) {
    if (ContrastRatio(colour, background) >= ratio) {
        return colour;
    }
    const wxColour black(0, 0, 0);
    const wxColour white(255, 255, 255);
    const wxColour& extreme =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    for (int step = 1; step < 20; ++step) {
        const wxColour mixed = Mix(colour, extreme, step / 20.0);
        if (ContrastRatio(mixed, background) >= ratio) {
            return mixed;
        }
    }
    return extreme;
}

bool IsDark(const wxColour& background) {
    return ContrastRatio(wxColour(255, 255, 255), background) >
           ContrastRatio(wxColour(0, 0, 0), background);
}

} // namespace

wxColour SeriesColour(int index, const wxColour& background) {
    static const wxColour Light[SeriesCount] = {
        wxColour(0x1f, 0x5f, 0xb4), wxColour(0xc8, 0x5a, 0x00), wxColour(0x00, 0x80, 0x60),
        wxColour(0x9a, 0x2f, 0x8a)};
    static const wxColour Dark[SeriesCount] = {
        wxColour(0x5c, 0xa8, 0xff), wxColour(0xff, 0xa2, 0x3e), wxColour(0x4f, 0xd1, 0xa5),
        wxColour(0xe5, 0x8a, 0xd8)};
    const int slot = ((index % SeriesCount) + SeriesCount) % SeriesCount;
    return WithContrast((IsDark(background) ? Dark : Light)[slot], background, 3.0);
}

double ContrastRatio(const wxColour& a, const wxColour& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ChartColours ChartColoursFor(const wxColour& background, const wxColour& foreground) {
    const wxColour white(255, 255, 255);
    const wxColour black(0, 0, 0);
    const bool dark = IsDark(background);
    ChartColours colours;
    colours.background = background;
    colours.text =
        WithContrast(foreground.IsOk() ? foreground : (dark ? white : black), background, 4.5);
    colours.grid = Mix(background, colours.text, 0.15);
    colours.balance = SeriesColour(0, background);
    colours.principal = colours.balance;
    colours.interest = SeriesColour(1, background);
    colours.plainBalance = WithContrast(Mix(background, colours.text, 0.6), background, 3.0);
    // Purple and green marks: neither blue nor orange, and told apart by shape as well.
    colours.rateChange = WithContrast(
        dark ? wxColour(0xd0, 0x9c, 0xff) : wxColour(0x7b, 0x3f, 0xa0), background, 3.0);
    colours.lumpSum = WithContrast(dark ? wxColour(0x6f, 0xd0, 0x83) : wxColour(0x1e, 0x7b, 0x34),
                                   background, 3.0);
    return colours;
}
