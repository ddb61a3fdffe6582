/*
 * Builds one table row for a market symbol, with its code, its description and a star button that
 * shows whether it is watched. The controller fills the row through setSymbolModel, which also
 * resets the star, so a reused row carries nothing over. A tap only disables the button and passes
 * the wanted state to selectBlock. The star changes later, when ovrin_onWatchStatusChanged brings
 * the result.
 */
#include "market/screens/quotes/watchlist/OVRINWatchSelectListTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/quotes/watchlist/WatchListMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Loading.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace add_row_metrics = watch_list_metrics::add_screen;

// The text with the first occurrence of the whole search text (compared in upper case)
// in the accent colour; plain when it does not occur.
platform::AttributedString searchHighlighted(const QString& text, const QString& search, const QFont& font, const QColor& colour) {
    platform::TextAttributes plain;
    plain.font = font;
    plain.foregroundColor = colour;
    platform::AttributedString result(text, plain);
    // The empty check matters because indexOf finds an empty string at 0. With text "EURUSD" and
    // search "usd" the upper-case search gives 3, so three characters from index 3 are coloured.
    const qsizetype at = search.isEmpty() ? -1 : text.toUpper().indexOf(search.toUpper());
    if (at >= 0) {
        platform::TextAttributes found;
        found.foregroundColor = OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor;
        result.addAttributes(found, int(at), int(search.size()));
    }
    return result;
}

} // namespace

void OVRINWatchSelectListTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(add_row_metrics::kNameFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft);
    m_descLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(add_row_metrics::kDescFont), theme.subTitleColor,
                                            Qt::AlignLeft);
    m_checkButton = new platform::Button;
    m_checkButton->setObjectName(QStringLiteral("watchSelectStar"));
    m_checkButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_add_star")), platform::ControlState::Normal);
    m_checkButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_minus_star")), platform::ControlState::Selected);
    m_checkButton->setAdjustsImageWhenHighlighted(false);
    // The enabled flag doubles as the busy state: a disabled star shows the spinner, an enabled
    // one shows its image.
    setShowLoadingWhenDisabled(m_checkButton, true);
    for (QWidget* view : std::initializer_list<QWidget*>{m_nameLabel, m_descLabel, m_checkButton})
        ovrin_add(contentView(), view);
    const double padding = theme.xPadding;
    ovrin_makeLayouts(m_nameLabel, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(padding);
        make.top().equalTo(0);
        // The name ends at the vertical centre and the description hangs below it, so in a content
        // view 60 high the name's lower edge is at 30.
        make.bottom().equalTo(platform::anchors(contentView()).centerY);
    });
    ovrin_makeLayouts(m_descLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_nameLabel).left);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(add_row_metrics::kDescGap);
    });
    ovrin_makeLayouts(m_checkButton, [padding](platform::ConstraintMaker& make) {
        make.width().height().equalTo(add_row_metrics::kStar);
        make.right().equalTo(-padding);
        make.centerY().equalTo(0);
    });
    m_checkButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_onCheckAction(); });
}

void OVRINWatchSelectListTableViewCellzqv::setSymbolModel(const OVRINSymbolModelPtr& model, bool watched,
                                                          const QString& searchText) {
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString code = model ? model->symbolCode : QString();
    const QString desc = model ? model->desc : QString();
    // A null search text, the default argument, means a plain row. An empty but non-null one takes
    // the other branch, where searchHighlighted finds nothing to colour.
    if (searchText.isNull()) {
        m_nameLabel->setText(code);
        m_descLabel->setText(desc);
    } else {
        m_nameLabel->setAttributedText(searchHighlighted(
            code, searchText, platform::Fonts::system(add_row_metrics::kNameFont, platform::FontWeight::Medium), theme.titleColor));
        m_descLabel->setAttributedText(
            searchHighlighted(desc, searchText, platform::Fonts::system(add_row_metrics::kDescFont), theme.subTitleColor));
    }
    // Besides setting the star, this enables the button again, which clears a spinner left by the
    // symbol the row showed before.
    ovrin_onWatchStatusChanged(watched);
}

void OVRINWatchSelectListTableViewCellzqv::ovrin_onWatchStatusChanged(bool watched) {
    m_checkButton->setSelected(watched);
    m_checkButton->setEnabled(true);
}

void OVRINWatchSelectListTableViewCellzqv::ovrin_onCheckAction() {
    // Disable before calling selectBlock: when the user is signed out the answer arrives inside
    // that call and enables the button. Disabling afterwards would leave the spinner running.
    m_checkButton->setEnabled(false);
    // The state asked for is the opposite of the one shown, so a selected star asks for false. The
    // selection itself is not touched here.
    if (selectBlock && m_model)
        selectBlock(m_model, !m_checkButton->isSelected());
}
