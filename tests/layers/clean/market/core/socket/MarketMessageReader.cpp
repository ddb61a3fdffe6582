// Hex that is data, not a colour: the reader's ASCII bound.
bool isAscii(unsigned char c) { return c < 0x80; }
