/*
 * Builds the strip once, in the constructor, at a fixed portrait width: it measures the texts,
 * shares the title row's width among title, choices and link, and then adds the three cards.
 * setModel keeps the ranking and hands its entries to the cards by position, and a tap looks the
 * entry up again in the kept ranking. A tap on a period goes through choose, which stores it and
 * then tells the owner through periodBlock. The strip loads nothing over the network itself; apart
 * from the cached ranking, its data comes from the owner's setModel.
 */
#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/core/rankdata/RankingCaches.h"
#include "genius/screens/ranking/OVRINCommunityRankViewzqv.h"
#include "genius/screens/ranking/OVRINCommunityTranscationDataViewzqv.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

namespace parts = ranking_parts;

constexpr int kStripInset = 15;
// The data card above the title, and the title below it.
constexpr int kStripDataTop = 15;
constexpr int kStripTitleTop = 27;
constexpr int kStripTitleHeight = 24;
constexpr int kStripCardsTop = 12;
constexpr int kStripCardGap = 8;
constexpr int kStripCardHeight = 112;
constexpr int kStripBottom = 12;
constexpr int kStripChoiceWidth = 52;
constexpr int kStripChoiceHeight = 24;
constexpr int kStripChoiceGap = 6;
constexpr int kStripChoicePadding = 8;
constexpr int kStripTitleChoiceGap = 10;

// The width a text takes on one line in the font.
double stripTextWidth(const QString& text, const QFont& font) {
    // A throwaway label does the measuring, so the result follows the label's own text layout.
    // Rounding up matters because callers cut the width to an int: 40.2 becomes 41, not 40.
    platform::Label probe;
    probe.setFont(font);
    probe.setText(text);
    return std::ceil(double(probe.intrinsicContentSize().width()));
}

// The narrowest width the text takes broken at one of its spaces onto two lines (its
// one-line width when it has no space).
double stripTwoLineWidth(const QString& text, const QFont& font) {
    // Each space is tried as the break, and the wider of the two halves counts. With every
    // character 10 wide, "aa bbb c" starts at 80; the first break gives max(20, 50) = 50, the
    // second max(60, 10) = 60, so the result is 50.
    double best = stripTextWidth(text, font);
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1))
        best = std::min(best, std::max(stripTextWidth(text.left(at), font), stripTextWidth(text.mid(at + 1), font)));
    return best;
}

} // namespace

