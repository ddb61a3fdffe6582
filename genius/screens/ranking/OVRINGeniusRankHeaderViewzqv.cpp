/*
 * Lays out the ranking's head and routes its taps. Setup builds the period line, the week/month
 * switch, three podium places and a caption as one vertical chain, then measures that chain to fix
 * the view's own height. A tap on the switch updates both buttons and reports to the owner, which
 * is expected to come back through setModel with a ranking. The podium places know nothing of the
 * list: each tap carries an index from 0 to 2, which is resolved against the ranking stored last.
 */
#include "genius/screens/ranking/OVRINGeniusRankHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "genius/screens/ranking/OVRINGeniusRankHeaderInfoViewzqv.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetrics>

namespace {

namespace parts = ranking_parts;

constexpr int kHeaderInset = 15;
constexpr int kHeaderTimeTop = 13;
constexpr int kHeaderTimeHeight = 19;
constexpr int kHeaderSwitchHeight = 26;
constexpr int kHeaderButtonHeight = 20;
constexpr int kHeaderButtonInset = 4;
// Added once to the wider title's width, so it is the padding of both sides together.
constexpr int kHeaderButtonExtra = 16;
constexpr int kHeaderPodiumTop = 20;
// How much lower the second and third places stand than the first.
constexpr int kHeaderPodiumDrop = 24;
constexpr int kHeaderCaptionTop = 10;

} // namespace

OVRINGeniusRankHeaderViewzqv::OVRINGeniusRankHeaderViewzqv() { ovrin_setupViews(); }

// The order matters: constraints refer to views made earlier, and the final measuring needs the
// whole chain in place.
void OVRINGeniusRankHeaderViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(parts::portraitWidth());
    setBackgroundColor(theme.backgroundColor);

    m_timeL = parts::label(QString(), platform::Fonts::bold(genius_ranking_metrics::kGeniusRankHeaderViewTimeLFont), theme.titleColor, Qt::AlignLeft);
    m_timeL->setObjectName(QStringLiteral("rankPeriod"));
    ovrin_add(this, m_timeL);
    ovrin_makeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kHeaderInset);
        make.top().equalTo(this).offset(kHeaderTimeTop);
        make.height().equalTo(kHeaderTimeHeight);
    });

    auto* switcher = new platform::View;
    switcher->setBackgroundColor(theme.lightBackgroundColor);
    switcher->setCornerRadius(1);
    ovrin_add(this, switcher);
    const QFont buttonFont = platform::Fonts::system(genius_ranking_metrics::kGeniusRankHeaderViewButtonFont, platform::FontWeight::Medium);
    const QString week = NSLocalizedString(QStringLiteral("Genius_Rank_Week"));
    const QString month = NSLocalizedString(QStringLiteral("Genius_Rank_Month"));
    // Measured with the very font the buttons get, and the wider title decides for both, so the
    // halves are equal. Titles 40 and 52 points wide give buttons of 68 and a switch of 68 * 2 + 4
    // * 2 = 144.
    const QFontMetrics metrics(buttonFont);
    const int buttonWidth =
        std::max(metrics.horizontalAdvance(week), metrics.horizontalAdvance(month)) + kHeaderButtonExtra;
    ovrin_makeLayouts(switcher, [this, buttonWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kHeaderInset);
        // Centred on the period line, though the switch is taller than it (26 points against 19).
        make.centerY().equalTo(m_timeL);
        make.height().equalTo(kHeaderSwitchHeight);
        make.width().equalTo(buttonWidth * 2 + kHeaderButtonInset * 2);
    });
    // Captures by reference, so it may be used only inside this method. The selected button has
    // the page's background colour and the other one blends into the switch.
    const auto makeButton = [&](const QString& title, const char* name) {
        auto* button = new platform::Button(title);
        button->setObjectName(QLatin1String(name));
        button->setFont(buttonFont);
        button->setTitleColor(theme.lightTitleColor, platform::ControlState::Normal);
        button->setTitleColor(theme.titleColor, platform::ControlState::Selected);
        button->setBackgroundImage(qj_imageWithPureColor(theme.lightBackgroundColor), platform::ControlState::Normal);
        button->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Selected);
        ovrin_add(switcher, button);
        return button;
    };
    m_weekButton = makeButton(week, "weekButton");
    m_monthButton = makeButton(month, "monthButton");
    ovrin_makeLayouts(m_weekButton, [switcher, buttonWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(switcher).offset(kHeaderButtonInset);
        make.centerY().equalTo(switcher);
        make.height().equalTo(kHeaderButtonHeight);
        make.width().equalTo(buttonWidth);
    });
    ovrin_makeLayouts(m_monthButton, [this, switcher, buttonWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_weekButton).right);
        make.centerY().equalTo(switcher);
        make.height().equalTo(kHeaderButtonHeight);
        make.width().equalTo(buttonWidth);
    });
    // Set directly and not through choose, so building the header reports no selection.
    m_weekButton->setSelected(true);
    QPointer<OVRINGeniusRankHeaderViewzqv> self(this);
    m_weekButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->choose(true);
    });
    m_monthButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->choose(false);
    });

    m_gold = new OVRINGeniusRankHeaderInfoViewzqv;
    m_sliver = new OVRINGeniusRankHeaderInfoViewzqv;
    m_copper = new OVRINGeniusRankHeaderInfoViewzqv;
    m_gold->setObjectName(QStringLiteral("podium1"));
    m_sliver->setObjectName(QStringLiteral("podium2"));
    m_copper->setObjectName(QStringLiteral("podium3"));
    // The place sets its rounded frame in its constructor, so the size can be read before any
    // layout has run. All three places share it.
    const QSize item = m_gold->size();
    ovrin_add(this, m_gold);
    ovrin_add(this, m_sliver);
    ovrin_add(this, m_copper);
    ovrin_makeLayouts(m_gold, [this, item](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_timeL).bottom).offset(kHeaderPodiumTop);
        make.size().equalTo(item);
    });
    // Hung from the first place's top and not from the period line, so moving the first place
    // moves both side places with it.
    ovrin_makeLayouts(m_sliver, [this, item](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kHeaderInset);
        make.top().equalTo(m_gold).offset(kHeaderPodiumDrop);
        make.size().equalTo(item);
    });
    ovrin_makeLayouts(m_copper, [this, item](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kHeaderInset);
        make.top().equalTo(m_gold).offset(kHeaderPodiumDrop);
        make.size().equalTo(item);
    });
    // Gives each place its rank straight away, so medals and backgrounds show before a ranking has
    // arrived, with dashes for name and rate.
    int index = 0;
    for (OVRINGeniusRankHeaderInfoViewzqv* place : {m_gold, m_sliver, m_copper}) {
        OVRINGeniusRankInfoModelzqv placeholder;
        placeholder.rank_number = QString::number(index + 1);
        place->setModel(placeholder);
        // The index is copied into each closure: 0 for the first place, 1 for the second, 2 for
        // the third. It must follow the same order as the loop in setModel, or a tap would open
        // another genius.
        place->block = [self, index] {
            if (self)
                self->podiumTapped(index);
        };
        ++index;
    }

    m_descL = parts::label(NSLocalizedString(QStringLiteral("Home_Genius_Filter_Profit")), platform::Fonts::system(genius_ranking_metrics::kGeniusRankHeaderViewDescLFont),
                           theme.lightTitleColor, Qt::AlignRight);
    ovrin_add(this, m_descL);
    ovrin_makeLayouts(m_descL, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kHeaderInset);
        make.width().equalTo(width - kHeaderInset * 2);
        // Hung from a side place because those reach lowest, 24 points below the first one.
        make.top().equalTo(platform::anchors(m_copper).bottom).offset(kHeaderCaptionTop);
        make.height().equalTo(18);
        // Closes the chain from top to bottom, which is what gives the view a height of its own.
        // At a portrait width of 375 it adds up to 13 + 19 + 20 + 24 + 162 + 10 + 18 = 266.
        make.bottom().equalTo(this);
    });
    // Has to come last: the width is given, and the height is worked out from the constraints set
    // above.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, width, std::nullopt)));
}

