#include "chat/screens/browser/OVRINChatPhotoBrowserQuoteViewzqv.h"

#include "chat/screens/browser/PhotoBrowserMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"

using namespace photo_browser_metrics;

OVRINChatPhotoBrowserQuoteViewzqv::OVRINChatPhotoBrowserQuoteViewzqv() { ovrin_setupViews(); }

void OVRINChatPhotoBrowserQuoteViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setGeometry(0, 0, int(qj_shorterSide() - 2 * kSideInset), int(kQuoteBarHeight));
    setBackgroundColor(Qt::white);
    setCornerRadius(kQuoteBarHeight / 2);
    setBorder(kQuoteBorder, OVRINThemeManagerzqv::sharedManager().chat.browserQuoteBorder);
    setClipsToBounds(true);

    auto* left = new platform::View;
    left->resize(int(kQuoteBarHeight), int(kQuoteBarHeight));
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_quote")));
    icon->setGeometry(5, 5, 30, 30);
    left->addSubview(icon);

    m_textField = new platform::TextField;
    m_textField->setLeftView(left);
    m_textField->setLeftViewMode(platform::FieldViewMode::Always);
    m_textField->setDelegate(this);
    m_textField->setTextColor(theme.titleColor);
    m_textField->setFont(platform::Fonts::system(photo_browser_metrics::kChatPhotoBrowserQuoteViewTextFieldFont));
    m_textField->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Message_Setting_Image_Quote")),
        platform::TextAttributes().withColor(theme.lightTitleColor).withFont(platform::Fonts::system(photo_browser_metrics::kChatPhotoBrowserQuoteViewSettingImageQuoteFont))));
    m_textField->setReturnKeyType(platform::ReturnKeyType::Send);
    addSubview(m_textField);
}

void OVRINChatPhotoBrowserQuoteViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    m_textField->setGeometry(rect());
}

bool OVRINChatPhotoBrowserQuoteViewzqv::shouldReturn(platform::TextField& field) {
    if (m_quoteBlock)
        m_quoteBlock(field.text());
    return true;
}
