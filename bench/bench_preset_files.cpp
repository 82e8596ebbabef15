// A complete-device preset file saved and loaded again through the program's
// own record, every image byte patterned: the median save, load and pair over
// many runs. The save includes the flush to disk that a safe replace of the
// file makes, so the figure depends on the temporary folder's file system.
// Prints its figures; not a test.

#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "presets/PresetFileInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int WarmUpRuns = 10;
constexpr int TimedRuns = 300;
constexpr double TargetPairMs = 10.0;

template <class Part>
void Pattern(Part& part, unsigned seed)
{
    auto* bytes = reinterpret_cast<Byte*>(&part);
    for (unsigned i = 0; i < sizeof(Part); ++i)
        bytes[i] = Byte((i * 2654435761u + seed * 40503u) >> 13);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Ms(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("Bench.vxia"));

    InitDefaultData();
    Pattern(CurProgram, 1);
    Pattern(CurSysData, 2);
    for (std::size_t k = 0; k < MCUPresetBlocks.size(); ++k)
        Pattern(MCUPresetBlocks[k], unsigned(3 + k));
    PresetFileInfo record;

    std::vector<double> saves, loads, pairs;
    for (int run = 0; run < WarmUpRuns + TimedRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!record.SavePresetFile(path, false))
            return 1;
        const double saved = Ms(timer);
        timer.restart();
        if (!record.LoadPresetFile(path, false, 0))
            return 1;
        const double loaded = Ms(timer);
        if (run >= WarmUpRuns) {
            saves.push_back(saved);
            loads.push_back(loaded);
            pairs.push_back(saved + loaded);
        }
    }
    const double pair = Median(pairs);
    std::printf("complete preset file, %d runs: save %.2f ms, load %.2f ms, pair %.2f ms (target < %.0f ms) %s\n",
                TimedRuns, Median(saves), Median(loads), pair, TargetPairMs, pair < TargetPairMs ? "ok" : "SLOW");
    return 0;
}
