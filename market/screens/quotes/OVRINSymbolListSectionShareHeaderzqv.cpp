/*
 * Lets the user narrow and order the stock list, turning taps into two callbacks. Sort taps go
 * through chooseChangeSort or chooseFixedSort, which leave at most one sort button selected and
 * hand a key to filterBlock. Filter taps go through ovrin_filter to a bottom sheet whose rows end
 * in chooseIndustry and industryBlock. Sort and industry are held apart, so changing one leaves
 * the other as it was. The industries are requested during set-up, and again on a filter tap while
 * none are held.
 */
#include "market/screens/quotes/OVRINSymbolListSectionShareHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIImage+PureColor.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"

namespace {

namespace share_metrics = quotes_metrics::share_header;
using quotes_metrics::scaled;

// Both looks are prepared here per control state, so the choose methods only flip setSelected()
// and never touch colours. The font is scaled: on a screen with a 320-point side 13 becomes about
// 11.1.
platform::Button* shareSortButton(const QString& title) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setTitle(title);
    button->setFont(platform::Fonts::system(scaled(share_metrics::kButtonFont)));
    button->setTitleColor(theme.subTitleColor, platform::ControlState::Normal);
    button->setTitleColor(theme.titleColor, platform::ControlState::Selected);
    button->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Normal);
    button->setBackgroundImage(qj_imageWithPureColor(OVRINThemeManagerzqv::sharedManager().market.stockFilterButton),
                               platform::ControlState::Selected);
    setCorner(button, share_metrics::kCorner);
    return button;
}

} // namespace

QString OVRINSymbolListSectionShareHeaderzqv::sortKey(ChangeSort sort) {
    switch (sort) {
    case ChangeSort::Descending: return kRiseFallDescending;
    case ChangeSort::Ascending: return kRiseFallAscending;
    case ChangeSort::None: break;
    }
    // None reaches this line through its break, as would a value the switch doesn't list, so an
    // unexpected state clears the sort instead of sending a wrong key.
    return QStringLiteral("");
}

