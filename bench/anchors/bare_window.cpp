// The start-up benchmark's anchor: the least a Qt Widgets program of the app's shape does
// before its first frame. A 390 x 844 window with a list and a five-item tab bar; once the
// tab bar has been painted it says so on standard output, as the app does ("start-up: tab
// bar painted"), and runs on until it is ended.
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class PaintedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        QTabBar::paintEvent(event);
        if (m_told)
            return;
        m_told = true;
        // After this frame has gone out: the same moment the app reports.
        QTimer::singleShot(0, [] {
            std::fputs("start-up: tab bar painted\n", stdout);
            std::fflush(stdout);
        });
    }

private:
    bool m_told = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* list = new QListWidget(&window);
    for (int row = 0; row < 40; ++row)
        list->addItem(QStringLiteral("Row %1").arg(row + 1));
    layout->addWidget(list);
    auto* tabs = new PaintedTabBar(&window);
    for (const char* name : {"Home", "Markets", "Trade", "Community", "Me"})
        tabs->addTab(QString::fromLatin1(name));
    tabs->setExpanding(true);
    layout->addWidget(tabs);
    window.show();
    return app.exec();
}
