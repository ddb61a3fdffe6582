#pragma once

#include "market/core/model/OVRINLatestQuotationModelzqv.h"
#include "market/core/model/OVRINLatestRateModelzqv.h"

#include <QByteArrayView>
#include <memory>

// Reads the JSON bodies of the market streams straight from the received bytes into
// models the caller keeps and reuses: a text field keeps its storage when nobody else
// holds it, and is left alone when the value did not change. Keys may come in any order;
// unknown keys are skipped; a number where a text is expected is taken as written, a text
// where the time is expected is read as a number; a missing key leaves the field empty
// (0 for the time). Not for sharing between threads.
class MarketMessageReader {
public:
    MarketMessageReader();
    ~MarketMessageReader();
    MarketMessageReader(const MarketMessageReader&) = delete;
    MarketMessageReader& operator=(const MarketMessageReader&) = delete;

    // False, leaving the model in an unspecified state, when the body is not a JSON object.
    [[nodiscard]] bool readTick(QByteArrayView body, OVRINLatestQuotationModelzqv& tick);
    [[nodiscard]] bool readRate(QByteArrayView body, OVRINLatestRateModelzqv& rate);

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
};
