/*
 * Converts between raw bytes and Base64 text in buffers the caller owns. Both coders first compare
 * the capacity with the matching estimate and return false before writing anything, so their loops
 * need no bounds checks. They share one alphabet, from which the decode table is built at compile
 * time.
 */
#include "foundation/util/Base64Codec.h"

#include <array>
#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kLine = 72;

// Inverse of kAlphabet: 'A' gives 0, '/' gives 63, and the bytes outside it give -1, '=' included.
constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kDecode = makeDecodeTable();

} // namespace

std::size_t EstimateBas64EncodedDataSize(std::size_t inputLength) {
    // This is the exact output size: 54 bytes give 72 characters and one CR LF, 74; 55 bytes give
    // 76 characters, so 74 + 4 = 78.
    const std::size_t e = 4 * ((inputLength + 2) / 3);
    return (e / kLine) * (kLine + 2) + e % kLine;
}

std::size_t EstimateBas64DecodedDataSize(std::size_t inputLength) {
    return 3 * ((inputLength + 3) / 4);
}

bool Base64EncodeData(const void* input, std::size_t inputLength, char* output, std::size_t* ioOutputLength) {
    const std::size_t needed = EstimateBas64EncodedDataSize(inputLength);
    if (*ioOutputLength < needed)
        return false;
    const auto* in = static_cast<const unsigned char*>(input);
    char* out = output;
    int onLine = 0;
    for (std::size_t i = 0; i < inputLength; i += 3) {
        const std::size_t left = inputLength - i;
        // Bytes missing from the last group count as zero instead of being read.
        const unsigned b0 = in[i], b1 = left > 1 ? in[i + 1] : 0, b2 = left > 2 ? in[i + 2] : 0;
        *out++ = kAlphabet[b0 >> 2];
        *out++ = kAlphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
        *out++ = left > 1 ? kAlphabet[((b1 & 0x0f) << 2) | (b2 >> 6)] : '=';
        *out++ = left > 2 ? kAlphabet[b2 & 0x3f] : '=';
        onLine += 4;
        // The equality test needs kLine to be a multiple of 4, the step of onLine.
        if (onLine == kLine) {
            *out++ = '\r';
            *out++ = '\n';
            onLine = 0;
        }
    }
    *ioOutputLength = std::size_t(out - output);
    return true;
}

bool Base64DecodeData(const void* input, std::size_t inputLength, void* output, std::size_t* ioOutputLength) {
    if (*ioOutputLength < EstimateBas64DecodedDataSize(inputLength))
        return false;
    const auto* in = static_cast<const unsigned char*>(input);
    auto* out = static_cast<unsigned char*>(output);
    unsigned group[4];
    int n = 0;
    for (std::size_t i = 0; i < inputLength; ++i) {
        // Tested before the lookup, which would skip '=' as -1 like a blank.
        if (in[i] == '=')
            break;
        const int v = kDecode[in[i]];
        if (v < 0)
            continue;
        group[n++] = unsigned(v);
        if (n == 4) {
            *out++ = static_cast<unsigned char>((group[0] << 2) | (group[1] >> 4));
            *out++ = static_cast<unsigned char>((group[1] << 4) | (group[2] >> 2));
            *out++ = static_cast<unsigned char>((group[2] << 6) | group[3]);
            n = 0;
        }
    }
    // A single leftover character has only 6 bits and gives no byte; "QUI=" leaves three and gives
    // "AB".
    if (n >= 2)
        *out++ = static_cast<unsigned char>((group[0] << 2) | (group[1] >> 4));
    if (n == 3)
        *out++ = static_cast<unsigned char>((group[1] << 4) | (group[2] >> 2));
    *ioOutputLength = std::size_t(out - static_cast<unsigned char*>(output));
    return true;
}
