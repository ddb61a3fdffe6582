#pragma once

// The live rooms' expression keyboard, used as a text field's input view: an emoji page
// that types into the bound field (with Delete and Send keys) and a page of the app's 27
// custom expressions, each sent at once as a message of its own (its percent-encoded
// code). One keyboard for the whole app (made again, on the page last chosen, after the
// field holding it went); the field and the send callback are whatever
// the last bar bound. Main thread only.

#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <QStringList>
#include <functional>

namespace platform {
class Button;
class CollectionView;
class TextField;
} // namespace platform

// One page of the keyboard.
struct OVRINExpressionTypeModelzqv {
    enum class Kind : unsigned { Emoji = 0, Custom1 = 1 };
    Kind type = Kind::Emoji;
    QString imageName;

    static OVRINExpressionTypeModelzqv emojiModel();
    static OVRINExpressionTypeModelzqv ovrin_customExpression1Model();
};

class OVRINExpressionKeyboardzqv : public platform::View,
                                   public platform::CollectionViewDataSource,
                                   public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    static OVRINExpressionKeyboardzqv& keyboard();

    void setInputResponder(platform::TextField* field) { m_inputResponder = field; }
    platform::TextField* inputResponder() const { return m_inputResponder; }
    void setMessageBlock(std::function<void(const QString& text)> block) { m_messageBlock = std::move(block); }

    const QStringList& emojis() const { return m_emojis; }
    const OVRINExpressionTypeModelzqv& currentModel() const { return m_types.at(m_current); }
    // Taps, as the grid, tabs and keys give them.
    void selectType(int index);
    void selectItem(int index);
    void deleteTapped();
    void sendTapped();

    platform::CollectionView* expressCollection() const { return m_expressCollection; }
    platform::View* buttonContainer() const { return m_buttonContainer; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

protected:
    void layoutSubviews() override;

private:
    OVRINExpressionKeyboardzqv();
    void setupViews();

    QPointer<platform::TextField> m_inputResponder;
    std::function<void(const QString&)> m_messageBlock;
    QStringList m_emojis;
    QStringList m_customExpressions_1;
    QStringList m_customExpressions_1_code;
    QList<OVRINExpressionTypeModelzqv> m_types;
    int m_current = 0;
    platform::CollectionView* m_expressCollection = nullptr;
    platform::CollectionView* m_expressTypeCollection = nullptr;
    platform::View* m_buttonContainer = nullptr;
    platform::Button* m_deleteB = nullptr;
    platform::Button* m_sendB = nullptr;
    platform::View* m_topLine = nullptr;
    platform::View* m_bottomLine = nullptr;
};