void OVRINSymbolListSectionShareHeaderzqv::ovrin_setupViews() {
    m_currentIndusty = QStringLiteral("");
    m_sort = ChangeSort::None;
    OVRINSymbolListSectionHeaderzqv::ovrin_setupViews();
    // This can go out before the buttons exist because its answer only fills m_industryDatas and
    // touches no view. The empty completion means that no sheet opens by itself.
    ovrin_requestIndustries({});

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_chgButton = shareSortButton(QStringLiteral("Chg%"));
    m_chgButton->setImage(platform::Images::named(share_metrics::kSortImage), platform::ControlState::Normal);
    m_chgButton->setImagePosition(platform::Button::ImagePosition::Right, share_metrics::kImageSpacing);
    m_volumeButton = shareSortButton(QStringLiteral("Volume"));
    m_amountButton = shareSortButton(QStringLiteral("Amount"));
    m_allButton = OVRINLabelzqv::labelWithInset(QMarginsF(scaled(share_metrics::kAllInset), 0, scaled(share_metrics::kAllInset), 0),
                                                NSLocalizedString(QStringLiteral("Home_Genius_Filter_All")),
                                                theme.subTitleColor, platform::Fonts::system(scaled(share_metrics::kButtonFont)),
                                                Qt::AlignCenter);
    setOvrin_background(m_allButton, OVRINThemeManagerzqv::sharedManager().market.stockFilterButton);
    setCorner(m_allButton, share_metrics::kCorner);
    compressionLow(m_allButton);
    m_filterButton = new platform::Button;
    m_filterButton->setImage(platform::Images::named(share_metrics::kFilterImage), platform::ControlState::Normal);
    m_filterButton->setImage(platform::Images::named(share_metrics::kFilterSelectedImage), platform::ControlState::Selected);
    // All five views join the content view before any layout is made, since the layouts refer to
    // one another: the one of m_allButton needs both m_filterButton and m_amountButton.
    for (QWidget* view : std::initializer_list<QWidget*>{m_chgButton, m_volumeButton, m_amountButton, m_allButton,
                                                        m_filterButton})
        ovrin_add(contentView(), view);

    // Only these two lengths of the row shrink with the screen: a 320-point side gives about 17.1
    // and 10.2 instead of 20 and 12. The inset and row height stay fixed.
    const double extra = scaled(share_metrics::kButtonExtraWidth);
    const double gap = scaled(share_metrics::kButtonGap);
    ovrin_makeLayouts(m_chgButton, [this, extra](platform::ConstraintMaker& make) {
        make.top().equalTo(0);
        make.left().equalTo(share_metrics::kInset);
        make.height().equalTo(share_metrics::kRowHeight);
        // The width comes from the button's own content plus the padding, so title, font and image
        // have to be set before this is read.
        make.width().equalTo(m_chgButton->intrinsicContentSize().width() + extra);
    });
    // From here each sort button hangs on its left neighbour and takes height and centre from
    // m_chgButton, so moving that one button moves the whole row.
    ovrin_makeLayouts(m_volumeButton, [this, extra, gap](platform::ConstraintMaker& make) {
        make.height().centerY().equalTo(m_chgButton);
        make.width().equalTo(m_volumeButton->intrinsicContentSize().width() + extra);
        make.left().equalTo(platform::anchors(m_chgButton).right).offset(gap);
    });
    ovrin_makeLayouts(m_amountButton, [this, extra, gap](platform::ConstraintMaker& make) {
        make.height().centerY().equalTo(m_chgButton);
        make.width().equalTo(m_amountButton->intrinsicContentSize().width() + extra);
        make.left().equalTo(platform::anchors(m_volumeButton).right).offset(gap);
    });
    ovrin_makeLayouts(m_filterButton, [this](platform::ConstraintMaker& make) {
        make.width().height().equalTo(share_metrics::kFilterSize);
        make.centerY().equalTo(m_chgButton);
        make.right().equalTo(contentView()).offset(-share_metrics::kInset);
    });
    ovrin_makeLayouts(m_allButton, [this, gap](platform::ConstraintMaker& make) {
        make.height().centerY().equalTo(m_chgButton);
        make.right().equalTo(platform::anchors(m_filterButton).left).offset(-share_metrics::kFilterGap);
        // This is a lower bound, not a fixed edge: a short industry name sits against the filter
        // button, while a long one may grow left only until it is one gap away from the Amount
        // button. The low compression resistance set above lets the label give way there.
        make.left().greaterThanOrEqualTo(platform::anchors(m_amountButton).right).offset(gap);
    });

    m_chgButton->addAction(platform::ControlEvent::TouchUpInside, [this] { chooseChangeSort(); });
    m_volumeButton->addAction(platform::ControlEvent::TouchUpInside, [this] { chooseFixedSort(m_volumeButton, kVolume); });
    m_amountButton->addAction(platform::ControlEvent::TouchUpInside, [this] { chooseFixedSort(m_amountButton, kAmount); });
    // The icon and the label beside it both lead to ovrin_filter, which gives the user a larger
    // target than the 16-point icon.
    m_filterButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_filter(); });
    ::addAction(m_allButton, [this] { ovrin_filter(); });
    ovrin_reloadWhenSettingChanged();
}

void OVRINSymbolListSectionShareHeaderzqv::ovrin_requestIndustries(std::function<void()> completion) {
    OVRINQuotationNetService::getMarketSymbolIndustryWithModelClass<OVRINIndustryModelzqv>(
        platform::guarded(this, [this, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                OVRINIndustryModelzqv all;
                all.industryName = NSLocalizedString(QStringLiteral("Home_Genius_Filter_All"));
                all.industryCode = QStringLiteral("");
                // The entry for all is put in by hand ahead of the server's list, so five
                // industries give six rows. A successful answer without a readable list still
                // leaves this one entry, which counts as loaded. A failed answer leaves
                // m_industryDatas as it was.
                QList<OVRINIndustryModelzqv> industries{all};
                if (const auto* list = result.responseDataAs<QList<OVRINIndustryModelzqv>>())
                    industries.append(*list);
                m_industryDatas = industries;
            }
            // The check is needed because set-up passes an empty function, and calling an empty
            // std::function throws.
            if (completion)
                completion();
        }));
}

