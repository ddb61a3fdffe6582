#include "market/core/socket/MarketMessageReader.h"

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cstring>
#include <utility>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using simdjson::ondemand::json_type;
using simdjson::ondemand::value;

// Widens ASCII bytes into the characters at d. Four or more are widened four or eight at
// a time, the last group overlapping the one before where the size is no multiple.
void widenAscii(QChar* d, std::string_view text) {
    const size_t size = text.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    if (size >= 8) {
        auto widen8 = [&](size_t at) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text.data() + at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + at), _mm_unpacklo_epi8(bytes, zero));
        };
        for (size_t i = 0; i + 8 < size; i += 8)
            widen8(i);
        widen8(size - 8);
        return;
    }
    if (size >= 4) {
        auto widen4 = [&](size_t at) {
            quint32 four;
            std::memcpy(&four, text.data() + at, sizeof four);
            const __m128i chars = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + at), chars);
        };
        widen4(0);
        widen4(size - 4);
        return;
    }
#endif
    for (size_t i = 0; i < size; ++i)
        d[i] = QChar(uchar(text[i]));
}

// Writes text of ASCII characters only into the field, reusing its storage while the field
// is its only holder; a field somebody else holds is left alone when it is equal already.
void assignAscii(QString& out, std::string_view text) {
    const auto size = qsizetype(text.size());
    if (out.size() == size && !out.isNull()) {
        if (out.isDetached()) {
            widenAscii(out.data(), text);
            return;
        }
        const QChar* d = out.constData();
        qsizetype i = 0;
        while (i < size && d[i].unicode() == uchar(text[size_t(i)]))
            ++i;
        if (i == size)
            return;
    }
    if (!out.isDetached())
        out = QString();
    out.resize(size);
    widenAscii(out.data(), text);
}

// The same for any UTF-8 text.
void assignText(QString& out, std::string_view text) {
    bool ascii = true;
    for (char c : text)
        ascii &= uchar(c) < 0x80;
    if (!ascii) {
        out = QString::fromUtf8(text.data(), qsizetype(text.size()));
        return;
    }
    assignAscii(out, text);
}

std::string_view trimmed(std::string_view token) {
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' || token.back() == '\r'))
        token.remove_suffix(1);
    return token;
}

// A text field: strings as they are, numbers as written; anything else empties it.
void readText(value& field, QString& out) {
    json_type type;
    if (field.type().get(type) != simdjson::SUCCESS) {
        out = QString();
        return;
    }
    std::string_view text;
    if (type == json_type::string && field.get_string().get(text) == simdjson::SUCCESS) {
        assignText(out, text);
    } else if (type == json_type::number) {
        assignText(out, trimmed(field.raw_json_token()));
    } else {
        out = QString();
    }
}

// A number field: numbers, and texts holding a number; anything else gives 0.
double readNumber(value& field) {
    json_type type;
    if (field.type().get(type) != simdjson::SUCCESS)
        return 0;
    if (type == json_type::number) {
        double number = 0;
        return field.get_double().get(number) == simdjson::SUCCESS ? number : 0;
    }
    std::string_view text;
    if (type == json_type::string && field.get_string().get(text) == simdjson::SUCCESS)
        return QByteArrayView(text.data(), qsizetype(text.size())).toDouble();
    return 0;
}

// A field of a flat object as the quick scan finds it: a string with no escapes in it, or
// a number, as written.
struct PlainField {
    bool string;
    std::string_view text;
};

// A field as the scan finds it; left unset until the scan reaches it.
struct PlainEntry {
    std::string_view key;
    PlainField field;
};

// The scan lets through plain ASCII only.
void readText(const PlainField& field, QString& out) { assignAscii(out, field.text); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return char(c - '0') >= 0 && char(c - '0') <= 9; }

double readNumber(const PlainField& field) {
    if (field.string)
        return QByteArrayView(field.text.data(), qsizetype(field.text.size())).toDouble();
    // A whole number of up to 15 digits (a time in milliseconds) is exact as a double: it
    // is summed digit by digit, which gives what the general reading below gives.
    if (!field.text.empty() && field.text.size() <= 15) {
        qint64 whole = 0;
        size_t i = 0;
        for (; i < field.text.size() && isDigit(field.text[i]); ++i)
            whole = whole * 10 + (field.text[i] - '0');
        if (i == field.text.size())
            return double(whole);
    }
    // As the full parser: a number out of a double's range gives 0.
    double number = 0;
    if (std::from_chars(field.text.data(), field.text.data() + field.text.size(), number).ec != std::errc())
        return 0;
    return number;
}

