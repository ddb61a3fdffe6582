/*
 * Shows how much a user's friends have contributed: a header with totals over a paged ranking
 * list, and a title that opens the rules in an alert. The paging helper asks for a page and hands
 * the answer to ovrin_show, which updates the totals, replaces or extends the rows and picks the
 * loading, error or empty state. A row's position in the joined list serves as its rank. The rule
 * texts are fetched separately, and a tap on the title has no effect until they have arrived.
 */
#include "rewards/screens/bonuscentre/OVRINUserFriendsHelpViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"
#include "rewards/screens/bonuscentre/OVRINCouponsTipAlertViewzqv.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"

using namespace rewards_metrics;

namespace {

// Shared by the card's constraints below. The column arithmetic in ovrin_onInitViews also depends
// on the side margin of 15, so the two must change together.
constexpr double kFriendsCardSide = 15, kFriendsCardGap = 8, kFriendsCorner = 9, kFriendsAvatar = 25;
constexpr double kFriendsHeaderHeight = 166;

// A label part in 12 medium grey and a value part in 15 medium title colour, line spacing 3.
platform::AttributedString friendsFigure(const QString& label, const QString& value) {
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    // Label and value are one string with a space between them, so a long pair wraps as a single
    // text: "Lots" and "2" give "Lots 2" in two styles.
    platform::AttributedString text(label + QLatin1Char(' '), platform::TextAttributes()
                                                               .withFont(platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageTextFont, platform::FontWeight::Medium))
                                                               .withColor(palette::kColumnTitle)
                                                               .withParagraph(paragraph));
    text.append(value, platform::TextAttributes()
                           .withFont(platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageTextSize15Font, platform::FontWeight::Medium))
                           .withColor(OVRINThemeManagerzqv::sharedManager().titleColor)
                           .withParagraph(paragraph));
    return text;
}

} // namespace

// ---- totals header --------------------------------------------------------------------

OVRINBonusFirendsHelpHeaderzqv::OVRINBonusFirendsHelpHeaderzqv() {
    using namespace rewards_metrics::friends;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    setObjectName(QStringLiteral("friendsHelpHeader"));
    // The header is laid out with fixed frames rather than constraints, so it needs its full size
    // before it is given to the table. The strips at the bottom are placed from this same height.
    setFrame(QRect(0, 0, int(width), int(kFriendsHeaderHeight)));
    setBackgroundColor(theme.backgroundColor);
    auto* divider = new platform::View(this);
    divider->setBackgroundColor(theme.separatorColor);
    const double hairline = theme.separatorHeight;
    // Rounds outwards to whole points, so a line thinner than one point does not vanish. With a
    // width of 375 and a hairline of 0.5, the span 187.25 to 187.75 becomes one point at 187.
    divider->setFrame(QRectF((width - hairline) / 2, kDividerTop, hairline, kDividerHeight).toAlignedRect());
    const QFont valueFont = platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageValueFont, platform::FontWeight::Medium);
    const QFont captionFont = platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageCaptionFont, platform::FontWeight::Medium);
    // The two columns: from the side inset to the divider less the gap, and mirrored.
    const double columnWidth = width / 2 - 2 * kSide;
    // With a width of 375 and a side inset of 16, each column would be 187.5 - 32 = 155.5 wide.
    // The left one runs from 16 to 171.5 and the right one from 203.5 to 359, which leaves 16 on
    // both sides of the divider and at the edges.
    const double lefts[] = {kSide, width / 2 + kSide};
    const char* captions[] = {"Bonus_Friends_Contributed", "Bonus_Friends_Quantity"};
    const QString initial[] = {QStringLiteral("$0.00"), QStringLiteral("0")};
    platform::Label* values[2] = {};
    // Position, caption and initial text are matched by index: 0 is the contributed amount and 1
    // the number of friends. The assignments after the loop rely on that order.
    for (int i = 0; i < 2; ++i) {
        values[i] = ovrin_createLabelWithText(initial[i], valueFont, palette::kFriendsTitle, Qt::AlignCenter);
        values[i]->setParent(this);
        values[i]->setFrame(QRectF(lefts[i], kValueTop, columnWidth, kValueHeight).toRect());
        platform::Label* caption = ovrin_createLabelWithText(NSLocalizedString(QString::fromLatin1(captions[i])), captionFont,
                                                             palette::kFriendsCaption, Qt::AlignCenter);
        caption->setParent(this);
        caption->setFrame(QRectF(lefts[i], kValueTop + kValueHeight + kCaptionGap, columnWidth, kCaptionHeight).toRect());
    }
    m_bonusL = values[0];
    m_bonusL->setObjectName(QStringLiteral("friendsBonus"));
    m_countL = values[1];
    m_countL->setObjectName(QStringLiteral("friendsCount"));
    platform::Label* ranking = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_Friends_Ranking")),
                                                         platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageRankingFont, platform::FontWeight::Medium),
                                                         palette::kFriendsRanking, Qt::AlignCenter);
    ranking->setObjectName(QStringLiteral("friendsRankingTitle"));
    ranking->setParent(this);
    ranking->setBackgroundColor(theme.darkBackgroundColor);
    // Both strips are measured from the bottom up: the ranking title sits on the header's lower
    // edge and the band directly above it. A taller title therefore pushes the band up, not the
    // header down.
    ranking->setFrame(QRectF(0, kFriendsHeaderHeight - kRankingHeight, width, kRankingHeight).toRect());
    auto* band = new platform::View(this);
    band->setBackgroundColor(palette::kFriendsBand);
    band->setFrame(QRectF(0, kFriendsHeaderHeight - kRankingHeight - kBandHeight, width, kBandHeight).toAlignedRect());
}

