#pragma once

// Three self-contained sections of the referral pages: the four invitation steps in a
// dark box joined by a dashed line (the identity step's reward from the front
// configuration), the grey bar with the user's total referral cash, and the binding
// summary an invited user sees at the top of the invitee page.

#include "rewards/core/invite/OVRINInviteBindInfoModelzqv.h"

#include <QList>
#include <QMap>
#include <functional>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class OVRINDashLineViewzqv;

// One step: the number in a lime badge, a title and an explanation.
class OVRINInviteFlowCellzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINInviteFlowCellzqv(QWidget* parent = nullptr);
    // The step's texts ("number", "title", "subtitle"); the first row has no line above
    // its badge, the last none below.
    void setDict(const QMap<QString, QString>& dict, bool first, bool last);
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    bool topLineShown() const;
    bool bottomLineShown() const;
    // 9 + the title's height (14 medium) + the subtitle's (12), each measured in
    // W - 80 points and + 1.
    static double ovrin_rowHeightWithTitle(const QString& title, const QString& subtitle);

private:
    platform::Label* m_numberLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    OVRINDashLineViewzqv* m_topLine = nullptr;
    OVRINDashLineViewzqv* m_bottomLine = nullptr;
};

class OVRINInviteFlowViewzqv : public platform::View {
    Q_OBJECT
public:
    // Asks the front configuration for the rewards and builds itself when they arrive (at
    // once when held).
    OVRINInviteFlowViewzqv();
    const QList<QMap<QString, QString>>& datas() const { return m_datas; }
    QList<OVRINInviteFlowCellzqv*> cells() const { return m_cells; }
    // Runs when the steps were built after the view was made.
    std::function<void()> builtBlock;

private:
    void ovrin_build(const QVariant& rewards);

    QList<QMap<QString, QString>> m_datas;
    QList<OVRINInviteFlowCellzqv*> m_cells;
};

// The titled bar with the total referral cash; the page writes the value.
class OVRINInviteProgressViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteProgressViewzqv();
    platform::Label* valueLabel() const { return m_valueLabel; }
    static constexpr double kHeight = 22 + 10 + 45;

private:
    platform::Label* m_valueLabel = nullptr;
};

// An image over three title-value rows: the inviter, the days since binding and the lots
// traded this month. 203 points high.
class OVRINInviteeDisplayViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINInviteeDisplayViewzqv(const OVRINInviteBindInfoModelzqv& model);
    const QList<QPair<QString, QString>>& datas() const { return m_datas; }

private:
    QList<QPair<QString, QString>> m_datas;
};