// Sets both buttons from one value, so exactly one is selected, and does so before reporting, so
// the callback already finds the new state. Tapping the selected button reports again as well.
void OVRINGeniusRankHeaderViewzqv::choose(bool week) {
    m_weekButton->setSelected(week);
    m_monthButton->setSelected(!week);
    if (selectBlock)
        selectBlock(week);
}

// The ranking is stored before the check, so passing none leaves the old podium in sight but makes
// its places stop reacting to taps.
void OVRINGeniusRankHeaderViewzqv::setModel(const std::optional<OVRINGeniusRankModelzqv>& model) {
    m_model = model;
    if (!model)
        return;
    const QList<OVRINGeniusRankInfoModelzqv>& entries = model->rankingModelList();
    int index = 0;
    for (OVRINGeniusRankHeaderInfoViewzqv* place : {m_gold, m_sliver, m_copper}) {
        OVRINGeniusRankInfoModelzqv entry;
        // With a single entry, the second and third places get blank entries carrying ranks "2"
        // and "3". That clears what an earlier, longer ranking had put there and keeps their
        // medals right.
        if (index < entries.size())
            entry = entries.at(index);
        else
            entry.rank_number = QString::number(index + 1);
        place->setModel(entry);
        ++index;
    }
    m_timeL->setText(model->ovrin_timeString());
}

// A place filled with a placeholder has no entry behind it, so its tap is ignored: with two
// entries, index 2 opens nothing.
void OVRINGeniusRankHeaderViewzqv::podiumTapped(int index) {
    if (!m_model)
        return;
    const QList<OVRINGeniusRankInfoModelzqv>& entries = m_model->rankingModelList();
    if (index < entries.size())
        gotoGeniusInfo(entries.at(index).userId);
}

// The navigation controller is looked up at the moment of the call, so nothing about the page has
// to be stored for it.
void OVRINGeniusRankHeaderViewzqv::gotoGeniusInfo(const QString& userId) {
    parts::openGeniusProfile(CommonKit::currentNavigationViewController(), userId);
}