// Runs for every page that loads, so the totals follow the latest answer and not just the first
// one.
void OVRINBonusFirendsHelpHeaderzqv::setModel(const OVRINBonusFriendsHelpDetailModelzqv& model) {
    // An empty amount is replaced before formatting, so the label shows a zero amount instead of a
    // currency sign alone or a blank.
    m_bonusL->setText(OVRINQuotationUtilzqv::currencyString(model.friendBonus.isEmpty() ? QStringLiteral("0.00")
                                                                                        : model.friendBonus));
    m_countL->setText(model.friendCount.isEmpty() ? QStringLiteral("0") : model.friendCount);
}

// ---- row ------------------------------------------------------------------------------

void OVRINBonusFriendsHelpTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double s = qj_shorterSide();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(theme.darkBackgroundColor);
    auto* card = new platform::View;
    card->setBackgroundColor(theme.backgroundColor);
    setCorner(card, kFriendsCorner);
    // Clipping keeps the card's content inside its rounded corners.
    card->setClipsToBounds(true);
    ovrin_add(contentView(), card);
    ovrin_makeLayouts(card, [](platform::ConstraintMaker& make) {
        make.left().equalTo(kFriendsCardSide);
        make.right().equalTo(-kFriendsCardSide);
        make.top().equalTo(kFriendsCardGap);
        // The gap applies above and below each card, so neighbouring cards are 8 + 8 = 16 apart.
        make.bottom().equalTo(-kFriendsCardGap);
    });
    m_avatarImageV = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    // Half of the 25 point side, 12.5, turns the square image into a circle.
    setCorner(m_avatarImageV, kFriendsAvatar / 2);
    m_nickNameL = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageNickNameLFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft);
    m_nickNameL->setObjectName(QStringLiteral("friendName"));
    m_lotsL = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageLotsLFont, platform::FontWeight::Medium),
                                        palette::kColumnTitle, Qt::AlignLeft);
    m_lotsL->setNumberOfLines(0);
    m_redeemL = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageRedeemLFont, platform::FontWeight::Medium),
                                          palette::kColumnTitle, Qt::AlignLeft);
    m_redeemL->setNumberOfLines(0);
    for (QWidget* view : std::initializer_list<QWidget*>{m_avatarImageV, m_nickNameL, m_lotsL, m_redeemL})
        ovrin_add(card, view);
    // The 77 is made up of the card margins (2 x 15), the inner margins (2 x 13.5) and a gap of 20
    // between the columns. With a side of 375 each column is 149 wide: the first spans 13.5 to
    // 162.5 and the second 182.5 to 331.5 in a card of 345, which leaves 13.5 on the right.
    const double column = (s - 77) / 2;
    // The rows size themselves, and a wrapping label needs a known width to work out its height;
    // without it the row could be measured as if the text fitted on one line.
    m_lotsL->setPreferredMaxLayoutWidth(column);
    m_redeemL->setPreferredMaxLayoutWidth(column);
    ovrin_makeLayouts(m_avatarImageV, [](platform::ConstraintMaker& make) {
        make.left().equalTo(13.5);
        make.top().equalTo(13);
        make.width().height().equalTo(kFriendsAvatar);
    });
    ovrin_makeLayouts(m_nickNameL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatarImageV).right).offset(11);
        make.centerY().equalTo(m_avatarImageV);
        make.height().equalTo(17);
        // Keeps a long name clear of the rank badge. The badge's left edge is 8 + 70.5 = 78.5 from
        // the cell's right edge, which is 63.5 from the card's, so a limit of 70 leaves 6.5
        // between them.
        make.right().lessThanOrEqualTo(-70);
    });
    ovrin_makeLayouts(m_lotsL, [this, column](platform::ConstraintMaker& make) {
        make.left().equalTo(m_avatarImageV);
        make.top().equalTo(platform::anchors(m_avatarImageV).bottom).offset(9);
        make.width().lessThanOrEqualTo(column);
        // Both figures carry this upper bound instead of an exact bottom, so the taller of the two
        // decides how high the card must be and the shorter one is not stretched.
        make.bottom().lessThanOrEqualTo(-15);
    });
    ovrin_makeLayouts(m_redeemL, [this, column](platform::ConstraintMaker& make) {
        // 33.5 is the inner margin of 13.5 plus the gap of 20, so this column starts 20 after the
        // first one can end.
        make.left().equalTo(column + 33.5);
        make.top().equalTo(m_lotsL);
        make.width().lessThanOrEqualTo(column);
        make.bottom().lessThanOrEqualTo(-15);
    });
    m_rankImageV = new platform::ImageView;
    m_rankImageV->setObjectName(QStringLiteral("friendRank"));
    // Added to the cell and not to the card: the badge sticks out 8 above the card and 7 past its
    // right edge, and the card would clip it there. Being added last, it is drawn over the card.
    ovrin_add(contentView(), m_rankImageV);
    ovrin_makeLayouts(m_rankImageV, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-8);
        make.top().equalTo(0);
        make.width().equalTo(70.5);
        make.height().equalTo(59);
    });
}

