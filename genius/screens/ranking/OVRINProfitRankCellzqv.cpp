/*
 * Builds one row and refills it when it is reused. The constraints run as a chain from each side,
 * medal, avatar and name from the left, reward and profit from the right, so a view has to be
 * created after the one it hangs on. setModel picks one of three looks (podium, plain number, no
 * place) and takes away an earlier band before it writes the texts. The reward column's metrics
 * are also used by OVRINProfitRankHeaderViewzqv, so changing them moves its captions too.
 */
#include "genius/screens/ranking/OVRINProfitRankCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace parts = ranking_parts;

// The colour each of the first three places' band starts from.
const QColor kProfitRankBands[] = {GeniusColours().profitFirstBand, GeniusColours().profitSecondBand, GeniusColours().profitThirdBand};

} // namespace

OVRINProfitRankCellzqv::OVRINProfitRankCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINProfitRankCellzqv::ovrin_onInitViews() {
    using namespace genius_ranking_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();

    // The place: its picture for the first three, else its number centred on the picture's place.
    m_medal = new platform::ImageView;
    m_medal->setObjectName(QStringLiteral("profitMedal"));
    ovrin_add(content, m_medal);
    ovrin_makeLayouts(m_medal, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kProfitRankCellPlaceLeft);
        make.centerY().equalTo(content);
        make.size().equalTo(QSize(kProfitRankCellPlace, kProfitRankCellPlace));
    });
    m_rank = parts::label(QString(), parts::numberFont(parts::kNumberRegular, kProfitRankCellRankFont), theme.titleColor,
                          Qt::AlignHCenter);
    m_rank->setObjectName(QStringLiteral("profitPlace"));
    m_rank->setAdjustsFontSizeToFitWidth(true);
    m_rank->setMinimumScaleFactor(kProfitRankCellMinimumScale);
    ovrin_add(content, m_rank);
    // Centred on the medal but with a width of its own, so number and picture share one spot and
    // setModel just switches which of them is hidden.
    ovrin_makeLayouts(m_rank, [this, content](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_medal);
        make.centerY().equalTo(content);
        make.width().equalTo(kProfitRankCellNumberWidth);
    });

    m_avatar = new platform::ImageView(platform::Images::named(QLatin1String(parts::kAvatarPlaceholder)));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side makes a circle, and the clip is needed because an aspect fill picture can
    // reach past the square.
    m_avatar->setCornerRadius(kProfitRankCellAvatar / 2.0);
    m_avatar->setClipsToBounds(true);
    ovrin_add(content, m_avatar);
    ovrin_makeLayouts(m_avatar, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_medal).right).offset(kProfitRankCellGap);
        make.centerY().equalTo(content);
        make.size().equalTo(QSize(kProfitRankCellAvatar, kProfitRankCellAvatar));
    });

    // The bonus in its column at the right, the profit just before it.
    m_reward = parts::label(QString(), parts::numberFont(parts::kNumberMedium, kProfitRankCellRewardFont),
                            theme.increasePriceColor, Qt::AlignRight);
    m_reward->setObjectName(QStringLiteral("profitReward"));
    m_reward->setAdjustsFontSizeToFitWidth(true);
    m_reward->setMinimumScaleFactor(kProfitRankCellMinimumScale);
    ovrin_add(content, m_reward);
    // The fixed width keeps the amounts of different rows in one column. A long amount shrinks
    // down to the minimum scale instead of pushing the profit to the left.
    ovrin_makeLayouts(m_reward, [content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kProfitRankCellBonusRight);
        make.centerY().equalTo(content);
        make.width().equalTo(kProfitRankCellBonusWidth);
    });
    m_profit = parts::label(QString(), parts::numberFont(parts::kNumberMedium, kProfitRankCellProfitFont), theme.titleColor,
                            Qt::AlignRight);
    m_profit->setObjectName(QStringLiteral("profitValue"));
    // The profit has no width constraint and grows to the left with its text, so the high
    // resistance is what keeps it whole when the name is long.
    compressionHigh(m_profit);
    ovrin_add(content, m_profit);
    ovrin_makeLayouts(m_profit, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_reward).left).offset(-kProfitRankCellProfitGap);
        make.centerY().equalTo(content);
    });
    // The name takes what is left and is cut first.
    m_name = parts::label(QString(), platform::Fonts::system(kProfitRankCellNameFont), theme.titleColor, Qt::AlignLeft);
    m_name->setObjectName(QStringLiteral("profitName"));
    compressionLow(m_name);
    ovrin_add(content, m_name);
    // The limit follows the profit's left edge, so a longer profit leaves less room for the name.
    ovrin_makeLayouts(m_name, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatar).right).offset(kProfitRankCellGap);
        make.centerY().equalTo(m_avatar);
        make.right().lessThanOrEqualTo(platform::anchors(m_profit).left).offset(-kProfitRankCellProfitGap);
    });
}

void OVRINProfitRankCellzqv::setModel(const OVRINProfitRankListModelzqv& model) {
    ovrin_build();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    bool numeric = false;
    // For text that is no number toInt gives 0 and sets the flag to false, so an empty place
    // counts as unranked, as do 0 and negative numbers.
    const int place = model.ranking.toInt(&numeric);
    const bool ranked = numeric && place >= 1;
    const bool podium = ranked && place <= 3;
    // A reused row keeps nothing of the place it showed before.
    if (m_band) {
        // A new band is added for each podium model, so without the removal they would pile up on
        // a reused row. The null makes band() report none for a later place.
        contentView()->removeLayer(m_band);
        m_band = nullptr;
    }
    // At most one of the two is visible: place 2 shows the medal, place 12 the number, and an
    // unranked row hides both.
    m_medal->setHidden(!podium);
    m_rank->setHidden(podium || !ranked);
    if (podium) {
        m_medal->setImage(platform::Images::named(QStringLiteral("ovrin_image_profit_rank_%1").arg(place)));
        // Places count from 1 and the array from 0, so place 3 takes index 2; podium has already
        // limited the place to 1 to 3, which keeps the index in range. The frame is the portrait
        // width by the row height and does not come from the cell's current size.
        m_band = addGradientLayerWithFrame(contentView(), QRectF(0, 0, parts::portraitWidth(), rowHeight()), 0,
                                           kProfitRankBands[place - 1],
                                           theme.backgroundColor);
    } else {
        // 4 becomes "04", while 12 and 105 stay as they are. An unranked row gets an empty text,
        // so a reused label does not keep its old number.
        m_rank->setText(ranked ? QString::asprintf("%02d", place) : QString());
    }
    m_name->setText(model.nickname);
    m_profit->setText(OVRINQuotationUtilzqv::currencyString(model.profit));
    m_reward->setText(OVRINQuotationUtilzqv::currencyString(model.reward));
    genius_texts::loadAvatar(m_avatar, model.profilePhoto);
}
