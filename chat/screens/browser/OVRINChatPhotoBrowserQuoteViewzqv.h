#pragma once

#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <functional>

// The pill-shaped reply field at the bottom of the photo browser: the Send key hands the
// typed text (also when empty) to the quote block.
class OVRINChatPhotoBrowserQuoteViewzqv : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    OVRINChatPhotoBrowserQuoteViewzqv();

    platform::TextField* textField() const { return m_textField; }
    void setQuoteBlock(std::function<void(const QString& text)> block) { m_quoteBlock = std::move(block); }
    bool hasQuoteBlock() const { return bool(m_quoteBlock); }

    bool shouldReturn(platform::TextField& field) override;

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();

    platform::TextField* m_textField = nullptr;
    std::function<void(const QString&)> m_quoteBlock;
};