const char* skipSpace(const char* p, const char* end) {
    while (p < end && isSpace(*p))
        ++p;
    return p;
}

// A string of plain ASCII without escapes from its opening quote at p; past its closing
// quote, or null.
const char* plainString(const char* p, const char* end, std::string_view& text) {
    if (p == end || *p != '"')
        return nullptr;
    // What a byte is inside a string: 0 a plain character, 1 the closing quote, 2 anything
    // the scan leaves to the full parser (controls, escapes, beyond ASCII).
    static constexpr auto kinds = [] {
        std::array<uchar, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[size_t(c)] = c == '"' ? 1 : (c < 0x20 || c >= 0x80 || c == '\\') ? 2 : 0;
        return table;
    }();
    const char* const start = ++p;
    while (p < end && kinds[uchar(*p)] == 0)
        ++p;
    if (p == end || kinds[uchar(*p)] != 1)
        return nullptr;
    text = std::string_view(start, size_t(p - start));
    return p + 1;
}

const char* digits(const char* p, const char* end) {
    while (p < end && isDigit(*p))
        ++p;
    return p;
}

// A number of JSON's grammar at p; past it, or null.
const char* plainNumber(const char* p, const char* end, std::string_view& text) {
    const char* const start = p;
    if (p < end && *p == '-')
        ++p;
    if (p == end || !isDigit(*p))
        return nullptr;
    p = *p == '0' ? p + 1 : digits(p, end);
    if (p < end && *p == '.') {
        if (++p == end || !isDigit(*p))
            return nullptr;
        p = digits(p, end);
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        if (++p < end && (*p == '+' || *p == '-'))
            ++p;
        if (p == end || !isDigit(*p))
            return nullptr;
        p = digits(p, end);
    }
    text = std::string_view(start, size_t(p - start));
    return p;
}

// The bytes at p are the literal; past them, or null.
template <size_t N>
const char* expectLiteral(const char* p, const char* end, const char (&text)[N]) {
    constexpr size_t size = N - 1;
    if (!p || size_t(end - p) < size || std::memcmp(p, text, size) != 0)
        return nullptr;
    return p + size;
}

// A tick as the streams write it, {"s":"EURUSD","t":1700000000000,"a":"1.08532","b":"1.08520"}:
// these keys in this order, no spaces, plain strings and a whole number of milliseconds
// of up to 15 digits. False, the tick untouched, for a body written any other way.
bool readTickAsWritten(std::string_view body, OVRINLatestQuotationModelzqv& tick) {
    const char* const end = body.data() + body.size();
    std::string_view code, time, ask, bid;
    const char* p = expectLiteral(body.data(), end, "{\"s\":");
    if (!p || !(p = plainString(p, end, code)) || !(p = expectLiteral(p, end, ",\"t\":")))
        return false;
    const char* const timeEnd = digits(p, end);
    time = std::string_view(p, size_t(timeEnd - p));
    if (time.empty() || time.size() > 15 || (time.size() > 1 && time.front() == '0'))
        return false;
    p = expectLiteral(timeEnd, end, ",\"a\":");
    if (!p || !(p = plainString(p, end, ask)) || !(p = expectLiteral(p, end, ",\"b\":")) ||
        !(p = plainString(p, end, bid)) || !(p = expectLiteral(p, end, "}")) || p != end)
        return false;
    qint64 milliseconds = 0;
    for (char c : time)
        milliseconds = milliseconds * 10 + (c - '0');
    assignAscii(tick.s, code);
    tick.t = double(milliseconds);
    assignAscii(tick.a, ask);
    assignAscii(tick.b, bid);
    return true;
}

// The fields of a body that is one object of at most `kPlainFields` fields, each value a
// string of plain ASCII without escapes or a number, keys alike (the market streams send
// nothing else); false for any other body, which the full parser then reads.
constexpr size_t kPlainFields = 8;

