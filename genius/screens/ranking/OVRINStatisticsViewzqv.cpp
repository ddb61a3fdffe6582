/*
 * Lays out the statistics page as a column of blocks, each hung from the one above: a registration
 * band, a card of five figures, today's profit ranking and a genius card with a weekly and monthly
 * switch. The constructor builds it all with placeholders and sets the frame from the measured
 * layout. Later handle writes the model's texts and stores the records, and showGenius draws one
 * record, called by handle or by a tap. The value labels sit in lists addressed by number, so the
 * key lists and those numbers must stay in the same order.
 */
#include "genius/screens/ranking/OVRINStatisticsViewzqv.h"

#include "genius/screens/performance/PerformanceTexts.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellViewzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include <QDateTime>
#include "genius/screens/ranking/RankingParts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <cmath>

namespace {

namespace parts = ranking_parts;

constexpr int kStatInset = 15;
constexpr int kStatGap = 12;
// One row of the figures card. A pair from statPair is 16 + 6 + 22 = 44 high, which leaves 14
// before the next row.
constexpr int kStatFigureHeight = 58;
constexpr int kStatRowHeight = 34;
constexpr int kStatCardTitle = 44;
// Seconds. A cycle above this is given in hours, one up to and including it in minutes and
// seconds.
constexpr int kStatHoursFrom = 7200;
constexpr int kStatGreetingHeight = 16;
constexpr double kStatGreetingFont = 12;
const QString kStatPlaceholder = QStringLiteral("--");
const QString kStatDate = QStringLiteral("dd MMM yyyy");
const QString kStatShortDate = QStringLiteral("dd MMM");
const QColor kStatReached = GeniusColours().targetMet;

// Takes milliseconds since the epoch, as both the clock and the model's times are passed in here.
QString statDate(double ms, const QString& format) {
    return OVRINDateFormatterzqv::stringFromTimeInteval(ms, format, true);
}

// A pair of caption and value stacked in a cell of a grid.
// A title over its value; the value in the given colour (the title colour on the white cards,
// the theme's text colour on the header).
platform::Label* statPair(platform::View* host, const QString& caption, QWidget* anchorTop, int left, int width, int top,
                          const QColor& valueColour, platform::Label** titleLabel = nullptr) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The value shows the placeholder until handle or showGenius writes to it, so a figure whose
    // request failed keeps it.
    auto* value = parts::label(kStatPlaceholder, parts::numberFont(parts::kNumberMedium, genius_ranking_metrics::kStatisticsViewValueFont), valueColour, Qt::AlignLeft);
    auto* title = parts::label(caption, platform::Fonts::system(genius_ranking_metrics::kStatisticsViewTitleFont), theme.lightTitleColor, Qt::AlignLeft);
    if (titleLabel)
        *titleLabel = title;
    ovrin_add(host, value);
    ovrin_add(host, title);
    // Only the title is positioned by the arguments: top counts from the bottom of anchorTop if
    // there is one, otherwise from the top of the host.
    ovrin_makeLayouts(title, [host, anchorTop, left, width, top](platform::ConstraintMaker& make) {
        make.left().equalTo(host).offset(left);
        make.width().equalTo(width);
        if (anchorTop)
            make.top().equalTo(platform::anchors(anchorTop).bottom).offset(top);
        else
            make.top().equalTo(host).offset(top);
        make.height().equalTo(16);
    });
    // Takes its left and right from the title, so moving the title moves the pair.
    ovrin_makeLayouts(value, [title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(6);
        make.height().equalTo(22);
    });
    return value;
}

} // namespace

OVRINStatisticsViewzqv::OVRINStatisticsViewzqv() { ovrin_setupViews(); }

QString OVRINStatisticsViewzqv::winRateText(const QString& profitTradeCount, const QString& tradeCount) {
    // The share in exact decimals, in whole percent rounded half up: 23 of 40 read 58 %.
    const QString share = tradeCount.toDouble() == 0
                              ? QStringLiteral("0")
                              : decimal::multiply(decimal::divide(profitTradeCount, tradeCount), QStringLiteral("100"), 0);
    return QStringLiteral("%1(%2%)").arg(profitTradeCount.isEmpty() ? QStringLiteral("0") : profitTradeCount, share);
}

