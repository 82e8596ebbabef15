#include "SimFaultPlan.h"

#include "SimLayout.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <random>

namespace {
constexpr int MaxReplugGapMs = 3000;
constexpr int MinIdleMs = 300;       // long enough for a connect to get going
constexpr int MaxIdleMs = 3000;
constexpr int MaxReadCutMs = 300;    // an unplug this soon after a plug lands in the connect read
// Replugs around the moment the host's box telling of the lost link closes by
// itself (2.2 s); real time, never scaled.
constexpr int MinBoxCloseReplugMs = 1500;
constexpr int MaxBoxCloseReplugMs = 2500;
// A loose contact: the processor goes and comes again this soon after a
// plug, once or twice; real time, never scaled.
constexpr int MinBounceMs = 30;
constexpr int MaxBounceMs = 90;
constexpr int MaxBouncesAtEnd = 2;
// An unplug's lost-link box shows within this; a final plug no sooner after
// its unplug leaves any such box after it to the plug.
constexpr int UnplugBoxSettleMs = 300;
constexpr int MinLateListenMs = 200;
constexpr int MaxLateListenMs = 800;
constexpr int DelayBeyondLimitMs = 100;
constexpr int WaitRepliesFault = 2;
constexpr int EpisodesMin = 3;
constexpr int EpisodesMax = 6;
constexpr int UnpluggedEndOneIn = 5;
// Holds of a fault run from none to this many reply limits: some outlast
// the limit and end the link, some do not.
constexpr double MaxHoldInReplyLimits = 1.5;
constexpr double MaxDelayInReplyLimits = 1.5;

enum class Episode {
    ReadCut,
    ReadCutReplugAtBoxClose,
    IdleReplug,
    NoGapReplug,
    Restart,
    NoGapRestart,
    Silent,
    Delay,
    WaitReplies,
    BadCheck,
    Garbage,
    LateListen,
    HeadUnit,
    Bounce,
    DoubleBounce,
};

struct Weighted {
    Episode episode;
    int weight;
};

// Cable faults come most often; each fault switch now and then.
constexpr std::array<Weighted, 15> EpisodeWeights{{
    {Episode::ReadCut, 3},
    {Episode::ReadCutReplugAtBoxClose, 2},
    {Episode::IdleReplug, 3},
    {Episode::NoGapReplug, 2},
    {Episode::Restart, 2},
    {Episode::NoGapRestart, 2},
    {Episode::Silent, 1},
    {Episode::Delay, 1},
    {Episode::WaitReplies, 1},
    {Episode::BadCheck, 1},
    {Episode::Garbage, 1},
    {Episode::LateListen, 1},
    {Episode::HeadUnit, 2},
    {Episode::Bounce, 2},
    {Episode::DoubleBounce, 2},
}};

class Planner {
public:
    Planner(std::uint32_t seed, bool startsPlugged, const SimFaultPlanScale& scale)
        : rng_(seed), plugged_(startsPlugged), scale_(scale)
    {
    }

    SimFaultPlan Make()
    {
        const int episodes = Between(EpisodesMin, EpisodesMax);
        for (int i = 0; i < episodes; ++i)
            Add(PickEpisode());
        AllFaultsOff();
        plan_.end = Between(1, UnpluggedEndOneIn) == 1 ? SimEndState::Unlinked : SimEndState::Linked;
        Step(Idle(), QStringLiteral("unplug"));
        if (plan_.end == SimEndState::Linked) {
            // The last plug may bounce: the end follows from the plug that stays.
            const int bounces = Between(0, MaxBouncesAtEnd);
            const int gap = bounces > 0 ? std::max(Gap(), UnplugBoxSettleMs) : Gap();
            Step(gap, QStringLiteral("plug"));
            Bounces(bounces);
            plan_.finalPlugStep = int(plan_.steps.size()) - 1;
            plan_.noLostLinkBoxAfterFinalPlug = gap >= UnplugBoxSettleMs;
        }
        return plan_;
    }

private:
    // Modulo rather than a standard distribution: the same plan on every library.
    int Between(int low, int high) { return low + int(rng_() % std::uint32_t(high - low + 1)); }
    int Scaled(int ms) const { return int(ms * scale_.gapScale); }
    int Gap() { return Scaled(Between(0, MaxReplugGapMs)); }
    int Idle() { return Scaled(Between(MinIdleMs, MaxIdleMs)); }
    int Hold() { return Between(0, int(scale_.replyLimitMs * MaxHoldInReplyLimits)); }

    Episode PickEpisode()
    {
        int total = 0;
        for (const Weighted& w : EpisodeWeights)
            total += w.weight;
        int pick = Between(0, total - 1);
        for (const Weighted& w : EpisodeWeights) {
            if (pick < w.weight)
                return w.episode;
            pick -= w.weight;
        }
        return EpisodeWeights.back().episode;
    }

    void Step(int waitMs, const QString& command)
    {
        plan_.steps.push_back({waitMs, command});
        if (command == QLatin1String("plug"))
            plugged_ = true;
        else if (command == QLatin1String("unplug") || command == QLatin1String("crash"))
            plugged_ = false;
    }
    void Step(int waitMs, const QString& command, int argument)
    {
        Step(waitMs, command + QLatin1Char(' ') + QString::number(argument));
    }