void OVRINSymbolListSectionShareHeaderzqv::ovrin_filter() {
    if (!m_industryDatas) {
        ovrin_requestIndustries([this] { ovrin_showFilterSheet(); });
        return;
    }
    ovrin_showFilterSheet();
}

void OVRINSymbolListSectionShareHeaderzqv::ovrin_showFilterSheet() {
    OVRINBottomSheetViewzqv::Actions rows;
    // After a failed request there is still no list; value_or then gives an empty one, so the
    // sheet opens without industry rows.
    for (const OVRINIndustryModelzqv& industry : m_industryDatas.value_or(QList<OVRINIndustryModelzqv>{})) {
        // The row's action captures its own copy of the industry, because the loop is long over
        // when the row is tapped. The current row is found by code, not by name.
        rows.append(OVRINBottomSheetSelectModelzqv::modelWithTitle(
            industry.industryName, industry.industryCode == m_currentIndusty,
            platform::guarded(this, [this, industry] { chooseIndustry(industry); })));
    }
    OVRINBottomSheetViewzqv* sheet =
        OVRINBottomSheetViewzqv::viewWithTitle(NSLocalizedString(QStringLiteral("Symbol_All_Industry")), rows);
    sheet->showSeperate();
    sheet->ovrin_showTextCancelButton();
    sheet->ovrin_hideTableSeperate();
    sheet->showSheetViewStyleOnParentController(CommonKit::currentViewController());
}

void OVRINSymbolListSectionShareHeaderzqv::chooseIndustry(const OVRINIndustryModelzqv& industry) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The new code and the look are in place before industryBlock runs, so a listener that reads
    // currentIndusty() already sees the new choice.
    m_currentIndusty = industry.industryCode;
    m_allButton->setText(industry.industryName);
    m_allButton->setTextColor(industry.industryCode.isEmpty() ? theme.subTitleColor : theme.titleColor);
    m_filterButton->setSelected(!industry.industryCode.isEmpty());
    if (industryBlock)
        industryBlock(industry.industryCode);
}

// Starting from no sort, three taps report RISE_FALL_DESC, RISE_FALL_ASC and then the empty key.
// The button stays selected for the first two and is released by the third.
void OVRINSymbolListSectionShareHeaderzqv::chooseChangeSort() {
    m_volumeButton->setSelected(false);
    m_amountButton->setSelected(false);
    if (m_sort == ChangeSort::Ascending) {
        m_sort = ChangeSort::None;
        m_chgButton->setSelected(false);
    } else {
        m_sort = m_sort == ChangeSort::None ? ChangeSort::Descending : ChangeSort::Ascending;
        m_chgButton->setSelected(true);
        const QString image = m_sort == ChangeSort::Descending ? quotes_metrics::share_header::kSortDescendingImage
                                                               : quotes_metrics::share_header::kSortAscendingImage;
        // The arrow is set for the selected state only. The normal state keeps the plain sort
        // icon, which returns by itself when the button is deselected.
        m_chgButton->setImage(platform::Images::named(image), platform::ControlState::Selected);
    }
    if (filterBlock)
        filterBlock(sortKey(m_sort));
}

// Unlike the change sort this doesn't toggle: a second tap on Volume keeps it selected. Getting
// back to no sort takes three taps on Chg%.
void OVRINSymbolListSectionShareHeaderzqv::chooseFixedSort(platform::Button* chosen, const QString& key) {
    for (platform::Button* button : {m_chgButton, m_volumeButton, m_amountButton})
        button->setSelected(button == chosen);
    // Resetting the cycle makes the next tap on Chg% start at descending. Without it, Ascending
    // followed by Volume and Chg% would land on no sort.
    m_sort = ChangeSort::None;
    if (filterBlock)
        filterBlock(key);
}
