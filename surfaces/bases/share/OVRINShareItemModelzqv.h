#pragma once

#include <QString>

// The share platforms, by their number.
enum class OVRINShareType : unsigned { Facebook = 0, Twitter = 1, Telegram = 2, WhatsApp = 3, Instagram = 4, More = 5 };

// One platform tile of the share panel: its caption, icon and whether it can be used on
// this device (asked each time).
class OVRINShareItemModelzqv {
public:
    explicit OVRINShareItemModelzqv(unsigned type = 0) { setType(type); }

    unsigned type() const { return m_type; }
    // Sets the caption and the icon name from the type; other numbers give empty ones.
    void setType(unsigned type);
    QString title() const { return m_title; }
    QString imageName() const { return m_imageName; }
    // Facebook, Telegram, WhatsApp and Instagram when their app can be opened by its
    // scheme; More always; Twitter and unknown numbers never.
    bool installed() const;

private:
    unsigned m_type = 0;
    QString m_title;
    QString m_imageName;
};
