#pragma once

#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
class View;
} // namespace platform

// The card under a USDT deposit for users who hold no coin yet: a coin icon, a title and
// a description, a button to where the coin can be bought and, under a line, a button
// that opens the tutorial video. The links stay with the amount page; the card only
// reports taps. Its title, description and buy text are kept encoded and decoded here
// (base64DecodeThenReversed); a text that does not decode shows empty.
class OVRINVashelCoinTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // The title as kept in the program (the encoded form of the text).
    static const QString& encodedTitle();

    std::function<void()> buyBlock;
    std::function<void()> videoBlock;

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Button* buyButton() const { return m_buyButton; }
    platform::Button* videoButton() const { return m_videoButton; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Button* m_buyButton = nullptr;
    platform::Button* m_videoButton = nullptr;
};
