/*
 * Checks how pictures are decoded, tinted, cached, drawn and loaded, from raw bytes up to a view
 * that shows a remote address. The decoding tests use small pictures written out or made here,
 * while the cache tests work on caches shared by the whole process and therefore put changed
 * limits back. The remote tests load over HTTP from a sandbox started once for their suite; an
 * answer not given inside the call is waited for with spinUntil(), which watches a variable the
 * callback fills. Tests that need a process in which no picture library has been loaded yet run as
 * death tests.
 */
#include "platform/core/AppState.h"
#include "platform/core/Resources.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/VectorPictureCache.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <sched.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace platform;
using testing_support::SandboxFixture;
using testing_support::spinUntil;

namespace {

// Two 4 x 4 frames, red for 100 ms then blue for 200 ms, looping for ever.
const unsigned char kTwoFrameGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0xf1, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00,
    0xff, 0x00, 0xff, 0x00, 0xff, 0xff, 0xff, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45,
    0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00,
    0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x0a, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00, 0x01,
    0x02, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x14, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00,
    0x04, 0x00, 0x00, 0x02, 0x0a, 0x4c, 0x98, 0x30, 0x61, 0xc2, 0x84, 0x09, 0x13, 0x26, 0x05, 0x00, 0x3b};

// A 3 x 2 picture, every pixel (0, 128, 255).
const unsigned char kSmallPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00,
    0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x68, 0xf8, 0x0f, 0x45, 0x70, 0x16, 0x00, 0x53, 0xde,
    0x08, 0xfb, 0x71, 0xd2, 0x2b, 0xb7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The image plugins loaded into this process, by file name.
QStringList loadedImagePlugins() {
    QStringList names;
    // Goes by folder: Qt looks for its image plugins in a folder called imageformats, so the path
    // alone tells them from other libraries.
    for (const QString& library : testing_support::loadedLibraries())
        if (library.contains(QLatin1String("/imageformats/")))
            names.append(QFileInfo(library).fileName());
    return names;
}

// The size is passed along because the data contains zero bytes, at which a QByteArray made from
// the pointer alone would end.
QByteArray gifBytes() {
    return QByteArray(reinterpret_cast<const char*>(kTwoFrameGif), sizeof(kTwoFrameGif));
}

QByteArray pngBytes(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray data;
    // Writes straight into data, so data holds the whole PNG once save() has returned.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

const QByteArray kSvg = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"><rect width=\"30\" height=\"20\" "
    "fill=\"#00ff00\"/></svg>");

// A resource folder of its own for the test, put back afterwards.
class ResourceFolder {
public:
    // The old root is read while the members are set up, before the body replaces it.
    ResourceFolder() : m_previous(Resources::root()) { Resources::setRoot(m_dir.path()); }
    // Runs before m_dir is destroyed, so the old root is back by the time the temporary folder is
    // removed.
    ~ResourceFolder() { Resources::setRoot(m_previous); }
    void add(const QString& name, const QByteArray& data) {
        // A name may bring a folder along, as in images/x.svg, and open() does not create folders.
        // For a bare name the path is ".", which exists already.
        QDir(m_dir.path()).mkpath(QFileInfo(name).path());
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        // Closing writes out what is still buffered, so the index made next sees the finished
        // file.
        f.close();
        Resources::setRoot(m_dir.path());  // index again
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// One load, waited for.
ImageLoadResult loadNow(const QUrl& url) {
    // Empty until the callback has run, which tells "no answer yet" from an answer that reports a
    // failure.
    std::optional<ImageLoadResult> result;
    ImageLoader::shared().load(url, [&](const ImageLoadResult& r) { result = r; });
    // A picture in memory is answered inside load(), and then the condition holds from the start.
    EXPECT_TRUE(spinUntil([&] { return result.has_value(); }, 10000)) << url.toString().toStdString();
    // After a timeout the expectation above has failed already; the caller gets an empty result
    // instead of an exception from an empty optional.
    return result.value_or(ImageLoadResult{});
}

// Threads of this process in the scheduler's idle class.
int idleClassThreads() {
    int count = 0;
    // Linux lists the threads of a process here as folders named by thread id.
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // On Linux this call takes the id of a single thread, so it does not answer for the whole
        // process. A thread that ended after the listing gives -1 and is not counted.
        if (sched_getscheduler(tid.toInt()) == SCHED_IDLE)
            ++count;
    }
    return count;
}

// Every thread of the shared pool held by work that waits for the test; let go however
// the test ends.
class BusySharedPool {
public:
    // Starts as many jobs as the pool may have threads. Each blocks on the semaphore, so work
    // started later stays in the queue until release().
    BusySharedPool() : m_count(QThreadPool::globalInstance()->maxThreadCount()) {
        for (int i = 0; i < m_count; ++i)
            QThreadPool::globalInstance()->start([this] { m_hold.acquire(); });
    }
    ~BusySharedPool() {
        // Must come before the wait: jobs still blocked would keep waitForDone() from returning.
        // The wait in turn keeps the semaphore alive until the last job has left it.
        release();
        QThreadPool::globalInstance()->waitForDone();
    }
    // Sets the count to 0 as it lets go. With four threads the first call releases 4 and the
    // destructor's call releases 0, so calling it early does no harm.
    void release() { m_hold.release(std::exchange(m_count, 0)); }

private:
    int m_count;
    QSemaphore m_hold;
};

// Loads pictures from a local sandbox that all tests of the suite share, started before the first
// and deleted after the last.
class RemoteImages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sandbox = new SandboxFixture;
        ASSERT_TRUE(sandbox->start()) << sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() {
        delete sandbox;
        sandbox = nullptr;
    }
    // Faults and the memory cache are cleared for each test, but the disk cache is not. The tests
    // that slow a download down therefore remove its key from the cache first, or the picture
    // would come from the disk.
    void SetUp() override {
        ASSERT_TRUE(sandbox->clearHttpFaults());
        ImageCache::shared().clearMemory();
    }
    static QUrl url(const QString& path) { return sandbox->httpUrl(path); }
    static SandboxFixture* sandbox;
};
SandboxFixture* RemoteImages::sandbox = nullptr;

} // namespace

