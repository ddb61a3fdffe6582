#pragma once

#include "platform/ui/view/View.h"

#include <concepts>

// The base of the account cards of the Me page. A card builds itself in onInitView,
// each kind extending its parent's; make<T>() creates a card and builds it.
class OVRINTradeBaseAccountCardzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINTradeBaseAccountCardzqv(QWidget* parent = nullptr);

    template <class T>
        requires std::derived_from<T, OVRINTradeBaseAccountCardzqv>
    static T* make() {
        auto* card = new T;
        static_cast<OVRINTradeBaseAccountCardzqv*>(card)->onInitView();
        return card;
    }

protected:
    // The theme's background; kinds call it first.
    virtual void onInitView();
};
