#pragma once

#include "discover/core/articles/OVRINMarketAnalyzeModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINLabelzqv;
namespace platform {
class Button;
class Label;
}

// One market analysis: the symbol, a bullish or bearish tag, the subscribe button, the
// text, the time, the views and the like button. The row only shows and reports taps; the
// list page decides. A like callback gets a confirmation to call once the like is taken:
// the row then flips its button and moves its count by one (when it still shows that
// analysis).
class OVRINHomeAnalyzeTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using Confirmation = std::function<void(bool taken)>;
    using LikeBlock = std::function<void(Confirmation confirmation)>;

    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setModel(const OVRINMarketAnalyzeModelPtr& model);
    const OVRINMarketAnalyzeModelPtr& model() const { return m_model; }
    void setSubscribeBlock(std::function<void()> block) { m_subscribeBlock = std::move(block); }
    void setLikeBlock(LikeBlock block) { m_likeBlock = std::move(block); }
    // The width of the subscribe button for the title it shows.
    static double subscribeWidth(const QString& title);

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* timeL() const { return m_timeL; }
    platform::Label* contentL() const { return m_contentL; }
    OVRINLabelzqv* typeL() const { return m_typeL; }
    platform::Button* subscribeB() const { return m_subscribeB; }
    platform::Button* likeB() const { return m_likeB; }
    platform::Button* seeB() const { return m_seeB; }

protected:
    void ovrin_onInitViews() override;

private:
    void likeTapped();

    OVRINMarketAnalyzeModelPtr m_model;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_timeL = nullptr;
    platform::Label* m_contentL = nullptr;
    OVRINLabelzqv* m_typeL = nullptr;
    platform::Button* m_subscribeB = nullptr;
    platform::Button* m_likeB = nullptr;
    platform::Button* m_seeB = nullptr;
    std::function<void()> m_subscribeBlock;
    LikeBlock m_likeBlock;
};
