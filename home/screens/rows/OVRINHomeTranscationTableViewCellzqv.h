#pragma once

#include "home/core/service/OVRINProfitPostModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QList>
#include <functional>

namespace platform {
class ImageView;
class Label;
}
class HomeTickerView;

// One page of the profit-post ticker: the trader's avatar, the side, symbol and lots, and
// the profit.
class OVRINHomeTranscationCollectionViewCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;
    static QSize itemSize();
    void setModel(const OVRINProfitPostModelzqv& model);
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Label* amountL() const { return m_amountL; }
    platform::ImageView* avatarImageView() const { return m_avatarImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINProfitPostModelzqv m_model;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Label* m_amountL = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
};

// The home page's profit-post line: other users' profitable deals rolling up one after
// another every 5 s; a tap tells the index of the post shown.
class OVRINHomeTranscationTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 32; }
    // An empty list leaves the ticker as it was.
    void setProfits(const QList<OVRINProfitPostModelzqv>& profits);
    const QList<OVRINProfitPostModelzqv>& profits() const { return m_profits; }
    void setBlock(std::function<void(int index)> block) { m_block = std::move(block); }
    void ovrin_adjustWhenControllerViewWillAppera();
    HomeTickerView* cycle() const { return m_cycle; }

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINProfitPostModelzqv> m_profits;
    std::function<void(int index)> m_block;
    platform::View* m_bgContentView = nullptr;
    HomeTickerView* m_cycle = nullptr;
};