void OVRINBonusFriendsHelpTableViewCellzqv::setModel(const OVRINBonusFriendsRankingModelzqv& model, int rank) {
    // Has to come first, because the lines below use views that are created in ovrin_onInitViews.
    ovrin_build();
    // The rank counts from zero, so row 0 loads bonus_rank_1 and row 2 loads bonus_rank_3, while
    // row 3 and later have no badge.
    const bool badge = rank >= 0 && rank <= 2;
    // Set in both cases because cells are reused: a cell that showed the first friend may come
    // back for the tenth and would otherwise keep its badge.
    m_rankImageV->setHidden(!badge);
    if (badge)
        m_rankImageV->setImage(platform::Images::named(QStringLiteral("bonus_rank_%1").arg(rank + 1)));
    m_nickNameL->setText(model.friendName);
    m_lotsL->setAttributedText(friendsFigure(NSLocalizedString(QStringLiteral("Bonus_Friends_Lots_Traded")),
                                             model.transactionHands.isEmpty() ? QStringLiteral("0") : model.transactionHands));
    m_redeemL->setAttributedText(friendsFigure(
        NSLocalizedString(QStringLiteral("Bonus_Help_Redeem")),
        OVRINQuotationUtilzqv::currencyString(model.helpExchange.isEmpty() ? QStringLiteral("0") : model.helpExchange)));
}

// ---- page -----------------------------------------------------------------------------

OVRINUserFriendsHelpViewControllerzqv::OVRINUserFriendsHelpViewControllerzqv()
    : m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               // Covers the page each time a page is requested, for a first load
                               // and for later pages alike. ovrin_show takes the cover away or
                               // replaces it with the error state.
                               ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
                               OVRINUserBonusNetServicezqv::ovrin_bonusFriendsHelpDetailWithPageNo(
                                   page, lists::kPageSize, OVRINModelClass::of<OVRINBonusFriendsHelpDetailModelzqv>(),
                                   std::move(answer));
                           },
                       .waiting = kit::PagedList::Waiting::Nothing,
                       .show = [this](unsigned page, const OVRINResponseResultzqv& result) { ovrin_show(page, result); }}) {
    setRowModel<OVRINBonusFriendsRankingModelzqv>();
    setHidesBottomBarWhenPushed(true);
}

void OVRINUserFriendsHelpViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    ovrin_setupTitleView();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("friendsHelpList"));
    table->setBackgroundColor(theme.backgroundColor);
    m_header = new OVRINBonusFirendsHelpHeaderzqv;
    // The header is in place before the first request, so the first answer finds it and can fill
    // in the totals.
    table->setTableHeaderView(m_header);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(200);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // Must be registered before the table asks for rows, since cellForRow dequeues by this class's
    // identifier.
    ovrin_registeCellWithClass<OVRINBonusFriendsHelpTableViewCellzqv>(table);
    m_paging.installRefreshHandlers();
    ovrin_request();
    // Independent of the list request: either answer may come first, and a failure here does not
    // disturb the ranking.
    ovrin_requestConfig();
}

void OVRINUserFriendsHelpViewControllerzqv::ovrin_setupTitleView() {
    auto* titleView = new platform::View;
    titleView->setObjectName(QStringLiteral("friendsHelpTitle"));
    platform::Label* label = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_Friends_Help")),
                                                       platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageLabelFont, platform::FontWeight::Medium),
                                                       palette::kFriendsTitle, Qt::AlignCenter);
    label->setParent(titleView);
    // The label's natural width is needed first, as the icon's position and the width of the whole
    // title view are derived from it.
    label->adjustSize();
    label->setGeometry(0, 0, label->width(), 44);
    auto* tip = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_tip")), titleView);
    // Whole-number division puts the icon at (44 - 13) / 2 = 15 from the top. With a label 120
    // wide the icon starts at 125 and the title view is 138 wide.
    tip->setGeometry(label->width() + 5, (44 - 13) / 2, 13, 13);
    titleView->setFrame(QRect(0, 0, label->width() + 5 + 13, 44));
    // The recogniser sits on the container, so the words and the icon both react to a tap.
    auto* tap = new platform::TapGestureRecognizer(titleView);
    connect(tap, &platform::GestureRecognizer::action, this, [this] { ovrin_titleAction(); });
    m_titleView = titleView;
    navigationItem()->setTitleView(titleView);
}

void OVRINUserFriendsHelpViewControllerzqv::setModel(const std::optional<OVRINBonusFriendsHelpDetailModelzqv>& model) {
    m_model = model;
    // None clears the stored model but leaves the totals and the rows on screen as they are.
    if (!model)
        return;
    if (m_header)
        m_header->setModel(*model);
    // Redraws the rows held at this moment. ovrin_show changes the rows afterwards and therefore
    // reloads once more at its end.
    tableView()->reloadData();
}

void OVRINUserFriendsHelpViewControllerzqv::ovrin_request() { m_paging.reload(); }

