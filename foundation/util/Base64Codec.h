#pragma once

// Base64 on plain byte buffers, standard alphabet with "=" padding. The lengths marked
// in/out hold the output capacity on entry and the bytes written on return.

#include <cstddef>

// 4 x ceil(length / 3) characters, with room for a CR LF after every 72 of them.
std::size_t EstimateBas64EncodedDataSize(std::size_t inputLength);
// 3 x ceil(length / 4).
std::size_t EstimateBas64DecodedDataSize(std::size_t inputLength);

// Writes the encoding with a CR LF after every 72 characters (also after the last group
// when it completes a line); no terminating zero. False when the capacity is below the
// estimate.
bool Base64EncodeData(const void* input, std::size_t inputLength, char* output, std::size_t* ioOutputLength);

// Decodes, skipping blanks, line breaks and any other character outside the alphabet;
// the first "=" ends the input. A last group of two or three characters gives one or two
// bytes. False when the capacity is below the estimate.
bool Base64DecodeData(const void* input, std::size_t inputLength, void* output, std::size_t* ioOutputLength);
