#pragma once

// Hourly bars of a currency pair for the chart tests: a random walk with a slow swing,
// five decimals, wicks above and below the bodies, the same for the same seed.

#include "charts/core/model/OVRINKLineDatazqv.h"

#include <cmath>
#include <random>

inline KLineBars chartBars(int count, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0.0, 0.0009);
    std::uniform_real_distribution<double> wick(0.0, 0.0007);
    KLineBars bars;
    double price = 1.0850;
    for (int i = 0; i < count; ++i) {
        auto bar = std::make_shared<OVRINKLineDatazqv>();
        const double open = price;
        price += step(gen) + 0.00008 * std::sin(i / 9.0);
        bar->openPrice = QString::number(open, 'f', 5);
        bar->closePrice = QString::number(price, 'f', 5);
        bar->highestPrice = QString::number(std::max(open, price) + wick(gen), 'f', 5);
        bar->lowestPrice = QString::number(std::min(open, price) - wick(gen), 'f', 5);
        bar->newvol = 200 + (i * 37) % 500;
        bar->setTime(1.7e12 + i * 3600000.0);
        bars.append(bar);
    }
    return bars;
}
