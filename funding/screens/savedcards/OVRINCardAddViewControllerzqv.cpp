#include "funding/screens/savedcards/OVRINCardAddViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/screens/savedcards/CardMetrics.h"
#include "funding/screens/savedcards/OVRINCardAddTableViewCellzqv.h"
#include "funding/screens/savedcards/OVRINCardIssureSelectViewzqv.h"
#include "funding/screens/savedcards/OVRINCardRechargeConfirmViewzqv.h"
#include "funding/core/cards/OVRINCardNetServicezqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <memory>

using namespace card_metrics;

OVRINCardAddViewControllerzqv::OVRINCardAddViewControllerzqv() = default;

std::shared_ptr<OVRINCardAddViewControllerzqv> OVRINCardAddViewControllerzqv::initWithCard(const OVRINCardModelzqv& card) {
    auto page = std::make_shared<OVRINCardAddViewControllerzqv>();
    page->m_type = Mode::Show;
    page->m_cardModel = card;
    return page;
}

std::shared_ptr<OVRINCardAddViewControllerzqv>
OVRINCardAddViewControllerzqv::initWithChannelModel(const OVRINChannelModelzqv& channel,
                                                    const std::optional<OVRINChannelRateModelzqv>& rate,
                                                    const QString& amount) {
    auto page = std::make_shared<OVRINCardAddViewControllerzqv>();
    page->m_type = Mode::Pay;
    page->m_channel = channel;
    page->m_rate = rate;
    page->m_amount = amount;
    return page;
}

void OVRINCardAddViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setupViews();
}

void OVRINCardAddViewControllerzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINCardAddTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINCardInfoTableViewCellzqv>(table);
    setTitle(NSLocalizedString(m_type == Mode::Show ? QStringLiteral("Card_Detail_Title")
                                                    : QStringLiteral("Card_AddTitle")));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(kEstimatedForm);
    m_rowsReady = true;
    table->reloadData();

    m_submitButton = new OVRINTransitionButtonzqv;
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setFont(platform::Fonts::system(kButtonFont));
    m_submitButton->setCornerRadius(kButtonCorner);
    m_submitButton->setClipsToBounds(true);
    if (m_type == Mode::Show) {
        m_submitButton->setTitle(NSLocalizedString(QStringLiteral("Card_DeleteCard")));
        m_submitButton->setTitleColor(Qt::white);
        m_submitButton->setBackgroundColor(theme.redColor);
        m_submitButton->setImage(platform::Images::named(QStringLiteral("card_icon_delete")));
        m_submitButton->setImagePosition(platform::Button::ImagePosition::Left, kDeleteImageGap);
        m_submitButton->setAdjustsImageWhenHighlighted(false);
    } else {
        m_submitButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Submit")));
        m_submitButton->setTitleColor(theme.themeTextColor);
        m_submitButton->setBackgroundColor(theme.themeAuxiliaryColor);
    }
    addEvents(m_submitButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onSubmitAction(); }));
    ovrin_add(view(), m_submitButton);
    ovrin_makeLayouts(m_submitButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kButtonSide);
        make.right().equalTo(view()).offset(-kButtonSide);
        make.height().equalTo(kButtonHeight);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kButtonBottom);
    });
    QWidget* tableEnd = m_submitButton;
    if (m_type != Mode::Show) {
        const bool shown = m_type == Mode::Pay;
        m_checkBoxButton = new platform::Button;
        m_checkBoxButton->setObjectName(QStringLiteral("checkBoxButton"));
        m_checkBoxButton->setTitle(NSLocalizedString(QStringLiteral("Card_AddPackageTip")));
        m_checkBoxButton->setTitleColor(theme.subTitleColor);
        m_checkBoxButton->setFont(platform::Fonts::system(kCheckBoxFont));
        m_checkBoxButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_normal")));
        m_checkBoxButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_select")),
                                   platform::ControlState::Selected);
        m_checkBoxButton->setImagePosition(platform::Button::ImagePosition::Left, kCheckImageGap);
        m_checkBoxButton->setContentHorizontalAlignment(Qt::AlignLeft);
        m_checkBoxButton->setSelected(true);
        m_checkBoxButton->setHidden(!shown);
        addEvents(m_checkBoxButton, platform::ControlEvent::TouchUpInside,
                  [](platform::Button* box) { box->setSelected(!box->isSelected()); });
        ovrin_add(view(), m_checkBoxButton);
        ovrin_makeLayouts(m_checkBoxButton, [this, shown](platform::ConstraintMaker& make) {
            make.left().equalTo(m_submitButton).offset(kCheckBoxGap);
            make.right().equalTo(m_submitButton);
            make.bottom().equalTo(platform::anchors(m_submitButton).top).offset(-kCheckBoxGap);
            make.height().equalTo(shown ? kCheckBoxHeight : 0);
        });
        tableEnd = m_checkBoxButton;
    } else {
        table->setUserInteractionEnabled(false);
    }
    ovrin_remakeLayouts(table, [this, tableEnd](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(tableEnd).top).offset(-kButtonGap);
    });
}

int OVRINCardAddViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
// The row is there once its classes are registered.
int OVRINCardAddViewControllerzqv::numberOfRows(platform::TableView&, int) { return m_rowsReady ? 1 : 0; }

platform::TableViewCell* OVRINCardAddViewControllerzqv::cellForRow(platform::TableView& table,
                                                                   const platform::IndexPath& path) {
    const QString id = m_cardModel ? cellID<OVRINCardInfoTableViewCellzqv>() : cellID<OVRINCardAddTableViewCellzqv>();
    platform::TableViewCell* dequeued = table.dequeueReusableCell(id, path);
    auto* row = qobject_cast<OVRINCardAddTableViewCellzqv*>(dequeued);
    // Asked before the rows were registered (while the page's view is set up).
    if (!row)
        return dequeued;
    row->pickerHost = this;
    row->onShowCardIssureBlock = platform::guarded(this, [this] { ovrin_selectCardIssureAlert(); });
    row->onValueChangeBlock = platform::guarded(
        this, [this](const QString& firstName, const QString& lastName, const QString& cardNo, const QString&,
                     const std::optional<QDateTime>& expireDate, const QString& cvv2) {
            m_firstName = firstName;
            m_lastName = lastName;
            m_cardNo = cardNo;
            m_expireDate = expireDate;
            m_cvv2 = cvv2;
        });
    m_cell = row;
    // The saved card fills and locks its row.
    if (m_cardModel)
        row->setCardModel(*m_cardModel);
    return row;
}

double OVRINCardAddViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINCardAddViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return platform::TableView::AutomaticDimension;
}

QWidget* OVRINCardAddViewControllerzqv::viewForHeader(platform::TableView&, int) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Card_AddTitle")),
                                            platform::Fonts::system(kHeaderTitleFont), theme.titleColor, Qt::AlignLeft);
    auto* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Card_AddTip")),
                                          platform::Fonts::system(kHeaderTipFont), theme.subTitleColor, Qt::AlignLeft);
    ovrin_add(header, title);
    ovrin_add(header, tip);
    ovrin_makeLayouts(title, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kHeaderSide);
        make.right().equalTo(header).offset(-kHeaderSide);
        make.top().equalTo(header).offset(kHeaderTop);
    });
    ovrin_makeLayouts(tip, [header, title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(kHeaderTop);
        make.bottom().equalTo(header).offset(-kHeaderBottom);
    });
    return header;
}

void OVRINCardAddViewControllerzqv::ovrin_selectCardIssureAlert() {
    if (!m_issuers.isEmpty()) {
        openIssuerPicker();
        return;
    }
    showHUDLoading(view());
    OVRINCardNetServicezqv::ovrin_getCardIssureListWithModelClass<OVRINCardIssureModelzqv>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            if (const auto* list = result.responseDataAs<QList<OVRINCardIssureModelzqv>>())
                m_issuers = *list;
            openIssuerPicker();
        }));
}

void OVRINCardAddViewControllerzqv::openIssuerPicker() {
    OVRINCardIssureSelectViewzqv::ovrin_showIssureSelectView(
        m_issuers, this, platform::guarded(this, [this](const OVRINCardIssureModelzqv& issuer) {
            m_selectIssuer = issuer;
            if (m_cell)
                m_cell->ovrin_updateCardIssure(issuer.value);
        }));
}

