#pragma once

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/model/OVRINZegoLiveGiftModel.h"
#include "platform/ui/list/CollectionViewCell.h"

#include <functional>
#include <optional>

class QTimer;
namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// One gift of the gift sheet: picture, name and price; selected, the price takes the
// name's place and Send shows. Send taps within half a second of each other make one
// combo, sent as one GIFT message with the number of taps. A combo belongs to the gift
// that was tapped: when the cell is given another gift, a combo still waiting is sent
// for its own gift at once.
class OVRINZegoLiveGiftCell : public platform::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString cellID = QStringLiteral("OVRINZegoLiveGiftCell");
    // Set once the user agreed to the gift rules (user defaults).
    static inline const QString kAgreeLiveGiftRuleKey = QStringLiteral("kAgreeLiveGiftRuleKey");

    OVRINZegoLiveGiftCell();
    ~OVRINZegoLiveGiftCell() override;

    static QSizeF itemSize();
    static bool haveAgreedSendGiftRule();

    std::function<void(const OVRINChatModelzqv& message)> sendMessageBlock;

    const OVRINZegoLiveGiftModel& model() const { return m_model; }
    void setModel(const OVRINZegoLiveGiftModel& model);
    void setSelected(bool selected) override;

    // Send: the rules alert the first time, else one more tap of the combo.
    void sendButtonClicked();
    // Sends the waiting combo now.
    void send();

    qint64 clickCount() const { return m_clickCount; }
    bool comboWaiting() const;
    platform::Button* sendButton() const { return m_sendButton; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }

protected:
    void layoutSubviews() override;

private:
    OVRINZegoLiveGiftModel m_model;
    // The gift the waiting combo's taps were for.
    std::optional<OVRINZegoLiveGiftModel> m_comboGift;
    qint64 m_clickCount = 0;
    QTimer* m_timer = nullptr;
    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Button* m_sendButton = nullptr;
};
