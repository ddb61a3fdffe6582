/*
 * Gathers quick Send taps into one gift message. Each counted tap raises m_clickCount and restarts
 * a single-shot timer; when it runs out, or the cell turns to another gift, send builds the
 * message, clears the combo and hands the message to sendMessageBlock. m_comboGift records which
 * gift was tapped, apart from m_model, because the cell may be given a new model while taps are
 * waiting. No tap counts until the gift rules are agreed to.
 */
#include "live/screens/gift/OVRINZegoLiveGiftCell.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "live/screens/chatlist/LiveChatMetrics.h"
#include "live/screens/gift/GiftMetrics.h"
#include "live/screens/gift/OVRINZegoLiveGiftRulesAlert.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QTimer>
#include <QUrl>

using namespace live_chat_m;

OVRINZegoLiveGiftCell::OVRINZegoLiveGiftCell() {
    contentView()->setCornerRadius(kCellRadius);
    contentView()->setClipsToBounds(true);
    m_iconImageView = new platform::ImageView;
    m_iconImageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    contentView()->addSubview(m_iconImageView);
    m_nameLabel = new platform::Label;
    m_nameLabel->setFont(platform::Fonts::system(live_gift_metrics::kZegoLiveGiftCellNameLabelFont, platform::FontWeight::Medium));
    m_nameLabel->setTextColor(cellNameColour());
    m_nameLabel->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_nameLabel);
    m_priceLabel = new platform::Label;
    m_priceLabel->setFont(platform::Fonts::system(live_gift_metrics::kZegoLiveGiftCellPriceLabelFont));
    m_priceLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().live.giftPrice);
    m_priceLabel->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_priceLabel);
    m_sendButton = new platform::Button;
    m_sendButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Send")));
    m_sendButton->setTitleColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_sendButton->setFont(platform::Fonts::system(live_gift_metrics::kZegoLiveGiftCellSendButtonFont, platform::FontWeight::Medium));
    m_sendButton->setBackgroundColor(sendColour());
    m_sendButton->setHidden(true);
    m_sendButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([this] { sendButtonClicked(); }));
    contentView()->addSubview(m_sendButton);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { send(); });
}

OVRINZegoLiveGiftCell::~OVRINZegoLiveGiftCell() = default;

// Four cells share the screen's shorter side, so the size is the same in portrait and landscape. A
// side of 380 gives (380 - 20) / 4 = 90.
QSizeF OVRINZegoLiveGiftCell::itemSize() { return QSizeF((qj_shorterSide() - 2 * kSheetInset) / 4, kSheetItemHeight); }

// Read from the user defaults at each call, so agreeing in one cell holds for the others too.
bool OVRINZegoLiveGiftCell::haveAgreedSendGiftRule() {
    return platform::UserDefaults::standard().boolean(kAgreeLiveGiftRuleKey);
}

bool OVRINZegoLiveGiftCell::comboWaiting() const { return m_timer->isActive() && m_clickCount > 0; }

void OVRINZegoLiveGiftCell::setModel(const OVRINZegoLiveGiftModel& model) {
    // Must run before m_model changes hands. Setting the same gift again, as a refresh of the
    // sheet might, leaves the combo running.
    if (comboWaiting() && m_comboGift && m_comboGift->id != model.id)
        send();
    m_model = model;
    m_iconImageView->setImageUrl(QUrl(model.icon));
    m_priceLabel->setText(OVRINQuotationUtilzqv::currencyString(model.amount));
    // The name label's text depends on both the model and the selection, so the current selection
    // is applied again to the new gift.
    setSelected(isSelected());
}

// Reads m_model for the label, which is why setModel stores the model before calling this.
void OVRINZegoLiveGiftCell::setSelected(bool selected) {
    platform::CollectionViewCell::setSelected(selected);
    contentView()->setBackgroundColor(selected ? selectedCellColour() : QColor(Qt::transparent));
    m_nameLabel->setText(selected ? OVRINQuotationUtilzqv::currencyString(m_model.amount) : m_model.name);
    m_sendButton->setHidden(!selected);
}

void OVRINZegoLiveGiftCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    const int w = contentView()->width();
    m_iconImageView->setGeometry(0, kCellIconTop, w, kCellIconHeight);
    const int nameTop = kCellIconTop + kCellIconHeight + kCellNameGap;
    m_nameLabel->setGeometry(0, nameTop, w, kCellNameHeight);
    const int priceTop = nameTop + kCellNameHeight + kCellPriceGap;
    m_priceLabel->setGeometry(0, priceTop, w, kCellPriceHeight);
    // Send lies over the price line and reaches down to the cell's edge: in a cell 106 high it
    // starts at 83 and is 23 high. That is why the selected cell shows the price in the name's
    // place.
    m_sendButton->setGeometry(0, priceTop, w, contentView()->height() - priceTop);
}

void OVRINZegoLiveGiftCell::sendButtonClicked() {
    if (!haveAgreedSendGiftRule()) {
        auto* alert = new OVRINZegoLiveGiftRulesAlert;
        // The agreement is stored before the method calls itself; otherwise the second call would
        // open the alert again. The tap that opened the alert thus becomes the first tap of the
        // combo.
        alert->continueBlock = platform::guarded(this, [this] {
            platform::UserDefaults& defaults = platform::UserDefaults::standard();
            defaults.set(kAgreeLiveGiftRuleKey, true);
            defaults.synchronize();
            sendButtonClicked();
        });
        alert->showAlertViewStyleOnParentController(OVRINRouterzqv::currentViewController());
        alert->countdown();
        return;
    }
    m_timer->stop();
    ZQHDeviceInfo::triggerUIImpactFeedbackGenerator();
    // Taps still waiting for another gift go out first. The new gift is stored after that, because
    // send clears m_comboGift.
    if (!m_comboGift || m_comboGift->id != m_model.id) {
        if (m_clickCount > 0)
            send();
        m_comboGift = m_model;
    }
    ++m_clickCount;
    m_timer->start(kComboWindow);
}

// Reached from the timer, from a change of gift or from outside. Count and gift are copied and
// cleared before the block runs, so a block that calls back into this cell finds nothing waiting
// and the same taps can't go out twice.
void OVRINZegoLiveGiftCell::send() {
    m_timer->stop();
    const qint64 count = m_clickCount;
    m_clickCount = 0;
    const OVRINZegoLiveGiftModel gift = m_comboGift.value_or(m_model);
    m_comboGift.reset();
    // With no taps waiting there is nothing to send, so an extra call does no harm.
    if (count < 1)
        return;
    // The message carries the gift's id and the number of taps, not its price: three taps make one
    // message with giftCount 3.
    OVRINChatMessageExtraModel extra;
    extra.giftCount = count;
    extra.giftId = gift.id;
    OVRINChatModelzqv message = OVRINChatModelzqv::ofType(chat_message_type::kGift);
    message.messageExtra = extra;
    if (sendMessageBlock)
        sendMessageBlock(message);
}
