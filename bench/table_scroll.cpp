// A table of 100,000 rows scrolled end to end on a 390 x 844 view, each frame rendered
// offscreen into a raster image. Reports the time per frame and how many cells the
// table made (it should stay at a few screens' worth however long the list is).
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"

#include "bench/support/BenchMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

constexpr int kRows = 100000;

// A quote row: symbol at the left, price at the right.
class QuoteCell : public TableViewCell {
public:
    QuoteCell() : TableViewCell(Style::Value1) {
        textLabel();
        detailTextLabel();
    }
};

class Quotes : public QObject, public TableViewDataSource {
public:
    int numberOfRows(TableView&, int) override { return kRows; }
    TableViewCell* cellForRow(TableView& table, const IndexPath& path) override {
        TableViewCell* cell = table.dequeueReusableCell(QStringLiteral("quote"), path);
        cell->textLabel()->setText(QStringLiteral("SYMBOL%1").arg(path.row));
        cell->detailTextLabel()->setText(QString::number(1.08 + (path.row % 1000) * 0.00017, 'f', 5));
        return cell;
    }
};

struct Scene {
    Quotes quotes;
    std::unique_ptr<View> root = std::make_unique<View>();
    TableView* table = new TableView;
    QImage frame{390, 844, QImage::Format_ARGB32_Premultiplied};

    Scene() {
        root->resize(390, 844);
        root->setBackgroundColor(Qt::white);
        root->addSubview(table);
        table->setGeometry(0, 0, 390, 844);
        table->registerCell<QuoteCell>(QStringLiteral("quote"));
        table->setDataSource(&quotes);
        root->show();
        root->layoutIfNeeded();
    }
    void showFrame(double y) {
        table->setContentOffset(QPointF(0, y));
        root->render(&frame);
    }
    int aliveCells() const { return int(table->findChildren<TableViewCell*>().size()); }
};

// Steady scrolling at the given speed (points per frame), wrapping at the end.
void BM_TableScrollFrame(benchmark::State& state) {
    Scene scene;
    const double step = double(state.range(0));
    const double end = scene.table->maximumContentOffset().y();
    double y = 0;
    for (auto _ : state) {
        y += step;
        if (y > end)
            y = 0;
        scene.showFrame(y);
    }
    state.counters["cells_created"] = scene.table->createdCellCount();
    state.counters["cells_alive"] = scene.aliveCells();
}
BENCHMARK(BM_TableScrollFrame)->Arg(16)->Arg(100)->Unit(benchmark::kMicrosecond);

// One pass from the first row to the last, 100 points per frame (a fast fling).
void BM_TableScrollEndToEnd(benchmark::State& state) {
    Scene scene;
    const double end = scene.table->maximumContentOffset().y();
    qint64 frames = 0;
    QElapsedTimer clock;
    qint64 ns = 0;
    bool reachedEnd = false;
    for (auto _ : state) {
        clock.start();
        for (double y = 0; y <= end; y += 100) {
            scene.showFrame(y);
            ++frames;
        }
        scene.showFrame(end);
        ++frames;
        ns += clock.nsecsElapsed();
        reachedEnd = scene.table->cellForRow({0, kRows - 1}) != nullptr;
        benchmark::DoNotOptimize(scene.frame.constBits());
        scene.showFrame(0);
    }
    state.counters["frames"] = double(frames) / double(state.iterations());
    state.counters["ms_per_frame"] = double(ns) / 1e6 / double(frames);
    state.counters["cells_created"] = scene.table->createdCellCount();
    state.counters["cells_alive"] = scene.aliveCells();
    state.counters["reached_last_row"] = reachedEnd ? 1 : 0;
}
BENCHMARK(BM_TableScrollEndToEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

// Loading the list: 100,000 row heights and the first screen of cells.
void BM_TableReload(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.table->reloadData();
    state.counters["cells_created"] = scene.table->createdCellCount();
}
BENCHMARK(BM_TableReload)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
