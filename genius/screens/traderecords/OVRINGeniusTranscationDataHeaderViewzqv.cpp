/*
 * Builds a profile card, three shortcut buttons and a closing band, and fills the card from a user
 * info model. The constructor builds everything through ovrin_setupViews and sizes the view to
 * fit, so setModel only changes images and texts. The buttons do not use the model: a tap pushes a
 * new page on the navigation stack of weakSuperVC, which the owner sets after construction. The
 * constraints form one vertical chain, from card to buttons to band, and the height of the view
 * comes from it.
 */
#include "genius/screens/traderecords/OVRINGeniusTranscationDataHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "genius/screens/orders/OVRINGeniusMyFocusedViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFollowedViewControllerzqv.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "genius/screens/traderecords/OVRINGeniusRecordViewControllerzqv.h"
#include "genius/screens/traderecords/RecordsStyle.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = records_style;
}

OVRINGeniusTranscationDataHeaderViewzqv::OVRINGeniusTranscationDataHeaderViewzqv(QWidget* parent) : platform::View(parent) {
    ovrin_setupViews();
}

// Makes one button with its image above its title; Page is the controller type that a tap opens.
template <class Page>
platform::Button* OVRINGeniusTranscationDataHeaderViewzqv::shortcut(const QString& image, const QString& titleKey, double gap) {
    auto* button = new platform::Button(NSLocalizedString(titleKey));
    button->setImage(platform::Images::named(image));
    button->setFont(platform::Fonts::system(style::kShortcutFont));
    button->setTitleColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    button->setImagePosition(platform::Button::ImagePosition::Top, gap);
    // The handler holds a weak pointer, so a tap handled after the view is gone is ignored instead
    // of using a dangling this.
    QPointer<OVRINGeniusTranscationDataHeaderViewzqv> self(this);
    addEvents(button, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        // weakSuperVC is looked up at tap time, since it is still unset while the constructor
        // creates the buttons. Without a controller, or with one outside a navigation stack, the
        // tap does nothing.
        if (!self || !self->weakSuperVC || !self->weakSuperVC->navigationController())
            return;
        self->weakSuperVC->navigationController()->pushViewController(std::make_shared<Page>(), true);
    });
    return button;
}

void OVRINGeniusTranscationDataHeaderViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The card and column widths below derive from the shorter screen side, not from the view's
    // own width, which is not set until the last line.
    const double width = qj_shorterSide();
    const QColor grey = style::kCardTextColor;

    auto* card = new platform::View;
    card->setObjectName(QStringLiteral("profileCard"));
    card->setBackgroundColor(style::kCardColor);
    card->setCornerRadius(style::kCardCorner);
    ovrin_add(this, card);

    m_avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatar->setObjectName(QStringLiteral("avatar"));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side turns the square avatar into a circle; a side of 40 gives a radius of 20.
    m_avatar->setCornerRadius(style::kCardAvatar / 2);
    m_avatar->setBorder(0.5, theme.themeTextColor);
    m_avatar->setClipsToBounds(true);
    ovrin_add(card, m_avatar);
    ovrin_makeLayouts(m_avatar, [card](platform::ConstraintMaker& make) {
        make.left().top().equalTo(card).offset(style::kCardAvatarInset);
        make.size().equalTo(QSize(int(style::kCardAvatar), int(style::kCardAvatar)));
    });
    m_nickNameL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCardNameFont, platform::FontWeight::Medium),
                                            theme.themeTextColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_nickNameL->setObjectName(QStringLiteral("nickNameL"));
    ovrin_add(card, m_nickNameL);
    ovrin_makeLayouts(m_nickNameL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatar).right).offset(style::kCardNameGap);
        make.top().equalTo(m_avatar).offset(style::kCardNameTop);
    });
    m_statusImageV = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_genius_status_normal_new")));
    m_statusImageV->setObjectName(QStringLiteral("statusImageV"));
    ovrin_add(card, m_statusImageV);
    // The badge hangs on the right edge of the nickname, which is given no width here, so it moves
    // as the name grows.
    ovrin_makeLayouts(m_statusImageV, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_nickNameL).right).offset(style::kCardBadgeGap);
        make.centerY().equalTo(m_nickNameL);
        make.size().equalTo(QSize(int(style::kCardBadge), int(style::kCardBadge)));
    });
    m_daysL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCardDaysFont, platform::FontWeight::Medium),
                                        grey, Qt::AlignLeft | Qt::AlignVCenter);
    m_daysL->setObjectName(QStringLiteral("daysL"));
    ovrin_add(card, m_daysL);
    ovrin_makeLayouts(m_daysL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nickNameL);
        make.top().equalTo(platform::anchors(m_nickNameL).bottom);
    });
    auto* hairline = new platform::View;
    // A copy of the theme colour is faded, so the theme itself keeps its own alpha.
    QColor lineColor = theme.themeTextColor;
    lineColor.setAlphaF(style::kLineAlpha);
    hairline->setBackgroundColor(lineColor);
    ovrin_add(card, hairline);
    ovrin_makeLayouts(hairline, [this, card](platform::ConstraintMaker& make) {
        make.left().right().equalTo(card);
        make.height().equalTo(style::kHairline);
        make.top().equalTo(platform::anchors(m_avatar).bottom).offset(style::kCardLineGap);
    });

    // The span is taken off once and the rest is split in three, less 1 for each column: 315 left
    // over gives 315 / 3 - 1 = 104.
    const double column = (width - style::kCardColumnsSpan) / 3 - 1;
    // Each entry pairs a text key with the member that receives the value label. The key also
    // becomes the object name of that label, so changing one changes the other.
    const std::pair<const char*, QPointer<platform::Label>*> columns[] = {
        {"Genius_Fans_Number", &m_fansL}, {"Home_Follows_Number", &m_followersL}, {"Genius_Publish_Follow_Number", &m_publishOrdersL}};
    QWidget* lastValue = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* title = ovrin_createLabelWithText(NSLocalizedString(QLatin1String(columns[i].first)),
                                                platform::Fonts::system(style::kCardTitleFont), grey, Qt::AlignCenter);
        ovrin_add(card, title);
        ovrin_makeLayouts(title, [card, hairline, column, i](platform::ConstraintMaker& make) {
            // The first column is pinned left, the second centred and the third pinned right, so
            // spare width falls into the two gaps between them.
            if (i == 0)
                make.left().equalTo(card).offset(style::kCardColumnInset);
            else if (i == 1)
                make.centerX().equalTo(card);
            else
                make.right().equalTo(card).offset(-style::kCardColumnInset);
            make.width().equalTo(column);
            make.height().equalTo(style::kCardTitleHeight);
            make.top().equalTo(platform::anchors(hairline).bottom).offset(style::kCardTitleTop);
        });
        // The label starts at 0 and shows that until setModel is given a model.
        auto* value = ovrin_createLabelWithText(
            QStringLiteral("0"), CommonKit::ovrin_numberFontWithFontName(QLatin1String(genius_style::kNumberBold), style::kCardValueFont),
            theme.themeTextColor, Qt::AlignCenter);
        value->setObjectName(QLatin1String(columns[i].first));
        ovrin_add(card, value);
        ovrin_makeLayouts(value, [title](platform::ConstraintMaker& make) {
            make.left().width().equalTo(title);
            make.top().equalTo(platform::anchors(title).bottom).offset(style::kCardValueTop);
            make.height().equalTo(style::kCardValueHeight);
        });
        *columns[i].second = value;
        lastValue = value;
    }
    // The card has no height of its own: its bottom follows the last value label, so these
    // constraints come after the loop that creates it. The three value labels share the same
    // offsets and heights, so the last one stands for the whole row.
    ovrin_makeLayouts(card, [this, lastValue, width](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(style::kCardTop);
        make.left().equalTo(this).offset(style::kCardSide);
        make.width().equalTo(width - 2 * style::kCardSide);
        make.bottom().equalTo(platform::anchors(lastValue).bottom).offset(style::kCardBottom);
    });

    m_myFocusedB = shortcut<OVRINGeniusMyFocusedViewControllerzqv>(QStringLiteral("ovrin_image_genius_focused"),
                                                                   QStringLiteral("Genius_Focused_On"), 8);
    m_myFocusedB->setObjectName(QStringLiteral("myFocusedB"));
    m_myFollowB = shortcut<OVRINGeniusMyFollowedViewControllerzqv>(QStringLiteral("ovrin_image_genius_followed"),
                                                                   QStringLiteral("Genius_Followed_Order"), 11);
    m_myFollowB->setObjectName(QStringLiteral("myFollowB"));
    m_historyB = shortcut<OVRINGeniusRecordViewControllerzqv>(QStringLiteral("ovrin_image_genius_history"),
                                                              QStringLiteral("Genius_Follow_Record"), 11);
    m_historyB->setObjectName(QStringLiteral("historyB"));
    const platform::Button* buttons[] = {m_myFocusedB, m_myFollowB, m_historyB};
    for (int i = 0; i < 3; ++i) {
        auto* button = const_cast<platform::Button*>(buttons[i]);
        ovrin_add(this, button);
        ovrin_makeLayouts(button, [this, card, column, i](platform::ConstraintMaker& make) {
            // The same three-way split as in the card, but measured from the view, so the outer
            // buttons sit kCardSide further out than the outer columns.
            if (i == 0)
                make.left().equalTo(this).offset(style::kCardColumnInset);
            else if (i == 1)
                make.centerX().equalTo(this);
            else
                make.right().equalTo(this).offset(-style::kCardColumnInset);
            // QSize takes whole numbers, so the width is cut down: a column of 104.67 gives a
            // button 104 wide.
            make.size().equalTo(QSize(int(column), int(style::kShortcutHeight)));
            make.top().equalTo(platform::anchors(card).bottom).offset(style::kShortcutTop);
        });
    }
    auto* band = new platform::View;
    band->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(this, band);
    // Tying the band to both the buttons above and the bottom of the view closes the vertical
    // chain; without it the constraints would not fix a height for the fitting below.
    ovrin_makeLayouts(band, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.height().equalTo(style::kBand);
        make.top().equalTo(platform::anchors(m_myFocusedB).bottom).offset(style::kBandTop);
    });
    // The fitting has to come last, once the subviews are constrained. The width is given and the
    // height left open, so the height is worked out from the chain.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, int(width), std::nullopt)));
}

void OVRINGeniusTranscationDataHeaderViewzqv::setModel(const OVRINGeniusInfoModelPtr& model) {
    m_model = model;
    // A null model is stored, so model() returns null, while the card keeps showing what it had.
    if (!model)
        return;
    // The badge follows the signed-in user's own status.
    m_statusImageV->setImage(platform::Images::named(OVRINGeniusManagerzqv::isGenius()
                                                         ? QStringLiteral("ovrin_image_genius_status_highlighted_new")
                                                         : QStringLiteral("ovrin_image_genius_status_normal_new")));
    // The texts from here on come from the model, unlike the badge above, which asks the manager.
    m_nickNameL->setText(model->nickname);
    genius_texts::loadAvatar(m_avatar, model->profilePhoto);
    // Days as a genius are a genius's alone: a user who holds no status is shown none.
    m_daysL->setText(model->master ? genius_performance::fillFormat(QStringLiteral("Genius_Become_Genius_Days"),
                                                                     QString::number(model->masterDays))
                                   : QString());
    m_fansL->setText(QString::number(model->fansCount));
    m_followersL->setText(QString::number(model->followPeopleCount));
    m_publishOrdersL->setText(QString::number(model->publishOrderCount));
}
