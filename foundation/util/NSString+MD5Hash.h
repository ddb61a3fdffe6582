#pragma once

#include <QString>

// MD5 of the text's UTF-8 bytes up to the first zero byte, as 32 lower-case hex digits.
QString qj_md5String(const QString& text);
