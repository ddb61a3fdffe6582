#pragma once

#include "funding/core/payment/OVRINVashelOrderDetailModelzqv.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class OVRINTTitleValueViewzqv;

// The card of an order's figures on the status pages: named figures stacked 35 points
// apart on a white card under the steps. Filled from a deposit order it shows the order
// number, the amount credited, the fee with its rate, the total paid, the cash bonus, the
// cashback when there is one and the conversion unless paid in US dollars. Pages of other
// orders derive from it and fill its rows with their own figures.
class OVRINAuditInfoTableViewCellzqv : public OVRINBaseShadowTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseShadowTableViewCellzqv::OVRINBaseShadowTableViewCellzqv;

    OVRINTTitleValueViewzqv* orderNumberView = nullptr;
    OVRINTTitleValueViewzqv* cashBonusView = nullptr;
    OVRINTTitleValueViewzqv* amountView = nullptr;
    OVRINTTitleValueViewzqv* rateView = nullptr;
    OVRINTTitleValueViewzqv* feeView = nullptr;
    // The total paid for a deposit, and the cashback that came with it.
    OVRINTTitleValueViewzqv* paidView = nullptr;
    OVRINTTitleValueViewzqv* cashbackView = nullptr;
    std::optional<OVRINVashelOrderDetailModelzqv> infoModel;

    void setInfoModel(const OVRINVashelOrderDetailModelzqv& order);

    // The value shown beside the row of that title key, and its colour; empty for a row
    // not shown.
    QString valueOf(const QString& titleKey) const { return m_values.value(titleKey); }
    QColor valueColorOf(const QString& titleKey) const { return m_colors.value(titleKey); }
    QHash<QString, QString> shownValues() const { return m_values; }
    // The cell's height for that many rows shown.
    static double heightForRows(int rows);
    // How many rows a deposit order shows.
    static int rowCountFor(const OVRINVashelOrderDetailModelzqv& order);

protected:
    struct Row {
        OVRINTTitleValueViewzqv* view;
        QString titleKey;
        QString title;
        QString value;
        QColor color;
    };
    void ovrin_onInitViews() override;
    // A row of the card, titled with the localised key, hidden until shown.
    OVRINTTitleValueViewzqv* ovrin_addRow(const char* objectName, const QString& titleKey);
    // Shows these rows, top to bottom, with their texts; every other row is hidden.
    void ovrin_showRows(const QList<Row>& rows);

private:
    static QList<std::pair<QString, QString>> depositFigures(const OVRINVashelOrderDetailModelzqv& order);

    QList<OVRINTTitleValueViewzqv*> m_rows;
    QHash<QString, QString> m_values;
    QHash<QString, QColor> m_colors;
};