// Fractions of a second are dropped first and hours are rounded down: 7201 gives 2 hours, 7199
// gives 119:59 s, 150 gives 2:30 s. Anything below one second, including a negative value, gives
// the placeholder.
QString OVRINStatisticsViewzqv::tradeCycleText(double seconds) {
    const qint64 whole = qint64(seconds);
    if (whole > kStatHoursFrom)
        return QStringLiteral("%1 %2").arg(whole / 3600).arg(NSLocalizedString(QStringLiteral("Hours")));
    if (whole > 0)
        return QStringLiteral("%1:%2 s").arg(whole / 60).arg(whole % 60);
    return kStatPlaceholder;
}

// Makes an empty box under the given view, with a title at the left and a button at the right that
// opens the link, and returns it for the caller to fill from kStatCardTitle downwards. The button
// goes out through examine, which must not be null; titleLabel may be.
platform::View* OVRINStatisticsViewzqv::card(const QString& titleKey, platform::View* above, int height,
                                              platform::Button** examine, const char* link, platform::Label** titleLabel) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* box = new platform::View;
    box->setBackgroundColor(theme.backgroundColor);
    box->setCornerRadius(4);
    ovrin_add(this, box);
    ovrin_makeLayouts(box, [this, above, height](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kStatInset);
        make.right().equalTo(this).offset(-kStatInset);
        make.top().equalTo(platform::anchors(above).bottom).offset(kStatGap);
        make.height().equalTo(height);
    });
    auto* title = parts::label(NSLocalizedString(titleKey), platform::Fonts::bold(genius_ranking_metrics::kStatisticsViewTitleSize15Font), theme.titleColor, Qt::AlignLeft);
    ovrin_add(box, title);
    ovrin_makeLayouts(title, [box](platform::ConstraintMaker& make) {
        make.left().equalTo(box).offset(kStatInset);
        make.top().equalTo(box);
        make.height().equalTo(kStatCardTitle);
    });
    if (titleLabel)
        *titleLabel = title;
    *examine = new platform::Button(NSLocalizedString(QStringLiteral("Bonus_Btn_Examine")));
    (*examine)->setFont(platform::Fonts::system(genius_ranking_metrics::kStatisticsViewExamineFont));
    (*examine)->setTitleColor(theme.themeAuxiliaryColor);
    // Copied into a string the tap handler owns, so the handler does not depend on the pointer
    // passed in.
    const QString url = QLatin1String(link);
    (*examine)->addAction(platform::ControlEvent::TouchUpInside, [url] { OVRINRouterzqv::openURLString(url, nullptr); });
    ovrin_add(box, *examine);
    ovrin_makeLayouts(*examine, [box, title](platform::ConstraintMaker& make) {
        make.right().equalTo(box).offset(-kStatInset);
        make.centerY().equalTo(title);
        make.height().equalTo(26);
    });
    return box;
}

