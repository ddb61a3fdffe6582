// A news article's own page in the in-app browser against the local back end: the
// article's picture as the back end serves it, and the like button, which likes the article
// once on the server for the signed-in user (a guest signs in first). The news list follows
// a like made on the article's page as soon as it is back on screen, and the first screen's
// cache keeps the like for the next launch.

#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "services/cache/OVRINCacheManager.h"
#include "config/OVRINRunInfozqv.h"
#include "discover/core/articles/OVRINCacheManager+Discover.h"
#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "discover/screens/news/OVRINHomeNewsViewControllerzqv.h"
#include "discover/screens/news/OVRINNewsTableViewCellzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/web/WebView.h"
#include "tests/discover/DiscoverTestSupport.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace {

using discovertest::DiscoverSuite;

// What the article's page shows, read from the page itself.
struct ShownArticle {
    bool pictureLoaded = false;
    QString picturePath;
    int pictureWidth = 0;
    int pictureHeight = 0;
    QString likes;
    bool liked = false;
};

class NewsArticlePage : public DiscoverSuite {
protected:
    void SetUp() override {
        DiscoverSuite::SetUp();
        // The web domain of this run's back end: the bridge answers its pages.
        OVRINRunInfozqv::replaceSharedManager();
    }
    void TearDown() override {
        news.reset();
        DiscoverSuite::TearDown();
    }

    std::shared_ptr<OVRINHomeNewsViewControllerzqv> openNews() {
        auto page = push(std::make_shared<OVRINHomeNewsViewControllerzqv>());
        waitFor([&] { return page->articles().size() == 20 && page->header()->datas().size() > 1; });
        return page;
    }
    OVRINNewsTableViewCellzqv* rowAt(int row) {
        news->tableView()->scrollToRow({0, row}, platform::TableView::ScrollPosition::Middle, false);
        settle();
        return qobject_cast<OVRINNewsTableViewCellzqv*>(news->tableView()->cellForRow({0, row}));
    }
    static qint64 count(platform::Button* button) {
        return button->title(platform::ControlState::Normal).value_or(QString()).toLongLong();
    }
    // The first row whose article has a wide picture.
    int rowWithWidePicture() const {
        const QList<OVRINNewsModelPtr> list = news->articles();
        for (int i = 0; i < list.size(); ++i)
            if (!list.at(i)->bannerImg.isEmpty())
                return i;
        return -1;
    }

    QVariant evaluate(OVRINWebViewControllerzqv* page, const QString& script) {
        std::optional<QVariant> answer;
        page->webView()->evaluateJavaScript(script, [&](const QVariant& value) { answer = value; });
        waitFor([&] { return answer.has_value(); });
        return answer.value_or(QVariant());
    }
    ShownArticle shown(OVRINWebViewControllerzqv* page) {
        const QString text = evaluate(page, QStringLiteral(
                                                "(function () {"
                                                " var img = document.getElementById('cover');"
                                                " var like = document.getElementById('like');"
                                                " return JSON.stringify({"
                                                "  loaded: !!img && img.complete && img.naturalWidth > 0,"
                                                "  path: img ? new URL(img.src).pathname : '',"
                                                "  width: img ? img.naturalWidth : 0, height: img ? img.naturalHeight : 0,"
                                                "  likes: like ? document.getElementById('likeCount').textContent : '',"
                                                "  liked: !!like && like.getAttribute('aria-pressed') === 'true'});"
                                                "})()"))
                                 .toString();
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        return {o.value("loaded").toBool(), o.value("path").toString(), o.value("width").toInt(),
                o.value("height").toInt(), o.value("likes").toString(), o.value("liked").toBool()};
    }
    void tapLike(OVRINWebViewControllerzqv* page) {
        evaluate(page, QStringLiteral("document.getElementById('like').click(); 1"));
    }
    OVRINWebViewControllerzqv* loadedArticle() {
        OVRINWebViewControllerzqv* page = nullptr;
        waitFor(
            [&] {
                page = topPage<OVRINWebViewControllerzqv>();
                return page && page->webView() && !page->webView()->isLoading() && !page->webView()->title().isEmpty();
            },
            20000);
        return page;
    }
    // The picture at the address, as the back end serves it to anyone.
    static QImage served(const QString& address) {
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        const QImage image = QImage::fromData(reply->readAll());
        delete reply;
        return image;
    }
    static OVRINNewsModelPtr cached(qint64 id) {
        for (const OVRINNewsModelPtr& article : discoverNews(OVRINCacheManager::sharedManager()))
            if (article->id == id)
                return article;
        return nullptr;
    }