OVRINCommunityRankHeaderViewzqv::OVRINCommunityRankHeaderViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(parts::portraitWidth());
    // The height is the sum of the rows and gaps laid out below: 202 plus the data card's height.
    // A change to one of these constants changes the frame with it.
    setFrame(QRect(0, 0, width,
                   kStripDataTop + OVRINCommunityTranscationDataViewzqv::kHeight + kStripTitleTop + kStripTitleHeight
                       + kStripCardsTop + kStripCardHeight + kStripBottom));
    setBackgroundColor(theme.backgroundColor);

    m_dataView = new OVRINCommunityTranscationDataViewzqv;
    ovrin_add(this, m_dataView);
    ovrin_makeLayouts(m_dataView, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(this);
        make.top().equalTo(this).offset(kStripDataTop);
        make.size().equalTo(QSize(width, OVRINCommunityTranscationDataViewzqv::kHeight));
    });

    auto* title = parts::label(NSLocalizedString(QStringLiteral("Home_Genius_Rank")), platform::Fonts::bold(genius_ranking_metrics::kCommunityRankHeaderViewTitleFont),
                               theme.titleColor, Qt::AlignLeft);
    title->setObjectName(QStringLiteral("stripTitle"));
    m_title = title;
    ovrin_add(this, title);

    // The title, the choice and the link share the strip's width: where a language's words
    // are too wide for it, the link breaks onto two lines and the title shrinks to the room left.
    // A choice whose word is wider than the pill grows to hold it.
    const QFont choiceFont = platform::Fonts::system(genius_ranking_metrics::kCommunityRankHeaderViewButtonFont, platform::FontWeight::Medium);
    const auto choiceWidth = [&choiceFont](const QString& key) {
        // A word 30 wide needs 46 with its padding and keeps the minimum of 52; one 45 wide gets
        // 61.
        return std::max(kStripChoiceWidth, int(stripTextWidth(NSLocalizedString(key), choiceFont)) + 2 * kStripChoicePadding);
    };
    const int weekWidth = choiceWidth(QStringLiteral("Week")), monthWidth = choiceWidth(QStringLiteral("Month"));
    const QFont linkFont = platform::Fonts::system(genius_ranking_metrics::kCommunityRankHeaderViewAllFont);
    const QString linkText = NSLocalizedString(QStringLiteral("Community_All_Rankings"));
    // What is left for the title and the link together. At a width of 375 with both pills at 52
    // that is 225, less the link's gap.
    const double room = width - 2 * kStripInset - kStripTitleChoiceGap - weekWidth - monthWidth - kStripChoiceGap
                        - genius_ranking_metrics::kCommunityRankHeaderViewLinkGap;
    const double titleWidth = stripTextWidth(title->text(), title->font());
    double linkWidth = stripTextWidth(linkText, linkFont);
    int linkLines = 1;
    // With a room of 200, a title of 120 and a link of 110 whose two-line width is 60, the link
    // gets the 80 left over and the title keeps its 120. With a title of 160 only 40 would be
    // left, so the link takes its 60 and the title shrinks to 140.
    if (titleWidth + linkWidth > room) {
        linkWidth = std::min(linkWidth, std::max(stripTwoLineWidth(linkText, linkFont), room - titleWidth));
        linkLines = 2;
    }
    // Held at zero or more, since a very wide link could otherwise make the width negative.
    const int titleRoom = int(std::max(0.0, std::min(titleWidth, room - linkWidth)));
    // The label may now be narrower than its text; the font shrinks to fit, down to the minimum
    // scale.
    title->setAdjustsFontSizeToFitWidth(true);
    title->setMinimumScaleFactor(genius_ranking_metrics::kCommunityRankHeaderViewTitleMinimumScale);
    ovrin_makeLayouts(title, [this, titleRoom](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kStripInset);
        make.top().equalTo(platform::anchors(m_dataView).bottom).offset(kStripTitleTop);
        make.height().equalTo(kStripTitleHeight);
        make.width().equalTo(titleRoom);
    });

    QPointer<OVRINCommunityRankHeaderViewzqv> self(this);
    // Captures the constructor's locals by reference, so it must not outlive the constructor. The
    // tap action inside runs later and therefore captures its values by copy.
    const auto choice = [&](const QString& key, const char* name, bool month) {
        auto* button = new platform::Button(NSLocalizedString(key));
        button->setObjectName(QLatin1String(name));
        button->setFont(choiceFont);
        button->setTitleColor(theme.lightTitleColor, platform::ControlState::Normal);
        button->setTitleColor(theme.themeTextColor, platform::ControlState::Selected);
        button->setBackgroundColor(theme.lightBackgroundColor, platform::ControlState::Normal);
        button->setBackgroundColor(theme.themeMainColor, platform::ControlState::Selected);
        button->setCornerRadius(kStripChoiceHeight / 2.0);
        button->setClipsToBounds(true);
        button->addAction(platform::ControlEvent::TouchUpInside, [self, month] {
            if (self)
                self->choose(month);
        });
        ovrin_add(this, button);
        return button;
    };
    m_week = choice(QStringLiteral("Week"), "stripWeek", false);
    m_month_ = choice(QStringLiteral("Month"), "stripMonth", true);
    ovrin_makeLayouts(m_week, [title, weekWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(title).right).offset(kStripTitleChoiceGap);
        make.centerY().equalTo(title);
        make.size().equalTo(QSize(weekWidth, kStripChoiceHeight));
    });
    ovrin_makeLayouts(m_month_, [this, monthWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_week).right).offset(kStripChoiceGap);
        make.centerY().equalTo(m_week);
        make.size().equalTo(QSize(monthWidth, kStripChoiceHeight));
    });
    // Matches the initial m_month of false. Set directly, as there is no change of period to
    // report yet.
    m_week->setSelected(true);

    m_all = new platform::Button(linkText);
    m_all->setObjectName(QStringLiteral("allRankings"));
    m_all->setFont(linkFont);
    m_all->setTitleNumberOfLines(linkLines);
    m_all->setContentHorizontalAlignment(Qt::AlignRight);
    m_all->setTitleColor(theme.themeAuxiliaryColor);
    m_all->addAction(platform::ControlEvent::TouchUpInside, [] {
        OVRINRouterzqv::openURLString(QLatin1String(parts::kGeniusRankingLink), nullptr);
    });
    ovrin_add(this, m_all);
    // Measures how high the link gets at its final width and line count. A link lower than the
    // pills still gets their height of 24, and a higher one grows evenly around the title's
    // centre.
    platform::Label lines;
    lines.setFont(linkFont);
    lines.setNumberOfLines(linkLines);
    lines.setText(linkText);
    const int linkHeight = std::max(kStripChoiceHeight, lines.sizeThatFits(QSize(int(linkWidth), 0)).height());
    ovrin_makeLayouts(m_all, [this, title, linkWidth, linkHeight](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kStripInset);
        make.centerY().equalTo(title);
        // The same whole-number width the height was measured with; another one could break the
        // text differently.
        make.width().equalTo(int(linkWidth));
        make.height().equalTo(linkHeight);
    });

    // Whole-number division: a width of 375 leaves 329 for the cards, 109 each, at 15, 132 and
    // 249. The last one ends at 358, two short of the inset, so the cards never overrun it.
    const int cardWidth = (width - 2 * kStripInset - 2 * kStripCardGap) / 3;
    for (int index = 0; index < 3; ++index) {
        // Ranks count from 1, while the entries and m_cards count from 0.
        auto* card = new OVRINCommunityRankViewzqv(index + 1);
        card->setObjectName(QStringLiteral("card%1").arg(index + 1));
        ovrin_add(this, card);
        ovrin_makeLayouts(card, [this, title, index, cardWidth](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kStripInset + index * (cardWidth + kStripCardGap));
            make.top().equalTo(platform::anchors(title).bottom).offset(kStripCardsTop);
            make.size().equalTo(QSize(cardWidth, kStripCardHeight));
            make.bottom().equalTo(this).offset(-kStripBottom);
        });
        // The tap carries the position and not an entry, so it needs no renewal when setModel
        // brings another ranking.
        ovrin_recognizerWithBlock<platform::TapGestureRecognizer>(
            [self, index] {
                if (self)
                    self->cardTapped(index);
            },
            card);
        // setModel walks this list, so the cached ranking can be set only after the loop has
        // filled it.
        m_cards.append(card);
    }
    // The weekly ranking shown last, until the first answer arrives.
    if (const std::shared_ptr<OVRINGeniusRankModelzqv> cached =
            OVRINCacheManager::sharedManager().get(kDiscoverGeniusRankingCache))
        setModel(*cached);
}