// Builds from top to bottom, because each block is anchored to one that must already exist. Column
// widths are plain numbers worked out once from the portrait width; only the blocks themselves
// stretch with the view.
void OVRINStatisticsViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(parts::portraitWidth());
    setBackgroundColor(theme.lightBackgroundColor);

    // The registration band, on the theme's main colour.
    auto* band = new platform::View;
    band->setBackgroundColor(theme.themeMainColor);
    m_header = band;
    ovrin_add(this, band);
    ovrin_makeLayouts(band, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        // The contents add up to exactly these 112: 12 + 16 for the greeting, 4 + 32 for the days
        // and 4 + 44 for the pairs below. Changing one of those heights means changing this sum.
        make.height().equalTo(96 + kStatGreetingHeight);
    });
    // The greeting over the days.
    m_welcome = parts::label(parts::filled(QStringLiteral("Statistics_Title"), CommonKit::ovrin_appName()),
                             platform::Fonts::system(kStatGreetingFont), OVRINThemeManagerzqv::sharedManager().lightTitleColor,
                             Qt::AlignLeft);
    m_welcome->setObjectName(QStringLiteral("statWelcome"));
    ovrin_add(band, m_welcome);
    ovrin_makeLayouts(m_welcome, [band](platform::ConstraintMaker& make) {
        make.left().equalTo(band).offset(kStatInset);
        make.right().equalTo(band).offset(-kStatInset);
        make.top().equalTo(band).offset(12);
        make.height().equalTo(kStatGreetingHeight);
    });
    m_days = parts::label(kStatPlaceholder, parts::numberFont(parts::kNumberBold, genius_ranking_metrics::kStatisticsViewDaysFont), theme.themeTextColor, Qt::AlignLeft);
    m_days->setObjectName(QStringLiteral("statDays"));
    ovrin_add(band, m_days);
    ovrin_makeLayouts(m_days, [this, band](platform::ConstraintMaker& make) {
        make.left().equalTo(band).offset(kStatInset);
        make.top().equalTo(platform::anchors(m_welcome).bottom).offset(4);
        make.height().equalTo(32);
    });
    // Two columns between three insets. At a width of 390 each is (390 - 45) / 2 = 172 wide, and
    // the second starts at 30 + 172 = 202.
    const int half = (width - 3 * kStatInset) / 2;
    m_register = statPair(band, NSLocalizedString(QStringLiteral("Statistics_Register_Time")), m_days, kStatInset, half, 4,
                          theme.themeTextColor);
    m_firstProfit = statPair(band, NSLocalizedString(QStringLiteral("Statistics_First_Profit")), m_days,
                             2 * kStatInset + half, half, 4, theme.themeTextColor, &m_firstProfitTitle);
    // Replaces the number font that statPair gives to its values, since these two show dates with
    // month names.
    m_register->setFont(platform::Fonts::system(genius_ranking_metrics::kStatisticsViewRegisterFont));
    m_firstProfit->setFont(platform::Fonts::system(genius_ranking_metrics::kStatisticsViewFirstProfitFont));

    // The five figures, two to a row.
    auto* figures = new platform::View;
    figures->setBackgroundColor(theme.backgroundColor);
    figures->setCornerRadius(4);
    ovrin_add(this, figures);
    ovrin_makeLayouts(figures, [this, band](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kStatInset);
        make.right().equalTo(this).offset(-kStatInset);
        make.top().equalTo(platform::anchors(band).bottom).offset(kStatGap);
        // Five figures at two to a row need three rows: 3 * 58 + 15 = 189, where the 15 is the
        // space above the first row. A seventh figure would need another row here.
        make.height().equalTo(3 * kStatFigureHeight + kStatInset);
    });
    // The order fixes the numbers by which handle addresses m_figures: 0 is the closed profit, 4
    // the trade cycle.
    const QStringList figureKeys = {QStringLiteral("Statistics_Closed_Profit"), QStringLiteral("Statistics_Profit_Transcations"),
                                    QStringLiteral("Statistics_Current_Leverage"), QStringLiteral("Genius_Lots_Number"),
                                    QStringLiteral("Statistics_Transcation_Cycles")};
    // Takes off the card's two outer insets and three inner ones: (390 - 30 - 45) / 2 = 157 at a
    // width of 390.
    const int column = (width - 2 * kStatInset - 3 * kStatInset) / 2;
    for (int i = 0; i < figureKeys.size(); ++i) {
        // The remainder of i picks the column and the half of i the row. Figure 3 is in the second
        // column of the second row: left 15 + 172 = 187 and top 15 + 58 = 73, at a width of 390.
        platform::Label* value = statPair(figures, NSLocalizedString(figureKeys.at(i)), nullptr,
                                          kStatInset + (i % 2) * (column + kStatInset), column,
                                          kStatInset + (i / 2) * kStatFigureHeight, theme.titleColor);
        value->setObjectName(QStringLiteral("statFigure%1").arg(i));
        m_figures.append(value);
    }

    // Today's profit ranking.
    platform::View* ranking = card(QStringLiteral("Home_Profit_Rank"), figures, kStatCardTitle + 70, &m_profitExamine,
                                   parts::kRankingLink, &m_profitTitle);
    // The card's title names the day it is for.
    {
        // Read from the device's clock while the view is built; handle does not renew it.
        const QString day = statDate(double(QDateTime::currentMSecsSinceEpoch()), kStatShortDate);
        platform::AttributedString title =
            toAttrMWith(NSLocalizedString(QStringLiteral("Home_Profit_Rank")) + QLatin1Char(' ') + day);
        platform::TextAttributes dated;
        dated.font = platform::Fonts::system(kStatGreetingFont + 1);
        dated.foregroundColor = theme.lightTitleColor;
        ovrin_changeWithText(title, day, dated);
        m_profitTitle->setAttributedText(title);
        m_profitTitle->setObjectName(QStringLiteral("statProfitTitle"));
    }
    m_profitExamine->setObjectName(QStringLiteral("profitExamine"));
    const QStringList rankingKeys = {QStringLiteral("Statistics_Ranking_Closed"), QStringLiteral("Statistics_Ranking_Lots"),
                                     QStringLiteral("Statistics_Ranking_Profit")};
    // Three columns side by side without gaps, inside the card's inner insets: (390 - 60) / 3 =
    // 110 at a width of 390.
    const int third = (width - 2 * kStatInset - 2 * kStatInset) / 3;
    for (int i = 0; i < rankingKeys.size(); ++i) {
        platform::Label* value = statPair(ranking, NSLocalizedString(rankingKeys.at(i)), nullptr,
                                          kStatInset + i * third, third, kStatCardTitle, theme.titleColor);
        value->setObjectName(QStringLiteral("statRanking%1").arg(i));
        m_ranking.append(value);
    }
    // Starts empty, not with the placeholder, so nothing stands beside the button until a model
    // arrives.
    m_rankingNow = parts::label(QString(), platform::Fonts::system(genius_ranking_metrics::kStatisticsViewRankingNowFont), theme.subTitleColor, Qt::AlignRight);
    m_rankingNow->setObjectName(QStringLiteral("statRankingNow"));
    ovrin_add(ranking, m_rankingNow);
    ovrin_makeLayouts(m_rankingNow, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_profitExamine).left).offset(-8);
        make.centerY().equalTo(m_profitExamine);
    });

    // The genius card.
    platform::View* genius = card(QStringLiteral("Home_Genius_Rank"), ranking, kStatCardTitle + 32 + 4 * kStatRowHeight + 10,
                                  &m_geniusExamine, parts::kGeniusRankingLink);
    m_geniusExamine->setObjectName(QStringLiteral("geniusExamine"));
    QPointer<OVRINStatisticsViewzqv> self(this);
    // Makes one half of the switch. The outer lambda is used only within this method and may
    // capture by reference; the tap handler lives on with the button, so it holds its month flag
    // by value and the view by a guarded pointer.
    const auto choice = [&](const QString& key, bool month) {
        auto* button = new platform::Button(NSLocalizedString(key));
        button->setFont(platform::Fonts::system(genius_ranking_metrics::kStatisticsViewButtonFont, platform::FontWeight::Medium));
        button->setTitleColor(theme.lightTitleColor, platform::ControlState::Normal);
        button->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
        button->addAction(platform::ControlEvent::TouchUpInside, [self, month] {
            if (self)
                self->showGenius(month);
        });
        ovrin_add(genius, button);
        return button;
    };
    m_weekly = choice(QStringLiteral("Weekly"), false);
    m_monthly = choice(QStringLiteral("Monthly"), true);
    // The period shown first. The buttons themselves store the choice: handle asks m_monthly which
    // record to draw.
    m_weekly->setSelected(true);
    ovrin_makeLayouts(m_weekly, [genius](platform::ConstraintMaker& make) {
        make.left().equalTo(genius).offset(kStatInset);
        make.top().equalTo(genius).offset(kStatCardTitle);
        make.height().equalTo(24);
    });
    ovrin_makeLayouts(m_monthly, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_weekly).right).offset(12);
        make.centerY().equalTo(m_weekly);
        make.height().equalTo(24);
    });
    m_geniusPeriod = parts::label(kStatPlaceholder, platform::Fonts::system(genius_ranking_metrics::kStatisticsViewGeniusPeriodFont), theme.subTitleColor, Qt::AlignRight);
    m_geniusPeriod->setObjectName(QStringLiteral("statGeniusPeriod"));
    ovrin_add(genius, m_geniusPeriod);
    ovrin_makeLayouts(m_geniusPeriod, [this, genius](platform::ConstraintMaker& make) {
        make.right().equalTo(genius).offset(-kStatInset);
        make.centerY().equalTo(m_weekly);
    });
    // The four requirements, each with what was made and what is still missing.
    const QStringList rowKeys = {QStringLiteral("Genius_Close_Number"), QStringLiteral("Genius_Lots_Number"),
                                 QStringLiteral("Position_Profit"), QStringLiteral("Genius_Profit_Rate")};
    for (int i = 0; i < rowKeys.size(); ++i) {
        auto* row = new OVRINGeniusTranscationDataNewCellViewzqv;
        row->setGray(i % 2 == 0);
        row->titleL()->setText(NSLocalizedString(rowKeys.at(i)));
        row->descL0()->setObjectName(QStringLiteral("statGeniusMade%1").arg(i));
        row->descL1()->setObjectName(QStringLiteral("statGeniusRow%1").arg(i));
        ovrin_add(genius, row);
        ovrin_makeLayouts(row, [genius, i](platform::ConstraintMaker& make) {
            make.left().equalTo(genius).offset(kStatInset);
            make.right().equalTo(genius).offset(-kStatInset);
            // The first row starts at 44 + 32 = 76, below the title and the switch, and the fourth
            // ends at 76 + 4 * 34 = 212. The card is 222 high, which leaves 10 under it.
            make.top().equalTo(genius).offset(kStatCardTitle + 32 + i * kStatRowHeight);
            make.height().equalTo(kStatRowHeight);
        });
        // Position in both lists equals the row number that showGenius passes to its helper, so a
        // new or moved row key has to be followed there.
        m_geniusMade.append(row->descL0());
        m_geniusRows.append(row->descL1());
    }

    // An empty strip that leaves a gap below the last card and ties the column to the bottom of
    // the view. Without that tie the blocks would not determine the view's height, which is
    // measured next. A further card belongs between genius and this strip.
    auto* bottom = new platform::View;
    ovrin_add(this, bottom);
    ovrin_makeLayouts(bottom, [this, genius](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(genius).bottom);
        make.height().equalTo(kStatGap);
        make.bottom().equalTo(this);
    });
    // Measured only now that the chain of blocks is closed: the width is given and the height
    // follows. The view thus has its size before its owner makes it a table header.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, width, std::nullopt)));
}

