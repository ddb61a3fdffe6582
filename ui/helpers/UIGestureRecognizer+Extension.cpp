#include "ui/helpers/UIGestureRecognizer+Extension.h"

#include "platform/ui/view/View.h"

namespace {
// The callback a recognizer carries, living as the recognizer's child.
class GestureBlockHolder : public QObject {
public:
    explicit GestureBlockHolder(platform::GestureRecognizer* recognizer) : QObject(recognizer), m_recognizer(recognizer) {
        setObjectName(QStringLiteral("ovrinGestureBlock"));
    }
    // The recognizer runs action() when it fires, from the first addAction on.
    void addTarget() {
        if (m_targetAdded)
            return;
        m_targetAdded = true;
        platform::GestureRecognizer* recognizer = m_recognizer;
        QObject::connect(recognizer, &platform::GestureRecognizer::action, this, [recognizer] { action(recognizer); });
    }
    GestureBlock block;

private:
    platform::GestureRecognizer* m_recognizer;
    bool m_targetAdded = false;
};


GestureBlockHolder* holderOf(const platform::GestureRecognizer* recognizer) {
    return recognizer ? recognizer->findChild<GestureBlockHolder*>(QStringLiteral("ovrinGestureBlock"),
                                                            Qt::FindDirectChildrenOnly)
                      : nullptr;
}

GestureBlockHolder* ensureHolder(platform::GestureRecognizer* recognizer) {
    GestureBlockHolder* holder = holderOf(recognizer);
    return holder ? holder : new GestureBlockHolder(recognizer);
}

void enableTouches(QWidget* view) {
    if (auto* v = qobject_cast<platform::View*>(view))
        v->setUserInteractionEnabled(true);
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}
} // namespace

void addAction(platform::GestureRecognizer* recognizer, GestureBlock block) {
    if (!recognizer)
        return;
    GestureBlockHolder* holder = ensureHolder(recognizer);
    holder->block = std::move(block);
    holder->addTarget();
}

void action(platform::GestureRecognizer* recognizer) {
    if (!recognizer)
        return;
    if (qobject_cast<platform::LongPressGestureRecognizer*>(recognizer) &&
        recognizer->state() != platform::GestureRecognizer::State::Began)
        return;
    // A copy: the callback may replace itself or remove the view while it runs.
    const GestureBlock callback = block(recognizer);
    if (callback)
        callback();
}

GestureBlock block(const platform::GestureRecognizer* recognizer) {
    const GestureBlockHolder* holder = holderOf(recognizer);
    return holder ? holder->block : GestureBlock();
}

void setBlock(platform::GestureRecognizer* recognizer, GestureBlock block) {
    if (recognizer)
        ensureHolder(recognizer)->block = std::move(block);
}

platform::TapGestureRecognizer* addAction(QWidget* view, GestureBlock block) {
    if (!view)
        return nullptr;
    enableTouches(view);
    return ovrin_recognizerWithBlock<platform::TapGestureRecognizer>(std::move(block), view);
}

platform::LongPressGestureRecognizer* ovrin_addLongPressAction(QWidget* view, GestureBlock block) {
    if (!view)
        return nullptr;
    enableTouches(view);
    return ovrin_recognizerWithBlock<platform::LongPressGestureRecognizer>(std::move(block), view);
}
