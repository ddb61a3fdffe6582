#pragma once

// The playback chat's rows: the sender's name and a colon, then the message starting on
// the same first line right after the name and wrapping under it at the full width. Three
// classes differ only in the badges in front of the name: none (this one), the level
// badge (tag cell) or the level and genius badges (tag-and-master cell). Each class also
// sizes its rows: the text measured at the row width with the name's indent.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "platform/ui/view/AttributedString.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QSize>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINLivingChatroomNormalCollectionViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // The room for badges in front of the name.
    static constexpr double kBadgeSpace = 0;
    static QSize ovrin_itemSizeWithModel(const OVRINChatModelzqv& model) { return itemSize(model, kBadgeSpace); }

    // Fills the row; none leaves it as it was.
    void setModel(const std::optional<OVRINChatModelzqv>& model);
    const std::optional<OVRINChatModelzqv>& model() const { return m_model; }

    platform::Label* nickNameL() const { return m_nickNameL; }
    platform::Label* contentL() const { return m_contentL; }

    // The message text with line spacing 3 and its first line indented: a custom
    // expression shows as a space and its 15-point image.
    static platform::AttributedString ovrin_handleChatCellText(const QString& content, double indent);
    // The name and colon, and its width in the 13-point system font.
    static QString nameText(const OVRINChatModelzqv& model);
    static double nameWidth(const QString& name);

protected:
    static QSize itemSize(const OVRINChatModelzqv& model, double badgeSpace);
    void ovrin_onInitViews() override;
    void ovrin_pqd_onLayoutSuviews() override;
    void layoutSubviews() override {
        OVRINBaseTableViewCellzqv::layoutSubviews();
        ovrin_pqd_onLayoutSuviews();
    }
    virtual double badgeSpace() const { return kBadgeSpace; }
    // Badges and the name's place; the base shows no badge.
    virtual void fillBadges(const OVRINChatModelzqv& model) { Q_UNUSED(model); }
    virtual void layoutBadges();

    std::optional<OVRINChatModelzqv> m_model;
    platform::Label* m_nickNameL = nullptr;
    platform::Label* m_contentL = nullptr;
};

// The level badge (25 x 15) in front of the name; a level without a badge keeps the space.
class OVRINLivingChatroomTagCollectionViewCellzqv : public OVRINLivingChatroomNormalCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINLivingChatroomNormalCollectionViewCellzqv::OVRINLivingChatroomNormalCollectionViewCellzqv;

    static constexpr double kBadgeSpace = 30;
    static QSize ovrin_itemSizeWithModel(const OVRINChatModelzqv& model) { return itemSize(model, kBadgeSpace); }

    platform::ImageView* levelImageV() const { return m_levelImageV; }

protected:
    void ovrin_onInitViews() override;
    double badgeSpace() const override { return kBadgeSpace; }
    void fillBadges(const OVRINChatModelzqv& model) override;
    void layoutBadges() override;

    platform::ImageView* m_levelImageV = nullptr;
};

// The level badge and the genius badge in front of the name.
class OVRINLivingChatroomTagAndMasterCollectionViewCellzqv : public OVRINLivingChatroomNormalCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINLivingChatroomNormalCollectionViewCellzqv::OVRINLivingChatroomNormalCollectionViewCellzqv;

    static constexpr double kBadgeSpace = 60;
    static QSize ovrin_itemSizeWithModel(const OVRINChatModelzqv& model) { return itemSize(model, kBadgeSpace); }

    platform::ImageView* tagImageView() const { return m_tagImageView; }
    platform::ImageView* masterImageView() const { return m_masterImageView; }

protected:
    void ovrin_onInitViews() override;
    double badgeSpace() const override { return kBadgeSpace; }
    void fillBadges(const OVRINChatModelzqv& model) override;
    void layoutBadges() override;

    platform::ImageView* m_tagImageView = nullptr;
    platform::ImageView* m_masterImageView = nullptr;
};