// The two parts are independent. A missing model leaves the band, the figures and the ranking as
// they stand, while the stored records are replaced in any case, also by an empty list.
void OVRINStatisticsViewzqv::handle(const std::optional<OVRINStatisticsModelzqv>& model, const QList<QVariantMap>& records) {
    m_records = records;
    if (model) {
        m_days->setText(QStringLiteral("%1 %2").arg(model->registerDay).arg(NSLocalizedString(QStringLiteral("Days"))));
        m_register->setText(statDate(model->registerTime, kStatDate));
        // A time of 0 would otherwise be shown as the date of the epoch.
        m_firstProfit->setText(model->firstProfitTime == 0 ? kStatPlaceholder : statDate(model->firstProfitTime, kStatDate));
        m_figures.at(0)->setText(OVRINQuotationUtilzqv::currencyString(model->closeProfitLoss));
        m_figures.at(1)->setText(winRateText(model->profitTradeCount, model->tradeCount));
        m_figures.at(2)->setText(QStringLiteral("1:%1").arg(model->leverage));
        m_figures.at(3)->setText(model->openVolume.isEmpty()
                                     ? kStatPlaceholder
                                     : QStringLiteral("%1 %2").arg(model->openVolume, NSLocalizedString(QStringLiteral("Deal_Lot"))));
        m_figures.at(4)->setText(tradeCycleText(model->tradeCycle));
        // A model without ranking information is shown with a default-made one, so these four
        // texts are written whenever there is a model.
        const OVRINStatisticsProfitRankingInfoModelzqv info = model->u_profitRankingInfo.value_or(OVRINStatisticsProfitRankingInfoModelzqv{});
        m_ranking.at(0)->setText(QString::number(info.closeCount));
        m_ranking.at(1)->setText(qj_decimalNumberWithDouble(double(info.tradeVolume)));
        m_ranking.at(2)->setText(OVRINQuotationUtilzqv::currencyString(info.profit));
        m_rankingNow->setText(parts::filled(QStringLiteral("Ranking_Now"), QString::number(info.ranking)));
    }
    // Redraws the period chosen at this moment, so a tap made while the answers were still awaited
    // is respected.
    if (records.size() == 2)
        showGenius(m_monthly->isSelected());
}

