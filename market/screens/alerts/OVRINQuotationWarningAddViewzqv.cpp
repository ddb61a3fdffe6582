/*
 * Shows and edits one alert, held in m_warningModel and shared by pointer with whoever set it.
 * Each radio item and the price field write straight into that object, so it can be sent as it
 * stands without collecting values first. The constructor starts from a default alert; setModel
 * then adds the symbol, its price format and a first level, and setWarningModel, called after it,
 * replaces the alert and brings the controls in line with it.
 */
#include "market/screens/alerts/OVRINQuotationWarningAddViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/WarningLayout.h"
#include "market/screens/alerts/OVRINQuotationWarningAddGridViewzqv.h"
#include "market/screens/alerts/WarningPriceEditView.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/UIView+Shake.h"

#include <QPointer>

namespace {

using Grid = OVRINQuotationWarningAddGridViewzqv;

// Builds the tinted band that heads each of the three groups. The key is a plain literal looked up
// in the localised texts here, and the left inset lines the text up with the margin while the band
// itself runs edge to edge.
OVRINLabelzqv* warningSectionLabel(const char* key) {
    using namespace alerts_metrics;
    OVRINLabelzqv* label = OVRINLabelzqv::labelWithInset(
        QMarginsF(kSide, 0, 0, 0), NSLocalizedString(QLatin1String(key)), OVRINThemeManagerzqv::sharedManager().subTitleColor,
        platform::Fonts::system(kFormSectionFont, platform::FontWeight::Medium), Qt::AlignLeft | Qt::AlignVCenter);
    label->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.alertBand);
    return label;
}

// The number of fraction digits of a tick size written with a point, trailing zeros cut.
qint64 warningTickDigits(const QString& tickSize) {
    // For "0.0500" the part after the point is "0500", cut to "05", so the answer is 2. For "10"
    // or "1.00" nothing is left and the answer is 0.
    QString fraction = tickSize.section(QLatin1Char('.'), 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return fraction.size();
}

} // namespace

// The default alert exists before the views are built, so an edit has somewhere to go even if no
// alert is ever set.
OVRINQuotationWarningAddViewzqv::OVRINQuotationWarningAddViewzqv()
    : m_warningModel(OVRINQuotationWarningModelzqv::ovrin_newWarningDefaultModel()) {
    ovrin_setupViews();
}

// Creates the editor on first use. The layout code below makes that first call, and later calls
// return the same editor.
WarningPriceEditView* OVRINQuotationWarningAddViewzqv::priceEditView() {
    if (!m_priceEditView) {
        using namespace alerts_metrics;
        m_priceEditView = new WarningPriceEditView;
        m_priceEditView->setObjectName(QStringLiteral("priceEditView"));
        m_priceEditView->textField()->setFont(platform::Fonts::system(kFormEditorFont));
        m_priceEditView->textField()->setPlaceholder(NSLocalizedString(QStringLiteral("Deal_Price_PlaceHolder")));
        QPointer<OVRINQuotationWarningAddViewzqv> self(this);
        // Looks up m_warningModel on each change, so typing after setWarningModel goes to the new
        // alert and not to the one before it.
        m_priceEditView->valueChangeBlock = [self](const QString& value) {
            if (self && self->m_warningModel)
                self->m_warningModel->price = value;
        };
    }
    return m_priceEditView;
}

