#pragma once

// One point of the minute chart's average line.
struct OVRINMATimeModelzqv {
    double price = 0;

    static OVRINMATimeModelzqv modelWithPrice(double price) { return {price}; }
    double ggTimeAveragePrice() const { return price; }
};
