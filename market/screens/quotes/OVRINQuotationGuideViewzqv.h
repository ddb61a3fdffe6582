#pragma once

#include "market/screens/quotes/OVRINQuotationGuideItemViewzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

// The guide of the first visit to the quote lists: it dims the whole screen, rings the
// settings button of the quote tab's title bar and shows the four list styles in a popup
// with an Examine and a close button. Nothing under it takes a touch while it shows.
// Either button fades it out and removes it; only then is it recorded as seen (the
// user-defaults key kQuotationListFirstAppearKey). Examine also opens the quote display
// settings, where the list style is chosen. The phone's back (Escape, Alt+Left) closes it
// as its close button does, and goes no further while it shows.
class OVRINQuotationGuideViewzqv : public platform::View {
    Q_OBJECT
public:
    // As large as the portrait screen.
    OVRINQuotationGuideViewzqv();

    // Fades the guide out, records it as seen and deletes it; with openSettings the quote
    // display settings are pushed on the visible navigation stack.
    void ovrin_hidden(bool openSettings);

    platform::View* editBackgroundView() const { return m_editBackgroundView; }
    platform::ImageView* editImageView() const { return m_editImageView; }
    platform::ImageView* popupImageView() const { return m_popupImageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINQuotationGuideItemViewzqv* item(int index) const;
    platform::Button* checkButton() const { return m_checkButton; }
    platform::Button* closeButton() const { return m_closeButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ovrin_setupViews();

    platform::View* m_editBackgroundView = nullptr;
    platform::ImageView* m_editImageView = nullptr;
    platform::ImageView* m_popupImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    OVRINQuotationGuideItemViewzqv* m_items[4] = {};
    platform::Button* m_checkButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
