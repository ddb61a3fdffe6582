#pragma once

// One card of the Community tab's top-three strip: avatar, the place in a badge at the
// top-right corner (its bottom-left corner rounded), nickname, a caption and the recent
// profit rate, on the place's tint. Without an entry it shows "--" and the placeholder
// avatar. The strip that holds it reacts to taps.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class OVRINLabelzqv;

class OVRINCommunityRankViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINCommunityRankViewzqv(qint64 rank);

    qint64 rank() const { return m_rank; }
    const std::optional<OVRINGeniusRankInfoModelzqv>& model() const { return m_model; }
    void setModel(const std::optional<OVRINGeniusRankInfoModelzqv>& model);

    // Card tints and badge colours, each list read at the rank itself (the first colour
    // when the rank is past the end).
    const QList<QColor>& bgColors() const;
    const QList<QColor>& rankColors() const;

    OVRINLabelzqv* rankLabel() const { return m_rankLabel; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* profitTextLabel() const { return m_profitTextLabel; }
    platform::Label* profitValueLabel() const { return m_profitValueLabel; }

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();
    QColor colorAt(const QList<QColor>& colors) const;

    qint64 m_rank = 0;
    std::optional<OVRINGeniusRankInfoModelzqv> m_model;
    platform::ImageView* m_iconImageView = nullptr;
    OVRINLabelzqv* m_rankLabel = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_profitTextLabel = nullptr;
    platform::Label* m_profitValueLabel = nullptr;
    mutable QList<QColor> m_bgColors;
    mutable QList<QColor> m_rankColors;
};