// Creates the controls, sorts them into boxes and then stacks bands and boxes from top to bottom.
// The order matters: a view is added to its parent before constraints refer to it, and each band
// or box hangs on the one above.
void OVRINQuotationWarningAddViewzqv::ovrin_setupViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    setObjectName(QStringLiteral("warningAddView"));
    setGeometry(0, 0, int(width), kFormHeight);
    setBackgroundColor(Qt::white);

    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kFormTitleFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignLeft);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_priceL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kFormPriceFont), theme.subTitleColor,
                                         Qt::AlignLeft);
    m_priceL->setObjectName(QStringLiteral("priceL"));
    m_benchmarkL = warningSectionLabel("Deal_Warning_Benchmark");
    m_directionL = warningSectionLabel("Deal_Warning_Direction_Price");
    m_remindL = warningSectionLabel("Deal_Warning_Frequency");

    QPointer<OVRINQuotationWarningAddViewzqv> self(this);
    // Wraps a change to the alert as a radio callback. The alert is looked up at tap time and
    // skipped when null, so the callbacks stay valid when another alert is set.
    const auto write = [self](auto change) {
        return [self, change] {
            if (self && self->m_warningModel)
                change(*self->m_warningModel);
        };
    };
    // The two benchmark items call chooseBenchmark and not the plain writer, because choosing a
    // side also replaces the level. The first item of each group starts selected; these flags are
    // set separately from the default alert's values, so keep the two in agreement.
    m_benchmarkBid = Grid::viewWithTitle(NSLocalizedString(QStringLiteral("Deal_Warning_Benchmark_Bid")), true, [self] {
        if (self)
            self->chooseBenchmark(WarningDirectionType::Bid);
    });
    m_benchmarkAsk = Grid::viewWithTitle(NSLocalizedString(QStringLiteral("Deal_Warning_Benchmark_Ask")), false, [self] {
        if (self)
            self->chooseBenchmark(WarningDirectionType::Ask);
    });
    m_directionMore = Grid::viewWithTitle(
        NSLocalizedString(QStringLiteral("Deal_Warning_Direction_Price_More")), true,
        write([](OVRINQuotationWarningModelzqv& alert) {
            alert.compareOperator = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithCompareType(WarningCompareType::AtOrAbove);
        }));
    m_directionLess = Grid::viewWithTitle(
        NSLocalizedString(QStringLiteral("Deal_Warning_Direction_Price_Less")), false,
        write([](OVRINQuotationWarningModelzqv& alert) {
            alert.compareOperator = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithCompareType(WarningCompareType::AtOrBelow);
        }));
    m_remindOnce = Grid::viewWithTitle(
        NSLocalizedString(QStringLiteral("Deal_Warning_Frequency_Once")), true,
        write([](OVRINQuotationWarningModelzqv& alert) {
            alert.alarmType = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithRemindType(WarningRemindType::Once);
        }));
    m_remindPerDay = Grid::viewWithTitle(
        NSLocalizedString(QStringLiteral("Deal_Warning_Frequency_Per_Day")), false,
        write([](OVRINQuotationWarningModelzqv& alert) {
            alert.alarmType = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithRemindType(WarningRemindType::PerDay);
        }));
    m_remindEveryTime = Grid::viewWithTitle(
        NSLocalizedString(QStringLiteral("Deal_Warning_Frequency_Every_Time")), false,
        write([](OVRINQuotationWarningModelzqv& alert) {
            alert.alarmType = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithRemindType(WarningRemindType::EveryTime);
        }));
    // The item is hidden but still takes part in its group: tapping a sibling clears it, and
    // setWarningModel can select it.
    m_remindEveryTime->setVisible(false);
    // The title is localised text, so these object names differ from one language to another.
    for (auto* item : {m_benchmarkBid, m_benchmarkAsk, m_directionMore, m_directionLess, m_remindOnce, m_remindPerDay,
                       m_remindEveryTime})
        item->setObjectName(QStringLiteral("radio_") + item->title());

    // One box per group is what keeps the groups apart, since a tapped item clears every radio
    // item under the same parent. In a single common box, choosing a direction would clear the
    // benchmark and the reminder too.
    auto* benchmarkBox = new platform::View;
    m_directionBox = new platform::View;
    auto* remindBox = new platform::View;
    for (QWidget* child : {static_cast<QWidget*>(m_titleL), static_cast<QWidget*>(m_priceL),
                           static_cast<QWidget*>(m_benchmarkL), static_cast<QWidget*>(benchmarkBox),
                           static_cast<QWidget*>(m_directionL), static_cast<QWidget*>(m_directionBox),
                           static_cast<QWidget*>(m_remindL), static_cast<QWidget*>(remindBox)})
        ovrin_add(this, child);
    ovrin_add(benchmarkBox, m_benchmarkBid);
    ovrin_add(benchmarkBox, m_benchmarkAsk);
    ovrin_add(m_directionBox, m_directionMore);
    ovrin_add(m_directionBox, m_directionLess);
    ovrin_add(remindBox, m_remindOnce);
    ovrin_add(remindBox, m_remindPerDay);
    ovrin_add(remindBox, m_remindEveryTime);

    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    platform::Label* priceTitle = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_Price")),
                                                            platform::Fonts::system(kFormLabelFont), theme.titleColor,
                                                            Qt::AlignLeft);
    ovrin_add(m_directionBox, line);
    ovrin_add(m_directionBox, priceTitle);
    // Calling the getter here creates the editor; the constraints further down use m_priceEditView
    // directly and rely on that.
    ovrin_add(m_directionBox, priceEditView());

    // The fraction is dropped: a shorter side of 375 gives 345 / 2 = 172.5, so 172. The left item
    // then spans 15 to 187 and the right one 188 to 360, without overlapping.
    const int itemWidth = int((width - 2 * kSide) / 2);
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.top().equalTo(this).offset(kFormTitleTop);
        make.height().equalTo(kFormTitleHeight);
    });
    ovrin_makeLayouts(m_priceL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleL);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kFormPriceGap);
        make.right().lessThanOrEqualTo(this).offset(-kSide);
    });
    // Places a band under the view given as above. The top value counts only when there is none,
    // which is the case for the first band.
    const auto band = [this](OVRINLabelzqv* label, QWidget* above, int top) {
        ovrin_makeLayouts(label, [this, above, top](platform::ConstraintMaker& make) {
            make.left().right().equalTo(this);
            make.height().equalTo(kFormSectionHeight);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(this).offset(top);
        });
    };
    // A height of 0 does not mean an empty box: it stretches the box to the bottom of the form.
    // That fits the last box only, as nothing can follow it.
    const auto box = [this](QWidget* container, QWidget* above, int height) {
        ovrin_makeLayouts(container, [this, above, height](platform::ConstraintMaker& make) {
            make.left().right().equalTo(this);
            make.top().equalTo(platform::anchors(above).bottom);
            if (height > 0)
                make.height().equalTo(height);
            else
                make.bottom().equalTo(this);
        });
    };
    // Puts two items of equal size side by side, one on each margin. The right one takes its top
    // from the left one, so they share a row.
    const auto pair = [itemWidth](QWidget* container, QWidget* left, QWidget* right, int top, int height) {
        ovrin_makeLayouts(left, [container, itemWidth, top, height](platform::ConstraintMaker& make) {
            make.left().equalTo(container).offset(kSide);
            make.top().equalTo(container).offset(top);
            make.size().equalTo(QSize(itemWidth, height));
        });
        ovrin_makeLayouts(right, [container, left, itemWidth, height](platform::ConstraintMaker& make) {
            make.right().equalTo(container).offset(-kSide);
            make.top().equalTo(left);
            make.size().equalTo(QSize(itemWidth, height));
        });
    };
    // The stack adds up from the top: the first band runs from 55 to 75, the benchmark box to 120,
    // the direction band to 140, its box to 225 and the reminder band to 245. The reminder box
    // gets the rest, 320 - 245 = 75.
    band(m_benchmarkL, nullptr, kFormSectionTop);
    box(benchmarkBox, m_benchmarkL, kFormChoiceRow);
    pair(benchmarkBox, m_benchmarkBid, m_benchmarkAsk, 0, kFormChoiceRow);
    band(m_directionL, benchmarkBox, 0);
    box(m_directionBox, m_directionL, kFormDirectionBlock);
    pair(m_directionBox, m_directionMore, m_directionLess, 0, kFormChoiceRow);
    ovrin_makeLayouts(line, [this, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(m_directionBox).offset(kSide);
        make.right().equalTo(m_directionBox).offset(-kSide);
        make.top().equalTo(platform::anchors(m_directionMore).bottom);
        make.height().equalTo(theme.separatorHeight);
    });
    ovrin_makeLayouts(priceTitle, [this, line](platform::ConstraintMaker& make) {
        make.left().equalTo(m_directionBox).offset(kSide);
        make.top().equalTo(platform::anchors(line).bottom).offset(kFormPriceLabelGap);
        make.height().equalTo(kFormPriceLabelHeight);
    });
    ovrin_makeLayouts(m_priceEditView, [this, priceTitle](platform::ConstraintMaker& make) {
        make.right().equalTo(m_directionBox).offset(-kSide);
        make.width().equalTo(kFormEditorWidth);
        // Tied to the label's centre and not to the box, so the field stays level with its label
        // if the row above changes height.
        make.centerY().equalTo(priceTitle);
    });
    band(m_remindL, m_directionBox, 0);
    box(remindBox, m_remindL, 0);
    pair(remindBox, m_remindOnce, m_remindPerDay, kFormRemindTop, kFormRemindHeight);
    // Sits directly below the first reminder item and ends at 8 + 20 + 20 = 48, within the 75 of
    // the box, so showing it needs no change to the form's height.
    ovrin_makeLayouts(m_remindEveryTime, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_remindOnce);
        make.top().equalTo(platform::anchors(m_remindOnce).bottom);
        make.width().equalTo(m_remindOnce);
        make.height().equalTo(kFormRemindHeight);
    });
    // The reminder box has no height of its own and depends on the form's, so this has to be the
    // same value as in the geometry set at the start.
    warning_layout::holdHeight(this, kFormHeight);
}