bool scanPlainFields(std::string_view body, PlainEntry (&fields)[kPlainFields], size_t& count) {
    const char* const end = body.data() + body.size();
    const char* p = skipSpace(body.data(), end);
    count = 0;
    if (p == end || *p != '{')
        return false;
    p = skipSpace(p + 1, end);
    if (p < end && *p == '}') {
        ++p;
    } else {
        while (true) {
            if (count == kPlainFields)
                return false;
            auto& [key, field] = fields[count++];
            if (!(p = plainString(p, end, key)))
                return false;
            p = skipSpace(p, end);
            if (p == end || *p != ':')
                return false;
            p = skipSpace(p + 1, end);
            field.string = p < end && *p == '"';
            if (!(p = field.string ? plainString(p, end, field.text) : plainNumber(p, end, field.text)))
                return false;
            p = skipSpace(p, end);
            if (p == end)
                return false;
            if (*p == '}') {
                ++p;
                break;
            }
            if (*p != ',')
                return false;
            p = skipSpace(p + 1, end);
        }
    }
    return skipSpace(p, end) == end;
}

} // namespace

struct MarketMessageReader::Parser {
    simdjson::ondemand::parser parser;
    std::vector<char> buffer; // the body with the padding the parser reads past its end

    // Iterates the fields of the body's object; false when the body is no JSON object.
    template <class OnField>
    bool forEachField(QByteArrayView body, OnField onField) {
        // The bodies the streams send are flat objects of short plain fields: those are read
        // by one scan; anything else goes through the full parser.
        PlainEntry plain[kPlainFields];
        size_t plainCount = 0;
        if (scanPlainFields(std::string_view(body.data(), size_t(body.size())), plain, plainCount)) {
            for (size_t i = 0; i < plainCount; ++i)
                onField(plain[i].key, plain[i].field);
            return true;
        }
        const size_t size = size_t(body.size());
        if (buffer.size() < size + simdjson::SIMDJSON_PADDING)
            buffer.resize(size + simdjson::SIMDJSON_PADDING);
        if (size)
            std::memcpy(buffer.data(), body.data(), size);
        simdjson::ondemand::document document;
        if (parser.iterate(simdjson::padded_string_view(buffer.data(), size, buffer.size())).get(document))
            return false;
        simdjson::ondemand::object object;
        if (document.get_object().get(object))
            return false;
        for (auto result : object) {
            simdjson::ondemand::field field;
            std::string_view key;
            if (std::move(result).get(field) || field.unescaped_key().get(key))
                return false;
            onField(key, field.value());
        }
        return true;
    }

    template <class Model, size_t N>
    bool read(QByteArrayView body, Model& model, const std::array<std::pair<char, QString Model::*>, N>& texts,
              std::pair<char, double Model::*> time);
};

MarketMessageReader::MarketMessageReader() : m_parser(std::make_unique<Parser>()) {}

MarketMessageReader::~MarketMessageReader() = default;

// Reads the text fields (one-letter keys) and the time field (when it has a member) of a
// body; what the body lacks is emptied.
template <class Model, size_t N>
bool MarketMessageReader::Parser::read(QByteArrayView body, Model& model,
                                       const std::array<std::pair<char, QString Model::*>, N>& texts,
                                       std::pair<char, double Model::*> time) {
    std::array<bool, N> seen{};
    bool timeSeen = false;
    const bool ok = forEachField(body, [&](std::string_view key, auto& field) {
        if (key.size() != 1)
            return;
        for (size_t i = 0; i < N; ++i) {
            if (key[0] == texts[i].first) {
                readText(field, model.*(texts[i].second));
                seen[i] = true;
                return;
            }
        }
        if (time.second && key[0] == time.first) {
            model.*(time.second) = readNumber(field);
            timeSeen = true;
        }
    });
    for (size_t i = 0; i < N; ++i)
        if (!seen[i])
            model.*(texts[i].second) = QString();
    if (time.second && !timeSeen)
        model.*(time.second) = 0;
    return ok;
}

bool MarketMessageReader::readTick(QByteArrayView body, OVRINLatestQuotationModelzqv& tick) {
    using Tick = OVRINLatestQuotationModelzqv;
    static constexpr std::array<std::pair<char, QString Tick::*>, 3> kTexts{
        {{'s', &Tick::s}, {'a', &Tick::a}, {'b', &Tick::b}}};
    if (readTickAsWritten(std::string_view(body.data(), size_t(body.size())), tick))
        return true;
    return m_parser->read(body, tick, kTexts, std::pair<char, double Tick::*>{'t', &Tick::t});
}

bool MarketMessageReader::readRate(QByteArrayView body, OVRINLatestRateModelzqv& rate) {
    using Rate = OVRINLatestRateModelzqv;
    static constexpr std::array<std::pair<char, QString Rate::*>, 3> kTexts{
        {{'c', &Rate::c}, {'a', &Rate::a}, {'b', &Rate::b}}};
    return m_parser->read(body, rate, kTexts, std::pair<char, double Rate::*>{0, nullptr});
}