// The buttons change before the records are checked, so the switch also works with no data and
// handle can pick up the choice later. With any number of records other than two the genius texts
// stay as they are.
void OVRINStatisticsViewzqv::showGenius(bool month) {
    m_weekly->setSelected(!month);
    m_monthly->setSelected(month);
    if (m_records.size() != 2)
        return;
    // Position alone tells the records apart: the first is taken as the week, the second as the
    // month.
    const QVariantMap record = m_records.at(month ? 1 : 0);
    m_geniusPeriod->setText(QStringLiteral("%1-%2").arg(statDate(record.value(QStringLiteral("startTime")).toDouble(), kStatShortDate),
                                                         statDate(record.value(QStringLiteral("endTime")).toDouble(), kStatShortDate)));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Fills one row. The missing amount decides its second text: above 0 the row shows the given
    // wording in the light colour, at 0 or below the completed text in kStatReached. An empty or
    // absent field converts to 0 and so counts as reached.
    const auto remaining = [&](int row, const QString& made, const QString& missing, const QString& shown) {
        const bool reached = missing.toDouble() <= 0;
        m_geniusMade.at(row)->setText(made);
        m_geniusRows.at(row)->setText(reached ? NSLocalizedString(QStringLiteral("Deposit_H5_Complete")) : shown);
        m_geniusRows.at(row)->setTextColor(reached ? kStatReached : theme.lightTitleColor);
    };
    // What was made, and what is still missing to become a genius, worded as such: "3 more
    // to go", "0.5 lots to go", "100.00 USD to go", "5% to go".
    const auto field = [&record](const char* key) { return record.value(QLatin1String(key)).toString(); };
    // Row numbers follow rowKeys: closed trades, lots, profit, profit rate. The raw missing value
    // is passed next to its worded form because the test needs a plain number, which a text with a
    // unit would not give.
    remaining(0, parts::filled(QStringLiteral("Statistics_Count"), field("closeCount")), field("surplusCloseCount"),
              parts::filled(QStringLiteral("Genius_Close_Number_Remain_Text"), field("surplusCloseCount")));
    remaining(1, qj_decimalNumberString(field("volume")) + QLatin1Char(' ') + NSLocalizedString(QStringLiteral("Transcation_Message_Lots")),
              field("surplusVolume"), genius_performance::lotsToGo(qj_decimalNumberString(field("surplusVolume"))));
    remaining(2, OVRINQuotationUtilzqv::currencyString(field("profitLoss")), field("surplusProfitLoss"),
              parts::filled(QStringLiteral("Genius_Profit_Rate_Remain_Text"),
                            OVRINQuotationUtilzqv::currencyString(field("surplusProfitLoss"))));
    // Shares its wording with the profit row, with a percentage put in where that one has an
    // amount of money.
    remaining(3, qj_decimalNumberString(field("profitRate")) + QLatin1Char('%'), field("surplusProfitRate"),
              parts::filled(QStringLiteral("Genius_Profit_Rate_Remain_Text"),
                            qj_decimalNumberString(field("surplusProfitRate")) + QLatin1Char('%')));
}
