#pragma once

// Base64 and percent encoding of texts.

#include <QByteArray>
#include <QString>

// The text's UTF-8 bytes in standard Base64, one line; a null text for an empty text.
QString qj_base64EncodedString(const QString& text);
// The bytes of the Base64 text, characters outside the alphabet skipped; a null
// QByteArray for an empty text or when nothing decodes.
QByteArray qj_base64DecodedData(const QString& text);
// The decoded bytes read as UTF-8; a null text when there are none or they are not UTF-8.
QString qj_base64DecodedString(const QString& text);

// Percent encoding for a query value: ASCII letters and digits, "-", ".", "_", "~", "/"
// and "?" stay, every other character is written as its UTF-8 bytes ("%2B", "%E4%B8%AD").
QString qj_stringByURLEncode(const QString& text);
// Percent decoding (UTF-8); "+" stays "+". A null text when a "%" is not followed by two
// hex digits or the bytes are not UTF-8.
QString qj_stringByURLDecode(const QString& text);