TEST(Images, DecodesStillAnimatedAndVectorPictures) {
    const AnimatedImage png = Images::decode(pngBytes(QSize(8, 6), Qt::red));
    ASSERT_EQ(png.frames.size(), 1);
    EXPECT_EQ(png.firstFrame().size(), QSize(8, 6));
    EXPECT_FALSE(png.isAnimated());

    const AnimatedImage gif = Images::decode(gifBytes());
    ASSERT_EQ(gif.frames.size(), 2);
    EXPECT_EQ(gif.durationsMs, (QList<int>{100, 200}));
    EXPECT_EQ(gif.frames[0].pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(gif.frames[1].pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(gif.loopCount, 0);
    // The frames last 100 and 200 ms, 300 together: 50 falls in the first, 150 in the second, and
    // 350 wraps round to 350 - 300 = 50, the first again.
    EXPECT_EQ(gif.frameIndexAt(50), 0);
    EXPECT_EQ(gif.frameIndexAt(150), 1);
    EXPECT_EQ(gif.frameIndexAt(350), 0);  // looped

    const AnimatedImage svg = Images::decode(kSvg);
    ASSERT_FALSE(svg.isNull());
    EXPECT_EQ(svg.firstFrame().deviceIndependentSize(), QSizeF(30, 20));
    EXPECT_EQ(svg.firstFrame().devicePixelRatio(), 2.0);
    // 30 x 20 points at a ratio of 2 are 60 x 40 pixels, and pixelColor() counts pixels, so this
    // is the middle of the picture.
    EXPECT_EQ(svg.firstFrame().pixelColor(30, 20), QColor(0, 255, 0));

    // Unknown bytes and no bytes at all both give a null picture, which callers can test for with
    // isNull().
    EXPECT_TRUE(Images::decode(QByteArrayLiteral("<html>not a picture</html>")).isNull());
    EXPECT_TRUE(Images::decode(QByteArray()).isNull());
}

TEST(Images, AReaderThatReadsNoPictureGivesNoFrame) {
    // The MNG signature and nothing of a picture: its reader says a frame was read, but the
    // frame holds no picture.
    QByteArray mng("\x8aMNG\r\n\x1a\n", 8);
    mng.append(118, '\0');
    mng.append("7a");
    const AnimatedImage image = Images::decode(mng);
    EXPECT_TRUE(image.isNull());
    // Frames and durations stay in step: a frame that is dropped leaves no duration behind.
    EXPECT_TRUE(image.durationsMs.isEmpty());
}

// Each case decodes in a fresh process, where no picture has been read before.
TEST(ImagesDeathTest, AKnownFormatLoadsNoOtherImagePlugin) {
    // In this style the child starts the test program anew instead of continuing a copy of this
    // process, so libraries loaded by earlier tests are not there. The child runs this body again
    // up to its own EXPECT_EXIT, so nothing before that point may decode a picture.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize size;
        QStringList allowed;  // the plugins that may read it
    };
    // The PNG comes from a table and not from pngBytes(), which would go through Qt's image
    // writing in the child before the decoding that is being tested.
    const Case cases[] = {
        {"png", QByteArray(reinterpret_cast<const char*>(kSmallPng), sizeof(kSmallPng)), QSize(3, 2), {}},
        {"gif", gifBytes(), QSize(4, 4), {QStringLiteral("libqgif.so")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The child judges for itself and tells the parent through its exit code: 0 when the
        // picture has the right size and no plugin outside the allowed list was loaded.
        EXPECT_EXIT(
            {
                const AnimatedImage image = Images::decode(c.bytes);
                bool ok = !image.isNull() && image.firstFrame().size() == c.size;
                for (const QString& plugin : loadedImagePlugins()) {
                    // An empty list, as for png, means that no image plugin at all may have been
                    // loaded.
                    if (!c.allowed.contains(plugin)) {
                        // The exit code cannot say which plugin it was. The parent prints the
                        // child's error output when the code is not the expected one, so the name
                        // shows up there.
                        std::fprintf(stderr, "loaded %s\n", qPrintable(plugin));
                        ok = false;
                    }
                }
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

namespace {

// The module's library and the one it brings.
const std::initializer_list<const char*> kSvgRendererLibraries = {"libovrin_svg.so", "libQt6Svg.so"};

// 0 when the renderer was loaded by the first picture drawn, not before, and drew it.
int drawTheFirstVectorPicture() {
    // Has to come before the decoding, which is what loads the libraries.
    bool ok = testing_support::areLoadedAs(kSvgRendererLibraries, false, "before the first picture");
    const AnimatedImage svg = Images::decode(kSvg);
    if (svg.isNull() || svg.firstFrame().pixelColor(30, 20) != QColor(0, 255, 0)) {
        std::fprintf(stderr, "the picture was not drawn\n");
        ok = false;
    }
    // The library check stands before ok, so it runs and can report even when an earlier step has
    // failed. The && binds tighter than the ?:, so 0 needs both.
    return testing_support::areLoadedAs(kSvgRendererLibraries, true, "by the first picture") && ok ? 0 : 1;
}

} // namespace

// Qt Svg is loaded with the vector picture module for the first picture drawn, in a fresh
// process.
TEST(ImagesDeathTest, TheFirstVectorPictureLoadsItsRenderer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The function runs in the child only, and its return value becomes the exit code that the
    // parent compares with 0.
    EXPECT_EXIT(std::exit(drawTheFirstVectorPicture()), ::testing::ExitedWithCode(0), "");
}

TEST(Images, NamedPicturesComeFromTheResourcesWithTheirScale) {
    ResourceFolder resources;
    resources.add(QStringLiteral("images/test_named_flag@2x.png"), pngBytes(QSize(40, 20), Qt::red));
    resources.add(QStringLiteral("images/test_named_icon.svg"), kSvg);
    resources.add(QStringLiteral("test_named_loading.gif"), gifBytes());

    const QImage flag = Images::named(QStringLiteral("test_named_flag"));
    ASSERT_FALSE(flag.isNull());
    // The @2x in the file name sets the ratio, so 40 x 20 pixels count as 20 x 10 points. The
    // lookup name carries neither the folder, the @2x nor the ending.
    EXPECT_EQ(flag.devicePixelRatio(), 2.0);
    EXPECT_EQ(flag.deviceIndependentSize(), QSizeF(20, 10));

    EXPECT_EQ(Images::named(QStringLiteral("test_named_icon")).deviceIndependentSize(), QSizeF(30, 20));
    // This file lies outside the images folder and is found there too, with or without its ending.
    EXPECT_EQ(Images::animatedNamed(QStringLiteral("test_named_loading")).frames.size(), 2);
    EXPECT_EQ(Images::animatedNamed(QStringLiteral("test_named_loading.gif")).frames.size(), 2);
    EXPECT_TRUE(Images::exists(QStringLiteral("test_named_flag")));

    EXPECT_TRUE(Images::named(QStringLiteral("test_named_missing")).isNull());
    EXPECT_FALSE(Images::exists(QStringLiteral("test_named_missing")));
}

// A vector picture is rendered once: later asked for at the same scale, the stored pixels
// are read back (those of the file under its key, whatever they show), and they are the
// pixels a render gives, pixel ratio and all. Another scale or other bytes have a key of
// their own; a stored file cut short, or not of the stored form, is rendered again and
// stored anew. Named vector pictures go through it.
TEST(VectorPictureCache, KeepsRenderedPicturesByBytesAndScale) {
    const QByteArray disc = QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25\" height=\"17\"><circle cx=\"12\" cy=\"8\" r=\"7.3\" "
        "fill=\"#3070e0\" stroke=\"#e03020\" stroke-width=\"1.5\"/></svg>");
    ImageCache& cache = ImageCache::shared();
    // The key is made from the bytes and the scale, so a change in either leads to another file.
    auto storedPath = [&](const QByteArray& svg, double scale) { return cache.diskPath(VectorPictureCache::keyFor(svg, scale)); };

    for (const double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage rendered = Images::decode(disc, scale).firstFrame();
        ASSERT_FALSE(rendered.isNull());
        // Without this a file left from before would be read back, and the first call would not
        // show that it renders.
        ASSERT_FALSE(QFileInfo::exists(storedPath(disc, scale)));
        const AnimatedImage first = VectorPictureCache::rendered(disc, scale);
        // The file is there as soon as rendered() returns. While a first screen is awaited storing
        // is put off instead, as a later test shows.
        ASSERT_TRUE(QFileInfo::exists(storedPath(disc, scale)));
        const AnimatedImage again = VectorPictureCache::rendered(disc, scale);
        for (const AnimatedImage& image : {first, again}) {
            ASSERT_EQ(image.frames.size(), 1);
            EXPECT_EQ(image.firstFrame(), rendered);
            EXPECT_EQ(image.firstFrame().format(), rendered.format());
            // Comparing two QImages leaves the pixel ratio out, so it needs a check of its own.
            EXPECT_EQ(image.firstFrame().devicePixelRatio(), rendered.devicePixelRatio());
        }
    }
    EXPECT_NE(storedPath(disc, 1), storedPath(disc, 3));

    // Read back: the file under the disc's key holds the picture of other bytes.
    const QByteArray square = QByteArray(disc).replace("circle cx=\"12\" cy=\"8\" r=\"7.3\"", "rect width=\"9\" height=\"9\"");
    // Also catches a replace() that found nothing: the bytes, and with them the key, would then be
    // the disc's.
    ASSERT_NE(storedPath(square, 1), storedPath(disc, 1));
    VectorPictureCache::rendered(square, 1);
    // QFile::copy() does not overwrite, so the disc's own file has to go first.
    QFile::remove(storedPath(disc, 1));
    ASSERT_TRUE(QFile::copy(storedPath(square, 1), storedPath(disc, 1)));
    // Asked for the disc and given the square: the pixels came from the file, since a render would
    // have drawn the disc.
    EXPECT_EQ(VectorPictureCache::rendered(disc, 1).firstFrame(), Images::decode(square, 1).firstFrame());

    // Cut short, emptied or of another form: rendered and stored again.
    QFile::remove(storedPath(disc, 1));
    VectorPictureCache::rendered(disc, 1);
    const QByteArray whole = cache.diskData(VectorPictureCache::keyFor(disc, 1)).value_or(QByteArray());
    ASSERT_FALSE(whole.isEmpty());
    // One byte short, empty, and of the right length but with another beginning; the last can only
    // be told by looking at the content.
    for (const QByteArray& broken : {whole.left(whole.size() - 1), QByteArray(), QByteArray(whole).replace(0, 4, "PNG!")}) {
        ASSERT_TRUE(cache.storeOnDisk(VectorPictureCache::keyFor(disc, 1), broken));
        EXPECT_EQ(VectorPictureCache::rendered(disc, 1).firstFrame(), Images::decode(disc, 1).firstFrame());
        // The bad file has been replaced, byte for byte as it was stored the first time, so the
        // next request can read it back.
        EXPECT_EQ(cache.diskData(VectorPictureCache::keyFor(disc, 1)), whole);
    }

    // Removed so that the file found at the end must come from Images::named().
    QFile::remove(storedPath(disc, 1));
    ResourceFolder resources;
    resources.add(QStringLiteral("images/test_vector_kept.svg"), disc);
    EXPECT_EQ(Images::named(QStringLiteral("test_vector_kept")), Images::decode(disc).firstFrame());
    EXPECT_TRUE(QFileInfo::exists(storedPath(disc, 1)));
}

// The build renders the resources' pictures as a start renders them: every one it lists
// reads back as the render of its file at its name's scale, and a render asked for finds it
// without rendering or storing anything. Pictures with text, and larger than an icon, are
// left to the app.
TEST(VectorPictureCache, TheBuildRendersTheResourcesPicturesAsTheAppDoes) {
    const QString builtFolder = VectorPictureCache::builtFolder();
    ASSERT_FALSE(builtFolder.isEmpty()) << "the build rendered no pictures";
    QFile list(builtFolder + QStringLiteral("/pictures.list"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    int checked = 0;
    for (const QByteArray& line : list.readAll().split('\n')) {
        // Splitting leaves an empty piece after a final newline.
        if (line.isEmpty())
            continue;
        // A line holds the stored file's name, a space, and the path of the source. Only the first
        // space divides them, so the path may contain spaces itself.
        const QString name = QString::fromLatin1(line.left(line.indexOf(' ')));
        const QString source = QString::fromUtf8(line.mid(line.indexOf(' ') + 1));
        SCOPED_TRACE(source.toStdString());
        QFile file(Resources::root() + QLatin1Char('/') + source);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        const double scale = Images::scaleOfName(QFileInfo(source).fileName());
        // The app looks a built picture up by this name. If build and app formed the key
        // differently, the file would be there and still not be found.
        ASSERT_EQ(name, ImageCache::fileNameOf(VectorPictureCache::keyFor(svg, scale)));
        const QImage render = Images::decode(svg, scale).firstFrame();
        const QImage built = Images::pixelsFromStoredFile(builtFolder + QLatin1Char('/') + name);
        ASSERT_EQ(built, render);
        EXPECT_EQ(built.devicePixelRatio(), render.devicePixelRatio());
        ++checked;
    }
    // The loop passes over a short or empty list without complaint, so a least number is asked for
    // here.
    EXPECT_GE(checked, 100);
    const QString tabIcon = Resources::root() + QStringLiteral("/images/tab/iocn_home_selected.svg");
    QFile icon(tabIcon);
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    const QByteArray iconSvg = icon.readAll();
    // The loop checks only what the list names. This asks the other way round, whether an icon
    // known to be in the resources was rendered at all.
    EXPECT_TRUE(QFileInfo::exists(builtFolder + QLatin1Char('/') + ImageCache::fileNameOf(VectorPictureCache::keyFor(iconSvg, 1))));

    const QByteArray disc = QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25\" height=\"17\"><circle cx=\"12\" cy=\"8\" r=\"7\" "
        "fill=\"#3070e0\"/></svg>");
    const QByteArray square = QByteArray(disc).replace("circle cx=\"12\" cy=\"8\" r=\"7\"", "rect width=\"9\" height=\"9\"");
    // The built picture comes in the stored form, so it is turned back into an image before it is
    // compared.
    EXPECT_EQ(Images::pixelsFromStored(VectorPictureCache::builtPictureOf(disc, 3)), Images::decode(disc, 3).firstFrame());
    const QByteArray words = QByteArray(disc).replace("<circle", "<text x=\"1\" y=\"9\">Hi</text><circle");
    // Empty bytes are how the build says that it leaves a picture alone.
    EXPECT_TRUE(VectorPictureCache::builtPictureOf(words, 1).isEmpty());
    const QByteArray poster = QByteArray(disc).replace("width=\"25\" height=\"17\"", "width=\"300\" height=\"200\"");
    EXPECT_TRUE(VectorPictureCache::builtPictureOf(poster, 1).isEmpty());

    // Found by its key: the built file under the disc's key (here the square's pixels).
    QTemporaryDir folder;
    const QString disk = ImageCache::shared().diskPath(VectorPictureCache::keyFor(disc, 1));
    // A copy in the disk cache could answer in place of the planted file. The radius here is 7 and
    // not the 7.3 of the test above, so that test has not stored this key.
    ASSERT_FALSE(QFileInfo::exists(disk));
    QFile planted(folder.filePath(ImageCache::fileNameOf(VectorPictureCache::keyFor(disc, 1))));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    // Puts the square's pixels under the disc's name: if they come back, the file was found by its
    // key and nothing was rendered.
    planted.write(VectorPictureCache::builtPictureOf(square, 1));
    planted.close();
    VectorPictureCache::setBuiltFolder(folder.path());
    const QImage found = VectorPictureCache::rendered(disc, 1).firstFrame();
    const QImage otherScale = VectorPictureCache::rendered(disc, 3).firstFrame();
    // The folder is a setting of the whole process. It is put back before the checks and before
    // the temporary folder is removed.
    VectorPictureCache::setBuiltFolder(builtFolder);
    EXPECT_EQ(found, Images::decode(square, 1).firstFrame());
    EXPECT_FALSE(QFileInfo::exists(disk)) << "a built picture is not stored again";
    // The planted folder has nothing for scale 3, so this one is rendered in the ordinary way.
    EXPECT_EQ(otherScale, Images::decode(disc, 3).firstFrame());
}

TEST(Images, TintingKeepsTheShapeInTheNewColour) {
    QImage icon(10, 10, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 10; ++y)
            icon.setPixelColor(x, y, QColor(0, 0, 0, 128));
    const QImage tinted = Images::tinted(icon, QColor(255, 0, 0));
    // The left half was black at alpha 128. The tint replaces the colour and leaves the alpha, so
    // the left half turns red and just as see-through, and the empty right half stays empty.
    EXPECT_EQ(tinted.pixelColor(2, 2).red(), 255);
    EXPECT_NEAR(tinted.pixelColor(2, 2).alpha(), 128, 1);
    EXPECT_EQ(tinted.pixelColor(7, 2).alpha(), 0);

    const QImage solid = Images::solid(QColor(1, 2, 3), QSizeF(3, 2));
    EXPECT_EQ(solid.size(), QSize(3, 2));
    // Counted from zero, this is the last pixel of the 3 x 2 picture.
    EXPECT_EQ(solid.pixelColor(2, 1), QColor(1, 2, 3));
}

TEST(ImageView, ContentModesPlaceThePicture) {
    ImageView view(Images::solid(Qt::red, QSizeF(40, 20)));
    view.resize(100, 100);
    EXPECT_EQ(view.intrinsicContentSize(), QSize(40, 20));
    // The picture is 40 x 20 in a view of 100 x 100. Fit takes the smaller of 100 / 40 = 2.5 and
    // 100 / 20 = 5, which gives 100 x 50 with 25 free above. Fill takes 5, which gives 200 x 100,
    // starting 50 to the left of the view. Center does not scale: (100 - 40) / 2 = 30 and (100 -
    // 20) / 2 = 40.
    const struct {
        ContentMode mode;
        QRectF rect;
    } cases[] = {
        {ContentMode::ScaleToFill, {0, 0, 100, 100}},     {ContentMode::ScaleAspectFit, {0, 25, 100, 50}},
        {ContentMode::ScaleAspectFill, {-50, 0, 200, 100}}, {ContentMode::Center, {30, 40, 40, 20}},
        {ContentMode::TopLeft, {0, 0, 40, 20}},            {ContentMode::BottomRight, {60, 80, 40, 20}},
        {ContentMode::Top, {30, 0, 40, 20}},
    };
    for (const auto& c : cases) {
        view.setContentMode(c.mode);
        EXPECT_EQ(view.imageRect(), c.rect) << int(c.mode);
    }
    view.setContentMode(ContentMode::Center);
    const QImage drawn = view.renderToImage();
    EXPECT_EQ(drawn.pixelColor(50, 50), QColor(Qt::red));
    // (10, 10) lies outside the centred picture, which begins at (30, 40), and nothing is drawn
    // there.
    EXPECT_EQ(drawn.pixelColor(10, 10).alpha(), 0);

    view.setTintColor(Qt::blue);
    // The tint takes effect on the picture already set; it need not be set again.
    EXPECT_EQ(view.renderToImage().pixelColor(50, 50), QColor(Qt::blue));
}

TEST(ImageView, PlaysTheFramesOfAnAnimatedPictureWhileShown) {
    ImageView view;
    view.resize(4, 4);
    view.setAnimatedImage(Images::decode(gifBytes()));
    // A view that is not on the screen does not run its frames; showing starts them and hiding
    // stops them.
    EXPECT_FALSE(view.isAnimating());
    view.show();
    EXPECT_TRUE(view.isAnimating());
    EXPECT_EQ(view.currentFrameIndex(), 0);
    // One round takes 100 + 200 = 300 ms, so two seconds leave room for several.
    ASSERT_TRUE(spinUntil([&] { return view.currentFrameIndex() == 1; }, 2000));
    EXPECT_EQ(view.renderToImage().pixelColor(1, 1), QColor(Qt::blue));
    view.hide();
    EXPECT_FALSE(view.isAnimating());
}

TEST(ImageCache, KeepsPicturesInMemoryWithinTheLimit) {
    ImageCache& cache = ImageCache::shared();
    const qint64 limit = cache.memoryLimitBytes();
    cache.clearMemory();
    // One picture takes 100 x 100 x 4 = 40000 bytes. The limit of 102400 has room for two, 80000,
    // but not for three, 120000.
    cache.setMemoryLimitBytes(100 * 1024);
    const AnimatedImage big = AnimatedImage::still(Images::solid(Qt::red, QSizeF(100, 100)));  // 40 KB
    cache.storeInMemory(QStringLiteral("a"), big);
    cache.storeInMemory(QStringLiteral("b"), big);
    EXPECT_TRUE(cache.memoryImage(QStringLiteral("a")).has_value());  // a is now the most recent
    // Pushes out b, not a: the read above counts as a use. Without it a would be the oldest and
    // would go.
    cache.storeInMemory(QStringLiteral("c"), big);
    EXPECT_TRUE(cache.isInMemory(QStringLiteral("a")));
    EXPECT_FALSE(cache.isInMemory(QStringLiteral("b")));
    EXPECT_TRUE(cache.isInMemory(QStringLiteral("c")));
    // The cache belongs to the whole process, so the limit is put back and the pictures are
    // dropped for the tests after this one.
    cache.setMemoryLimitBytes(limit);
    cache.clearMemory();
}

TEST(ImageCache, StoresBytesOnDiskUnderTheDigestOfTheAddress) {
    ImageCache& cache = ImageCache::shared();
    const QString key = QStringLiteral("https://cdn.example.test/../../etc/passwd?x=1");
    ASSERT_TRUE(cache.storeOnDisk(key, QByteArrayLiteral("bytes")));
    const QFileInfo file(cache.diskPath(key));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.dir().dirName(), QStringLiteral("ImageCache"));
    EXPECT_TRUE(file.absoluteFilePath().startsWith(QDir(testing_support::testDataDir()).absolutePath()));
    EXPECT_EQ(file.fileName().size(), 40);  // hex SHA-1, nothing of the address
    EXPECT_EQ(cache.diskData(key), QByteArrayLiteral("bytes"));

    // Too old: gone.
    cache.setMaxDiskAgeSeconds(-1);
    EXPECT_FALSE(cache.diskData(key).has_value());
    EXPECT_FALSE(QFileInfo::exists(file.absoluteFilePath()));
    cache.setMaxDiskAgeSeconds(7 * 24 * 3600);
}

// The file a mapping of this process covering the address stands over, or the empty text.
QString mappedFileAt(const void* address) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const quintptr at = quintptr(address);
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A line reads: address range, permissions, offset, device, inode, path. The kernel pads
        // the path with spaces, and simplified() shrinks them to one so that the fields can be
        // counted.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        // A mapping with no file or name behind it has no sixth field, and the last line of the
        // split is empty.
        if (fields.size() < 6 || range.size() != 2)
            continue;
        // Both addresses are hexadecimal and the end is not part of the range: 1000-3000 covers
        // 0x1000 to 0x2fff. The path is cut from the untouched line, so spaces inside it survive.
        if (at >= range[0].toULongLong(nullptr, 16) && at < range[1].toULongLong(nullptr, 16))
            return QString::fromLocal8Bit(line.mid(line.indexOf(fields[5])));
    }
    return {};
}

TEST(ImageCache, StoredPixelsAreDrawnFromTheirMappedFile) {
    ImageCache& cache = ImageCache::shared();
    // Every pixel different, half of them see-through, at a 3x screen's ratio.
    QImage picture(301, 517, QImage::Format_ARGB32_Premultiplied);
    // Odd columns are opaque, even ones have the row as their alpha. Premultiplying rounds the
    // colours as they are set, so the checks below compare with the picture and not with these
    // formulas.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256, (x % 2) ? 255 : (y % 256)));
    picture.setDevicePixelRatio(3);
    const QString key = QStringLiteral("launch-screen:mapped");
    ASSERT_TRUE(cache.storeOnDisk(key, Images::storedPixels(picture)));
    const QString path = cache.freshDiskPath(key);
    // As long as the file is young enough both calls name the same path; past the age limit
    // freshDiskPath() gives an empty one, as the end of the test shows.
    ASSERT_EQ(path, cache.diskPath(key));

    {
        // The images read from the file live in this block only, so that the check after it can
        // ask whether the mapping went with them.
        QImage read = Images::pixelsFromStoredFile(path);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(read.devicePixelRatio(), 3.0);
        EXPECT_EQ(read, picture);  // pixel for pixel
        // Read where the file lies, not copied into memory of the process.
        EXPECT_EQ(mappedFileAt(read.constBits()), QFileInfo(path).canonicalFilePath());
        EXPECT_EQ(Images::pixelsFromStored(cache.diskData(key).value()), read);

        // A change stays in the image; the file keeps the stored pixels.
        const QImage copy = read;
        // read and copy share their pixels up to here. The first write has to give read pixels of
        // its own, or the change would show in copy.
        read.setPixelColor(0, 0, Qt::black);
        read.fill(Qt::green);
        EXPECT_EQ(copy, picture);
        EXPECT_EQ(Images::pixelsFromStored(cache.diskData(key).value()), picture);

        // The file replaced or removed while the image is shown: the image stays whole.
        const QImage shown = Images::pixelsFromStoredFile(path);
        // Stores a far shorter file under the same key. If that shortened the old file in place,
        // the pages under the shown image would be gone and touching them would end the process.
        ASSERT_TRUE(cache.storeOnDisk(key, Images::storedPixels(Images::solid(Qt::red, QSizeF(4, 4)))));
        cache.remove(key);
        EXPECT_EQ(shown, picture);
        // For a removed file the kernel adds a note to the path, so only a non-empty text is asked
        // for here.
        EXPECT_FALSE(mappedFileAt(shown.constBits()).isEmpty());
    }
    // The mapping lives no longer than the images over it.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    // Looks for the file name alone, which would also find a mapping whose file has been removed.
    EXPECT_FALSE(maps.readAll().contains(QFileInfo(path).fileName().toLocal8Bit()));

    // Bytes that are not stored pixels whole, and a file past the age limit, give nothing.
    const QByteArray whole = Images::storedPixels(picture);
    // Four bytes short, one byte too long, four bytes alone, another beginning, and nothing. The
    // size has to fit exactly, because the pixels are used where they lie in the file.
    for (const QByteArray& bytes : {whole.left(whole.size() - 4), whole + "x", QByteArray("OVRV"),
                                    QByteArray(whole).replace(0, 4, "PNG!"), QByteArray()}) {
        ASSERT_TRUE(cache.storeOnDisk(key, bytes));
        EXPECT_TRUE(Images::pixelsFromStoredFile(cache.diskPath(key)).isNull()) << bytes.size();
    }
    EXPECT_TRUE(Images::pixelsFromStoredFile(cache.diskPath(QStringLiteral("never stored"))).isNull());
    ASSERT_TRUE(cache.storeOnDisk(key, whole));
    cache.setMaxDiskAgeSeconds(-1);
    EXPECT_TRUE(cache.freshDiskPath(key).isEmpty());
    // A file refused for its age is also removed from the disk.
    EXPECT_FALSE(QFileInfo::exists(path));
    cache.setMaxDiskAgeSeconds(7 * 24 * 3600);
}

TEST(ImageCache, TrimmingRemovesTheOldestBeyondTheSizeLimit) {
    ImageCache& cache = ImageCache::shared();
    const qint64 limit = cache.maxDiskBytes();
    const QByteArray kb(1024, 'x');
    for (const char* key : {"one", "two", "three"}) {
        cache.storeOnDisk(QString::fromLatin1(key), kb);
        QFile f(cache.diskPath(QString::fromLatin1(key)));
        // Opened for reading as well, because WriteOnly alone would empty the file. The time can
        // be set only while the file is open.
        f.open(QIODevice::ReadWrite);
        // Static, so it counts down from round to round: "one" is made 200 seconds old, "two" 100
        // and "three" 0.
        static int age = 300;
        f.setFileTime(QDateTime::currentDateTime().addSecs(-(age -= 100)), QFileDevice::FileModificationTime);
    }
    // Room for two files of 1024 bytes; with three, the oldest has to go.
    cache.setMaxDiskBytes(2048);
    // Done when the app goes to the background.
    ImageLoader::shared();
    AppState::shared().enterBackground();
    AppState::shared().becomeActive();
    EXPECT_FALSE(cache.diskData(QStringLiteral("one")).has_value());
    EXPECT_TRUE(cache.diskData(QStringLiteral("two")).has_value());
    EXPECT_TRUE(cache.diskData(QStringLiteral("three")).has_value());
    cache.setMaxDiskBytes(limit);
}

TEST_F(RemoteImages, ComesFromTheNetworkThenTheDiskThenMemory) {
    const QUrl address = url(QStringLiteral("/images/square.png"));
    const ImageLoadResult first = loadNow(address);
    ASSERT_TRUE(first.isSuccess()) << first.error.toStdString();
    EXPECT_EQ(first.source, ImageSource::Network);
    EXPECT_EQ(first.image.firstFrame().size(), QSize(24, 24));
    EXPECT_EQ(first.image.firstFrame().pixelColor(20, 20), QColor(0, 122, 255));
    // The bytes are kept on disk as well as in memory, which the last part of this test relies on.
    EXPECT_TRUE(QFileInfo::exists(ImageCache::shared().diskPath(ImageLoader::cacheKey(address))));

    // In memory now: answered inside the call.
    bool answered = false;
    ImageSource source = ImageSource::None;
    const quint64 id = ImageLoader::shared().load(address, [&](const ImageLoadResult& r) {
        answered = true;
        source = r.source;
    });
    // An answer given inside the call leaves nothing to cancel, and the id 0 says so.
    EXPECT_EQ(id, 0u);
    EXPECT_TRUE(answered);
    EXPECT_EQ(source, ImageSource::Memory);

    // The back end failing does not matter once the bytes are on disk.
    ImageCache::shared().clearMemory();
    // Memory is empty and the server now answers image requests with 500, so a picture can come
    // only from the disk.
    ASSERT_TRUE(sandbox->addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/images/*"}}));
    const ImageLoadResult fromDisk = loadNow(address);
    EXPECT_EQ(fromDisk.source, ImageSource::Disk);
    EXPECT_EQ(fromDisk.image.firstFrame().size(), QSize(24, 24));
}

TEST_F(RemoteImages, ScaleFramesAndVectorsFollowTheFile) {
    const ImageLoadResult retina = loadNow(url(QStringLiteral("/images/square@2x.png")));
    ASSERT_TRUE(retina.isSuccess()) << retina.error.toStdString();
    // The @2x in the address has the same effect as in a file name: 24 x 24 points at a ratio of 2
    // are 48 x 48 pixels.
    EXPECT_EQ(retina.image.firstFrame().devicePixelRatio(), 2.0);
    EXPECT_EQ(retina.image.firstFrame().deviceIndependentSize(), QSizeF(24, 24));

    const ImageLoadResult gif = loadNow(url(QStringLiteral("/images/frames.gif")));
    ASSERT_TRUE(gif.isSuccess()) << gif.error.toStdString();
    EXPECT_EQ(gif.image.frames.size(), 3);
    EXPECT_EQ(gif.image.durationsMs, (QList<int>{50, 50, 50}));

    const ImageLoadResult svg = loadNow(url(QStringLiteral("/images/bar.svg")));
    ASSERT_TRUE(svg.isSuccess()) << svg.error.toStdString();
    EXPECT_EQ(svg.image.firstFrame().deviceIndependentSize(), QSizeF(20, 10));
}

TEST_F(RemoteImages, FailuresAreReportedAndNothingIsKept) {
    const QUrl missing = url(QStringLiteral("/images/none.png"));
    const ImageLoadResult notFound = loadNow(missing);
    EXPECT_FALSE(notFound.isSuccess());
    EXPECT_TRUE(notFound.error.contains(QStringLiteral("404"))) << notFound.error.toStdString();
    // An error answer stored under the picture's key would be read from the disk by later loads
    // and hide a picture that has since appeared.
    EXPECT_FALSE(QFileInfo::exists(ImageCache::shared().diskPath(ImageLoader::cacheKey(missing))));

    const QUrl page = url(QStringLiteral("/index.html"));
    // Here the download itself succeeds and the decoding fails, which must count as a failure too.
    const ImageLoadResult notPicture = loadNow(page);
    EXPECT_FALSE(notPicture.isSuccess());
    EXPECT_FALSE(ImageCache::shared().isInMemory(ImageLoader::cacheKey(page)));

    // An address without scheme and host cannot be fetched. It still gets an answer; with none,
    // loadNow() would fail by its timeout.
    const ImageLoadResult relative = loadNow(QUrl(QStringLiteral("images/x.png")));
    EXPECT_FALSE(relative.isSuccess());
}

TEST_F(RemoteImages, LoadsOfOneAddressShareADownloadAndCancelledOnesNeverAnswer) {
    // Keeps the download open long enough for all three loads below to join it.
    ASSERT_TRUE(sandbox->addHttpFault({{"action", "delay"}, {"delayMs", 300}, {"path", "/images/*"}}));
    const QUrl address = url(QStringLiteral("/images/square.png"));
    ImageCache::shared().remove(ImageLoader::cacheKey(address));
    int answers = 0, cancelledAnswers = 0;
    // Counts successes only, so the wait for two answers below would time out if one of them
    // failed.
    ImageLoader::shared().load(address, [&](const ImageLoadResult& r) { answers += r.isSuccess(); });
    const quint64 dropped = ImageLoader::shared().load(address, [&](const ImageLoadResult&) { ++cancelledAnswers; });
    ImageLoader::shared().load(address, [&](const ImageLoadResult& r) { answers += r.isSuccess(); });
    EXPECT_EQ(ImageLoader::shared().pendingDownloads(), 1);
    // Only this caller leaves; the download goes on for the other two.
    ImageLoader::shared().cancel(dropped);
    ASSERT_TRUE(spinUntil([&] { return answers == 2; }, 5000));
    // Gives a stray answer time to arrive. Without the wait the check for no answer could pass
    // simply by coming too early.
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(cancelledAnswers, 0);

    // Cancelling every load stops the download.
    const QUrl other = url(QStringLiteral("/images/frames.gif"));
    ImageCache::shared().remove(ImageLoader::cacheKey(other));
    bool called = false;
    const quint64 only = ImageLoader::shared().load(other, [&](const ImageLoadResult&) { called = true; });
    EXPECT_EQ(ImageLoader::shared().pendingDownloads(), 1);
    ImageLoader::shared().cancel(only);
    // No events are handled between the two lines, so cancelling the last load must end the
    // download inside the call.
    EXPECT_EQ(ImageLoader::shared().pendingDownloads(), 0);
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_FALSE(called);

    // A stored picture cancelled while its file is being read: no answer comes, and a load
    // after it gets the picture.
    ImageCache::shared().clearMemory();
    // The picture is on disk from the first part and no longer in memory, so this load reads a
    // file and downloads nothing.
    const quint64 reading = ImageLoader::shared().load(address, [&](const ImageLoadResult&) { called = true; });
    ImageLoader::shared().cancel(reading);
    std::optional<ImageLoadResult> later;
    // Follows the cancelled load of the same address directly and must not be lost along with it.
    ImageLoader::shared().load(address, [&](const ImageLoadResult& r) { later = r; });
    ASSERT_TRUE(spinUntil([&] { return later.has_value(); }, 5000));
    EXPECT_EQ(later->source, ImageSource::Disk);
    ASSERT_TRUE(testing_support::answersIn());
    // Still false from the frames.gif part, so one variable serves both cancelled loads.
    EXPECT_FALSE(called);
    EXPECT_EQ(ImageLoader::shared().pendingDownloads(), 0);
}

TEST_F(RemoteImages, AnImageViewShowsThePlaceholderUntilThePictureArrives) {
    ASSERT_TRUE(sandbox->addHttpFault({{"action", "delay"}, {"delayMs", 200}, {"path", "/images/*"}}));
    const QUrl address = url(QStringLiteral("/images/square.png"));
    ImageCache::shared().remove(ImageLoader::cacheKey(address));
    const QImage placeholder = Images::solid(Qt::gray, QSizeF(10, 10));
    ImageView view;
    std::optional<ImageLoadResult> done;
    view.setImageUrl(address, placeholder, [&](const ImageLoadResult& r) { done = r; });
    // Equal cache keys mean that the view holds this very placeholder and not just one that looks
    // the same.
    EXPECT_EQ(view.image().cacheKey(), placeholder.cacheKey());
    ASSERT_TRUE(spinUntil([&] { return done.has_value(); }, 5000));
    EXPECT_EQ(view.image().size(), QSize(24, 24));
    EXPECT_EQ(view.intrinsicContentSize(), QSize(24, 24));

    // Another address replaces a load in progress; a failed one leaves the placeholder.
    ImageView second;
    int calls = 0;
    second.setImageUrl(url(QStringLiteral("/images/frames.gif")), placeholder, [&](const ImageLoadResult&) { ++calls; });
    second.setImageUrl(url(QStringLiteral("/images/gone.png")), placeholder, [&](const ImageLoadResult&) { ++calls; });
    // Two loads were started and one answer is expected: the failure of the second. The first was
    // given up when its address was replaced.
    ASSERT_TRUE(spinUntil([&] { return calls == 1; }, 5000));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second.image().cacheKey(), placeholder.cacheKey());

    // In memory: shown at once, without the placeholder.
    ImageView third;
    third.setImageUrl(address, placeholder);
    // Nothing has been waited for since setImageUrl(), so the picture must have been put in place
    // inside that call.
    EXPECT_EQ(third.image().size(), QSize(24, 24));
}

TEST_F(RemoteImages, PicturesDecodeOutOfTheFirstScreensWayUntilItIsShown) {
    const QUrl address = url(QStringLiteral("/images/square.png"));
    ASSERT_TRUE(loadNow(address).isSuccess());  // kept in the disk cache
    AppState& app = AppState::shared();
    // Needs a process in which no first frame has been shown yet; the call to firstFrameShown()
    // below ends that.
    ASSERT_FALSE(app.hasShownFirstFrame());
    EXPECT_FALSE(app.isAwaitingFirstFrame()) << "only the shell awaits a first screen";
    app.awaitFirstFrame();
    ASSERT_TRUE(app.isAwaitingFirstFrame());

    // From here on work given to the shared pool stands still, so a picture that arrives was
    // decoded somewhere else.
    BusySharedPool busy;
    // While the first screen is awaited a picture decodes on a thread of its own, in the
    // idle class: it comes though every shared thread is busy, and no shared thread is idle.
    ImageCache::shared().clearMemory();
    const ImageLoadResult early = loadNow(address);
    EXPECT_TRUE(early.isSuccess());
    EXPECT_EQ(early.source, ImageSource::Disk);
    // The one thread is the decoder's own. More than one would mean that shared threads had been
    // put into the idle class too.
    EXPECT_EQ(idleClassThreads(), 1);

    // A vector picture rendered meanwhile is stored once the first screen is shown.
    const QByteArray vector = QByteArray(kSvg).replace("#00ff00", "#0000ff");
    // Blue in place of green makes other bytes and so a key that no test above has stored.
    const QString earlyStored = ImageCache::shared().diskPath(VectorPictureCache::keyFor(vector, 1));
    EXPECT_EQ(VectorPictureCache::rendered(vector, 1).firstFrame(), Images::decode(vector, 1).firstFrame());
    // Gives a store that was not put off time to show itself.
    testing_support::spinFor(50);
    EXPECT_FALSE(QFileInfo::exists(earlyStored));

    // Once shown, pictures decode on the shared pool again, at its priority.
    app.firstFrameShown();
    // The shared threads are still held, so the store that was put off must get done without them.
    EXPECT_TRUE(spinUntil([&] { return QFileInfo::exists(earlyStored); }));
    EXPECT_FALSE(app.isAwaitingFirstFrame());
    ImageCache::shared().clearMemory();
    std::optional<ImageLoadResult> late;
    ImageLoader::shared().load(address, [&](const ImageLoadResult& r) { late = r; });
    // Running out of time is the wanted outcome here: the decoding waits in the queue behind the
    // held jobs.
    EXPECT_FALSE(spinUntil([&] { return late.has_value(); }, 300)) << "decoded off the shared pool";
    // Lets the held jobs end, after which the queued decoding gets a thread.
    busy.release();
    ASSERT_TRUE(spinUntil([&] { return late.has_value(); }));
    EXPECT_TRUE(late->isSuccess());
    EXPECT_EQ(late->source, ImageSource::Disk);
}

TEST_F(RemoteImages, AStoredOnlyLoadNeverDownloads) {
    const QUrl kept = url(QStringLiteral("/images/square@2x.png"));
    ASSERT_TRUE(loadNow(kept).isSuccess());
    struct Case {
        const char* name;
        QUrl address;
        bool memory;  // decoded already
        ImageSource source;
    };
    // The order matters. The first case relies on loadNow() having left the picture in memory; the
    // second empties the memory and so has to go to the disk; the third address is in neither
    // place.
    const Case cases[] = {
        {"in memory", kept, true, ImageSource::Memory},
        {"on disk", kept, false, ImageSource::Disk},
        {"never loaded", url(QStringLiteral("/images/bonus/task-kyc.svg")), false, ImageSource::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.memory)
            ImageCache::shared().clearMemory();
        std::optional<ImageLoadResult> result;
        ImageLoader::shared().loadStored(c.address, [&](const ImageLoadResult& r) { result = r; });
        // An address that is stored nowhere is answered as well, with no source, so callers need
        // not guard against silence.
        ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->source, c.source);
        EXPECT_EQ(result->isSuccess(), c.source != ImageSource::None);
        EXPECT_EQ(ImageLoader::shared().pendingDownloads(), 0);
    }
    // The load that found nothing has not put anything on the disk either.
    EXPECT_FALSE(ImageCache::shared().diskData(ImageLoader::cacheKey(url(QStringLiteral("/images/bonus/task-kyc.svg")))));
}