// Writes the field and the alert together, so the two agree whether or not setting the text runs
// the editor's callback.
void OVRINQuotationWarningAddViewzqv::setLevel(const QString& level) {
    priceEditView()->textField()->setText(level);
    if (m_warningModel)
        m_warningModel->price = level;
}

void OVRINQuotationWarningAddViewzqv::chooseBenchmark(WarningDirectionType type) {
    if (m_warningModel)
        m_warningModel->direction = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithDirectionType(type);
    if (m_model)
        setLevel(type == WarningDirectionType::Bid ? m_model->bid : m_model->ask);
}

// Prepares the editor's step and digits before it fills in a level. A null model is stored, but
// the labels, the editor and the alert keep their earlier values.
void OVRINQuotationWarningAddViewzqv::setModel(const OVRINSymbolModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    WarningPriceEditView* editor = priceEditView();
    if (!model->tickSize.isEmpty())
        editor->setStep(model->tickSize);
    // A positive price scale wins. A scale of 0 falls back on the tick size if that has a point:
    // "0.050" gives 2 digits. In the remaining cases, such as a scale of 0 with a tick of "5" or a
    // negative scale, the editor keeps the digits it had.
    if (model->priceScale > 0)
        editor->setDecimalPlaces(model->priceScale);
    else if (model->priceScale == 0 && !model->tickSize.isEmpty() && model->tickSize.contains(QLatin1Char('.')))
        editor->setDecimalPlaces(warningTickDigits(model->tickSize));
    m_titleL->setText(model->symbolCode);
    // All five values go into one arg call, which fills the places in a single pass, so a percent
    // sign inside a text or price is not taken for another place.
    m_priceL->setText(QStringLiteral("%1: %2:%3 %4:%5")
                          .arg(NSLocalizedString(QStringLiteral("Deal_Waring_Reference_Price")),
                               NSLocalizedString(QStringLiteral("Market_Bid")), model->bid,
                               NSLocalizedString(QStringLiteral("Market_Ask")), model->ask));
    if (m_warningModel)
        m_warningModel->symbolCode = model->symbolCode;
    // Fills in the bid because the bid item is the one selected at construction. This overwrites a
    // level already there, so a saved alert has to be set after the model.
    setLevel(model->bid);
}