    void EnsurePlugged()
    {
        if (!plugged_)
            Step(Gap(), QStringLiteral("plug"));
    }
    void Replug()
    {
        if (plugged_)
            Step(Idle(), QStringLiteral("unplug"));
        Step(Gap(), QStringLiteral("plug"));
    }

    // Unplugged and plugged again at once, each soon after the plug before.
    void Bounces(int count)
    {
        for (int i = 0; i < count; ++i) {
            Step(Between(MinBounceMs, MaxBounceMs), QStringLiteral("unplug"));
            plan_.steps.back().bounce = true;
            Step(0, QStringLiteral("plug"));
            plan_.steps.back().bounce = true;
        }
    }

    void Add(Episode episode)
    {
        switch (episode) {
        case Episode::ReadCut:
            Replug();
            Step(Between(0, MaxReadCutMs), QStringLiteral("unplug"));
            Step(Gap(), QStringLiteral("plug"));
            break;
        case Episode::ReadCutReplugAtBoxClose:
            Replug();
            Step(Between(0, MaxReadCutMs), QStringLiteral("unplug"));
            Step(Between(MinBoxCloseReplugMs, MaxBoxCloseReplugMs), QStringLiteral("plug"));
            break;
        case Episode::IdleReplug:
            Replug();
            break;
        case Episode::NoGapReplug:
            EnsurePlugged();
            Step(Idle(), QStringLiteral("unplug"));
            Step(0, QStringLiteral("plug"));
            break;
        case Episode::Restart:
            EnsurePlugged();
            Step(Idle(), QStringLiteral("crash"));
            Step(Gap(), QStringLiteral("plug"));
            break;
        case Episode::NoGapRestart:
            // The new processor replaces the dead one's socket file at once.
            EnsurePlugged();
            Step(Idle(), QStringLiteral("crash"));
            Step(0, QStringLiteral("plug"));
            break;
        case Episode::Silent:
            Step(Idle(), QStringLiteral("silent on"));
            Step(Hold(), QStringLiteral("silent off"));
            break;
        case Episode::Delay:
            Step(Idle(), QStringLiteral("delay"),
                 Between(scale_.replyLimitMs + DelayBeyondLimitMs, int(scale_.replyLimitMs * MaxDelayInReplyLimits)));
            Step(Hold(), QStringLiteral("delay"), 0);
            break;
        case Episode::WaitReplies:
            Step(Idle(), QStringLiteral("wait"), WaitRepliesFault);
            Step(Hold(), QStringLiteral("wait"), 0);
            break;
        case Episode::BadCheck:
            Step(Idle(), QStringLiteral("badcheck"));
            break;
        case Episode::Garbage:
            Step(Idle(), QStringLiteral("garbage on"));
            Step(Hold(), QStringLiteral("garbage off"));
            break;
        case Episode::LateListen:
            // Only later plugs listen late: replug under it.
            Step(Idle(), QStringLiteral("latelisten"), Between(MinLateListenMs, MaxLateListenMs));
            Replug();
            break;
        case Episode::HeadUnit:
            AddHeadUnitChange();
            break;
        case Episode::Bounce:
            Replug();
            Bounces(1);
            break;
        case Episode::DoubleBounce:
            Replug();
            Bounces(2);
            break;
        }
    }

    void AddHeadUnitChange()
    {
        switch (Between(0, 2)) {
        case 0:
            Step(Idle(), Between(0, 1) ? QStringLiteral("output on") : QStringLiteral("output off"));
            break;
        case 1:
            Step(Idle(), QStringLiteral("source"), Between(0, Sim::SelectableSourceCount - 1));
            break;
        default:
            Step(Idle(), QStringLiteral("volume"), Between(0, Sim::MaxMasterVolume));
            break;
        }
    }

    void AllFaultsOff()
    {
        for (const char* line : {"silent off", "delay 0", "wait 0", "garbage off", "latelisten 0"})
            Step(0, QString::fromLatin1(line));
    }

    std::mt19937 rng_;
    bool plugged_;
    SimFaultPlanScale scale_;
    SimFaultPlan plan_;
};
}

int SimFaultPlan::LengthMs() const
{
    int total = 0;
    for (const SimFaultStep& step : steps)
        total += step.waitMs;
    return total;
}

QString SimFaultPlan::Describe() const
{
    QStringList lines;
    for (const SimFaultStep& step : steps)
        lines << QStringLiteral("+%1 ms  %2%3")
                     .arg(step.waitMs)
                     .arg(step.command)
                     .arg(step.bounce ? QStringLiteral("  (bounce)") : QString());
    lines << (EndsPlugged() ? QStringLiteral("expect linked (final plug: step %1)%2")
                                  .arg(finalPlugStep + 1)
                                  .arg(noLostLinkBoxAfterFinalPlug ? QStringLiteral(", no lost-link box after it")
                                                                   : QString())
                            : QStringLiteral("expect unlinked"));
    return lines.join(QLatin1Char('\n'));
}

SimFaultPlan MakeSimFaultPlan(std::uint32_t seed, bool startsPlugged, const SimFaultPlanScale& scale)
{
    return Planner(seed, startsPlugged, scale).Make();
}
