// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qttheme.hpp"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Larger over smaller makes the order of the arguments irrelevant. The 0.05 keeps black from
    // dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double minimum) {
    if (contrastRatio(wanted, background) >= minimum)
        return wanted;
    // Move the lightness away from the background's in small steps; the hue
    // and saturation stay, so blue stays blue on a dark window.
    const bool lighter = luminance(background) < 0.18;
    const QColor hsl = wanted.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    float lightness = hsl.lightnessF();
    // A hundred steps of 0.01 span the whole lightness range, so the search gets to the white or
    // black end from any start; the clamp holds it there.
    for (int step = 0; step < 100; ++step) {
        lightness = std::clamp(lightness + (lighter ? 0.01F : -0.01F), 0.0F, 1.0F);
        const QColor candidate = QColor::fromHslF(hue, saturation, lightness).toRgb();
        if (contrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    // Reached when the background allows no such contrast: at luminance 0.18 even white gives only
    // 1.05 / 0.23, about 4.6, so a minimum of 7 ends here, below what was asked.
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

// A tie goes to black.
QColor textOn(const QColor& fill) {
    return contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

} // namespace ostrel