// Keeps the caller's object and does not copy it, so edits show up in the caller's pointer at
// once. A caller that needs the original unchanged passes a copy, as the alert screen does.
void OVRINQuotationWarningAddViewzqv::setWarningModel(const OVRINQuotationWarningModelPtr& warningModel) {
    // With no alert the controls still react, but their values go nowhere, since each place that
    // writes to the alert checks for null first.
    if (!warningModel) {
        m_warningModel = warningModel;
        return;
    }
    m_warningModel = warningModel;
    // The new alert is stored before the text is set. If setting the text runs the change
    // callback, the price is then written back to the alert it came from and not to the previous
    // one.
    priceEditView()->textField()->setText(warningModel->price);
    const bool bid = warningModel->u_direction() == WarningDirectionType::Bid;
    // Sets flags and does not simulate taps. A tap on a benchmark item would run chooseBenchmark
    // and replace the saved level with a current price.
    m_benchmarkBid->setSelectFlag(bid);
    // Two-way groups are set from one test, so a direction other than Bid shows as Ask; the
    // comparison below works the same way.
    m_benchmarkAsk->setSelectFlag(!bid);
    const bool above = warningModel->u_compareOperator() == WarningCompareType::AtOrAbove;
    m_directionMore->setSelectFlag(above);
    m_directionLess->setSelectFlag(!above);
    const WarningRemindType remind = warningModel->u_alarmType();
    // Three values need three tests. An alert of the every-time type selects the hidden item, so
    // neither visible item appears chosen until the user taps one, and the alert keeps its type
    // until then.
    m_remindOnce->setSelectFlag(remind == WarningRemindType::Once);
    m_remindPerDay->setSelectFlag(remind == WarningRemindType::PerDay);
    m_remindEveryTime->setSelectFlag(remind == WarningRemindType::EveryTime);
}

// Moves the editor only; the text and the alert's price stay, so the user can correct the entry.
void OVRINQuotationWarningAddViewzqv::shakePrice() {
    using namespace alerts_metrics;
    ovrin_shake(priceEditView(), kShakeTimes, kShakeDistance, kShakeSeconds);
}
