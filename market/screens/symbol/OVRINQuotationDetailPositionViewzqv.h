#pragma once

// The fold-up panel over the bottom of the symbol page with the user's open positions and
// pending orders in the symbol. Folded, its top bar shows the symbol with the number of
// orders, the total floating profit and the fold arrow; unfolded, a positions / pending
// switch and the rows. Ticks and exchange rates re-price the rows live; each row's close
// button closes the position in full through the app's one close (position_closer: its
// key, and nothing more sent while the close waits for its answer) or cancels the order at
// once through the app's one cancel (pending_cancel, likewise).

#include "market/bases/detail/SymbolDetailBundle.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QPointer>
#include <functional>
#include <memory>

class OVRINLabelzqv;
namespace platform {
class GradientLayer;
}

namespace detail_panel_metrics {
constexpr int kHeight = 332;
constexpr int kTopBar = 44;
constexpr int kSide = 15;
constexpr int kSegmentHeight = 28;
constexpr int kSegmentTop = 12;
constexpr int kTableTop = 6;
constexpr int kPositionRow = 66;
constexpr int kPendingRow = 84;
constexpr int kCorner = 16;
constexpr int kButton = 20;
} // namespace detail_panel_metrics

class OVRINQuotationDetailPositionListCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    void setModel(const OVRINTradePositionModelPtr& model);
    std::function<void()> closeBlock;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Button* closeButton() const { return m_closeButton; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    OVRINLabelzqv* m_sideLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
};

class OVRINQuotationDetailPendingListCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    void setModel(const OVRINSymbolPendingOrderPtr& model);
    std::function<void()> closeBlock;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* pendingPriceLabel() const { return m_pendingPrice; }
    platform::Label* currentPriceLabel() const { return m_currentPrice; }
    platform::Button* closeButton() const { return m_closeButton; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    OVRINLabelzqv* m_sideLabel = nullptr;
    platform::Label* m_pendingPrice = nullptr;
    platform::Label* m_currentPrice = nullptr;
    platform::Button* m_closeButton = nullptr;
};

class OVRINQuotationDetailPositionViewzqv : public platform::View,
                                            public platform::TableViewDataSource,
                                            public platform::TableViewDelegate,
                                            public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    // Top-bar tint: neutral, profit above zero, profit below zero.
    enum class ProfitType : qint64 { Neutral = 0, Profit = 1, Loss = 2 };
    using FoldBlock = std::function<void(bool unfold)>;

    explicit OVRINQuotationDetailPositionViewzqv(const std::shared_ptr<SymbolDetailBundle>& model);
    ~OVRINQuotationDetailPositionViewzqv() override;

    std::shared_ptr<SymbolDetailBundle> model() const { return m_model; }
    void updateModel(const std::shared_ptr<SymbolDetailBundle>& model);
    void setBlock(FoldBlock block) { m_block = std::move(block); }
    FoldBlock block() const { return m_block; }
    // Flips the fold state and reports it, as a tap on the top bar does.
    void toggleFold();

    platform::Button* topButton() const { return m_topButton; }
    platform::Label* topLabel() const { return m_topLabel; }
    platform::Label* topPriceLabel() const { return m_topPriceLabel; }
    platform::TableView* table() const { return m_table; }
    platform::Button* segmentButton(int index) const { return m_segments[index]; }
    int selectedSegment() const { return m_segmentIndex; }
    void selectSegment(int index);
    ProfitType type() const { return m_type; }
    QString symbolCode() const { return m_symbolCode; }

    void ovrin_close(const OVRINTradePositionModelPtr& position);
    void ovrin_closePending(const OVRINSymbolPendingOrderPtr& order);

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;
    void ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    // A tapped row opens its position's or pending order's detail page.
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();
    void setType(ProfitType type);
    void refreshTopBar();

    std::shared_ptr<SymbolDetailBundle> m_model;
    FoldBlock m_block;
    QString m_symbolCode;
    ProfitType m_type = ProfitType::Neutral;
    int m_segmentIndex = 0;
    platform::View* m_topView = nullptr;
    platform::Label* m_topLabel = nullptr;
    platform::Label* m_topPriceLabel = nullptr;
    platform::Button* m_topButton = nullptr;
    platform::Button* m_segments[2] = {};
    platform::TableView* m_table = nullptr;
    platform::GradientLayer* m_gradientLayer = nullptr;
};
