#pragma once

// One card of the live banner: the cover filling the card, the kind tag (with a moving
// live animation for rooms on air), a dark fade at the bottom with the title and, for an
// announced broadcast, its start time and a Subscribe button.

#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingListModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <optional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// Posted after a subscription changed from a live card; the live list pages reload on it.
inline const QString kLivingSubscribeStatedChangedNotification = QStringLiteral("kLivingSubscribeStatedChangedNotification");

class OVRINHomeLivingCollectionCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINHomeLivingCollectionCellzqv(QWidget* parent = nullptr);

    LivingTagType type() const { return m_type; }
    void setType(LivingTagType type);
    const std::optional<OVRINLivingListModelzqv>& model() const { return m_model; }
    void setModel(const std::optional<OVRINLivingListModelzqv>& model);
    OVRINLivingBroadcastModelPtr broadcastModel() const { return m_broadcastModel; }
    void setBroadcastModel(const OVRINLivingBroadcastModelPtr& model);
    void layoutWithType(LivingTagType type, bool subscribed);
    void ovrin_subscribeAction();

    platform::ImageView* imageView() const { return m_imageView; }
    platform::View* tagView() const { return m_tagView; }
    platform::ImageView* tagImageView() const { return m_tagImageView; }
    platform::Label* tagLabel() const { return m_tagLabel; }
    platform::Label* titleLabel() const { return m_titleL; }
    platform::Label* timeLabel() const { return m_timeL; }
    platform::Button* subscribeButton() const { return m_subscribeB; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    void placeTexts();

    LivingTagType m_type = LivingTagType::LiveNow;
    bool m_subscribed = false;
    std::optional<OVRINLivingListModelzqv> m_model;
    OVRINLivingBroadcastModelPtr m_broadcastModel;
    platform::ImageView* m_imageView = nullptr;
    platform::View* m_tagView = nullptr;
    platform::ImageView* m_tagImageView = nullptr;
    platform::Label* m_tagLabel = nullptr;
    platform::View* m_blackCover = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_timeL = nullptr;
    platform::Button* m_subscribeB = nullptr;
};