void OVRINCardAddViewControllerzqv::ovrin_onSubmitAction() {
    if (m_type == Mode::Show)
        showDeleteConfirmation();
    else
        ovrin_onAddCardAction();
}

OVRINCardModelzqv OVRINCardAddViewControllerzqv::typedCard() const {
    OVRINCardModelzqv card;
    card.cardNo = m_cardNo;
    card.issuingAuthority = m_selectIssuer ? m_selectIssuer->name : QString();
    card.privacyInfo.firstName = m_firstName;
    card.privacyInfo.lastName = m_lastName;
    card.privacyInfo.cvv2 = m_cvv2;
    if (m_expireDate) {
        card.privacyInfo.expiryYear = QString::number(m_expireDate->date().year());
        card.privacyInfo.expiryMonth = QString::number(m_expireDate->date().month());
    }
    return card;
}

void OVRINCardAddViewControllerzqv::ovrin_onAddCardAction() {
    if (m_type == Mode::Show || !m_cell || !m_cell->ovrin_checkInputValueValid())
        return;
    const OVRINCardModelzqv card = typedCard();
    if (m_type == Mode::Add) {
        m_submitButton->ovrin_startBtnAnimation();
        const OVRINCardPrivacyInfoModelzqv& info = card.privacyInfo;
        OVRINCardNetServicezqv::addCard(
            {card.cardNo, info.firstName, info.lastName, info.expiryYear, info.expiryMonth, info.cvv2,
             card.issuingAuthority},
            [weak = QPointer<OVRINCardAddViewControllerzqv>(this)](const OVRINResponseResultzqv& result) {
                if (!weak)
                    return;
                if (result.isSuccess()) {
                    OVRINAnalyticszqv::logEvent(QStringLiteral("band_card"));
                    if (weak->onAddSucceedBlock)
                        weak->onAddSucceedBlock();
                }
                weak->endButtonRequest(result);
            });
        return;
    }
    OVRINCardRechargeConfirmViewzqv::showCardRechargeConfirmView(
        m_channel, card, m_amount, m_rate, m_checkBoxButton && m_checkBoxButton->isSelected(), this,
        platform::guarded(this, [this](const QString& orderNo) {
            if (onAddSucceedBlock)
                onAddSucceedBlock();
            OVRINAnalyticszqv::logEvent(QStringLiteral("band_card"));
            deposit_links::openDepositStatusInPlaceOf(*this, orderNo);
        }));
}

void OVRINCardAddViewControllerzqv::showDeleteConfirmation() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Card_DeleteCard")), NSLocalizedString(QStringLiteral("Card_Delete_Alert_Content")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Delete")), 1,
                                              platform::guarded(this, [this] { ovrin_onDeleteCardAction(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINCardAddViewControllerzqv::ovrin_onDeleteCardAction() {
    if (!m_cardModel)
        return;
    m_submitButton->ovrin_startBtnAnimation();
    const qint64 cardId = m_cardModel->idField;
    OVRINCardNetServicezqv::deleteCardWithCardId(
        cardId, [weak = QPointer<OVRINCardAddViewControllerzqv>(this), cardId](const OVRINResponseResultzqv& result) {
            if (!weak)
                return;
            if (result.isSuccess() && weak->onCardDeleteBlock)
                weak->onCardDeleteBlock(QString::number(cardId));
            weak->endButtonRequest(result);
        });
}

void OVRINCardAddViewControllerzqv::endButtonRequest(const OVRINResponseResultzqv& result) {
    QPointer<OVRINCardAddViewControllerzqv> weak(this);
    if (result.isSuccess()) {
        m_submitButton->ovrin_stopSuccessActionAnimationWithCompletion([weak] {
            if (weak && weak->navigationController())
                weak->navigationController()->popViewController(true);
        });
        return;
    }
    const QString message = result.responseMessage;
    m_submitButton->ovrin_stopFailedActionAnimationWithCompletion([weak, message] {
        if (weak)
            showHUDMessage(weak->view(), message);
    });
}