    std::shared_ptr<OVRINHomeNewsViewControllerzqv> news;
};

} // namespace

TEST_F(NewsArticlePage, ShowsTheArticlesPictureAndItsLikeWhichTheListFollowsAndKeepsForTheNextLaunch) {
    news = openNews();
    const int index = rowWithWidePicture();
    ASSERT_GE(index, 0);
    const OVRINNewsModelPtr article = news->articles().at(index);
    const qint64 before = article->support;
    ASSERT_FALSE(article->supportFlag);
    OVRINNewsTableViewCellzqv* row = rowAt(index);
    ASSERT_TRUE(row);
    tap(row);
    OVRINWebViewControllerzqv* page = loadedArticle();
    ASSERT_TRUE(page);

    // The back end's own picture of the article, loaded whole.
    ShownArticle seen;
    waitFor([&] { return (seen = shown(page)).pictureLoaded; });
    EXPECT_EQ(seen.picturePath, QUrl(article->bannerImg).path());
    const QImage picture = served(article->bannerImg);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(QSize(seen.pictureWidth, seen.pictureHeight), picture.size());
    EXPECT_EQ(seen.likes, QString::number(before));
    EXPECT_FALSE(seen.liked);
    render("news-article-guest.png");

    // A guest's tap: the sign-in page, and nothing liked.
    tapLike(page);
    waitFor([this] { return topPage<OVRINLoginViewControllerzqv>() != nullptr; });
    EXPECT_TRUE(requestsTo("/social/support").isEmpty());
    nav->popViewController(false);
    settle();
    ASSERT_EQ(topPage<OVRINWebViewControllerzqv>(), page);

    // Signed in, the tap likes the article on the server: the page shows the server's count.
    signIn();
    // The app tells the page; the page asks for the article as the user sees it.
    waitFor([&] {
        for (const QJsonObject& request : requestsTo("/news/detail"))
            if (request.value("userId").toString() == userId())
                return true;
        return false;
    });
    tapLike(page);
    waitFor([&] { return (seen = shown(page)).liked; });
    EXPECT_EQ(seen.likes, QString::number(before + 1));
    ASSERT_EQ(requestsTo("/social/support").size(), 1);
    const QJsonObject sent = paramsOf(lastRequestTo("/social/support"));
    EXPECT_EQ(sent.value("supportId").toString(), QString::number(article->id));
    EXPECT_EQ(sent.value("type").toString(), "NEWS");
    EXPECT_EQ(sent.value("supportFlag").toString(), "true");
    EXPECT_EQ(lastRequestTo("/social/support").value("userId").toString(), userId());
    render("news-article-liked.png");

    // The page opened again shows the like the server keeps.
    evaluate(page, QStringLiteral("location.reload(); 1"));
    page = loadedArticle();
    ASSERT_TRUE(page);
    waitFor([&] { return (seen = shown(page)).liked; });
    EXPECT_EQ(seen.likes, QString::number(before + 1));

    // Back on the list: the row shows the like without a pull, and the cache keeps it.
    nav->popViewController(false);
    settle();
    ASSERT_EQ(nav->topViewController(), news.get());
    row = rowAt(index);
    ASSERT_TRUE(row);
    waitFor([&] { return count(row->likeB()) == before + 1 && row->likeB()->isSelected(); });
    // (Signing in reloaded the list: the row's article is the list's object now.)
    const OVRINNewsModelPtr listed = news->articles().at(index);
    ASSERT_EQ(listed->id, article->id);
    EXPECT_TRUE(listed->supportFlag);
    const OVRINNewsModelPtr kept = cached(article->id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->supportFlag);
    EXPECT_EQ(kept->support, before + 1);
    render("news-list-after-article-like.png");

    // The next launch's list starts with the like from the cache, before the server answers.
    nav->popToRootViewController(false);
    news.reset();
    settle();
    news = push(std::make_shared<OVRINHomeNewsViewControllerzqv>());
    bool fromCache = false;
    for (const OVRINNewsModelPtr& item : news->articles())
        fromCache = fromCache || (item->id == article->id && item->supportFlag && item->support == before + 1);
    EXPECT_TRUE(fromCache);

    // A like taken back on the list reaches the cache as soon as the server took it.
    waitFor([&] { return news->articles().size() == 20 && news->header()->datas().size() > 1; });
    row = rowAt(index);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->likeB()->isSelected());
    tap(row->likeB());
    waitFor([&] { return !row->likeB()->isSelected(); });
    const OVRINNewsModelPtr unliked = cached(article->id);
    ASSERT_TRUE(unliked);
    EXPECT_FALSE(unliked->supportFlag);
    EXPECT_EQ(unliked->support, before);
}
