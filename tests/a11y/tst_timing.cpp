// When a listener hears of an action: the locks its handlers set wait until
// the outermost handler has finished and its words have been told, and a
// handler run inside another tells nothing of its own.
#include "a11y/listener_timing.h"
#include "a11y/narrator.h"

#include <QStringList>
#include <QTest>

#include <functional>

namespace slantor::testing {

namespace {

/// Locks in memory: each hold and release is written into the shared log.
class LoggedLocks final : public a11y::HeldLocks {
public:
    explicit LoggedLocks(QStringList& log) : log_(log) {}

    void holdLocks() override { log_ << QStringLiteral("hold"); }
    void releaseLocks() override { log_ << QStringLiteral("release"); }

private:
    QStringList& log_;
};

} // namespace

class TestTiming : public QObject {
    Q_OBJECT

private slots:
    void outermostHandlerTellsBeforeTheLocks_data();
    void outermostHandlerTellsBeforeTheLocks();
    void actionsOneAfterAnotherEachTellTheirOwn();
};

void TestTiming::outermostHandlerTellsBeforeTheLocks_data()
{
    /// The handlers run inside the outermost one, as Reset runs the sliders'.
    QTest::addColumn<int>("nested");
    /// Whether the outermost handler has words to tell.
    QTest::addColumn<bool>("tells");
    QTest::addColumn<QStringList>("log");

    QTest::addRow("Start: one handler") << 0 << true << QStringList{"hold", "handler 0", "tell 0", "release"};
    QTest::addRow("Reset: four slider handlers inside it, heard once, at the end")
        << 4 << true
        << QStringList{"hold", "handler 0", "handler 1", "handler 2", "handler 3", "handler 4", "tell 0", "release"};
    QTest::addRow("a handler inside one inside another")
        << 2 << true << QStringList{"hold", "handler 0", "handler 1", "handler 2", "tell 0", "release"};
    QTest::addRow("the load sequence: nothing to tell") << 0 << false << QStringList{"hold", "handler 0", "release"};
}

void TestTiming::outermostHandlerTellsBeforeTheLocks()
{
    QFETCH(int, nested);
    QFETCH(bool, tells);
    QFETCH(QStringList, log);

    QStringList happened;
    LoggedLocks locks(happened);
    a11y::Narrator narrator;
    a11y::ListenerTiming timing(locks, narrator);

    // Handler `depth` runs handler depth + 1 inside it, as a slider's
    // assignment runs its change handler, each with words of its own.
    std::function<void(int)> run = [&](int depth) {
        std::function<void()> tell;
        if (depth > 0 || tells)
            tell = [&happened, depth] { happened << QStringLiteral("tell %1").arg(depth); };
        const a11y::ListenerTiming::Run listened(timing, tell);
        happened << QStringLiteral("handler %1").arg(depth);
        if (depth < nested)
            run(depth + 1);
    };
    run(0);
    QCOMPARE(happened, log);
}

void TestTiming::actionsOneAfterAnotherEachTellTheirOwn()
{
    QStringList happened;
    LoggedLocks locks(happened);
    a11y::Narrator narrator;
    a11y::ListenerTiming timing(locks, narrator);

    for (const QString& action : {QStringLiteral("Start"), QStringLiteral("tick"), QStringLiteral("Reset")}) {
        const a11y::ListenerTiming::Run listened(timing, [&happened, action] { happened << "tell " + action; });
        happened << action;
    }
    QCOMPARE(happened, (QStringList{"hold", "Start", "tell Start", "release", "hold", "tick", "tell tick", "release",
                                    "hold", "Reset", "tell Reset", "release"}));
}

} // namespace slantor::testing

QTEST_GUILESS_MAIN(slantor::testing::TestTiming)
#include "tst_timing.moc"
