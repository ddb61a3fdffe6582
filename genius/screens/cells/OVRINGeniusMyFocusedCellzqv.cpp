/*
 * Shows one watched genius and lets the user switch watching on or off. Two buttons lie in the
 * same place, and setModel reveals the one that fits the item's followFlag. A tap goes through
 * tapped(), which writes the new flag into the shared item and then calls followBlock. The row
 * does not swap its buttons itself; that happens when setModel is called again.
 */
#include "genius/screens/cells/OVRINGeniusMyFocusedCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace style = genius_style;

// Gives both buttons the same shape and font, so that only title, colours and image differ when
// one replaces the other. The caller adds the button to the view and sets its constraints.
platform::Button* focusButton(const QString& key, const QColor& title, const QColor& fill) {
    auto* button = new platform::Button(NSLocalizedString(key));
    button->setFont(platform::Fonts::system(style::kFocusButtonFont, platform::FontWeight::Medium));
    button->setTitleColor(title);
    button->setBackgroundColor(fill);
    // Half the height makes round ends: 19 / 2 = 9.5. The radius must follow the height if that
    // changes.
    button->setCornerRadius(style::kFocusButtonHeight / 2);
    button->setClipsToBounds(true);
    button->setTitleLineBreakMode(platform::LineBreakMode::Clip);
    return button;
}

} // namespace

OVRINGeniusMyFocusedCellzqv::OVRINGeniusMyFocusedCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINGeniusMyFocusedCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();

    m_avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatar->setObjectName(QStringLiteral("avatar"));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side turns the square picture into a circle, 35 / 2 = 17.5; clipping cuts the image
    // to it.
    m_avatar->setCornerRadius(style::kFocusAvatar / 2);
    m_avatar->setClipsToBounds(true);
    ovrin_add(content, m_avatar);
    ovrin_makeLayouts(m_avatar, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.centerY().equalTo(content);
        make.size().equalTo(QSize(int(style::kFocusAvatar), int(style::kFocusAvatar)));
    });

    m_nickname = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kFocusNameFont, platform::FontWeight::Medium), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    m_nickname->setObjectName(QStringLiteral("nickname"));
    ovrin_add(content, m_nickname);
    ovrin_makeLayouts(m_nickname, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatar).right).offset(style::kFocusNameGap);
        // Tied to the avatar's top, not to the row, so the two text lines move with the avatar.
        make.top().equalTo(m_avatar).offset(-0.5);
        make.height().equalTo(style::kFocusNameHeight);
    });

    m_badge = new platform::ImageView;
    m_badge->setObjectName(QStringLiteral("badge"));
    ovrin_add(content, m_badge);
    ovrin_makeLayouts(m_badge, [this](platform::ConstraintMaker& make) {
        // The badge follows the end of the nickname, so it shifts with the length of the name.
        make.left().equalTo(platform::anchors(m_nickname).right).offset(style::kFocusBadgeGap);
        make.centerY().equalTo(m_nickname);
        make.size().equalTo(QSize(int(style::kFocusBadge), int(style::kFocusBadge)));
    });

    m_rate = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kFocusRateFont), theme.subTitleColor,
                                       Qt::AlignLeft | Qt::AlignVCenter);
    m_rate->setObjectName(QStringLiteral("rate"));
    ovrin_add(content, m_rate);
    ovrin_makeLayouts(m_rate, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nickname);
        make.top().equalTo(platform::anchors(m_nickname).bottom).offset(style::kFocusRateTop);
        make.height().equalTo(style::kFocusRateHeight);
    });

    // The button actions hold a QPointer, which turns null when the cell is destroyed, so a late
    // tap finds no cell instead of a dangling pointer.
    QPointer<OVRINGeniusMyFocusedCellzqv> self(this);
    m_watch = focusButton(QStringLiteral("Genius_Info_FocusOn"), Qt::white, theme.themeAuxiliaryColor);
    m_watch->setObjectName(QStringLiteral("watchButton"));
    m_watch->setImage(platform::Images::named(QStringLiteral("ovrin_image_add_white")));
    m_watch->setImagePosition(platform::Button::ImagePosition::Left, style::kFocusButtonSpacing);
    m_watched = focusButton(QStringLiteral("Genius_Info_Focused"), style::kFocusedTitleColor,
                            style::kFocusedFillColor);
    m_watched->setObjectName(QStringLiteral("watchedButton"));
    for (platform::Button* button : {m_watch, m_watched}) {
        // The value a tap asks for, not the current state: the watch button reports true, the
        // watched button false. It is captured by value because it differs in each pass of the
        // loop.
        const bool watches = button == m_watch;
        button->addAction(platform::ControlEvent::TouchUpInside, [self, watches] {
            if (self)
                self->tapped(watches);
        });
        ovrin_add(content, button);
        ovrin_makeLayouts(button, [content](platform::ConstraintMaker& make) {
            // The same constraints for both buttons, so they cover each other exactly and the row
            // does not jump when they change places.
            make.right().equalTo(content).offset(-style::kFocusButtonRight);
            make.centerY().equalTo(content);
            make.width().equalTo(style::kFocusButtonWidth);
            make.height().equalTo(style::kFocusButtonHeight);
        });
    }
}

void OVRINGeniusMyFocusedCellzqv::setModel(const std::shared_ptr<OVRINGeniusFocusListModelzqv>& model) {
    // A null item is stored too: taps then do nothing, while the row keeps the last texts and
    // pictures.
    m_model = model;
    if (!model)
        return;
    ovrin_build();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_nickname->setText(model->nickname);
    genius_texts::loadAvatar(m_avatar, model->profilePhoto);
    m_badge->setImage(platform::Images::named(model->master ? QStringLiteral("ovrin_image_genius_status_highlighted_new")
                                                            : QStringLiteral("ovrin_image_genius_status_normal_new")));
    // Both are set each time, in opposite senses, because a reused row may still show the button
    // of its previous item.
    m_watch->setHidden(model->followFlag);
    m_watched->setHidden(!model->followFlag);
    // A rate is shown only for a master with a non-empty percentage: "12.5" becomes "12.5%".
    // Otherwise the placeholder "--" stands in.
    const QString rate = model->master && !model->profitPercent.isEmpty() ? model->profitPercent + QLatin1Char('%')
                                                                          : QStringLiteral("--");
    // Both values go into one arg() call, which replaces the markers in a single pass, so a
    // percent sign in the rate is not taken for a marker.
    platform::AttributedString line =
        toAttrMWith(QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Home_Genius_Profit_Week")), rate));
    // The rate is found by its text, so it must be the same string that was put into the line; the
    // label before it keeps its own colour.
    ovrin_changeWithText(line, rate, platform::TextAttributes().withColor(theme.titleColor));
    m_rate->setAttributedText(line);
}

// Without a host callback or an item it leaves before touching the flag, so the item never changes
// unreported.
void OVRINGeniusMyFocusedCellzqv::tapped(bool followFlag) {
    if (!followBlock || !m_model)
        return;
    // Set before the callback, so a host that redraws the row from inside it already sees the new
    // state. The item is shared, so the host's list changes as well.
    m_model->followFlag = followFlag;
    followBlock(followFlag, m_model->masterId);
}