void OVRINUserFriendsHelpViewControllerzqv::ovrin_show(unsigned page, const OVRINResponseResultzqv& result) {
    QPointer<OVRINUserFriendsHelpViewControllerzqv> self(this);
    platform::TableView* table = self->tableView();
    // Done before the answer is examined, so the refresh indicators stop after a failure as well.
    ovrin_stopRefreshAndInfiniteScrolling(table);
    // A successful answer that carries another type also ends up as null and is treated like a
    // network error.
    const auto* detail = result.isSuccess() ? result.responseDataAs<OVRINBonusFriendsHelpDetailModelzqv>() : nullptr;
    if (!detail) {
        // The retry asks for the page that failed, not for the first one, so rows already loaded
        // are kept. The guarded pointer matters because the button may be pressed long after this
        // method has returned.
        ovrin_displayPageLoading(self->view(), OVRINPageLoadConfigzqv::netErrorConfig([self, page] {
                                     if (self)
                                         self->m_paging.load(page);
                                 }));
        return;
    }
    self->setModel(*detail);
    // Page 1 replaces the list and later pages extend it: 20 rows followed by a second page of 5
    // make 25. Clearing happens only after a successful answer, so a failed reload keeps the old
    // rows.
    if (page == 1)
        self->dataSourceArray().clear();
    for (const OVRINBonusFriendsRankingModelzqv& friendEntry : detail->friendRankingListModel)
        self->dataSourceArray().append(friendEntry);
    // The loading and error states lie on the page's view while the empty state lies on the table,
    // so each has to be dismissed on its own host.
    ovrin_dismissLoadingView(self->view());
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The darker colour sets off the cards; without rows the plain background matches the header.
    table->setBackgroundColor(self->dataSourceArray().isEmpty() ? theme.backgroundColor : theme.darkBackgroundColor);
    if (self->dataSourceArray().isEmpty()) {
        OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig();
        empty->imageName = QStringLiteral("qzr_load_nodata");
        empty->titleAttr = platform::AttributedString(
            NSLocalizedString(QStringLiteral("Load_Tip_Empty")),
            platform::TextAttributes().withFont(platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageLoadTipEmptyFont)).withColor(OVRINThemeManagerzqv::sharedManager().rewards.friendsHelpEmptyTip));
        empty->buttonTitle.clear();
        ovrin_displayPageLoading(table, empty);
    } else {
        // Removes an empty state left by an earlier answer once there are rows to show.
        ovrin_dismissLoadingView(table);
    }
    // The rows were changed after setModel reloaded the table, so without this call the new ones
    // would not appear.
    table->reloadData();
}

void OVRINUserFriendsHelpViewControllerzqv::ovrin_requestConfig() {
    QPointer<OVRINUserFriendsHelpViewControllerzqv> self(this);
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(105, [self](const QVariant& result) {
        if (!self)
            return;
        const QVariantList items = result.toList();
        // A string list passes this test too, since toList turns it into a list of variants;
        // anything else is dropped and the present rules stay.
        if (result.typeId() != QMetaType::QVariantList && result.typeId() != QMetaType::QStringList)
            return;
        QStringList texts;
        for (const QVariant& item : items) {
            // One entry that is not a string rejects the whole answer, as leaving it out would
            // shift the later texts to the wrong position.
            if (item.typeId() != QMetaType::QString)
                return;
            texts.append(item.toString());
        }
        // The alert is composed of exactly three texts, so a shorter or longer list is ignored.
        if (texts.size() == 3)
            self->m_friendsRulesModel = OVRINBonusFriendsRuleModelzqv(texts);
    });
}

void OVRINUserFriendsHelpViewControllerzqv::ovrin_titleAction() {
    if (!m_friendsRulesModel)
        return;
    const OVRINBonusFriendsRuleModelzqv& rules = *m_friendsRulesModel;
    // The three texts are filled in together, so a "%2" that happens to occur in the first text is
    // not replaced by the second.
    const QString text = QStringLiteral("%1\n\n%2\n\n%3").arg(rules.content1, rules.content2, rules.content3);
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = Qt::AlignJustify;
    platform::AttributedString content(text, platform::TextAttributes()
                                                 .withFont(platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageTextFont, platform::FontWeight::Medium))
                                                 .withColor(OVRINThemeManagerzqv::sharedManager().titleColor)
                                                 .withParagraph(paragraph));
    // Recolours the second text only. Its start is the length of the first plus the two line
    // breaks: with lengths of 10 and 5 the range starts at 12 and covers 5 characters. Changing
    // the separator above means changing this 2 as well.
    content.addAttributes(platform::TextAttributes().withColor(palette::kColumnTitle), int(rules.content1.size()) + 2,
                          int(rules.content2.size()));
    const QString title = QStringLiteral("- %1 -").arg(NSLocalizedString(QStringLiteral("Bonus_Friends_Help_Rules")));
    OVRINCouponsTipAlertViewzqv::viewWithTitle(title, content)->showAlertViewStyleOnParentController(this);
}

int OVRINUserFriendsHelpViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINUserFriendsHelpViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINUserFriendsHelpViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINBonusFriendsHelpTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINBonusFriendsHelpTableViewCellzqv>(), path));
    // The row number doubles as the rank, and because pages are appended it keeps counting across
    // them. A row past the end of the array is returned without being filled.
    if (cell && path.row < dataSourceArray().size())
        cell->setModel(rowAt<OVRINBonusFriendsRankingModelzqv>(path.row), path.row);
    return cell;
}
