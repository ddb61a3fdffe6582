#pragma once

// Bar series for the indicator tests: bars held by shared pointer like the chart holds
// them, changed in place for a live last bar.

#include "charts/core/engine/IndexBarSeries.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <random>

struct IndexTestBar {
    QString open, close, high, low;
    double volume = 0;
};

class IndexTestBars : public IndexBarSeries {
public:
    QList<std::shared_ptr<IndexTestBar>> bars;

    // Bars whose open, high, low and close are the given texts.
    void add(const QString& open, const QString& high, const QString& low, const QString& close, double volume = 0) {
        bars.append(std::make_shared<IndexTestBar>(IndexTestBar{open, close, high, low, volume}));
    }
    // A bar whose four prices are the same close.
    void addClose(double close, double volume = 0) {
        const QString text = QString::number(close, 'f', 5);
        add(text, text, text, text, volume);
    }

    qsizetype count() const override { return bars.size(); }
    const void* identity(qsizetype i) const override { return bars.at(i).get(); }
    QString price(qsizetype i, IndexBarField field) const override {
        const IndexTestBar& b = *bars.at(i);
        switch (field) {
        case IndexBarField::Open:
            return b.open;
        case IndexBarField::High:
            return b.high;
        case IndexBarField::Low:
            return b.low;
        default:
            return b.close;
        }
    }
    double volume(qsizetype i) const override { return bars.at(i)->volume; }
    std::shared_ptr<const void> retainBar(qsizetype i) const override { return bars.at(i); }

    // The script input rows of the row form: {open, close, high, low} texts per bar, and
    // the volume rows.
    QVariantList priceRows() const {
        QVariantList rows;
        for (const auto& b : bars)
            rows.append(QVariantMap{{"open", b->open}, {"close", b->close}, {"high", b->high}, {"low", b->low}});
        return rows;
    }
    QVariantList volumeRows() const {
        QVariantList rows;
        for (const auto& b : bars)
            rows.append(QVariantMap{{"volum", b->volume}});
        return rows;
    }

    // A random walk of n bars around 1.1 with five decimals, highs and lows around the
    // open and close, the same for the same seed.
    static IndexTestBars randomWalk(int n, unsigned seed) {
        IndexTestBars series;
        std::mt19937 gen(seed);
        std::normal_distribution<double> step(0.0, 0.0008);
        std::uniform_real_distribution<double> wick(0.0, 0.0006);
        std::uniform_real_distribution<double> vol(100, 5000);
        double price = 1.1;
        for (int i = 0; i < n; ++i) {
            const double open = price;
            price = std::max(0.5, price + step(gen));
            const double close = price;
            const double high = std::max(open, close) + wick(gen);
            const double low = std::min(open, close) - wick(gen);
            series.add(QString::number(open, 'f', 5), QString::number(high, 'f', 5), QString::number(low, 'f', 5),
                       QString::number(close, 'f', 5), std::round(vol(gen)));
        }
        return series;
    }
};