// Null for an index outside the list.
OVRINCommunityRankViewzqv* OVRINCommunityRankHeaderViewzqv::card(int index) const { return m_cards.value(index); }

void OVRINCommunityRankHeaderViewzqv::choose(bool month) {
    // Both buttons are set before the early return, so a tap on the period already chosen leaves
    // the selection right and sends no request.
    m_week->setSelected(!month);
    m_month_->setSelected(month);
    if (month == m_month)
        return;
    // Stored before the block is called, because the page's block reads isMonth() to decide which
    // period to ask for.
    m_month = month;
    if (periodBlock)
        periodBlock(month);
}

void OVRINCommunityRankHeaderViewzqv::setModel(const std::optional<OVRINGeniusRankModelzqv>& model) {
    m_model = model;
    const QList<OVRINGeniusRankInfoModelzqv> entries = model ? model->rankingModelList() : QList<OVRINGeniusRankInfoModelzqv>();
    // Every card is set each time, so nothing of an earlier ranking stays: with two entries the
    // third card is emptied, and without a model all are. Entries beyond the cards are ignored.
    for (int index = 0; index < m_cards.size(); ++index)
        m_cards.at(index)->setModel(index < entries.size() ? std::optional(entries.at(index)) : std::nullopt);
}

void OVRINCommunityRankHeaderViewzqv::cardTapped(int index) {
    if (!m_model)
        return;
    const QList<OVRINGeniusRankInfoModelzqv>& entries = m_model->rankingModelList();
    // An emptied card can still be tapped; with two entries, a tap on index 2 does nothing.
    if (index < entries.size())
        parts::openGeniusProfile(CommonKit::currentNavigationViewController(), entries.at(index).userId);
}
