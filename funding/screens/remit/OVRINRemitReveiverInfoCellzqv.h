#pragma once

#include "funding/core/offlineorders/OVRINRemitListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QList>
#include <QPair>

namespace platform {
class Button;
class Label;
}

// One line of the receiving account: its label, its value (two lines at most, shrinking
// to fit) and a copy button for the value.
class OVRINRemitReveiverInfoItemCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 50; }

    void setTitle(const QString& title);
    void setValue(const QString& value);
    void ovrin_onCopyButtonAction();
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Button* cpyButton() const { return m_copy; }

protected:
    void ovrin_onInitViews() override;

private:
    QString m_value;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Button* m_copy = nullptr;
};

// The bank account to transfer to: the server's own lines (receiptInfo) or else the
// order's effective fixed fields, one line each, a later line of the same label replacing
// the earlier value; lines keep the order they were gathered in.
class OVRINRemitReveiverInfoCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setInfoModel(const OVRINRemitListModelzqv& order);
    // (label, value) per line.
    const QList<QPair<QString, QString>>& datas() const { return m_datas; }
    QList<OVRINRemitReveiverInfoItemCellzqv*> lines() const { return m_lines; }
    static QList<QPair<QString, QString>> linesOf(const OVRINRemitListModelzqv& order);

protected:
    void ovrin_onInitViews() override;

private:
    QList<QPair<QString, QString>> m_datas;
    platform::View* m_table = nullptr;
    QList<OVRINRemitReveiverInfoItemCellzqv*> m_lines;
};
